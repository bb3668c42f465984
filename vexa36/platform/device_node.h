// Backend for a real driver: a device node that takes each request as an
// ioctl carrying the request's I/O-control code.
#pragma once

#include <memory>
#include <string>

#include "platform/transport.h"

namespace vexa36 {

// Buffers as they cross the ioctl boundary. A motion block travels with room
// for the status word after it; the board information request carries its
// selector in the first word of the buffer that returns the ten words.
struct MotionIoctlBuffer {
  MotionCommand block;
  std::uint32_t status;
};
static_assert(sizeof(MotionIoctlBuffer) == 108);

// Null when the node cannot be opened for reading and writing.
std::unique_ptr<Transport> open_device_node(const std::string& path);

}  // namespace vexa36

// How requests reach a card driver. A transport only tells success from "the
// request failed"; the command channel above it turns that into results and
// error codes.
#pragma once

#include <cstdint>
#include <memory>

#include "vexa36contract/driver_protocol.h"

namespace vexa36 {

class Transport {
 public:
  virtual ~Transport() = default;
  // Exchanges the 48-byte block in place.
  virtual bool device_command(DeviceCommand& block) = 0;
  // Hands over one 104-byte motion block; status is non-zero when accepted.
  virtual bool motion_command(const MotionCommand& block, std::uint32_t& status) = 0;
  // Sends the 4-byte selector and receives the ten-word board information block.
  virtual bool board_information(std::uint32_t selector, BoardInformation& info) = 0;
};

// Opens the card driver's device for the given member: the device node
// /dev/vexa36-<member>, or what VEXA36_DEVICE names (a path starting with '/',
// "sim" or "sim:<options>"). Returns null when no driver can be reached; it
// never falls back to the simulated driver on its own.
std::unique_ptr<Transport> open_card_device(const char* interface_class, int member);

}  // namespace vexa36

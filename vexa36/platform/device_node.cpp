// SPDX-License-Identifier: MIT
// The card driver on Linux: a device node that takes each request as an
// ioctl carrying the request's I/O-control code.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/native_device.h"

namespace vexa36 {
namespace {

// Buffers as they cross the ioctl boundary. A motion block travels with room
// for the status word after it; the board information request carries its
// selector in the first word of the buffer that returns the ten words.
struct MotionIoctlBuffer {
  MotionCommand block;
  std::uint32_t status;
};
static_assert(sizeof(MotionIoctlBuffer) == 108);

class DeviceNodeTransport final : public Transport {
 public:
  explicit DeviceNodeTransport(int fd) : fd_(fd) {}
  ~DeviceNodeTransport() override { ::close(fd_); }
  DeviceNodeTransport(const DeviceNodeTransport&) = delete;
  DeviceNodeTransport& operator=(const DeviceNodeTransport&) = delete;

  RequestResult device_command(DeviceCommand& block) override {
    return request(kIoctlDeviceCommand, &block);
  }

  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    MotionIoctlBuffer buffer{block, 0};
    const RequestResult result = request(kIoctlMotionCommand, &buffer);
    if (result.succeeded()) status = buffer.status;
    return result;
  }

  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    BoardInformation buffer{};
    buffer[0] = static_cast<std::int32_t>(selector);
    const RequestResult result = request(kIoctlBoardInformation, buffer.data());
    if (result.succeeded()) info = buffer;
    return result;
  }

 private:
  RequestResult request(unsigned long code, void* buffer) const {
    int rc;
    do {
      rc = ::ioctl(fd_, code, buffer);
    } while (rc < 0 && errno == EINTR);
    if (rc >= 0) return RequestResult::ok();
    // A device that went away (the card's driver unloaded, the node removed)
    // answers with one of these; anything else is the driver's refusal.
    const bool gone = errno == ENODEV || errno == ENXIO || errno == EIO;
    return {gone ? RequestFailure::kDeviceGone : RequestFailure::kRefused, errno};
  }

  int fd_;
};

}  // namespace

std::unique_ptr<Transport> open_device_path(const std::string& path, std::string& why) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    why = system_error_text(errno);
    return nullptr;
  }
  return std::make_unique<DeviceNodeTransport>(fd);
}

// The interface class names the card driver; on this platform its devices
// are the nodes /dev/vexa36-<member>.
std::unique_ptr<Transport> open_installed_driver(const InterfaceClassId& /*interface_class*/,
                                                 int member, std::string& name, std::string& why) {
  name = "/dev/vexa36-" + std::to_string(member);
  return open_device_path(name, why);
}

std::string system_error_text(int os_error) {
  return "error " + std::to_string(os_error) + ", " + std::strerror(os_error);
}

}  // namespace vexa36

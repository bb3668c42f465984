#include "platform/device_node.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace vexa36 {
namespace {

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

std::unique_ptr<Transport> open_device_node(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<DeviceNodeTransport>(fd);
}

}  // namespace vexa36

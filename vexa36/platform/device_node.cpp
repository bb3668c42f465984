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

  bool device_command(DeviceCommand& block) override {
    return request(kIoctlDeviceCommand, &block);
  }

  bool motion_command(const MotionCommand& block, std::uint32_t& status) override {
    MotionIoctlBuffer buffer{block, 0};
    if (!request(kIoctlMotionCommand, &buffer)) return false;
    status = buffer.status;
    return true;
  }

  bool board_information(std::uint32_t selector, BoardInformation& info) override {
    BoardInformation buffer{};
    buffer[0] = static_cast<std::int32_t>(selector);
    if (!request(kIoctlBoardInformation, buffer.data())) return false;
    info = buffer;
    return true;
  }

 private:
  bool request(unsigned long code, void* buffer) const {
    int rc;
    do {
      rc = ::ioctl(fd_, code, buffer);
    } while (rc < 0 && errno == EINTR);
    return rc >= 0;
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

#include "platform/sim_transport.h"

#include <cstdio>
#include <string>

#include "vexa36sim/driver.h"

namespace vexa36 {
namespace {

class SimTransport final : public Transport {
 public:
  explicit SimTransport(std::shared_ptr<vexa36sim::Driver> driver) : driver_(std::move(driver)) {}

  bool device_command(DeviceCommand& block) override { return driver_->device_command(block); }
  bool motion_command(const MotionCommand& block, std::uint32_t& status) override {
    return driver_->motion_command(block, status);
  }
  bool board_information(std::uint32_t selector, BoardInformation& info) override {
    return driver_->board_information(selector, info);
  }

 private:
  std::shared_ptr<vexa36sim::Driver> driver_;
};

}  // namespace

std::unique_ptr<Transport> make_sim_transport(std::shared_ptr<vexa36sim::Driver> driver) {
  if (!driver) return nullptr;
  return std::make_unique<SimTransport>(std::move(driver));
}

std::unique_ptr<Transport> open_sim_transport(std::string_view options) {
  std::string error;
  auto parsed = vexa36sim::parse_options(options, &error);
  if (!parsed) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  return make_sim_transport(std::make_shared<vexa36sim::Driver>(*parsed));
}

}  // namespace vexa36

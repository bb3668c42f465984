// SPDX-License-Identifier: MIT
#include "platform/sim_transport.h"

#include <string>

#include "vexa36sim/driver.h"

namespace vexa36 {
namespace {

// The simulated driver fails a request only by refusing it.
RequestResult answered(bool ok) {
  // A refusal carries os_error 0, as no system call failed.
  return ok ? RequestResult::ok() : RequestResult::refused();
}

class SimTransport final : public Transport {
 public:
  explicit SimTransport(std::shared_ptr<vexa36sim::Driver> driver) : driver_(std::move(driver)) {}

  RequestResult device_command(DeviceCommand& block) override {
    return answered(driver_->device_command(block));
  }
  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    return answered(driver_->motion_command(block, status));
  }
  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    return answered(driver_->board_information(selector, info));
  }

 private:
  // Shared, so the driver lives at least as long as this transport, even if the caller of
  // make_sim_transport drops its own reference.
  std::shared_ptr<vexa36sim::Driver> driver_;
};

}  // namespace

std::unique_ptr<Transport> make_sim_transport(std::shared_ptr<vexa36sim::Driver> driver) {
  // Refusing null here lets the request methods use driver_ without checking it.
  if (!driver) return nullptr;
  return std::make_unique<SimTransport>(std::move(driver));
}

std::unique_ptr<Transport> open_sim_transport(std::string_view options, std::string& why) {
  auto parsed = vexa36sim::parse_options(options, &why);
  if (!parsed) return nullptr;
  // Each call builds its own Driver, so two transports opened with equal options do not share one;
  // on a parse failure none is built.
  return make_sim_transport(std::make_shared<vexa36sim::Driver>(*parsed));
}

}  // namespace vexa36

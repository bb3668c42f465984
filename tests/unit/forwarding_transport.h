// SPDX-License-Identifier: MIT
// A transport that hands every request to another one; tests derive from it
// to change the answer to the one request they are about.
#pragma once

#include <memory>
#include <utility>

#include "platform/transport.h"

namespace vexa36::testing {

class ForwardingTransport : public Transport {
 public:
  explicit ForwardingTransport(std::unique_ptr<Transport> inner) : inner_(std::move(inner)) {}
  RequestResult device_command(DeviceCommand& block) override {
    return inner_->device_command(block);
  }
  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    return inner_->motion_command(block, status);
  }
  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    return inner_->board_information(selector, info);
  }

 private:
  std::unique_ptr<Transport> inner_;
};

}  // namespace vexa36::testing

// SPDX-License-Identifier: MIT
// How requests reach a card driver. A transport tells whether a request got
// through and, when it did not, why (with the platform's own error number);
// the command channel above it turns that into results and error codes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vexa36contract/driver_protocol.h"

namespace vexa36 {

// Why a request did not get through.
enum class RequestFailure : std::uint8_t {
  kNone,        // the driver answered
  kDeviceGone,  // the device (or the process serving it) is no longer there
  kRefused,     // the driver refused or failed the request
  kTimedOut,    // no answer within the transport's bound
};

struct RequestResult {
  RequestFailure failure = RequestFailure::kNone;
  int os_error = 0;  // errno, or the system's last-error code on Windows; 0 when none

  constexpr bool succeeded() const { return failure == RequestFailure::kNone; }
  static constexpr RequestResult ok() { return {}; }
  static constexpr RequestResult refused(int os_error = 0) {
    return {RequestFailure::kRefused, os_error};
  }
};

// A short name of a failure kind ("refused"), for traces and messages.
const char* failure_name(RequestFailure failure);

class Transport {
 public:
  virtual ~Transport() = default;
  // Exchanges the 48-byte block in place.
  virtual RequestResult device_command(DeviceCommand& block) = 0;
  // Hands over one 104-byte motion block; status is non-zero when accepted.
  virtual RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) = 0;
  // Sends the 4-byte selector and receives the ten-word board information block.
  virtual RequestResult board_information(std::uint32_t selector, BoardInformation& info) = 0;
};

// The device that load opened, or tried to.
struct OpenedDevice {
  std::unique_ptr<Transport> transport;  // null when it could not be opened
  std::string name;                      // what was tried, as a user would name it
  bool simulated = false;
  std::string failure;  // why it could not be opened; empty when it was
};

// Opens the card driver's device for the given member: what VEXA36_DEVICE
// names ("sim", "sim:<options>", "simd", "simd:<socket>", or a device path of
// the platform), else the installed driver found by its interface class (on
// Linux the device node /dev/vexa36-<member>). It never falls back to the
// simulated driver on its own. Why a device could not be opened goes to the
// caller (the call trace), never to the user unasked; only a VEXA36_DEVICE
// value that is itself malformed is said on standard error.
OpenedDevice open_card_device(const InterfaceClassId& interface_class, int member);

// The system's text for an error number of the platform (errno, or the
// last-error code on Windows).
std::string system_error_text(int os_error);

}  // namespace vexa36

// How requests reach a card driver. A transport tells whether a request got
// through and, when it did not, why (with the platform's own error number);
// the command channel above it turns that into results and error codes.
#pragma once

#include <cstdint>
#include <memory>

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

// Opens the card driver's device for the given member: what VEXA36_DEVICE
// names ("sim", "sim:<options>", or a device path of the platform), else the
// installed driver found by its interface class (on Linux the device node
// /dev/vexa36-<member>). Returns null when no driver can be reached; it never
// falls back to the simulated driver on its own.
std::unique_ptr<Transport> open_card_device(const InterfaceClassId& interface_class, int member);

}  // namespace vexa36

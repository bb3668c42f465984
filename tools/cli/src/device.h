// SPDX-License-Identifier: MIT
// The device that the library opened, as the environment chose it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "failure.h"

namespace vexa36cli {

struct Device {
  std::string name;  // the VEXA36_DEVICE value, or the card driver's when unset
  std::string kind;  // a few words for people
  bool simulated = false;
  // Why this platform has no such device (the shared simulated machine on
  // Windows); empty when the library can try to open it.
  std::string unavailable;
};

Device current_device();
nlohmann::ordered_json device_json(const Device& device);

// The failure of a device that this platform does not have, said before the
// library is started; its "error" names the device.
Failure unavailable_device(const Device& device);

}  // namespace vexa36cli

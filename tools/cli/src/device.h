// SPDX-License-Identifier: MIT
// The device that the library opened, as the environment chose it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vexa36cli {

struct Device {
  std::string name;  // the VEXA36_DEVICE value, or the driver's node when unset
  std::string kind;  // a few words for people
  bool simulated = false;
};

Device current_device();
nlohmann::ordered_json device_json(const Device& device);

}  // namespace vexa36cli

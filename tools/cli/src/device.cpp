// SPDX-License-Identifier: MIT
#include "device.h"

#include <cstdlib>
#include <string_view>

namespace vexa36cli {
namespace {

// The library's choice when VEXA36_DEVICE is unset.
constexpr const char* kDriverNode = "/dev/vexa36-0";

// The index is in range: a value that starts with the backend's name but is not equal to it is
// longer. The colon keeps "simd:x" from counting as "sim", since its fourth character is 'd'.
bool names_backend(std::string_view value, std::string_view backend) {
  return value == backend || (value.starts_with(backend) && value[backend.size()] == ':');
}

}  // namespace

// Judges by the text of the variable alone and opens nothing; an unmatched value is still
// returned, with a kind that says so.
Device current_device() {
  const char* value = std::getenv("VEXA36_DEVICE");
  if (value == nullptr) return {kDriverNode, "card driver (VEXA36_DEVICE unset)", false};
  const std::string_view v = value;
  if (names_backend(v, "sim")) return {value, "simulated cards, in this process", true};
  if (names_backend(v, "simd")) return {value, "simulated machine of vexa36-simd", true};
  if (v.starts_with('/')) return {value, "card driver node", false};
  return {value, "not a device the library knows", false};
}

nlohmann::ordered_json device_json(const Device& device) {
  return {{"name", device.name}, {"kind", device.kind}, {"simulated", device.simulated}};
}

}  // namespace vexa36cli

// SPDX-License-Identifier: MIT
#include "device.h"

#include <cstdlib>
#include <string_view>

namespace vexa36cli {
namespace {

// The library's choice when VEXA36_DEVICE is unset, and how a device path
// looks, on this platform.
#if defined(_WIN32)
constexpr const char* kDriverDevice =
    "the card driver's first device (interface class {B86CD22A-DF71-4E3E-93BA-C56228A4A1DC})";
constexpr const char* kDevicePathKind = "card driver device";

bool is_device_path(std::string_view value) {
  return value.starts_with(R"(\\.\)") || value.starts_with(R"(\\?\)");
}
#else
constexpr const char* kDriverDevice = "/dev/vexa36-0";
constexpr const char* kDevicePathKind = "card driver node";

bool is_device_path(std::string_view value) {
  return value.starts_with('/');
}
#endif

bool names_backend(std::string_view value, std::string_view backend) {
  return value == backend || (value.starts_with(backend) && value[backend.size()] == ':');
}

}  // namespace

Device current_device() {
  const char* value = std::getenv("VEXA36_DEVICE");
  if (value == nullptr || *value == '\0') {
    return {kDriverDevice, "card driver (VEXA36_DEVICE unset)", false, ""};
  }
  const std::string_view v = value;
  if (names_backend(v, "sim")) return {value, "simulated cards, in this process", true, ""};
  if (names_backend(v, "simd")) {
#if defined(_WIN32)
    return {value, "simulated machine of vexa36-simd", true,
            "the shared simulated machine (vexa36-simd) runs on Linux only; on Windows "
            "VEXA36_DEVICE=sim or sim:<options> chooses the simulated cards inside the library"};
#else
    return {value, "simulated machine of vexa36-simd", true, ""};
#endif
  }
  if (is_device_path(v)) return {value, kDevicePathKind, false, ""};
  return {value, "not a device the library knows", false, ""};
}

nlohmann::ordered_json device_json(const Device& device) {
  return {{"name", device.name}, {"kind", device.kind}, {"simulated", device.simulated}};
}

Failure unavailable_device(const Device& device) {
  return Failure("VEXA36_DEVICE=" + device.name + ": " + device.unavailable,
                 {{"device", device_json(device)}});
}

}  // namespace vexa36cli

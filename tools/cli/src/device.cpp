// SPDX-License-Identifier: MIT
#include "device.h"

#include <cstdlib>

#include "vexa36_system.h"

namespace vexa36cli {
namespace {

// What the library opens when VEXA36_DEVICE is unset or empty, and what it
// calls a device path, on this platform.
#if defined(_WIN32)
constexpr const char* kDriverDevice =
    "the card driver's first device (interface class {B86CD22A-DF71-4E3E-93BA-C56228A4A1DC})";
constexpr const char* kDevicePathKind = "card driver device";
#else
constexpr const char* kDriverDevice = VEXA36_DEFAULT_DEVICE_NODE;
constexpr const char* kDevicePathKind = "card driver node";
#endif

// A filled last field marks the device as unavailable on Windows; elsewhere it stays empty and the
// library may try to open it.
Device shared_machine(const char* value) {
#if defined(_WIN32)
  return {value, "simulated machine of vexa36-simd", true,
          "the shared simulated machine (vexa36-simd) runs on Linux only; on Windows "
          "VEXA36_DEVICE=sim or sim:<options> chooses the simulated cards inside the library"};
#else
  return {value, "simulated machine of vexa36-simd", true, ""};
#endif
}

}  // namespace

// Only reads the environment and opens nothing. The library's own function sorts the value, so the
// tool does not need rules of its own for what a value means.
Device current_device() {
  const char* value = std::getenv("VEXA36_DEVICE");
  switch (vexa36_device_kind_of(value, nullptr)) {
    case VEXA36_DEVICE_CARD_DRIVER:
      // The name comes from the constant because value may be null here, and a std::string cannot
      // be built from null. Unset and empty differ only in the wording of the kind.
      return {kDriverDevice,
              value == nullptr ? "card driver (VEXA36_DEVICE unset)"
                               : "card driver (VEXA36_DEVICE empty)",
              false, ""};
    case VEXA36_DEVICE_SIM:
      return {value, "simulated cards, in this process", true, ""};
    case VEXA36_DEVICE_SIMD:
      return shared_machine(value);
    case VEXA36_DEVICE_PATH:
      return {value, kDevicePathKind, false, ""};
    case VEXA36_DEVICE_UNKNOWN:
      break;
  }
  // An unknown value is described but not marked unavailable, so this function leaves refusing it
  // to others.
  return {value, "not a device the library knows", false, ""};
}

// The unavailable text is left out of the document; it appears only in the failure's message.
nlohmann::ordered_json device_json(const Device& device) {
  return {{"name", device.name}, {"kind", device.kind}, {"simulated", device.simulated}};
}

// Builds the failure and leaves throwing it to the caller. It makes sense only when unavailable is
// filled, since the message would otherwise stop after the device name.
Failure unavailable_device(const Device& device) {
  return Failure("VEXA36_DEVICE=" + device.name + ": " + device.unavailable,
                 {{"device", device_json(device)}});
}

}  // namespace vexa36cli

// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/native_device.h"
#include "platform/sim_transport.h"
#include "platform/system_services.h"
#ifndef _WIN32
#include "platform/simd_transport.h"
#endif
#include "platform/transport.h"

namespace vexa36 {
namespace {

// A device chosen by name: the simulated driver in this process, or the
// shared simulated machine.
bool open_simulated(std::string_view device, OpenedDevice& opened) {
  opened.simulated = true;
  if (device == "sim" || device.substr(0, 4) == "sim:") {
    const std::string_view options = device.size() > 4 ? device.substr(4) : std::string_view{};
    opened.transport = open_sim_transport(options, opened.failure);
    // A malformed option string is the user's to mend: said at once.
    if (!opened.transport) {
      std::fprintf(stderr, "vexa36: VEXA36_DEVICE='%.*s': %s; no device opened\n",
                   static_cast<int>(device.size()), device.data(), opened.failure.c_str());
    }
    return true;
  }
#ifndef _WIN32
  if (device == "simd" || device.substr(0, 5) == "simd:") {
    const std::string socket =
        simd_socket_path(device.size() > 5 ? device.substr(5) : std::string_view{});
    opened.name = "simd:" + socket;
    opened.transport = open_simd_transport(socket, opened.failure);
    return true;
  }
#endif
  opened.simulated = false;
  return false;
}

}  // namespace

OpenedDevice open_card_device(const InterfaceClassId& interface_class, int member) {
  OpenedDevice opened;
  const std::string selected = environment_variable("VEXA36_DEVICE");
  if (selected.empty()) {
    opened.transport = open_installed_driver(interface_class, member, opened.name, opened.failure);
    return opened;
  }
  const std::string_view device(selected);
  opened.name = device;
  if (is_device_path(device)) {
    opened.transport = open_device_path(opened.name, opened.failure);
  } else if (!open_simulated(device, opened)) {
    opened.failure = "neither a device path nor sim[:options] nor simd[:socket]";
    std::fprintf(stderr, "vexa36: VEXA36_DEVICE='%s' is %s; no device opened\n", selected.c_str(),
                 opened.failure.c_str());
  }
  return opened;
}

}  // namespace vexa36

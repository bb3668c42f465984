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
#include "vexa36_system.h"

namespace vexa36 {
namespace {

// Says at once what the user must mend in VEXA36_DEVICE; nothing is opened.
void refuse(const std::string& device, OpenedDevice& opened, const char* why) {
  opened.failure = why;
  std::fprintf(stderr, "vexa36: VEXA36_DEVICE='%s': %s; no device opened\n", device.c_str(), why);
}

void open_sim(const std::string& device, std::string_view options, OpenedDevice& opened) {
  opened.simulated = true;
  opened.transport = open_sim_transport(options, opened.failure);
  // A malformed option string is the user's to mend: said at once.
  if (!opened.transport) {
    std::fprintf(stderr, "vexa36: VEXA36_DEVICE='%s': %s; no device opened\n", device.c_str(),
                 opened.failure.c_str());
  }
}

void open_simd([[maybe_unused]] std::string_view socket_option, OpenedDevice& opened) {
  opened.simulated = true;
#ifdef _WIN32
  refuse(opened.name, opened,
         "the shared simulated machine (vexa36-simd) runs on Linux only; sim or "
         "sim:<options> chooses the simulated cards inside the library");
#else
  const std::string socket = simd_socket_path(socket_option);
  opened.name = "simd:" + socket;
  opened.transport = open_simd_transport(socket, opened.failure);
#endif
}

}  // namespace

OpenedDevice open_card_device(const InterfaceClassId& interface_class, int member) {
  OpenedDevice opened;
  const std::string selected = environment_variable("VEXA36_DEVICE");
  // The public header's rule, so that every program reads the variable alike.
  const char* rest = nullptr;
  const vexa36_device_kind kind = vexa36_device_kind_of(selected.c_str(), &rest);
  opened.name = selected;
  switch (kind) {
    case VEXA36_DEVICE_CARD_DRIVER:
      opened.transport =
          open_installed_driver(interface_class, member, opened.name, opened.failure);
      break;
    case VEXA36_DEVICE_PATH:
      opened.transport = open_device_path(opened.name, opened.failure);
      break;
    case VEXA36_DEVICE_SIM:
      open_sim(selected, rest, opened);
      break;
    case VEXA36_DEVICE_SIMD:
      open_simd(rest, opened);
      break;
    case VEXA36_DEVICE_UNKNOWN:
      refuse(selected, opened, "neither a device path nor sim[:options] nor simd[:socket]");
      break;
  }
  return opened;
}

}  // namespace vexa36

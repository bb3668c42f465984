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

// Every program learns why it has no device in the same words, without a
// trace: one line on standard error, written once per load (the device is
// opened once). Programs that show it elsewhere (a window, an exception)
// take this line; its form is part of the documented interface.
void say_not_opened(const std::string& selected, const OpenedDevice& opened) {
  const std::string shown = selected.empty() ? opened.name + " (VEXA36_DEVICE empty or unset)"
                                             : "VEXA36_DEVICE='" + selected + "'";
  std::fprintf(stderr, "vexa36: %s: %s; no device opened\n", shown.c_str(), opened.failure.c_str());
}

void open_sim(std::string_view options, OpenedDevice& opened) {
  opened.simulated = true;
  opened.transport = open_sim_transport(options, opened.failure);
}

void open_simd([[maybe_unused]] std::string_view socket_option, OpenedDevice& opened) {
  opened.simulated = true;
#ifdef _WIN32
  opened.failure =
      "the shared simulated machine (vexa36-simd) runs on Linux only; sim or "
      "sim:<options> chooses the simulated cards inside the library";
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
      open_sim(rest, opened);
      break;
    case VEXA36_DEVICE_SIMD:
      open_simd(rest, opened);
      break;
    case VEXA36_DEVICE_UNKNOWN:
      opened.failure = "neither a device path nor sim[:options] nor simd[:socket]";
      break;
  }
  if (!opened.transport) say_not_opened(selected, opened);
  return opened;
}

}  // namespace vexa36

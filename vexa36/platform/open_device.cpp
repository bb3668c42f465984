#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/native_device.h"
#include "platform/sim_transport.h"
#ifndef _WIN32
#include "platform/simd_transport.h"
#endif
#include "platform/transport.h"

namespace vexa36 {

std::unique_ptr<Transport> open_card_device(const InterfaceClassId& interface_class, int member) {
  const char* selected = std::getenv("VEXA36_DEVICE");
  if (selected == nullptr || *selected == '\0') {
    return open_installed_driver(interface_class, member);
  }
  std::string_view device(selected);
  if (is_device_path(device)) return open_device_path(std::string(device));
  if (device == "sim") return open_sim_transport("");
  if (device.substr(0, 4) == "sim:") return open_sim_transport(device.substr(4));
#ifndef _WIN32
  if (device == "simd") return open_simd_transport("");
  if (device.substr(0, 5) == "simd:") return open_simd_transport(device.substr(5));
#endif
  std::fprintf(
      stderr,
      "vexa36: VEXA36_DEVICE='%s' is neither a device path nor 'sim[:options]' nor 'simd[:path]'; "
      "no device opened\n",
      selected);
  return nullptr;
}

}  // namespace vexa36

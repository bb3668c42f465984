// SPDX-License-Identifier: MIT
// Arbitrary option strings: either refused with one line naming a key, or
// accepted with every value inside its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vexa36sim/driver.h"
#include "vexa36sim/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto options = vexa36sim::parse_options(text, &error);
  if (!options) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (options->cards < 0 || options->cards > vexa36sim::kMaxCards) std::abort();
  for (int axes : options->axes) {
    if (axes < 0 || axes > vexa36sim::kMaxAxesPerCard) std::abort();
  }
  vexa36sim::Driver driver(*options);
  vexa36::DeviceCommand count{};
  count.word[0] = static_cast<std::int32_t>(vexa36::DriverCommand::kCardCount);
  if (!driver.device_command(count) || count.word[2] != options->cards) std::abort();
  return 0;
}

// SPDX-License-Identifier: MIT
// Configuration of the simulated driver and its cards, and the option string
// "key=value,key=value" that selects it from outside (VEXA36_DEVICE=sim:...).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa36sim {

inline constexpr int kMaxCards = 6;
inline constexpr int kMaxAxesPerCard = 4;

struct Version {
  int major = 0;
  int minor = 0;
  int build = 0;
  friend bool operator==(const Version&, const Version&) = default;
};

struct Options {
  int cards = 1;
  std::array<int, kMaxCards> axes{4, 4, 4, 4, 4, 4};  // axes of card n at index n - 1
  Version driver{3, 0, 0};
  int card_type = 0;
  Version firmware{2, 2, 0};
  int board_check = 0;
  // Card register 500 of each card; card n answers n unless set otherwise.
  std::array<std::int32_t, kMaxCards> card_number{1, 2, 3, 4, 5, 6};
  // Ten words returned by the board information request.
  std::array<std::int32_t, 10> board_info{};

  // Sensors of every axis, in pulses of machine position: the origin switch,
  // the limit switches at +limit and -limit, and the slow-down zone that
  // starts this many pulses before each limit (0: none).
  std::int32_t origin = 200;
  std::int32_t limit = 1000000;
  std::int32_t slowdown = 2000;
  // Output k of each card wired to its input k, as a test plug would.
  bool loopback = false;

  int total_axes() const;
  // Card register 508: type, firmware major, minor, build, most significant first.
  std::uint32_t card_version_word() const;
};

// One key of the option string, for help texts: what it sets, what its value
// may be and its default, all from the parser's own table.
struct OptionHelp {
  std::string name;
  std::string sets;
  std::string takes;
  std::string default_value;
};
std::vector<OptionHelp> option_help();

// Parses "key=value,..." (the part after "sim:"); an empty text gives the
// defaults. On an unknown key or a bad value returns nothing and puts one line
// naming the key into *error.
std::optional<Options> parse_options(std::string_view text, std::string* error);

}  // namespace vexa36sim

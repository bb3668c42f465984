// SPDX-License-Identifier: MIT
#include "motion/board_init.h"

#include <cstdint>

#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "core/startup.h"
#include "motion/axis_table.h"
#include "motion/speed_profile.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// The speeds every axis and the vector settings start from.
constexpr double kDefaultConspeed = 2000.0;
constexpr double kDefaultLowSpeed = 2000.0;
constexpr double kDefaultHighSpeed = 8000.0;
constexpr double kDefaultAccel = 80000.0;

constexpr std::uint8_t kAfterInitBoard = 2;

// Recounts the axes of every card against what auto_set saw: 0, or the
// failure result of init_board. The count is taken only when it matched, so a
// recount cut short leaves auto_set's count, not part of one.
int recount_axes(int card_count) {
  StartupState& s = cards().startup;
  std::int32_t total = 0;
  for (int c = 1; c <= card_count; ++c) {
    std::int8_t axes = 0, card_value = 0;
    if (query_card_axes(c, &axes, &card_value) != 0) return -1;
    if (axes <= 0) {
      cards().errors.record(err::kInitCardNoAxes);
      return -2;
    }
    if (axes != s.card_axes[c - 1]) return -3;
    total += axes;
  }
  s.axis_count = total;
  return 0;
}

void program_axis(int axis) {
  write_axis_register(axis, reg::kMode, reg::kModeDefault);
  for (int offset : reg::kClearedAtProgramming) write_axis_register(axis, offset, 0);
  store_conspeed(axis, kDefaultConspeed);
  store_profile(axis, kDefaultLowSpeed, kDefaultHighSpeed, kDefaultAccel);
}

// Version and type checks after programming; they record nothing.
int check_versions() {
  StartupState& s = cards().startup;
  if (!driver_version_matches(s)) return -5;
  int major = 0, minor = 0, build = 0;
  impl_get_card_ver(1, &s.card_type, &major, &minor, &build);  // failure keeps the last type
  return s.card_type == kRequiredCardType ? 0 : -6;
}

// Resets the axis table and programs every axis and the vector defaults:
// 0, or -1 when the driver refused to prepare the cards.
int program_axes() {
  reset_axis_table();
  if (prepare_cards() == -1) return -1;
  for (int axis = 1; axis <= cards().startup.axis_count; ++axis) program_axis(axis);
  store_vector_profile(kDefaultLowSpeed, kDefaultHighSpeed, kDefaultAccel);
  store_vector_conspeed(kDefaultConspeed);
  set_group_seq(0);
  return 0;
}

}  // namespace

int impl_init_board() {
  CardState& l = cards();
  StartupState& s = l.startup;
  if (s.init_state == 0) {
    l.errors.setup();
    l.errors.record(err::kInitBeforeAutoSet);
    return -1;
  }
  if (s.init_state == kAfterInitBoard) return s.board_count;
  s.init_state = kAfterInitBoard;

  const int card_count = reported_card_count();
  if (card_count == 0) {
    l.errors.record(err::kNoCard);
    return 0;
  }
  if (card_count == -1) return -1;
  if (card_count != s.board_count) return -3;
  if (int r = recount_axes(card_count); r != 0) return r;
  s.axes_ready = 1;

  if (program_axes() != 0) return -1;
  if (int r = check_versions(); r != 0) return r;
  if (check_board() != 0) return -10;
  return s.board_count;
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The axis table: every per-axis item of motion state (24 entries, axis n at
// index n - 1) and the library-wide motion globals. The motion block itself
// lives with the card state, beside the channel that sends it.
#pragma once

#include <array>
#include <cstdint>

#include "core/card_state.h"
#include "motion/mode_word.h"
#include "vexa36contract/driver_protocol.h"

namespace vexa36 {

// last_profile_kind values of the last-move record.
inline constexpr std::int32_t kConstantSpeedKind = 0;
inline constexpr std::int32_t kAcceleratedKind = 1;

// backlash_state values.
inline constexpr std::int8_t kBacklashOff = 0;
inline constexpr std::int8_t kBacklashActive = 1;
inline constexpr std::int8_t kBacklashArmed = 2;

struct AxisEntry {
  double conspeed = 0;
  double low_speed = 0;
  double high_speed = 0;
  double accel = 0;
  double decel = 0;
  double max_speed = 0;
  double speed_unit = 0;
  std::uint32_t speed_divisor = 0;
  std::int32_t conspeed_reg = 0;
  std::int32_t low_speed_reg = 0;
  std::int32_t high_speed_reg = 0;
  std::int32_t speed3_reg = 0;
  std::int32_t accel_reg = 0;
  std::int32_t decel_reg = 0;
  std::int32_t move_distance = 0;
  AxisModeWords mode_words{};  // motion/mode_word.h
  std::int32_t io_pos_a = 0;
  std::int32_t io_pos_b = 0;
  std::int8_t backlash_state = kBacklashOff;
  std::int32_t backlash_amount = 0;
  std::int8_t last_dir = 0;
  std::uint8_t org_enabled = 0;
  std::uint8_t el_enabled = 0;
  // Last-move record, filled by record_move after every successful point
  // move or line.
  std::int32_t last_distance = 0;
  std::int32_t last_profile_kind = 0;

  bool operator==(const AxisEntry&) const = default;
};

struct AxisTable {
  std::array<AxisEntry, kMaxAxes> entries{};

  // Axis numbers are 1-based; callers pass numbers the guard has accepted.
  AxisEntry& operator[](int axis) { return entries[static_cast<std::size_t>(axis - 1)]; }
  const AxisEntry& operator[](int axis) const {
    return entries[static_cast<std::size_t>(axis - 1)];
  }

  double vector_conspeed = 0;
  double vector_low_speed = 0;
  double vector_high_speed = 0;
  double vector_accel = 0;
  std::uint8_t ramp_flag = 0;
  std::int32_t cmd_counter = 0;
  // Per axis, the number of moves started on it (recorded point moves and
  // lines, velocity and homing moves). A position change belongs to the move
  // it was asked for: a later move supersedes it (control/tracker.h).
  std::array<std::uint32_t, kMaxAxes> moves_started{};
};

}  // namespace vexa36

namespace vexa36 {

// The process's axis table. Only under the call lock (core/call_scope.h).
AxisTable& axis_table();

// Resets the per-axis items that board programming starts from, and the ramp
// flag. Returns 0.
int reset_axis_table();

// Stores the last-move record of an axis after a successful point move or
// line: kind 0 constant speed, 1 accelerated, and counts the move started;
// other kinds change nothing.
void record_move(int axis, int distance, int kind);

// Counts a move started on the axis that leaves no last-move record (a
// velocity or homing move).
void count_move_started(int axis);
std::uint32_t moves_started(const AxisTable& table, int axis);

}  // namespace vexa36

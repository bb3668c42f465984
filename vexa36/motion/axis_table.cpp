// SPDX-License-Identifier: MIT
#include "motion/axis_table.h"

#include "core/card_state.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {

// Puts the table's per-axis defaults in place before board programming and keeps a running count
// of moves per axis, which recorded moves and record-less ones both raise through
// count_move_started.
inline constexpr double kDefaultMaxSpeed = 8200000.0;
inline constexpr std::int32_t kDefaultBacklash = 20;
inline constexpr std::uint8_t kDefaultRampFlag = 2;

// The last-move record and moves_started are left as they were.
int reset_axis_table() {
  AxisTable& table = axis_table();
  // Entries past axis_count keep their old values, so the count must be settled first.
  for (int axis = 1; axis <= cards().startup.axis_count; ++axis) {
    AxisEntry& e = table[axis];
    e.move_distance = 0;
    e.low_speed_reg = 0;
    e.high_speed_reg = 0;
    e.speed3_reg = 0;
    e.accel_reg = 0;
    e.decel_reg = 0;
    e.speed_divisor = 0;
    e.io_pos_a = 0;
    e.io_pos_b = 0;
    e.backlash_state = kBacklashOff;
    e.backlash_amount = kDefaultBacklash;
    e.last_dir = 0;
    e.max_speed = kDefaultMaxSpeed;
    e.org_enabled = 1;
    e.el_enabled = 1;
    reset_mode_words(axis);
  }
  table.ramp_flag = kDefaultRampFlag;
  return 0;
}

void record_move(int axis, int distance, int kind) {
  if (kind != kConstantSpeedKind && kind != kAcceleratedKind) return;
  AxisEntry& e = axis_table()[axis];
  e.last_distance = distance;
  e.last_profile_kind = kind;
  count_move_started(axis);
}

void count_move_started(int axis) {
  // Axis 1 is index 0, unchecked; the unsigned count wraps to 0 after 4294967295.
  ++axis_table().moves_started[static_cast<std::size_t>(axis - 1)];
}

std::uint32_t moves_started(const AxisTable& table, int axis) {
  return table.moves_started[static_cast<std::size_t>(axis - 1)];
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
#include "control/stop_change.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "control/status_io.h"
#include "control/tracker.h"
#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "core/startup.h"
#include "motion/axis_table.h"
#include "motion/mode_word.h"
#include "motion/numeric.h"
#include "motion/point_move.h"
#include "motion/speed_profile.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// Accelerations below this are programmed as this one (the stored value
// keeps what the caller gave).
constexpr double kSmallestAcceleration = 0.02;
constexpr int kFirstFirmwareWithPositionChange[2] = {2, 2};

enum class PendingChange { kCancel, kKeep };

// Asks a moving axis to stop with the given request. An unreadable mode word
// does not prevent the stop: the request is built on the card's image (the
// word last read or written), since a stop must reach a moving axis. The
// image changes only when the request was written. 0 (also for an idle
// axis), -1 when the status is unreadable, the axis number when the write
// failed.
int stop_one_axis(int axis, StopRequest request) {
  std::uint32_t status = 0;
  if (read_axis_register(axis, reg::kStatus, &status) != 0) return -1;
  if (!(status & reg::kStatusBusy)) return 0;
  const ModeWord card = read_card_mode(axis).value_or(card_mode_image(axis));
  return write_card_mode(axis, card.with_stop_request(request)) == 0 ? 0 : axis;
}

// A stop call: the guard for every axis before any is touched, then each
// axis in argument order (as often as it is named). The application's stops
// also cancel a position change still pending for the axis, so that no
// follow-up move starts after them.
int stop_axes(std::initializer_list<int> axes, StopRequest request, PendingChange pending) {
  for (int axis : axes) {
    if (validate_axis_call(axis) != 0) return -1;
  }
  for (int axis : axes) {
    if (pending == PendingChange::kCancel) tracker().cancel(axis, axis_table());
    if (const int result = stop_one_axis(axis, request); result != 0) return result;
  }
  return 0;
}

int sudden(std::initializer_list<int> axes) {
  return stop_axes(axes, StopRequest::kImmediate, PendingChange::kCancel);
}

int decel(std::initializer_list<int> axes) {
  return stop_axes(axes, StopRequest::kDecelerate, PendingChange::kCancel);
}

// Firmware 2.2 and later can move the end point of a running move. An
// unreadable version counts as too old.
bool card_has_position_change(int card) {
  int type = 0, major = 0, minor = 0, build = 0;
  if (impl_get_card_ver(card, &type, &major, &minor, &build) != 0) return false;
  const auto [need_major, need_minor] = kFirstFirmwareWithPositionChange;
  return major > need_major || (major == need_major && minor >= need_minor);
}

// Sets the position-change enable of the axis (never cleared again).
bool enable_position_change(int axis) {
  std::uint32_t config = 0;
  if (read_axis_register(axis, reg::kConfig, &config) != 0) return false;
  return write_axis_register(axis, reg::kConfig, config | reg::kConfigPositionChange) == 0;
}

// The stops and moves that the change tracker makes: its stops leave the
// change in place.
int stop_keeping_change(int axis, bool decelerate) {
  return stop_axes({axis}, decelerate ? StopRequest::kDecelerate : StopRequest::kImmediate,
                   PendingChange::kKeep);
}

int follow_up_move(int axis, int distance, bool accelerated) {
  return accelerated ? impl_fast_pmove(axis, distance) : impl_con_pmove(axis, distance);
}

constexpr ChangeOperations kChangeOperations{stop_keeping_change, follow_up_move};

}  // namespace

int impl_sudden_stop(int axis) {
  return sudden({axis});
}
int impl_sudden_stop2(int axis1, int axis2) {
  return sudden({axis1, axis2});
}
int impl_sudden_stop3(int axis1, int axis2, int axis3) {
  return sudden({axis1, axis2, axis3});
}
int impl_sudden_stop4(int axis1, int axis2, int axis3, int axis4) {
  return sudden({axis1, axis2, axis3, axis4});
}
int impl_decel_stop(int axis) {
  return decel({axis});
}
int impl_decel_stop2(int axis1, int axis2) {
  return decel({axis1, axis2});
}
int impl_decel_stop3(int axis1, int axis2, int axis3) {
  return decel({axis1, axis2, axis3});
}
int impl_decel_stop4(int axis1, int axis2, int axis3, int axis4) {
  return decel({axis1, axis2, axis3, axis4});
}

int impl_change_pos(int axis, int target) {
  if (validate_axis_call(axis) != 0) return -1;
  // Only an axis known to be idle refuses; an unreadable status does not.
  if (impl_check_done(axis) == 0) return -1;
  if (!card_has_position_change(reg::card_of_axis(axis))) return -1;
  if (!enable_position_change(axis)) return -1;
  return request_position_change(axis, target, kChangeOperations);
}

int impl_change_speed(int axis, double speed) {
  if (validate_axis_call(axis) != 0) return -1;
  // Unlike a stop, a change of speed gives up when the card's words cannot
  // be read: the kind of the running move decides what may be written.
  const std::optional<ModeWord> mode = read_card_mode(axis);
  std::uint32_t status = 0;
  if (!mode || read_axis_register(axis, reg::kStatus, &status) != 0) return -1;
  if (!(status & reg::kStatusBusy)) return 0;
  if (!mode->accelerated_move()) {
    cards().errors.record(err::kAxisNumber);
    return -1;
  }
  // A speed that is not a number has no register count.
  if (std::isnan(speed)) {
    cards().errors.record(err::kBadArgument);
    return -1;
  }
  // The table keeps its profile: only the running move changes speed.
  const std::int32_t n = speed_register(std::fabs(speed), axis_table()[axis].speed_unit);
  return write_axis_register(axis, reg::kRunningSpeed, static_cast<std::uint32_t>(n)) == 0 ? 0 : -1;
}

int impl_change_accel(int axis, double accel) {
  if (validate_axis_call(axis) != 0) return -1;
  const double a = std::fabs(accel);
  if (std::isnan(a)) {
    cards().errors.record(err::kBadArgument);
    return -1;
  }
  AxisEntry& e = axis_table()[axis];
  e.accel = a;
  e.decel = a;
  const double programmed = a < kSmallestAcceleration ? kSmallestAcceleration : a;
  const auto word = static_cast<std::uint32_t>(accel_count(programmed, e.speed_unit));
  // Both registers are written even when the first write fails, so that they
  // differ as little as possible.
  const bool accel_written = write_axis_register(axis, reg::kAccelRegister, word) == 0;
  const bool decel_written = write_axis_register(axis, reg::kDecelRegister, word) == 0;
  return accel_written && decel_written ? 0 : -1;
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
#include "control/tracker.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "core/call_scope.h"
#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "motion/axis_table.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// The worker's pause between passes: short beside any deceleration, long
// enough that a waiting worker costs next to nothing.
constexpr std::chrono::milliseconds kPassInterval{1};

// How a step of the work on a change ended: kApplied, kPending or kDropped.
using Outcome = ChangeState;

// The last move of an axis and the change asked for it, as the steps read them.
struct ChangeView {
  std::int32_t last_distance;
  std::int32_t last_profile_kind;
  std::int32_t new_target;
};

ChangeView view_of(int axis) {
  const AxisEntry& e = axis_table()[axis];
  return {e.last_distance, e.last_profile_kind, tracker().change(axis).target};
}

bool fits_int32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

int direction_of(std::int32_t distance) {
  return distance > 0 ? 1 : -1;
}

// Sends the end-point correction d (new length minus old length of the move)
// to the card.
Outcome send_correction(int axis, const ChangeView& c) {
  const std::int64_t d =
      direction_of(c.last_distance) * (std::int64_t{c.new_target} - c.last_distance);
  if (!fits_int32(d)) {
    cards().errors.record(err::kBadArgument);
    return ChangeState::kDropped;
  }
  // The register holds the correction and the driver command announces it;
  // the change counts as made only when both got through.
  const auto correction = static_cast<std::int32_t>(d);
  const auto word = static_cast<std::uint32_t>(correction);
  if (write_axis_register(axis, reg::kEndPointCorrection, word) != 0) return ChangeState::kDropped;
  if (send_position_change(axis, correction) != 0) return ChangeState::kDropped;
  return ChangeState::kApplied;
}

// Decides what a change request does with its axis. kPending asks for the
// worker: the axis was stopped short of its old end point, or it stands
// exactly at the new one and will be brought back once its move is over.
Outcome apply_request(int axis, const ChangeView& c, const ChangeOperations& ops) {
  std::int32_t p = 0;
  if (read_relative_position(axis, &p) != 0) return ChangeState::kDropped;
  // Without a recorded point move the frame of the new end point is unknown.
  if (c.last_distance == 0) {
    cards().errors.record(err::kAxisNumber);
    return ChangeState::kDropped;
  }
  // Pulses still ahead to the new end point, counted in the move's direction.
  const std::int64_t ahead = direction_of(c.last_distance) * (std::int64_t{c.new_target} - p);
  if (ahead > 0) return send_correction(axis, c);
  if (ahead < 0) {
    // Its result does not matter: an axis that could not be stopped ends its
    // move, and the worker brings it back to the new end point.
    ops.stop_keeping_change(axis, c.last_profile_kind == kAcceleratedKind);
  }
  return ChangeState::kPending;
}

// The follow-up move that takes a stopped axis from where it stands to the
// new end point.
Outcome start_follow_up(int axis, const ChangeView& c, const ChangeOperations& ops) {
  std::uint32_t status = 0;
  if (read_axis_register(axis, reg::kStatus, &status) != 0) return ChangeState::kPending;
  if (status & reg::kStatusBusy) return ChangeState::kPending;
  if (c.last_distance == 0) return ChangeState::kDropped;
  std::uint32_t remaining_word = 0;
  if (read_axis_register(axis, reg::kRemainingPulses, &remaining_word) != 0) {
    return ChangeState::kPending;
  }
  const std::int64_t r = static_cast<std::int32_t>(remaining_word);
  const std::int64_t m = c.last_distance > 0 ? r + c.new_target - c.last_distance
                                             : std::int64_t{c.new_target} - c.last_distance - r;
  if (!fits_int32(m)) {
    cards().errors.record(err::kBadArgument);
    return ChangeState::kDropped;
  }
  // The follow-up move records itself as the axis's last move; the change
  // then makes the new end point the recorded distance. Its result does not
  // matter: the change is done either way.
  ops.point_move(axis, static_cast<int>(m), c.last_profile_kind == kAcceleratedKind);
  return ChangeState::kApplied;
}

}  // namespace

ChangeTracker::~ChangeTracker() {
  shut_down();
}

bool ChangeTracker::ensure_worker() {
  if (shutting_down_) return false;
  if (running_) return true;
  // A worker that decided to end did so under the call lock, which this
  // caller holds now: it needs nothing more to return.
  if (!worker_.start(&ChangeTracker::run, this)) return false;
  running_ = true;
  return true;
}

void ChangeTracker::shut_down() {
  {
    std::lock_guard lock(pause_mutex_);
    shutting_down_ = true;
  }
  wake_.notify_all();
  worker_.wait();
}

void ChangeTracker::abandon() {
  shutting_down_ = true;
  worker_.abandon();
}

void ChangeTracker::run(void* self) {
  static_cast<ChangeTracker*>(self)->run_passes();
}

void ChangeTracker::run_passes() {
  for (;;) {
    {
      // A pass is a call into the library like an application's.
      CallScope call;
      if (shutting_down_) return;
      bool found = true;
      try {
        found = tracker_poll();
      } catch (...) {
        // A failing pass is tried again after the pause.
      }
      // The decision to end is taken under the call lock, so a request that
      // makes a change pending either finds the worker still running or
      // starts a new one.
      if (!found) {
        running_ = false;
        return;
      }
    }
    pause();
  }
}

void ChangeTracker::pause() {
  std::unique_lock lock(pause_mutex_);
  wake_.wait_for(lock, kPassInterval, [this] { return shutting_down_.load(); });
}

ChangeState ChangeTracker::state(int axis, const AxisTable& table) const {
  const PositionChange& c = change(axis);
  if (c.state == ChangeState::kPending && c.move != moves_started(table, axis)) {
    return ChangeState::kSuperseded;
  }
  return c.state;
}

void ChangeTracker::ask(int axis, std::int32_t target, const AxisTable& table) {
  changes_[index(axis)] = {ChangeState::kPending, target, moves_started(table, axis)};
}

void ChangeTracker::settle(int axis, ChangeState outcome, AxisTable& table) {
  PositionChange& c = changes_[index(axis)];
  if (outcome == ChangeState::kApplied) table[axis].last_distance = c.target;
  c.state = outcome;
}

void ChangeTracker::cancel(int axis, const AxisTable& table) {
  if (pending(axis, table)) changes_[index(axis)].state = ChangeState::kCancelled;
}

int request_position_change(int axis, std::int32_t target, const ChangeOperations& ops) {
  ChangeTracker& t = tracker();
  t.set_operations(ops);
  t.ask(axis, target, axis_table());
  const Outcome outcome = apply_request(axis, view_of(axis), ops);
  t.settle(axis, outcome, axis_table());
  if (outcome == ChangeState::kDropped) return -1;
  if (outcome == ChangeState::kPending && !t.ensure_worker()) return -1;
  return 0;
}

bool tracker_poll() {
  const int axes = std::min(cards().startup.axis_count, kMaxAxes);
  bool found = false;
  ChangeTracker& t = tracker();
  for (int axis = 1; axis <= axes; ++axis) {
    if (!t.pending(axis, axis_table())) continue;
    found = true;
    // The follow-up move counts as a new move of the axis; settling the
    // change afterwards makes the new end point its recorded distance.
    t.settle(axis, start_follow_up(axis, view_of(axis), t.operations()), axis_table());
  }
  return found;
}

}  // namespace vexa36

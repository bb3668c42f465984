#include "control/tracker.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <system_error>

#include "control/stop_change.h"
#include "core/api.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "core/library.h"
#include "motion/point_move.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// The worker's pause between passes: short beside any deceleration, long
// enough that a waiting worker costs next to nothing.
constexpr std::chrono::milliseconds kPassInterval{1};

using Outcome = ChangeTracker::Outcome;

bool fits_int32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

int direction_of(std::int32_t distance) {
  return distance > 0 ? 1 : -1;
}

// Sends the end-point correction d (new length minus old length of the move)
// to the card.
Outcome send_correction(int axis, const ChangeTracker::Claim& c) {
  const std::int64_t d =
      direction_of(c.last_distance) * (std::int64_t{c.new_target} - c.last_distance);
  if (!fits_int32(d)) {
    lib().errors.record(err::kBadArgument);
    return Outcome::kDropped;
  }
  // The register holds the correction and the driver command announces it;
  // the change counts as made only when both got through.
  const auto correction = static_cast<std::int32_t>(d);
  const auto word = static_cast<std::uint32_t>(correction);
  if (write_axis_register(axis, reg::kEndPointCorrection, word) != 0) return Outcome::kDropped;
  if (send_position_change(axis, correction) != 0) return Outcome::kDropped;
  return Outcome::kApplied;
}

// Decides what a change request does with its axis. kPending asks for the
// worker: the axis was stopped short of its old end point, or it stands
// exactly at the new one and will be brought back once its move is over.
Outcome apply_request(int axis, const ChangeTracker::Claim& c) {
  std::int32_t p = 0;
  if (read_relative_position(axis, &p) != 0) return Outcome::kDropped;
  // Without a recorded point move the frame of the new end point is unknown.
  if (c.last_distance == 0) {
    lib().errors.record(err::kAxisNumber);
    return Outcome::kDropped;
  }
  // Pulses still ahead to the new end point, counted in the move's direction.
  const std::int64_t ahead = direction_of(c.last_distance) * (std::int64_t{c.new_target} - p);
  if (ahead > 0) return send_correction(axis, c);
  if (ahead < 0) {
    // Its result does not matter: an axis that could not be stopped ends its
    // move, and the worker brings it back to the new end point.
    if (c.last_profile_kind == kAcceleratedKind) {
      decel_stop_keeping_change(axis);
    } else {
      sudden_stop_keeping_change(axis);
    }
  }
  return Outcome::kPending;
}

// The follow-up move that takes a stopped axis from where it stands to the
// new end point.
Outcome start_follow_up(int axis, const ChangeTracker::Claim& c) {
  std::uint32_t status = 0;
  if (read_axis_register(axis, reg::kStatus, &status) != 0) return Outcome::kPending;
  if (status & reg::kStatusBusy) return Outcome::kPending;
  if (c.last_distance == 0) return Outcome::kDropped;
  std::uint32_t remaining_word = 0;
  if (read_axis_register(axis, reg::kRemainingPulses, &remaining_word) != 0) {
    return Outcome::kPending;
  }
  const std::int64_t r = static_cast<std::int32_t>(remaining_word);
  const std::int64_t m = c.last_distance > 0 ? r + c.new_target - c.last_distance
                                             : std::int64_t{c.new_target} - c.last_distance - r;
  if (!fits_int32(m)) {
    lib().errors.record(err::kBadArgument);
    return Outcome::kDropped;
  }
  // fast_pmove takes motion_mutex itself; con_pmove does not, so the worker
  // takes it for it: its follow-up moves never interleave with the
  // application's fast_ moves in the shared motion block.
  if (c.last_profile_kind == kAcceleratedKind) {
    fast_pmove(axis, static_cast<int>(m));
  } else {
    std::lock_guard lock(lib().motion_mutex);
    con_pmove(axis, static_cast<int>(m));
  }
  return Outcome::kApplied;
}

}  // namespace

ChangeTracker::~ChangeTracker() {
  shut_down();
}

void ChangeTracker::record_move(int axis, int distance, int kind) {
  AxisEntry& e = lib().axes[axis];
  std::lock_guard lock(mutex_);
  e.last_distance = distance;
  e.last_profile_kind = kind;
  change(axis).pending = false;
}

ChangeTracker::Claim ChangeTracker::claim_for_request(int axis, std::int32_t target) {
  const AxisEntry& e = lib().axes[axis];
  std::unique_lock lock(mutex_);
  Change& ch = change(axis);
  released_.wait(lock, [&] { return !ch.in_hand; });
  ch.in_hand = true;
  ch.pending = true;
  ch.new_target = target;
  return {e.last_distance, e.last_profile_kind, target};
}

bool ChangeTracker::claim_for_pass(int axis, Claim& claim, bool& found) {
  const AxisEntry& e = lib().axes[axis];
  std::lock_guard lock(mutex_);
  Change& ch = change(axis);
  if (!ch.pending) return false;
  found = true;
  if (ch.in_hand || shutting_down_) return false;
  ch.in_hand = true;
  claim = {e.last_distance, e.last_profile_kind, ch.new_target};
  return true;
}

void ChangeTracker::release(int axis, Outcome outcome) {
  AxisEntry& e = lib().axes[axis];
  {
    std::lock_guard lock(mutex_);
    Change& ch = change(axis);
    if (outcome == Outcome::kApplied) e.last_distance = ch.new_target;
    if (outcome != Outcome::kPending) ch.pending = false;
    ch.in_hand = false;
  }
  released_.notify_all();
}

void ChangeTracker::cancel(int axis) {
  std::unique_lock lock(mutex_);
  Change& ch = change(axis);
  released_.wait(lock, [&] { return !ch.in_hand; });
  ch.pending = false;
}

bool ChangeTracker::ensure_worker() {
  std::lock_guard lock(mutex_);
  if (shutting_down_) return false;
  if (running_) return true;
  // A worker that decided to end has let go of the mutex for good.
  if (worker_.joinable()) worker_.join();
  try {
    worker_ = std::thread(&ChangeTracker::run, this);
  } catch (const std::system_error&) {
    return false;
  }
  running_ = true;
  return true;
}

void ChangeTracker::shut_down() {
  {
    std::lock_guard lock(mutex_);
    shutting_down_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool ChangeTracker::worker_running() {
  std::lock_guard lock(mutex_);
  return running_;
}

bool ChangeTracker::pending(int axis) {
  std::lock_guard lock(mutex_);
  return change(axis).pending;
}

bool ChangeTracker::any_pending() const {
  return std::any_of(changes_.begin(), changes_.end(), [](const Change& c) { return c.pending; });
}

void ChangeTracker::run() {
  std::unique_lock lock(mutex_);
  while (!shutting_down_) {
    lock.unlock();
    bool found = true;
    try {
      // A pass is a call into the library like an application's.
      api::CallScope call;
      found = tracker_poll();
    } catch (...) {
      // A failing pass is tried again after the pause.
    }
    lock.lock();
    // The decision to end is taken under the mutex, so a request that makes
    // a change pending either sees the worker still running or starts a new
    // one.
    if (!found && !any_pending()) break;
    wake_.wait_for(lock, kPassInterval, [this] { return shutting_down_; });
  }
  running_ = false;
}

int request_position_change(int axis, std::int32_t target) {
  ChangeTracker& tracker = lib().tracker;
  const ChangeTracker::Claim claim = tracker.claim_for_request(axis, target);
  const Outcome outcome = apply_request(axis, claim);
  tracker.release(axis, outcome);
  if (outcome == Outcome::kDropped) return -1;
  if (outcome == Outcome::kPending && !tracker.ensure_worker()) return -1;
  return 0;
}

bool tracker_poll() {
  ChangeTracker& tracker = lib().tracker;
  const int axes = std::min(lib().startup.axis_count, kMaxAxes);
  bool found = false;
  for (int axis = 1; axis <= axes; ++axis) {
    ChangeTracker::Claim claim{};
    if (!tracker.claim_for_pass(axis, claim, found)) continue;
    tracker.release(axis, start_follow_up(axis, claim));
  }
  return found;
}

}  // namespace vexa36

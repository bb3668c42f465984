// SPDX-License-Identifier: MIT
// The change tracker: finishes the position changes whose axis had to be
// stopped first, on the library's one worker thread, by starting a
// follow-up move once the axis is idle.
//
// The tracker owns each axis's position change (PositionChange below) and
// the worker's lifetime. The changes, like all shared state, are touched
// only under the library's call lock: a change request and every pass of the
// worker each run as one call.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "core/card_state.h"
#include "motion/axis_table.h"
#include "platform/worker_thread.h"

namespace vexa36 {

// What became of an axis's last position change.
enum class ChangeState {
  kNone,        // none asked for yet
  kApplied,     // the axis runs to the new end point: the card took the
                // correction, or the worker started the follow-up move
  kPending,     // the axis had to be stopped (or stands at the new end
                // point): the worker finishes it once the axis is idle
  kDropped,     // it could not be made; the last move's record is kept
  kCancelled,   // the application stopped the axis while it was pending
  kSuperseded,  // a later move of the axis replaced the move it changed
};

// An axis's position change: its end point, in the frame of the move it
// changes (pulses from where that move started), and that move (its count
// among the moves started on the axis).
struct PositionChange {
  ChangeState state = ChangeState::kNone;
  std::int32_t target = 0;
  std::uint32_t move = 0;
  bool operator==(const PositionChange&) const = default;
};

// What the tracker needs from the stops and moves of the library, given to it
// with every change request: a stop that leaves the change in place (the
// application's stops cancel it), and the follow-up point move. Results are
// not used: an axis that could not be stopped ends its move anyway, and a
// follow-up move that fails leaves the change done all the same.
struct ChangeOperations {
  int (*stop_keeping_change)(int axis, bool decelerate);
  int (*point_move)(int axis, int distance, bool accelerated);
};

class ChangeTracker {
 public:
  ChangeTracker() = default;
  ~ChangeTracker();
  ChangeTracker(const ChangeTracker&) = delete;
  ChangeTracker& operator=(const ChangeTracker&) = delete;

  // Under the call lock: starts the worker unless it runs. False when none
  // could be started (shutting down, or the system refused a thread); the
  // pending changes then stay for later.
  bool ensure_worker();
  // Not under the call lock: lets the worker end, waits for it, and starts
  // none afterwards.
  void shut_down();
  // The process is ending and the system has already ended the worker,
  // perhaps in the middle of a pass: nothing is waited for.
  void abandon();

  // Under the call lock: whether the worker runs.
  bool worker_running() const { return running_; }

  // Under the call lock. The change of an axis as stored, and its state:
  // a pending change of a move that a later one replaced is superseded.
  const PositionChange& change(int axis) const { return changes_[index(axis)]; }
  ChangeState state(int axis, const AxisTable& table) const;
  bool pending(int axis, const AxisTable& table) const {
    return state(axis, table) == ChangeState::kPending;
  }
  // A new change of the axis's current move: pending until settled.
  void ask(int axis, std::int32_t target, const AxisTable& table);
  // The work on the pending change ended so (kApplied also makes the target
  // the recorded distance of the axis's last move), or goes on (kPending).
  void settle(int axis, ChangeState outcome, AxisTable& table);
  // The application stopped the axis: a pending change is cancelled.
  void cancel(int axis, const AxisTable& table);

  // The operations of the latest request, for the worker's passes.
  const ChangeOperations& operations() const { return operations_; }
  void set_operations(const ChangeOperations& ops) { operations_ = ops; }

 private:
  static std::size_t index(int axis) { return static_cast<std::size_t>(axis - 1); }
  static void run(void* self);
  void run_passes();
  void pause();

  WorkerThread worker_;
  bool running_ = false;                            // under the call lock
  std::array<PositionChange, kMaxAxes> changes_{};  // under the call lock
  ChangeOperations operations_{};                   // under the call lock
  std::atomic<bool> shutting_down_{false};
  // Only for the pause between passes, which shut_down cuts short.
  std::mutex pause_mutex_;
  std::condition_variable wake_;
};

// The process's change tracker.
ChangeTracker& tracker();

// Changes the end point of the running point move or line of an axis to
// `target` (pulses from where that move started): on the card when the axis
// has not passed it yet, else by stopping the axis and letting the worker
// finish the way, with `ops`. 0, or -1 when the change could not be made.
int request_position_change(int axis, std::int32_t target, const ChangeOperations& ops);

// One pass of the worker over every axis of the system: starts the follow-up
// move of each pending axis that is idle. True when any axis was pending.
bool tracker_poll();

}  // namespace vexa36

// The change tracker: what a position change still has to do for each axis,
// and the one worker thread that finishes the changes whose axis had to be
// stopped first, by starting a follow-up move once the axis is idle.
//
// Lock order. The tracker's mutex is the innermost lock of the library: it
// guards the per-axis records (change_pending, new_target, and the axis
// table's last_distance and last_profile_kind) and the thread's state, and
// nobody calls a stop, a move, the guard, the error log or a driver request
// while holding it (it is held to start the worker, and to join a worker
// that has already let go of it for good). record_move takes it inside a move, possibly under
// motion_mutex (motion_mutex -> tracker mutex); the worker takes motion_mutex
// only through the moves it starts, never while it holds the tracker mutex,
// so the two never wait on each other. Work that needs the driver happens
// outside the mutex on an axis that the worker or a change request has
// "in hand": the other party leaves that axis alone (the worker skips it,
// a request waits until it is released), so no request is lost or applied
// twice.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "motion/axis_table.h"

namespace vexa36 {

class ChangeTracker {
 public:
  // What a position change knew about its axis when it took it in hand.
  struct Claim {
    std::int32_t last_distance;
    std::int32_t last_profile_kind;
    std::int32_t new_target;
  };

  // How the work on an axis in hand ended.
  enum class Outcome {
    kApplied,  // the axis runs to the new end point: last_distance = new_target, nothing pending
    kPending,  // the change is still to be done (by a later pass of the worker)
    kDropped,  // the change cannot be done: nothing pending, last_distance kept
  };

  ChangeTracker() = default;
  ~ChangeTracker();
  ChangeTracker(const ChangeTracker&) = delete;
  ChangeTracker& operator=(const ChangeTracker&) = delete;

  // The last-move record of a successful point move or line. A new move
  // supersedes a change still pending for the axis's previous move.
  void record_move(int axis, int distance, int kind);

  // A change request takes its axis in hand, waiting while the worker has
  // it: the change becomes pending with its new end point.
  Claim claim_for_request(int axis, std::int32_t target);
  // A worker pass takes a pending axis in hand; false when the axis has
  // nothing pending, is in another's hand, or the tracker is shutting down.
  // `found` is set when the axis has a change pending.
  bool claim_for_pass(int axis, Claim& claim, bool& found);
  // Ends the work on an axis in hand.
  void release(int axis, Outcome outcome);
  // Drops the axis's pending change, waiting while it is in another's hand:
  // a follow-up move either has started before this returns or never starts.
  void cancel(int axis);

  // Starts the worker unless it runs; a worker that has decided to end is
  // joined first. False when no worker could be started (shutting down, or
  // the system refused a thread); the pending changes then stay for later.
  bool ensure_worker();
  // Wakes the worker, lets it end and joins it; no worker starts afterwards.
  void shut_down();

  // For inspection: whether the worker runs, and whether an axis has a change pending.
  bool worker_running();
  bool pending(int axis);

 private:
  struct Change {
    bool pending = false;
    bool in_hand = false;
    std::int32_t new_target = 0;
  };

  Change& change(int axis) { return changes_[static_cast<std::size_t>(axis - 1)]; }
  bool any_pending() const;
  void run();

  std::mutex mutex_;
  std::condition_variable released_;  // an axis left someone's hand
  std::condition_variable wake_;      // the worker's pause between passes
  std::array<Change, kMaxAxes> changes_{};
  bool running_ = false;  // tracker_running: the worker goes on polling
  bool shutting_down_ = false;
  std::thread worker_;
};

// Changes the end point of the running point move or line of an axis to
// `target` (pulses from where that move started): on the card when the axis
// has not passed it yet, else by stopping the axis and letting the worker
// finish the way. 0, or -1 when the change could not be made.
int request_position_change(int axis, std::int32_t target);

// One pass of the worker over every axis of the system: starts the follow-up
// move of each pending axis that is idle. True when any axis was pending.
bool tracker_poll();

}  // namespace vexa36

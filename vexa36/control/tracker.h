// SPDX-License-Identifier: MIT
// The change tracker: finishes the position changes whose axis had to be
// stopped first, on the library's one worker thread, by starting a
// follow-up move once the axis is idle.
//
// What a change still has to do lives in the axis table (change_pending,
// new_target beside the last-move record) and, like all shared state, is
// touched only under the library's call lock: a change request and every
// pass of the worker each run as one call. The tracker itself only keeps the
// worker's lifetime.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/worker_thread.h"

namespace vexa36 {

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

 private:
  static void run(void* self);
  void run_passes();
  void pause();

  WorkerThread worker_;
  bool running_ = false;  // under the call lock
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
// finish the way. 0, or -1 when the change could not be made.
int request_position_change(int axis, std::int32_t target);

// One pass of the worker over every axis of the system: starts the follow-up
// move of each pending axis that is idle. True when any axis was pending.
bool tracker_poll();

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The motion page's reciprocating run: one axis moved back and forth, each
// move waited for and followed by a pause. A state machine stepped from a
// 10 ms tick (timers::kReciprocatingStep), so that the page, the other pages'
// timers and "Stop" stay alive between steps without a nested message loop.
//
// Per round: if the shared `reciprocating` flag is 0 (Stop) the round is
// skipped; otherwise the move (con_pmove or fast_pmove by the speed type),
// then check_done on every tick until it reports the axis idle, then the
// pause measured on the clock. A check_done that keeps failing for 500 ms ends
// the run. At the end the flag is cleared.
#pragma once

#include <cstdint>

#include "vexa36demo/global_variable.h"
#include "vexa36demo/page_controller.h"

namespace vexa36demo {

class ReciprocatingRun {
 public:
  struct Plan {
    int axis = 0;
    int direction = 1;  // +1 or -1: the first move's direction
    int displacement = 0;
    int speedType = 0;  // 0 con_pmove, 1 fast_pmove, anything else: no move
    int moves = 0;      // two per "Times:"
    int pauseMs = 1;
  };

  static constexpr int kGiveUpAfterMs = 500;

  ReciprocatingRun(CGlobalVariable& state, MillisecondClock clock);

  // Asks check_done(axis) once. Moving: nothing begins (a run in progress
  // goes on). Unreadable: the flag is cleared and nothing begins. Idle: the
  // run begins with its first move, replacing a run in progress. Returns
  // whether this plan's run is now in progress.
  bool begin(const Plan& plan);
  // One tick. Returns whether the run is still in progress.
  bool step();
  // Ends the run at once, with no further library call (the window closes).
  void abandon();
  bool active() const { return phase_ != Phase::kIdle; }

 private:
  enum class Phase { kIdle, kWaiting, kPausing };

  void startRound();
  void poll();
  void finish();

  CGlobalVariable& state_;
  MillisecondClock clock_;
  Plan plan_{};
  Phase phase_ = Phase::kIdle;
  int round_ = 0;
  int sign_ = 1;
  std::int64_t failingSince_ = -1;
  std::int64_t pauseStart_ = 0;
};

}  // namespace vexa36demo

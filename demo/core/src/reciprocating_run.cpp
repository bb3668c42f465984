// SPDX-License-Identifier: MIT
#include "vexa36demo/reciprocating_run.h"

#include <chrono>
#include <utility>

#include "vexa36.h"

namespace vexa36demo {

MillisecondClock steadyMilliseconds() {
  return [] {
    using namespace std::chrono;
    return static_cast<std::int64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
}

ReciprocatingRun::ReciprocatingRun(CGlobalVariable& state, MillisecondClock clock)
    : state_(state), clock_(std::move(clock)) {}

bool ReciprocatingRun::begin(const Plan& plan) {
  const int busy = check_done(plan.axis);
  if (busy > 0) return false;  // a run or a move is still going on: leave it alone
  if (busy < 0) {
    state_.reciprocating = 0;
    return false;
  }
  plan_ = plan;
  round_ = 0;
  sign_ = 1;
  startRound();
  return active();
}

bool ReciprocatingRun::step() {
  switch (phase_) {
    case Phase::kIdle:
      break;
    case Phase::kWaiting:
      poll();
      break;
    case Phase::kPausing:
      if (clock_() - pauseStart_ >= plan_.pauseMs) {
        ++round_;
        startRound();
      }
      break;
  }
  return active();
}

void ReciprocatingRun::abandon() {
  phase_ = Phase::kIdle;
}

// Skips the rounds after a Stop, then makes the round's move and asks at once
// whether it has ended.
void ReciprocatingRun::startRound() {
  while (round_ < plan_.moves && state_.reciprocating == 0) ++round_;
  if (round_ >= plan_.moves) {
    finish();
    return;
  }
  const int distance = plan_.direction * plan_.displacement * sign_;
  if (plan_.speedType == 0) con_pmove(plan_.axis, distance);
  if (plan_.speedType == 1) fast_pmove(plan_.axis, distance);
  sign_ = -sign_;
  phase_ = Phase::kWaiting;
  failingSince_ = -1;
  poll();
}

void ReciprocatingRun::poll() {
  const int done = check_done(plan_.axis);
  if (done == 0) {
    phase_ = Phase::kPausing;
    pauseStart_ = clock_();
    return;
  }
  if (done > 0) {
    failingSince_ = -1;
    return;
  }
  // The status cannot be read: give up after a while instead of waiting for ever.
  const std::int64_t now = clock_();
  if (failingSince_ < 0) {
    failingSince_ = now;
  } else if (now - failingSince_ >= kGiveUpAfterMs) {
    finish();
  }
}

void ReciprocatingRun::finish() {
  phase_ = Phase::kIdle;
  state_.reciprocating = 0;
}

}  // namespace vexa36demo

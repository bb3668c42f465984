// SPDX-License-Identifier: MIT
// What must hold after every step of a random call sequence, whatever the
// calls, their arguments and the driver's faults were:
//
// - The error log's readers agree with each other and with how the log grew:
//   get_err(n) answers 0 for n up to the number of records since the last
//   reset_err (at most 10) and -1 with code -1 beyond it; get_last_err is
//   get_err(1)'s code when a record exists and 0 when none does; and from one
//   step to the next the older records only move down by the number of new
//   ones (folding a repeat changes the newest record, never the older ones).
//
// - An axis ends up where its moves took it. From a moment it is idle, each
//   accepted point move or line of the axis (result 0) adds its distance;
//   once the axis is idle again and its last move ran out in full, the card's
//   machine position must equal the sum. The sum is dropped (and taken up
//   again from the next idle moment) whenever something may rightly move the
//   axis by other amounts or end its move early: a stop, a position change
//   (also one the change tracker still has pending), a velocity or homing
//   move, a move call that failed (part of its group may have run), a raw
//   register write to the axis, backlash compensation, init_board, or a move
//   that the card ended at a limit, the origin or an alarm. A move that the
//   card ended as a stop although nobody asked for one is a fault.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "random_calls.h"

namespace vexa36sim {
class Driver;
}

namespace vexa36::testing {

class CallChecks {
 public:
  explicit CallChecks(vexa36sim::Driver& driver);

  // Checks the state after `step`; returns what is broken, empty when nothing is.
  std::string after(const Step& step);

 private:
  struct LogView {
    int total = 0;
    int last = 0;
    std::array<int, 10> results{};
    std::array<int, 10> codes{};
  };
  struct AxisSum {
    bool valid = false;
    bool moved = false;         // a move of non-zero length since the last check
    std::int64_t expected = 0;  // machine position where the accepted moves end
    bool compensating = false;  // backlash compensation may add pulses
  };

  std::string check_log(const Step& step);
  std::string check_positions();
  void account(const CallRecord& call);
  void drop(int axis);
  void drop_all();
  bool in_system(int axis) const { return axis >= 1 && axis <= static_cast<int>(sums_.size()); }

  vexa36sim::Driver& driver_;
  std::vector<AxisSum> sums_;  // axis n at index n - 1
  bool have_log_ = false;
  LogView log_;
};

// A freshly loaded library on a simulated system of its own (manual clock),
// driven by random steps that are checked one by one; the library is
// unloaded when the run ends. What the fuzzer and the soak share.
class CheckedRun {
 public:
  // Draws the system (one to six cards of one to four axes) and, mostly,
  // starts the library as an application does.
  explicit CheckedRun(Choices& choices, Mix mix = {});
  ~CheckedRun();
  CheckedRun(const CheckedRun&) = delete;
  CheckedRun& operator=(const CheckedRun&) = delete;

  // One step; returns what is broken after it, empty when nothing is.
  std::string step(Choices& choices);
  // Lets the clock run long enough for every move that the checks follow to
  // run out, and checks once more.
  std::string run_out();
  // The last steps, one a line, for a report.
  std::string history() const;
  const Step& last() const { return last_; }

  std::shared_ptr<vexa36sim::Driver> driver;

 private:
  std::string checked(const Step& step);

  std::unique_ptr<RandomCalls> calls_;
  std::unique_ptr<CallChecks> checks_;
  std::deque<std::string> history_;
  Step last_;
};

}  // namespace vexa36::testing

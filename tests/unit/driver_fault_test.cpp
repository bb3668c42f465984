// SPDX-License-Identifier: MIT
// A driver that fails one request of a call, at every request of the call's
// main path in turn: a clean run of the call counts its requests; then, on a
// fresh library and card each time, request k alone fails (k = 1..n). Each
// row of the table says, request by request, what the call then returns,
// which error is newest in the log and which part of the state the call may
// have changed; every other part must be as before the call. Afterwards, on a
// healthy driver again, the same call must work.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "api/library.h"
#include "core/error_codes.h"
#include "fixture.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

constexpr int kCards = 2;
constexpr int kAxes = 4 * kCards;
constexpr int kCleanResult = 0x7fff0001;  // a step whose result is the clean run's

// Axis registers whose card-side value a row may compare.
constexpr int kWatchedRegisters[] = {reg::kEndPointCorrection, reg::kAccelRegister,
                                     reg::kDecelRegister,      reg::kConfig,
                                     reg::kHomeConfig,         reg::kMode};
constexpr int kWatchedCount = static_cast<int>(std::size(kWatchedRegisters));
constexpr int kWatchedCardRegisters[] = {reg::kGeneralOutputs, reg::kIoPosSwitch};

// ---- State ----

struct Startup {
  int init_state, axes_ready, board_count, axis_count;
  std::array<int, kMaxCards> card_axes;
  bool operator==(const Startup&) const = default;
};

// What a call may change: the library's motion state, the card, the start-up
// counts.
struct State {
  std::array<AxisEntry, kAxes> entries{};
  std::array<unsigned char, sizeof(MotionCommand)> block{};
  std::int32_t cmd_counter = 0;
  std::array<bool, kAxes> pending{};
  std::array<std::array<std::uint32_t, kWatchedCount>, kAxes> regs{};
  std::array<std::int32_t, kAxes> position{};  // relative: alike in both get-position modes
  std::array<bool, kAxes> moving{};
  std::array<std::array<std::uint32_t, std::size(kWatchedCardRegisters)>, kCards> card_regs{};
  Startup startup{};
  std::array<double, 4> vector{};  // constant speed, low, high, acceleration
};

int watched_index(int offset) {
  const auto* it = std::find(std::begin(kWatchedRegisters), std::end(kWatchedRegisters), offset);
  return static_cast<int>(it - std::begin(kWatchedRegisters));
}

// Which parts of the state a row compares.
enum class Scope {
  kLibrary,  // the axis table, the motion block, the counter, pending changes
  kCard,     // the above and the card: watched registers, positions, motion
  kStartup,  // the start-up counts and the stored speed settings
};

// Builds the state a failing call must leave: it starts from the state
// before the call and takes from the clean run's state (after) what the step
// allows to have changed.
using Expect = std::function<void(State& expected, const State& after)>;

Expect unchanged() {
  return [](State&, const State&) {};
}
Expect as_clean() {
  return [](State& e, const State& a) { e = a; };
}
// Everything a started command leaves, but not counted and not recorded as
// the last move.
Expect uncounted() {
  return [](State& e, const State& a) {
    const State before = e;
    e = a;
    e.cmd_counter = before.cmd_counter;
    e.pending = before.pending;
    for (std::size_t i = 0; i < e.entries.size(); ++i) {
      e.entries[i].last_distance = before.entries[i].last_distance;
      e.entries[i].last_profile_kind = before.entries[i].last_profile_kind;
    }
  };
}
// The given axes as the clean run left them, table and card.
Expect axes_as_clean(std::vector<int> axes) {
  return [axes](State& e, const State& a) {
    for (int axis : axes) {
      const auto i = static_cast<std::size_t>(axis - 1);
      e.entries[i] = a.entries[i];
      e.regs[i] = a.regs[i];
      e.position[i] = a.position[i];
      e.moving[i] = a.moving[i];
    }
  };
}
// The axis table entry of an axis as the clean run left it.
Expect entry_as_clean(int axis) {
  return [=](State& e, const State& a) {
    const auto i = static_cast<std::size_t>(axis - 1);
    e.entries[i] = a.entries[i];
  };
}
// One card register of an axis as the clean run left it.
Expect register_as_clean(int axis, int offset) {
  return [=](State& e, const State& a) {
    const auto i = static_cast<std::size_t>(axis - 1);
    const auto r = static_cast<std::size_t>(watched_index(offset));
    e.regs[i][r] = a.regs[i][r];
  };
}
Expect position_as_clean(int axis) {
  return [=](State& e, const State& a) {
    const auto i = static_cast<std::size_t>(axis - 1);
    e.position[i] = a.position[i];
  };
}
Expect startup_as_clean() {
  return [](State& e, const State& a) { e.startup = a.startup; };
}
Expect startup_is(int init_state, int board_count, std::array<int, kMaxCards> card_axes) {
  return [=](State& e, const State&) {
    e.startup.init_state = init_state;
    e.startup.board_count = board_count;
    e.startup.card_axes = card_axes;
    e.startup.axis_count = 0;
  };
}
Expect both(Expect first, Expect second) {
  return [=](State& e, const State& a) {
    first(e, a);
    second(e, a);
  };
}

// ---- Steps: what a failure of each request of the call leads to ----

struct Step {
  const char* request;  // what the request is, for the messages
  int result;           // kCleanResult: as in the clean run
  std::int32_t error;   // newest code of the error log afterwards
  Expect expect;
};
using Steps = std::vector<Step>;

Steps join(std::initializer_list<Steps> parts) {
  Steps out;
  for (const Steps& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Steps times(int n, const Steps& s) {
  Steps out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), s.begin(), s.end());
  return out;
}

// A request whose failure the call rides out: it returns what it would have,
// leaving what it would have (the channel has recorded the failure).
Step goes_on(const char* request) {
  return {request, kCleanResult, err::kTransfer, as_clean()};
}
Step refused(const char* request, int result, std::int32_t error = err::kTransfer) {
  return {request, result, error, unchanged()};
}

// The guard: a failed driver-version read keeps the version read before; an
// unreadable card type refuses the call.
Steps guard(int failure = -1) {
  return {goes_on("guard: driver version"), refused("guard: card 1 type", failure)};
}
Steps guards(int n, int failure = -1) {
  return times(n, guard(failure));
}
// The busy test of a move: an axis whose state cannot be read counts as busy.
Steps busy_test() {
  return {goes_on("busy test: guard, driver version"),
          refused("busy test: guard, card 1 type", -1, err::kBusy),
          refused("busy test: status word", -1, err::kBusy)};
}
// Move preparation: an unreadable mode word leaves the one last known, and
// the write of register 24 is not checked.
Steps prepare(bool accelerated) {
  if (accelerated) return {goes_on("prepare: mode word"), goes_on("prepare: register 24")};
  return {goes_on("prepare: mode word")};
}
// The n motion blocks of a group, one of which does not reach the driver:
// the rest of the group is still sent, and the command is neither counted
// nor recorded. The card refuses the blocks that follow a lost one in the
// middle of a group (their countdown is broken), so the newest error is then
// its refusal.
Steps blocks(int n) {
  Steps s;
  for (int i = 1; i <= n; ++i) {
    const bool broken_countdown = i > 1 && i < n;
    s.push_back(
        {"motion block", -1, broken_countdown ? err::kBlockRejected : err::kTransfer, uncounted()});
  }
  return s;
}
// A point move, line or velocity or homing move of n axes.
Steps move(int n, bool accelerated) {
  return join({guards(n), times(n, busy_test()), times(n, prepare(accelerated)), blocks(n)});
}
// A read-modify-write of one register: a failed read or write changes nothing.
Steps read_modify_write() {
  return join({guard(), {refused("register read", -1), refused("register write", -1)}});
}

// The stop of the axis at `position` (0-based) in the call's list: a failed
// status read ends the call with -1 and a failed write with the axis number;
// the axes before it are stopped, it and the rest are not.
Steps stop_step(const std::vector<int>& axes, std::size_t position) {
  const std::vector<int> done(axes.begin(), axes.begin() + static_cast<std::ptrdiff_t>(position));
  const int axis = axes[position];
  return {{"stop: status word", -1, err::kTransfer, axes_as_clean(done)},
          goes_on("stop: mode word"),
          {"stop: mode write", axis, err::kTransfer, axes_as_clean(done)}};
}
Steps stop(const std::vector<int>& axes) {
  Steps s = guards(static_cast<int>(axes.size()));
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const Steps one = stop_step(axes, i);
    s.insert(s.end(), one.begin(), one.end());
  }
  return s;
}

// ---- The table ----

enum class Start { kLoaded, kCounted, kStarted };

class DriverFault;

struct FaultCase {
  const char* name;
  Start start;
  Scope scope;
  std::function<void(DriverFault&)> setup;  // after start, before the log is cleared
  std::function<int()> call;
  Steps steps;
  // On a healthy driver again: stop and settle every axis first (moves),
  // or not (stops, which need their moving axes).
  bool settle_before_retry;
  // What the next call must do instead of repeating the clean result.
  std::function<void(DriverFault&)> retry;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class DriverFault : public LibraryTest, public ::testing::WithParamInterface<FaultCase> {
 public:
  using LibraryTest::settle;
  void advance(double seconds) {
    driver->advance(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
  }
  std::size_t requests_now() { return request_count(); }

 protected:
  // A fresh library on fresh cards, started as the row asks and set up.
  void prepare(const FaultCase& c) {
    load_cards(kCards);
    if (c.start != Start::kLoaded) {
      ASSERT_EQ(::auto_set(), kAxes);
    }
    if (c.start == Start::kStarted) {
      ASSERT_EQ(::init_board(), kCards);
    }
    if (c.setup) c.setup(*this);
    clear_requests();
  }

  State snapshot() {
    State s;
    const Library& l = lib();
    std::copy_n(l.axes.entries.begin(), kAxes, s.entries.begin());
    std::memcpy(s.block.data(), &l.card.motion_block, sizeof(MotionCommand));
    s.cmd_counter = l.axes.cmd_counter;
    for (int a = 1; a <= kAxes; ++a) {
      const auto i = static_cast<std::size_t>(a - 1);
      s.pending[i] = lib().tracker.pending(a, lib().axes);
      for (int r = 0; r < kWatchedCount; ++r) {
        s.regs[i][static_cast<std::size_t>(r)] = driver->axis_register(a, kWatchedRegisters[r]);
      }
      s.position[i] = driver->model()->relative_position(a);
      s.moving[i] = driver->model()->move_state(a).moving;
    }
    for (int c = 1; c <= kCards; ++c) {
      for (std::size_t r = 0; r < std::size(kWatchedCardRegisters); ++r) {
        s.card_regs[static_cast<std::size_t>(c - 1)][r] =
            driver->card_register(c, kWatchedCardRegisters[r]);
      }
    }
    const StartupState& st = l.card.startup;
    s.startup = {st.init_state, st.axes_ready, st.board_count, st.axis_count, {}};
    std::copy(st.card_axes.begin(), st.card_axes.end(), s.startup.card_axes.begin());
    s.vector = {l.axes.vector_conspeed, l.axes.vector_low_speed, l.axes.vector_high_speed,
                l.axes.vector_accel};
    return s;
  }

  static void expect_same(Scope scope, const State& got, const State& want) {
    if (scope == Scope::kStartup) {
      EXPECT_EQ(got.startup, want.startup);
      EXPECT_EQ(got.vector, want.vector);
      for (std::size_t i = 0; i < got.entries.size(); ++i) {
        const AxisEntry &g = got.entries[i], &w = want.entries[i];
        EXPECT_TRUE(g.conspeed == w.conspeed && g.low_speed == w.low_speed &&
                    g.high_speed == w.high_speed && g.accel == w.accel)
            << "stored speeds of axis " << i + 1;
      }
      return;
    }
    for (std::size_t i = 0; i < got.entries.size(); ++i) {
      // A position change's end point is the tracker's; what counts is
      // whether it is still pending, compared below.
      const AxisEntry& g = got.entries[i];
      EXPECT_TRUE(g == want.entries[i]) << "axis table entry of axis " << i + 1;
    }
    EXPECT_EQ(got.block, want.block) << "motion block";
    EXPECT_EQ(got.cmd_counter, want.cmd_counter);
    EXPECT_EQ(got.pending, want.pending);
    if (scope != Scope::kCard) return;
    EXPECT_EQ(got.regs, want.regs) << "axis registers";
    EXPECT_EQ(got.position, want.position);
    EXPECT_EQ(got.moving, want.moving);
    EXPECT_EQ(got.card_regs, want.card_regs);
  }

  static std::string listing(const std::vector<vexa36sim::LoggedRequest>& log) {
    std::ostringstream out;
    for (std::size_t i = 0; i < log.size(); ++i) {
      out << "\n  " << i + 1 << ": ";
      if (is_motion(log[i])) {
        out << "motion block, axis " << log[i].motion().axis;
      } else {
        out << "command " << log[i].command() << " (" << log[i].word(2) << ", " << log[i].word(3)
            << ", " << log[i].word(4) << ")";
      }
    }
    return out.str();
  }
};

TEST_P(DriverFault, EachRequestOfTheMainPathFailsInTurn) {
  const FaultCase& c = GetParam();
  prepare(c);
  const State before = snapshot();
  const int clean = c.call();
  const State after = snapshot();
  const auto clean_log = requests();
  ASSERT_EQ(clean_log.size(), c.steps.size()) << "requests of a clean run:" << listing(clean_log);

  for (std::size_t k = 1; k <= c.steps.size(); ++k) {
    const Step& step = c.steps[k - 1];
    SCOPED_TRACE("request " + std::to_string(k) + " fails: " + step.request);
    prepare(c);
    driver->fail_request_in(static_cast<int>(k));
    const int result = c.call();
    const auto log = requests();
    ASSERT_GE(log.size(), k);
    EXPECT_FALSE(log[k - 1].ok);
    EXPECT_EQ(log[k - 1].bytes, clean_log[k - 1].bytes) << "not the request of the clean run";
    EXPECT_EQ(result, step.result == kCleanResult ? clean : step.result);
    EXPECT_EQ(::get_last_err(), step.error);
    State expected = before;
    step.expect(expected, after);
    expect_same(c.scope, snapshot(), expected);

    driver->clear_faults();
    if (c.retry) {
      c.retry(*this);
      continue;
    }
    if (c.settle_before_retry) settle();
    EXPECT_EQ(c.call(), clean) << "the same call on a healthy driver";
  }
}

// ---- Setups ----

void run_con(DriverFault& f, std::initializer_list<int> axes) {
  for (int axis : axes) ASSERT_EQ(::con_vmove(axis, 1), 0);
  f.advance(0.1);
}
void run_fast(DriverFault& f, std::initializer_list<int> axes) {
  for (int axis : axes) ASSERT_EQ(::fast_vmove(axis, 1), 0);
  f.advance(0.1);
}

// Axis 1 on its way through a point move of 10000 pulses at 2014 pulses/s,
// about 4000 pulses out.
void running_point_move(DriverFault& f) {
  ASSERT_EQ(::con_pmove(1, 10000), 0);
  f.advance(2.0);
}

// The start-up calls answer their first result's count at once afterwards.
void auto_set_answers_at_once(DriverFault& f) {
  const std::size_t sent = f.requests_now();
  EXPECT_EQ(::auto_set(), ::get_max_axe());
  EXPECT_EQ(f.requests_now(), sent);
}
void init_board_answers_at_once(DriverFault& f) {
  const std::size_t sent = f.requests_now();
  EXPECT_EQ(::init_board(), kCards);
  EXPECT_EQ(f.requests_now(), sent);
}

// ---- Rows ----

Steps init_board_steps() {
  // Per axis: the mode word, nine cleared registers, then the busy tests of
  // the constant speed and of the profile. Only the very first busy test
  // reads the driver version for the first time: failing, it finds none
  // known yet and records the version error; later ones keep the last.
  const Step write = goes_on("programming write");
  Steps axis_writes(10, write);
  const Steps busy = {goes_on("busy test: guard, driver version"),
                      goes_on("busy test: guard, card 1 type"), goes_on("busy test: status word")};
  Steps first_busy = busy;
  first_busy[0] = {"first busy test: guard, driver version", kCards, err::kDriverVersion,
                   as_clean()};
  Steps programming;
  for (int axis = 1; axis <= kAxes; ++axis) {
    programming = join({programming, axis_writes, axis == 1 ? first_busy : busy, busy});
  }
  const Expect counted_only = [](State& e, const State&) { e.startup.init_state = 2; };
  return join({{{"card count", -1, err::kTransfer, counted_only},
                {"axes of card 1", -1, err::kTransfer, counted_only},
                {"axes of card 2", -1, err::kTransfer, counted_only},
                {"prepare cards", -1, err::kTransfer, startup_as_clean()}},
               programming,
               {goes_on("group sequence"), goes_on("driver version"), goes_on("card 1 type"),
                goes_on("board check")}});
}

std::vector<FaultCase> fault_cases() {
  const auto none = [](DriverFault&) {};
  std::vector<FaultCase> rows = {
      // Start-up.
      {"AutoSet",
       Start::kLoaded,
       Scope::kStartup,
       none,
       [] { return ::auto_set(); },
       {{"card count", -1, err::kTransfer, startup_is(1, 0, {})},
        {"axes of card 1", -2, err::kTransfer, startup_is(1, 2, {})},
        {"axes of card 2", -2, err::kTransfer, startup_is(1, 2, {4})},
        goes_on("board check")},
       false,
       auto_set_answers_at_once},
      {"InitBoard", Start::kCounted, Scope::kStartup, none, [] { return ::init_board(); },
       init_board_steps(), false, init_board_answers_at_once},
      // Point moves and lines.
      {"ConPmove2",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::con_pmove2(1, 100, 5, -200); },
       move(2, false),
       true,
       {}},
      {"FastPmove3",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::fast_pmove3(2, 300, 6, -50, 3, 0); },
       move(3, true),
       true,
       {}},
      {"FastPmove4WithBacklash",
       Start::kStarted,
       Scope::kLibrary,
       [](DriverFault&) {
         ASSERT_EQ(::set_backlash(7, 30), 0);
         ASSERT_EQ(::start_backlash(7), 0);
       },
       [] { return ::fast_pmove4(1, 10, 7, -20, 4, 30, 8, 40); },
       move(4, true),
       true,
       {}},
      {"ConLine3",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::con_line3(1, 3000, 6, -4000, 3, 0); },
       move(3, false),
       true,
       {}},
      {"FastLine2",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::fast_line2(4, 1000000, 5, 1); },
       move(2, true),
       true,
       {}},
      {"ConLine4",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::con_line4(1, 10, 2, -20, 7, 30, 8, 40); },
       move(4, false),
       true,
       {}},
      // Velocity and homing moves.
      {"FastVmove2",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::fast_vmove2(1, 1, 8, -1); },
       move(2, true),
       true,
       {}},
      {"ConVmove4",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::con_vmove4(4, 1, 3, 0, 2, 5, 1, -9); },
       move(4, false),
       true,
       {}},
      {"ConHmove3",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::con_hmove3(5, -1, 6, -1, 7, 1); },
       move(3, false),
       true,
       {}},
      {"FastHmove2",
       Start::kStarted,
       Scope::kLibrary,
       none,
       [] { return ::fast_hmove2(2, -1, 3, -1); },
       move(2, true),
       true,
       {}},
      // Stops of one to four moving axes.
      {"SuddenStop",
       Start::kStarted,
       Scope::kCard,
       [](DriverFault& f) { run_con(f, {1}); },
       [] { return ::sudden_stop(1); },
       stop({1}),
       false,
       {}},
      {"DecelStop2",
       Start::kStarted,
       Scope::kCard,
       [](DriverFault& f) {
         run_fast(f, {3, 7});
       },
       [] { return ::decel_stop2(3, 7); },
       stop({3, 7}),
       false,
       {}},
      {"SuddenStop3",
       Start::kStarted,
       Scope::kCard,
       [](DriverFault& f) {
         run_con(f, {2, 5, 8});
       },
       [] { return ::sudden_stop3(8, 2, 5); },
       stop({8, 2, 5}),
       false,
       {}},
      {"DecelStop4",
       Start::kStarted,
       Scope::kCard,
       [](DriverFault& f) {
         run_fast(f, {1, 2, 5, 6});
       },
       [] { return ::decel_stop4(1, 6, 2, 5); },
       stop({1, 6, 2, 5}),
       false,
       {}},
      // On-the-fly changes.
      {"ChangePosOnTheCard",
       Start::kStarted,
       Scope::kCard,
       running_point_move,
       [] { return ::change_pos(1, 15000); },
       join({guard(),
             {goes_on("busy test: guard, driver version"),
              goes_on("busy test: guard, card 1 type"),
              goes_on("busy test: status word"),
              refused("firmware version", -1),
              refused("configuration read", -1),
              refused("configuration write", -1),
              {"relative position", -1, err::kTransfer, register_as_clean(1, reg::kConfig)},
              {"end-point correction", -1, err::kTransfer, register_as_clean(1, reg::kConfig)},
              {"position-change command", -1, err::kTransfer,
               both(register_as_clean(1, reg::kConfig),
                    register_as_clean(1, reg::kEndPointCorrection))}}}),
       false,
       {}},
      {"ChangeSpeed",
       Start::kStarted,
       Scope::kCard,
       [](DriverFault& f) { run_fast(f, {2}); },
       [] { return ::change_speed(2, 5000.0); },
       join({guard(),
             {refused("mode word", -1), refused("status word", -1),
              refused("running-speed write", -1)}}),
       false,
       {}},
      {"ChangeAccel",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::change_accel(6, 50000.0); },
       join({guard(),
             // The table takes the acceleration first; both registers are
             // written even when the first write fails.
             {{"acceleration write", -1, err::kTransfer,
               both(entry_as_clean(6), register_as_clean(6, reg::kDecelRegister))},
              {"deceleration write", -1, err::kTransfer,
               both(entry_as_clean(6), register_as_clean(6, reg::kAccelRegister))}}}),
       false,
       {}},
      // Configuration.
      {"SetOutmode",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_outmode(2, 0, 0); },
       read_modify_write(),
       false,
       {}},
      {"SetHomeMode",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_home_mode(3, 1); },
       read_modify_write(),
       false,
       {}},
      {"EnableSd",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::enable_sd(4, 0); },
       read_modify_write(),
       false,
       {}},
      {"EnableEl",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::enable_el(5, 0); },
       read_modify_write(),
       false,
       {}},
      {"EnableOrg",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::enable_org(6, 0); },
       read_modify_write(),
       false,
       {}},
      {"SetSdLogic",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_sd_logic(7, 1); },
       read_modify_write(),
       false,
       {}},
      {"SetElLogic",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_el_logic(8, 1); },
       read_modify_write(),
       false,
       {}},
      {"SetOrgLogic",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_org_logic(1, 1); },
       read_modify_write(),
       false,
       {}},
      {"SetEncoderMode",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_encoder_mode(2, 1, 4, 0); },
       read_modify_write(),
       false,
       {}},
      {"SetDir",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_dir(3, -1); },
       join({guard(),
             // A status that cannot be read does not stop the change.
             {goes_on("busy test: guard, driver version"), goes_on("busy test: guard, card 1 type"),
              goes_on("busy test: status word"), refused("mode word read", -1),
              refused("mode word write", -1)}}),
       false,
       {}},
      {"SetAlmLogic",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::set_alm_logic(6, 1); },
       join({guard(),
             // Every axis of the card is written; a failure leaves its axis alone.
             {{"axis 5 read", -1, err::kTransfer, axes_as_clean({6, 7, 8})},
              {"axis 5 write", -1, err::kTransfer, axes_as_clean({6, 7, 8})},
              {"axis 6 read", -1, err::kTransfer, axes_as_clean({5, 7, 8})},
              {"axis 6 write", -1, err::kTransfer, axes_as_clean({5, 7, 8})},
              {"axis 7 read", -1, err::kTransfer, axes_as_clean({5, 6, 8})},
              {"axis 7 write", -1, err::kTransfer, axes_as_clean({5, 6, 8})},
              {"axis 8 read", -1, err::kTransfer, axes_as_clean({5, 6, 7})},
              {"axis 8 write", -1, err::kTransfer, axes_as_clean({5, 6, 7})}}}),
       false,
       {}},
      {"SetGetposMode",
       Start::kStarted,
       Scope::kCard,
       [](DriverFault& f) {
         ASSERT_EQ(::con_pmove(4, 300), 0);
         f.advance(1.0);  // the move ends at 300
         f.settle();
       },
       [] { return ::set_getpos_mode(4, 1); },
       join({guard(),
             {refused("configuration read", -1),
              goes_on("position reset: guard, driver version"),
              refused("position reset: guard, card 1 type", -1),
              refused("position reset: status word", -1),
              refused("position reset", -1),
              // The position is zeroed before the mode changes.
              {"configuration write", -1, err::kTransfer, position_as_clean(4)}}}),
       false,
       {}},
      // Digital I/O.
      {"OutportBit",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::outport_bit(2, 5, 1); },
       join({guard(), {refused("output read", -1), refused("output write", -1)}}),
       false,
       {}},
      {"CheckinBit",
       Start::kStarted,
       Scope::kCard,
       none,
       [] { return ::checkin_bit(2, 3); },
       join({guard(), guard(), {refused("input read", -1)}}),
       false,
       {}},
  };
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Calls, DriverFault, ::testing::ValuesIn(fault_cases()),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- A block refused by the card in the middle of a group ----

class RefusedBlock : public LibraryTest {
 protected:
  void SetUp() override { start(kCards); }
  int motion_blocks() {
    const auto log = requests();
    return static_cast<int>(std::count_if(log.begin(), log.end(), is_motion));
  }
};

struct RefusalCase {
  const char* name;
  std::function<int()> call;
  int blocks;
  bool records_moves;    // a point move or line (records the last move when it works)
  int refused_position;  // 1-based block the card refuses: 1 by the driver, >1 by an alarm
  int refused_axis;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedBlocks : public RefusedBlock, public ::testing::WithParamInterface<RefusalCase> {};

// Every block of the group is still sent, the card starts none of them, the
// command is neither counted nor recorded, and its sequence number is used.
TEST_P(RefusedBlocks, SendTheRestStartNothingAndCountNothing) {
  const RefusalCase& c = GetParam();
  if (c.refused_position == 1) {
    driver->refuse_next_motion();
  } else {
    driver->model()->raise_alarm(c.refused_axis, true);
  }
  const AxisTable before = lib().axes;
  const MotionCommand block_before = lib().card.motion_block;
  EXPECT_EQ(c.call(), -1);
  EXPECT_EQ(::get_last_err(), err::kBlockRejected);
  EXPECT_EQ(motion_blocks(), c.blocks);
  const AxisTable& after = lib().axes;
  const MotionCommand& block_after = lib().card.motion_block;
  EXPECT_EQ(after.cmd_counter, before.cmd_counter);
  EXPECT_EQ(block_after.group_seq, block_before.group_seq + 1);
  EXPECT_EQ(block_after.group_remaining, 1);
  for (int axis = 1; axis <= kAxes; ++axis) {
    EXPECT_FALSE(driver->model()->move_state(axis).moving) << "axis " << axis;
    EXPECT_EQ(after[axis].last_distance, before[axis].last_distance) << "axis " << axis;
  }
  // Once the card takes blocks again, the same command starts and counts.
  driver->model()->raise_alarm(c.refused_axis, false);
  clear_requests();
  EXPECT_EQ(c.call(), 0);
  EXPECT_EQ(lib().axes.cmd_counter, before.cmd_counter + 1);
  if (c.records_moves) {
    EXPECT_NE(lib().axes[c.refused_axis].last_distance, 0);
  }
}

const RefusalCase kRefusals[] = {
    {"FirstBlockOfAPointMove", [] { return ::con_pmove3(1, 100, 2, 200, 5, 300); }, 3, true, 1, 1},
    {"MiddleBlockOfAPointMove", [] { return ::fast_pmove3(1, 100, 2, 200, 5, 300); }, 3, true, 2,
     2},
    {"LastBlockOfALine", [] { return ::con_line4(1, 10, 2, 20, 3, 30, 4, 40); }, 4, true, 4, 4},
    {"MiddleBlockOfAVelocityMove", [] { return ::fast_vmove4(5, 1, 6, -1, 7, 1, 8, -1); }, 4, false,
     3, 7},
    {"OnlyBlockOfAHomingMove", [] { return ::con_hmove(3, -1); }, 1, false, 1, 3},
};

INSTANTIATE_TEST_SUITE_P(Groups, RefusedBlocks, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vexa36::testing

// SPDX-License-Identifier: MIT
// Every export under hostile arguments: axis and card numbers out of range,
// the ends of the int range, doubles that are not numbers or not finite,
// null out-pointers and out-pointers that alias each other, on a library
// that was never started and on one started with two cards. Each call must
// give one of its documented results, leave the error log with a code the
// library knows, and write nothing outside the caller's buffers; the
// sanitizer build turns any undefined behaviour on the way into a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error_codes.h"
#include "export_rows.h"
#include "fixture.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr int kCards = 2;
constexpr int kAxes = 4 * kCards;

// Axis 9 and card 3 are the first past the end of two cards; 25 and 7 are
// past the end of the largest system.
constexpr int kHostileInts[] = {0, -1, kIntMin, kIntMax, kAxes + 1, 25, 7, kCards + 1};
constexpr double kHostileDoubles[] = {kNaN, kInf, -kInf, 1e308, -1e308, -0.0};

// ---- Arguments ----

enum class Kind { kInt, kDouble, kIntOut, kDoubleOut };

constexpr int kNull = -1;

// One argument of any kind: an int, a double, or the out-slot a pointer
// points into (kNull for a null pointer).
struct Arg {
  int i = 1;
  double d = 1000.0;
  int slot = 0;
};
using Args = std::vector<Arg>;

bool is_pointer(Kind k) {
  return k == Kind::kIntOut || k == Kind::kDoubleOut;
}

// Buffers for out-parameters, each with guard bytes on both sides of exactly
// the room that the call may fill.
class OutSlots {
 public:
  static constexpr std::size_t kGuard = 32;
  static constexpr std::size_t kRoom = 80;  // ten doubles, the largest output
  static constexpr unsigned char kPattern = 0xA5;
  static constexpr int kCount = 4;

  void fill() {
    for (Slot& s : slots_) s.bytes.fill(kPattern);
  }
  void* at(int slot) { return slots_[static_cast<std::size_t>(slot)].bytes.data() + kGuard; }

  // True when nothing outside the first `extent` bytes of the slot's room
  // was written.
  bool guards_intact(int slot, std::size_t extent) const {
    const auto& b = slots_[static_cast<std::size_t>(slot)].bytes;
    const auto untouched = [](auto first, auto last) {
      return std::all_of(first, last, [](unsigned char c) { return c == kPattern; });
    };
    return untouched(b.begin(), b.begin() + kGuard) &&
           untouched(b.begin() + static_cast<std::ptrdiff_t>(kGuard + extent), b.end());
  }

 private:
  struct Slot {
    alignas(16) std::array<unsigned char, kGuard + kRoom + kGuard> bytes;
  };
  std::array<Slot, kCount> slots_{};
};

template <class T>
constexpr Kind kind_of() {
  if constexpr (std::is_same_v<T, int>) {
    return Kind::kInt;
  } else if constexpr (std::is_same_v<T, double>) {
    return Kind::kDouble;
  } else if constexpr (std::is_same_v<T, int*>) {
    return Kind::kIntOut;
  } else {
    static_assert(std::is_same_v<T, double*>);
    return Kind::kDoubleOut;
  }
}

template <class T>
T convert(const Arg& a, OutSlots& slots) {
  if constexpr (std::is_same_v<T, int>) {
    return a.i;
  } else if constexpr (std::is_same_v<T, double>) {
    return a.d;
  } else {
    return a.slot == kNull ? nullptr : static_cast<T>(slots.at(a.slot));
  }
}

using Invoker = std::function<double(const Args&, OutSlots&)>;

template <class R, class... P, std::size_t... I>
double call_with(R(VEXA36_CALL* fn)(P...), const Args& a, OutSlots& s, std::index_sequence<I...>) {
  (void)a;  // a call without arguments uses neither
  (void)s;
  return static_cast<double>(fn(convert<P>(a[I], s)...));
}

// ---- The exports ----

using Allowed = std::function<bool(double)>;

Allowed one_of(std::initializer_list<double> values) {
  return [v = std::vector<double>(values)](double r) {
    return std::find(v.begin(), v.end(), r) != v.end();
  };
}
Allowed failure_or_between(double failure, double lo, double hi) {
  return [=](double r) { return r == failure || (r >= lo && r <= hi); };
}
Allowed anything() {
  return [](double) { return true; };
}
const Allowed kZeroOrFailure = one_of({0, -1});
// A stop returns 0, -1 or the number of the axis whose request failed.
const Allowed kStopResult = failure_or_between(-1, 0, 24);

struct Export {
  std::string name;
  Invoker invoke;
  std::vector<Kind> kinds;
  Allowed allowed = kZeroOrFailure;
  bool guarded = true;   // passes the API guard, so does nothing before init_board
  double failure = -1;   // its result for a refused call
  int out_elements = 1;  // elements behind each out-pointer
};

// Calls through the export table's own signature of the row.
template <class R, class... P>
Invoker invoker_of(R(VEXA36_CALL* fn)(P...)) {
  return [fn](const Args& a, OutSlots& s) {
    return call_with(fn, a, s, std::index_sequence_for<P...>{});
  };
}

template <class R, class... P>
std::vector<Kind> kinds_of(R(VEXA36_CALL*)(P...)) {
  return {kind_of<P>()...};
}

// The families whose calls reach the card without the API guard.
bool open_family(ExportFamily f) {
  return f == ExportFamily::startup || f == ExportFamily::errors || f == ExportFamily::raw ||
         f == ExportFamily::board;
}

// What an export may answer, where it is not 0 or -1, and the exports that
// differ from their family in the guard; keyed by name (a misspelt name does
// not compile).
struct Expectation {
  std::string_view name;
  std::function<void(Export&)> apply;
};

auto allowing(Allowed allowed) {
  return [allowed](Export& e) { e.allowed = allowed; };
}
auto unguarded(Allowed allowed) {
  return [allowed](Export& e) {
    e.allowed = allowed;
    e.guarded = false;
  };
}
auto failing_as(double failure, Allowed allowed) {
  return [=](Export& e) {
    e.allowed = allowed;
    e.failure = failure;
  };
}
auto ten_elements(Allowed allowed) {
  return [allowed](Export& e) {
    e.allowed = allowed;
    e.out_elements = 10;
  };
}

#define EXPECT_OF(fn, how) \
  Expectation {            \
    export_name(#fn), how  \
  }

std::vector<Expectation> expectations() {
  const Allowed checks = one_of({0, 1, -3});
  const Allowed set_speed = one_of({0, -1, -2});
  return {
      // Start-up and queries.
      EXPECT_OF(auto_set, allowing(one_of({kAxes, 0, -1, -2, -3, -10}))),
      EXPECT_OF(get_max_axe, allowing(one_of({0, kAxes}))),
      EXPECT_OF(get_board_num, allowing(one_of({0, kCards}))),
      EXPECT_OF(get_axe, allowing(one_of({-1, 4}))),
      EXPECT_OF(get_cardno, allowing(one_of({1, -1}))),
      EXPECT_OF(check_IC, allowing(failure_or_between(-1, 0, kCards))),
      // Error log and raw access.
      EXPECT_OF(get_last_err, allowing(anything())),
      EXPECT_OF(reset_err, allowing(one_of({0}))),
      EXPECT_OF(Inport, allowing(anything())),
      EXPECT_OF(DmcGetBoardDBInfo, ten_elements(one_of({0, -1, -2}))),
      EXPECT_OF(DmcGetDllInfo, ten_elements(kZeroOrFailure)),
      EXPECT_OF(init_board, allowing(one_of({kCards, 0, -1, -2, -3, -5, -6, -10}))),
      // Speed profiles.
      EXPECT_OF(set_maxspeed, allowing(set_speed)),
      EXPECT_OF(set_conspeed, allowing(set_speed)),
      EXPECT_OF(get_conspeed, allowing(failure_or_between(-1, 0, 8200000.0))),
      EXPECT_OF(set_profile, allowing(set_speed)),
      EXPECT_OF(get_vector_conspeed, allowing(anything())),
      EXPECT_OF(get_rate, allowing(failure_or_between(-1, 0, 8191 * 1007.0))),
      EXPECT_OF(set_ramp_flag, unguarded(kZeroOrFailure)),
      // Stops.
      EXPECT_OF(sudden_stop, allowing(kStopResult)),
      EXPECT_OF(sudden_stop2, allowing(kStopResult)),
      EXPECT_OF(sudden_stop3, allowing(kStopResult)),
      EXPECT_OF(sudden_stop4, allowing(kStopResult)),
      EXPECT_OF(decel_stop, allowing(kStopResult)),
      EXPECT_OF(decel_stop2, allowing(kStopResult)),
      EXPECT_OF(decel_stop3, allowing(kStopResult)),
      EXPECT_OF(decel_stop4, allowing(kStopResult)),
      // Positions, status and I/O.
      EXPECT_OF(get_cur_dir, failing_as(-2, anything())),
      EXPECT_OF(check_status, allowing(anything())),
      EXPECT_OF(check_done, allowing(one_of({0, 1, -1}))),
      EXPECT_OF(check_limit, failing_as(-3, one_of({2, 1, -1, 0, -3}))),
      EXPECT_OF(check_home, failing_as(-3, checks)),
      EXPECT_OF(check_SD, failing_as(-3, checks)),
      EXPECT_OF(check_alarm, failing_as(-3, checks)),
      EXPECT_OF(get_cmd_counter, unguarded(anything())),
      EXPECT_OF(set_cmd_counter, unguarded(one_of({0}))),
      EXPECT_OF(reset_cmd_counter, unguarded(one_of({0}))),
      EXPECT_OF(checkin_byte, allowing(failure_or_between(-1, 0, 0xFFFF))),
      EXPECT_OF(checkin_bit, allowing(one_of({0, 1, -1}))),
      EXPECT_OF(check_SFR, allowing(failure_or_between(-1, 0, kIntMax))),
  };
}

#undef EXPECT_OF

// One entry per row of the export table, each called through the row's own
// signature, then the expectations applied by name.
std::vector<Export> all_exports() {
  std::vector<Export> out;
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args) \
  {                                                                            \
    const auto fn = static_cast<result(VEXA36_CALL*) params>(&::name);         \
    Export e{#name, invoker_of(fn), kinds_of(fn)};                             \
    e.guarded = !open_family(ExportFamily::family);                            \
    out.push_back(std::move(e));                                               \
  }
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
  for (const Expectation& x : expectations()) {
    const auto e =
        std::find_if(out.begin(), out.end(), [&](const Export& c) { return c.name == x.name; });
    x.apply(*e);
  }
  return out;
}

// ---- Argument sets ----

// The ints count up from 1 (axes 1, 3, 5, 7 with distances 2, 4, 6, 8 for
// a four-axis move: distinct axes of both cards), every double is 1000 and
// every out-pointer has a buffer of its own.
Args baseline(const std::vector<Kind>& kinds) {
  Args a(kinds.size());
  int next_int = 1;
  int slot = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == Kind::kInt) a[i].i = next_int++;
    if (is_pointer(kinds[i])) a[i].slot = slot++;
  }
  return a;
}

// The baseline, then each
// hostile value in each position alone and in every position of its kind at
// once, each out-pointer null alone, and all out-pointers into one buffer.
std::vector<Args> hostile_sets(const std::vector<Kind>& kinds) {
  const Args base = baseline(kinds);
  std::vector<Args> sets{base};
  auto vary = [&](Kind kind, auto set_value) {
    Args all = base;
    bool any = false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] != kind) continue;
      Args one = base;
      set_value(one[i]);
      set_value(all[i]);
      sets.push_back(one);
      any = true;
    }
    if (any) sets.push_back(all);
  };
  for (int v : kHostileInts) vary(Kind::kInt, [v](Arg& a) { a.i = v; });
  for (double v : kHostileDoubles) vary(Kind::kDouble, [v](Arg& a) { a.d = v; });
  Args aliased = base;
  int pointers = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!is_pointer(kinds[i])) continue;
    Args one = base;
    one[i].slot = kNull;
    sets.push_back(one);
    aliased[i].slot = 0;
    ++pointers;
  }
  if (pointers > 1) sets.push_back(aliased);
  return sets;
}

std::string describe(const Export& e, const Args& a) {
  std::ostringstream out;
  out << e.name << "(";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i) out << ", ";
    switch (e.kinds[i]) {
      case Kind::kInt:
        out << a[i].i;
        break;
      case Kind::kDouble:
        out << a[i].d;
        break;
      default:
        out << (a[i].slot == kNull ? std::string("NULL") : "&out" + std::to_string(a[i].slot));
    }
  }
  out << ")";
  return out.str();
}

bool known_code(std::int32_t code) {
  static constexpr std::int32_t kCodes[] = {0,
                                            err::kInitBeforeAutoSet,
                                            err::kDevice,
                                            err::kTransfer,
                                            err::kNoCard,
                                            err::kInitCardNoAxes,
                                            err::kNotInitialised,
                                            err::kCardNoAxes,
                                            err::kBoardCheck4,
                                            err::kBoardCheck1,
                                            err::kBoardCheck2,
                                            err::kBoardCheck3,
                                            err::kDriverVersion,
                                            err::kCardType,
                                            err::kAxisNumber,
                                            err::kProfile,
                                            err::kCardNumber,
                                            err::kSameAxis,
                                            err::kBadArgument,
                                            err::kBusy,
                                            err::kBlockRejected};
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

std::size_t element_size(Kind k) {
  return k == Kind::kIntOut ? sizeof(int) : sizeof(double);
}

// ---- The sweep ----

enum class LibraryState { kLoaded, kStarted };

struct SweepCase {
  std::size_t export_index;
  LibraryState state;
};

const std::vector<Export>& exports() {
  static const std::vector<Export> table = all_exports();
  return table;
}

void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << exports()[c.export_index].name;
}

class HostileSweep : public LibraryTest, public ::testing::WithParamInterface<SweepCase> {
 protected:
  void SetUp() override {
    load_cards(kCards);
    if (GetParam().state == LibraryState::kStarted) {
      ASSERT_EQ(::auto_set(), kAxes);
      ASSERT_EQ(::init_board(), kCards);
    }
  }

  // The bytes that the call may write behind each out-slot.
  static std::array<std::size_t, OutSlots::kCount> extents(const Export& e, const Args& a) {
    std::array<std::size_t, OutSlots::kCount> out{};
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!is_pointer(e.kinds[i]) || a[i].slot == kNull) continue;
      auto& x = out[static_cast<std::size_t>(a[i].slot)];
      x = std::max(x, element_size(e.kinds[i]) * static_cast<std::size_t>(e.out_elements));
    }
    return out;
  }

  void run(const Export& e, const Args& a) {
    SCOPED_TRACE(describe(e, a));
    slots_.fill();
    clear_requests();
    const double result = e.invoke(a, slots_);
    const std::size_t sent = request_count();
    const std::int32_t newest = lib().card.errors.newest().code;

    EXPECT_TRUE(e.allowed(result)) << "result " << result;
    const auto room = extents(e, a);
    for (int s = 0; s < OutSlots::kCount; ++s) {
      EXPECT_TRUE(slots_.guards_intact(s, room[static_cast<std::size_t>(s)])) << "out" << s;
    }
    EXPECT_TRUE(known_code(newest)) << "error code " << newest;

    const bool null_out =
        std::any_of(a.begin(), a.end(), [](const Arg& x) { return x.slot == kNull; });
    if (null_out) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(newest, err::kBadArgument);
      EXPECT_EQ(sent, 0u);
    } else if (e.guarded && GetParam().state == LibraryState::kLoaded) {
      // Before init_board a guarded call reaches nothing; only the shortcut
      // of moves whose distances are all 0 succeeds.
      EXPECT_EQ(sent, 0u);
      EXPECT_TRUE(result == e.failure || result == 0) << "result " << result;
      if (result == e.failure) {
        EXPECT_EQ(newest, err::kNotInitialised);
      }
    }
    settle();
  }

  OutSlots slots_;
};

TEST_P(HostileSweep, DefinedResultsAndNothingWrittenOutside) {
  const Export& e = exports()[GetParam().export_index];
  for (const Args& a : hostile_sets(e.kinds)) run(e, a);
}

std::vector<SweepCase> sweep_cases() {
  std::vector<SweepCase> out;
  for (LibraryState s : {LibraryState::kLoaded, LibraryState::kStarted}) {
    for (std::size_t i = 0; i < exports().size(); ++i) out.push_back({i, s});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllExports, HostileSweep, ::testing::ValuesIn(sweep_cases()),
                         [](const auto& p) {
                           return exports()[p.param.export_index].name +
                                  (p.param.state == LibraryState::kLoaded ? "_Loaded" : "_Started");
                         });

// ---- Inputs that have no defined result are refused ----

// A started library on two cards; the request log empty.
class HostileStarted : public LibraryTest {
 protected:
  void SetUp() override { start(kCards); }
  bool anything_reached_the_card() {
    const auto log = requests();
    return std::any_of(log.begin(), log.end(), [](const vexa36sim::LoggedRequest& r) {
      return is_motion(r) || r.is_command(DriverCommand::kWriteAxisRegister) ||
             r.is_command(DriverCommand::kWriteCardRegister);
    });
  }
};

struct RefusedCase {
  const char* name;
  std::function<void()> setup;  // through the exports, before the log is cleared
  std::function<int()> call;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedForWantOfAResult : public HostileStarted,
                                public ::testing::WithParamInterface<RefusedCase> {};

// The call fails with -1 and the bad-argument error before anything reaches
// the card, and leaves the axis table, the motion block and the counter as
// they were.
TEST_P(RefusedForWantOfAResult, FailsWithTheBadArgumentErrorAndChangesNothing) {
  GetParam().setup();
  clear_requests();
  const AxisTable before = lib().axes;
  const MotionCommand block_before = lib().card.motion_block;
  EXPECT_EQ(GetParam().call(), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  EXPECT_FALSE(anything_reached_the_card());
  const AxisTable& after = lib().axes;
  EXPECT_EQ(before.entries, after.entries);
  EXPECT_EQ(std::memcmp(&block_before, &lib().card.motion_block, sizeof(MotionCommand)), 0);
  EXPECT_EQ(after.cmd_counter, before.cmd_counter);
}

void backlash(int axis, int amount) {
  ASSERT_EQ(::set_backlash(axis, amount), 0);
  ASSERT_EQ(::start_backlash(axis), 0);
}

const RefusedCase kRefused[] = {
    // A negative backlash amount larger than the distance.
    {"ArmedNegativeBacklashAboveTheDistance", [] { backlash(1, -20); },
     [] { return ::con_pmove(1, 10); }},
    {"NegativeBacklashOnAReversal",
     [] {
       backlash(2, -50);
       ASSERT_EQ(::con_pmove(2, -100), 0);  // takes up the backlash: 50 pulses
       ::sudden_stop(2);
     },
     [] { return ::fast_pmove(2, 30); }},
    {"NegativeBacklashInAGroup", [] { backlash(6, -1); },
     [] { return ::fast_pmove2(1, 100, 6, 0); }},
    {"NegativeBacklashOnAZeroAxisOfFour", [] { backlash(3, -1); },
     [] { return ::con_pmove4(1, 0, 2, 0, 3, 0, 4, 0); }},
    {"NegativeBacklashInALine", [] { backlash(5, -200); },
     [] { return ::con_line3(1, 500, 5, 100, 2, 50); }},
    {"NegativeBacklashInAFastLine", [] { backlash(4, -11); },
     [] { return ::fast_line2(4, -10, 8, 1000); }},
    {"LargestNegativeBacklash", [] { backlash(1, kIntMin); },
     [] { return ::con_pmove(1, kIntMax); }},
    // Line speeds that are not numbers.
    {"LineWithAPathSpeedThatIsNotANumber", [] { ASSERT_EQ(::set_vector_conspeed(kNaN), 0); },
     [] { return ::con_line2(1, 3000, 2, 4000); }},
    {"FastLinePacedWithoutAcceleration",
     [] { ASSERT_EQ(::set_vector_profile(0.0, 8000.0, 0.0), 0); },
     [] { return ::fast_line2(1, 1000, 2, 10); }},
    {"FastLinePacedByInfiniteSpeeds", [] { ASSERT_EQ(::set_vector_profile(0.0, kInf, kInf), 0); },
     [] { return ::fast_line3(1, 1000, 2, 500, 3, 10); }},
};

INSTANTIATE_TEST_SUITE_P(Inputs, RefusedForWantOfAResult, ::testing::ValuesIn(kRefused),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Extreme values that do have a result ----

TEST_F(HostileStarted, ZeroComponentOfALineAtAnInfinitePathSpeedRunsAtTheLowestSpeed) {
  ASSERT_EQ(::set_vector_conspeed(kInf), 0);
  EXPECT_EQ(::con_line2(1, 1000, 2, 0), 0);
  EXPECT_EQ(lib().axes[1].conspeed_reg, 8191);
  EXPECT_EQ(lib().axes[2].conspeed_reg, 1);
}

TEST_F(HostileStarted, ZeroComponentOfAFastLineUnderAnInfiniteProfileGetsTheLowestSpeed) {
  ASSERT_EQ(::set_vector_profile(100.0, kInf, kInf), 0);
  EXPECT_EQ(::fast_line2(1, 1000, 2, 0), 0);
  // 0.02 pulses/s: the unit of the smallest speed, 0.01, and two counts of it.
  EXPECT_EQ(lib().axes[2].high_speed_reg, 2);
  EXPECT_EQ(lib().axes[1].high_speed_reg, 8191);
  EXPECT_EQ(lib().axes[1].accel_reg, 2);
}

TEST_F(HostileStarted, BacklashEqualToMinusTheDistanceSendsZeroPulses) {
  backlash(1, -10);
  ASSERT_EQ(::con_pmove(1, 10), 0);
  const auto log = requests();
  const auto block = std::find_if(log.begin(), log.end(), is_motion);
  ASSERT_NE(block, log.end());
  EXPECT_EQ(block->motion().pulse_count, 0);
}

}  // namespace
}  // namespace vexa36::testing

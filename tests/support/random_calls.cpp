#include "random_calls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <type_traits>

#include "api/library.h"
#include "control/tracker.h"
#include "core/call_scope.h"
#include "vexa36.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"
#include "vexa36sim/driver.h"

namespace vexa36::testing {

// ---- Choices ----

std::uint64_t Choices::bits(int bytes) {
  if (!from_bytes_) return prng_();
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) {
    const std::uint8_t b = pos_ < size_ ? data_[pos_] : 0;
    ++pos_;
    v = (v << 8) | b;
  }
  return v;
}

std::uint32_t Choices::below(std::uint32_t n) {
  if (n <= 1) return 0;
  const int bytes = n <= 0x100 ? 1 : n <= 0x10000 ? 2 : 4;
  return static_cast<std::uint32_t>(bits(bytes) % n);
}

std::int32_t Choices::any_int() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits(4)));
}

double Choices::any_double() {
  const std::uint64_t raw = bits(8);
  double d;
  std::memcpy(&d, &raw, sizeof d);
  return d;
}

// ---- Drawing arguments ----

namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kOutValues = 10;  // room of every out-parameter

template <class T>
T pick(Choices& c, std::initializer_list<T> values) {
  return values.begin()[c.below(static_cast<std::uint32_t>(values.size()))];
}

// A number in lo..hi.
std::int32_t in_range(Choices& c, std::int32_t lo, std::int32_t hi) {
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo + 1);
  return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(c.below(span)));
}

std::int32_t signed_in(Choices& c, std::int32_t lo, std::int32_t hi) {
  const std::int32_t v = in_range(c, lo, hi);
  return c.below(2) ? v : -v;
}

}  // namespace

// Draws the arguments of one call and keeps them in its record.
class Draw {
 public:
  Draw(Choices& choices, int axes, int cards, CallRecord& record)
      : c_(choices), axes_(axes), cards_(cards), record_(record) {}

  template <class T>
  T take(Role role) {
    Argument& a = record_.args[static_cast<std::size_t>(record_.argc)];
    a.role = role;
    if constexpr (std::is_same_v<T, int>) {
      ++record_.argc;
      a.integer = integer(role);
      return static_cast<int>(a.integer);
    } else if constexpr (std::is_same_v<T, double>) {
      ++record_.argc;
      a.is_real = true;
      a.real = real(role);
      return a.real;
    } else {
      using Value = std::remove_pointer_t<T>;
      const std::size_t slot = static_cast<std::size_t>(record_.argc++);
      // A few calls get a null out-pointer, as a careless application passes.
      a.integer = c_.percent(3) ? 0 : 1;
      if (!a.integer) return nullptr;
      if constexpr (std::is_same_v<Value, int>) {
        int_out_[slot].fill(-12345);
        return int_out_[slot].data();
      } else {
        real_out_[slot].fill(-12345.0);
        return real_out_[slot].data();
      }
    }
  }

 private:
  std::int32_t numbered(std::int32_t count) {
    if (count >= 1 && c_.percent(88)) return in_range(c_, 1, count);
    return pick<std::int32_t>(c_, {0, -1, count + 1, 24, 25, 7, kIntMin, kIntMax, c_.any_int()});
  }

  // Mostly distances that run out within the clock steps of a sequence; now
  // and then one that runs for days, an edge of the range or anything.
  std::int32_t distance() {
    const std::uint32_t roll = c_.below(20);
    if (roll < 10) return signed_in(c_, 1, 2000);
    if (roll < 15) return signed_in(c_, 2000, 200000);
    if (roll == 15) return 0;
    if (roll == 16) return signed_in(c_, 1 << 20, kIntMax);
    if (roll == 17) {
      return pick<std::int32_t>(c_, {kIntMin, kIntMax, kIntMin + 1, kIntMax - 19, -kIntMax});
    }
    return c_.any_int();
  }

  std::int32_t offset(std::int32_t first, std::int32_t last) {
    if (c_.percent(85)) return first + 4 * in_range(c_, 0, (last - first) / 4);
    return pick<std::int32_t>(c_, {first - 4, last + 4, first + 2, last + 1, 0, 256, 512, -1,
                                   kIntMin, kIntMax, c_.any_int()});
  }

  std::int32_t integer(Role role) {
    switch (role) {
      case Role::kAxis:
        return numbered(axes_);
      case Role::kCard:
        return numbered(cards_);
      case Role::kDistance:
        return distance();
      case Role::kDirection:
        return pick<std::int32_t>(c_, {1, -1, 0, 2, -7, kIntMin, kIntMax, c_.any_int()});
      case Role::kFlag:
        return pick<std::int32_t>(c_, {0, 1, 0, 1, 2, -1, kIntMin, c_.any_int()});
      case Role::kLogic:
        if (c_.percent(85)) return 0;
        return pick<std::int32_t>(c_, {1, 2, -1, kIntMin, c_.any_int()});
      case Role::kMode:
        return pick<std::int32_t>(c_, {0, 1, 2, 3, 4, 5, -1, kIntMax, c_.any_int()});
      case Role::kAmount:
        return pick<std::int32_t>(
            c_, {0, 20, in_range(c_, 1, 1000), -20, kIntMax, kIntMin, c_.any_int()});
      case Role::kValue:
        return pick<std::int32_t>(
            c_, {0, 1, -1, signed_in(c_, 0, 100000), kIntMin, kIntMax, c_.any_int()});
      case Role::kChannel:
        if (c_.percent(80)) return in_range(c_, 1, 16);
        return pick<std::int32_t>(c_, {0, 17, -1, kIntMin, kIntMax, c_.any_int()});
      case Role::kOutputs:
        if (c_.percent(80)) return in_range(c_, 0, 0xFFFF);
        return pick<std::int32_t>(c_, {-1, 0x10000, kIntMax, kIntMin, c_.any_int()});
      case Role::kAxisOffset:
        return offset(0, reg::kLastAxisRegister);
      case Role::kCardOffset:
        return offset(reg::kFirstCardRegister, reg::kLastCardRegister);
      case Role::kRegisterWord:
        return pick<std::int32_t>(
            c_, {0, static_cast<std::int32_t>(reg::kModeDefault),
                 static_cast<std::int32_t>(reg::kModeDefault | reg::kModeStopDecelerate),
                 in_range(c_, 0, 8191), c_.any_int(), c_.any_int()});
      case Role::kPort:
        if (c_.percent(80)) return in_range(c_, 0, 255);
        return pick<std::int32_t>(c_, {-1, 256, kIntMin, kIntMax, c_.any_int()});
      case Role::kErrorIndex:
        if (c_.percent(85)) return in_range(c_, 0, 12);
        return pick<std::int32_t>(c_, {-1, kIntMin, kIntMax, c_.any_int()});
      case Role::kRampFlag:
        return pick<std::int32_t>(c_, {0, 1, 2, 2, 3, -1, kIntMin, c_.any_int()});
      default:
        return c_.any_int();
    }
  }

  double physical(double typical_lo, double typical_hi) {
    switch (c_.below(8)) {
      case 0:
      case 1:
      case 2:
        return typical_lo + (typical_hi - typical_lo) * c_.below(10001) / 10000.0;
      case 3:
        return 1e4 + 9e6 * c_.below(10001) / 10000.0;
      case 4:
        return pick<double>(c_, {0.0, -0.0, -5.0, 0.01, 0.02, 81.91, 8200000.0, 8200001.0, 1e9});
      case 5:
        return pick<double>(
            c_, {kNaN, kInf, -kInf, 1e300, -1e300, std::numeric_limits<double>::denorm_min(),
                 std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()});
      case 6:
        return -(typical_lo + typical_hi * c_.below(1001) / 1000.0);
      default:
        return c_.any_double();
    }
  }

  double real(Role role) {
    return role == Role::kAccel ? physical(100.0, 1e6) : physical(1.0, 10000.0);
  }

  Choices& c_;
  int axes_;
  int cards_;
  CallRecord& record_;
  std::array<std::array<int, kOutValues>, 8> int_out_{};
  std::array<std::array<double, kOutValues>, 8> real_out_{};
};

namespace {

using enum Role;

// Draws the arguments by role, left to right (a braced list keeps the
// order), and makes the call.
template <Role... Roles, class R, class... P>
double apply_drawn(R(VEXA36_CALL* fn)(P...), Draw& d) {
  static_assert(sizeof...(Roles) == sizeof...(P), "one role per parameter");
  std::tuple<P...> args{d.take<P>(Roles)...};
  return static_cast<double>(std::apply(fn, args));
}

template <auto Fn, Role... Roles>
double invoke(Draw& d) {
  return apply_drawn<Roles...>(Fn, d);
}

#define ENTRY(fn, family, ...)                                       \
  Export {                                                           \
#fn, Family::family, &invoke < &::fn __VA_OPT__(, ) __VA_ARGS__> \
  }

const Export kExports[] = {
    ENTRY(auto_set, kStartup),
    ENTRY(get_max_axe, kStartup),
    ENTRY(get_board_num, kStartup),
    ENTRY(get_axe, kStartup, kCard),
    ENTRY(get_cardno, kStartup, kOut, kOut, kOut, kOut),
    ENTRY(check_IC, kStartup, kCard),
    ENTRY(get_lib_ver, kStartup, kOut, kOut, kOut),
    ENTRY(get_sys_ver, kStartup, kOut, kOut, kOut),
    ENTRY(get_card_ver, kStartup, kCard, kOut, kOut, kOut, kOut),
    ENTRY(get_last_err, kErrorLog),
    ENTRY(get_err, kErrorLog, kErrorIndex, kOut),
    ENTRY(reset_err, kErrorLog),
    ENTRY(read_reg, kRaw, kAxis, kAxisOffset, kOut),
    ENTRY(write_reg, kRaw, kAxis, kAxisOffset, kRegisterWord),
    ENTRY(write_com, kRaw, kAxis, kRegisterWord),
    ENTRY(read_card_reg, kRaw, kCard, kCardOffset, kOut),
    ENTRY(write_card_reg, kRaw, kCard, kCardOffset, kRegisterWord),
    ENTRY(Inport, kRaw, kPort),
    ENTRY(Outport, kRaw, kPort, kValue),
    ENTRY(DmcGetBoardDBInfo, kRaw, kValue, kOutBlock),
    ENTRY(DmcGetDllInfo, kRaw, kValue, kOutBlock),
    ENTRY(init_board, kInit),
    ENTRY(set_maxspeed, kProfile, kAxis, kSpeed),
    ENTRY(set_conspeed, kProfile, kAxis, kSpeed),
    ENTRY(get_conspeed, kProfile, kAxis),
    ENTRY(set_profile, kProfile, kAxis, kSpeed, kSpeed, kAccel),
    ENTRY(get_profile, kProfile, kAxis, kOut, kOut, kOut),
    ENTRY(set_vector_conspeed, kProfile, kSpeed),
    ENTRY(set_vector_profile, kProfile, kSpeed, kSpeed, kAccel),
    ENTRY(get_vector_conspeed, kProfile),
    ENTRY(get_vector_profile, kProfile, kOut, kOut, kOut),
    ENTRY(get_rate, kProfile, kAxis),
    ENTRY(set_ramp_flag, kProfile, kRampFlag),
    ENTRY(con_pmove, kPointMove, kAxis, kDistance),
    ENTRY(fast_pmove, kPointMove, kAxis, kDistance),
    ENTRY(con_pmove2, kPointMove, kAxis, kDistance, kAxis, kDistance),
    ENTRY(fast_pmove2, kPointMove, kAxis, kDistance, kAxis, kDistance),
    ENTRY(con_pmove3, kPointMove, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance),
    ENTRY(fast_pmove3, kPointMove, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance),
    ENTRY(con_pmove4, kPointMove, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance, kAxis,
          kDistance),
    ENTRY(fast_pmove4, kPointMove, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance, kAxis,
          kDistance),
    ENTRY(con_vmove, kVelocityMove, kAxis, kDirection),
    ENTRY(fast_vmove, kVelocityMove, kAxis, kDirection),
    ENTRY(con_vmove2, kVelocityMove, kAxis, kDirection, kAxis, kDirection),
    ENTRY(fast_vmove2, kVelocityMove, kAxis, kDirection, kAxis, kDirection),
    ENTRY(con_vmove3, kVelocityMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection),
    ENTRY(fast_vmove3, kVelocityMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection),
    ENTRY(con_vmove4, kVelocityMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection, kAxis,
          kDirection),
    ENTRY(fast_vmove4, kVelocityMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection,
          kAxis, kDirection),
    ENTRY(con_hmove, kHomingMove, kAxis, kDirection),
    ENTRY(fast_hmove, kHomingMove, kAxis, kDirection),
    ENTRY(con_hmove2, kHomingMove, kAxis, kDirection, kAxis, kDirection),
    ENTRY(fast_hmove2, kHomingMove, kAxis, kDirection, kAxis, kDirection),
    ENTRY(con_hmove3, kHomingMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection),
    ENTRY(fast_hmove3, kHomingMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection),
    ENTRY(con_hmove4, kHomingMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection, kAxis,
          kDirection),
    ENTRY(fast_hmove4, kHomingMove, kAxis, kDirection, kAxis, kDirection, kAxis, kDirection, kAxis,
          kDirection),
    ENTRY(con_line2, kLine, kAxis, kDistance, kAxis, kDistance),
    ENTRY(con_line3, kLine, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance),
    ENTRY(con_line4, kLine, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance),
    ENTRY(fast_line2, kLine, kAxis, kDistance, kAxis, kDistance),
    ENTRY(fast_line3, kLine, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance),
    ENTRY(fast_line4, kLine, kAxis, kDistance, kAxis, kDistance, kAxis, kDistance, kAxis,
          kDistance),
    ENTRY(sudden_stop, kStop, kAxis),
    ENTRY(sudden_stop2, kStop, kAxis, kAxis),
    ENTRY(sudden_stop3, kStop, kAxis, kAxis, kAxis),
    ENTRY(sudden_stop4, kStop, kAxis, kAxis, kAxis, kAxis),
    ENTRY(decel_stop, kStop, kAxis),
    ENTRY(decel_stop2, kStop, kAxis, kAxis),
    ENTRY(decel_stop3, kStop, kAxis, kAxis, kAxis),
    ENTRY(decel_stop4, kStop, kAxis, kAxis, kAxis, kAxis),
    ENTRY(change_pos, kChange, kAxis, kDistance),
    ENTRY(change_speed, kChange, kAxis, kSpeed),
    ENTRY(change_accel, kChange, kAxis, kAccel),
    ENTRY(set_outmode, kConfig, kAxis, kMode, kValue),
    ENTRY(set_home_mode, kConfig, kAxis, kMode),
    ENTRY(set_dir, kConfig, kAxis, kDirection),
    ENTRY(enable_sd, kConfig, kAxis, kFlag),
    ENTRY(enable_el, kConfig, kAxis, kFlag),
    ENTRY(enable_org, kConfig, kAxis, kFlag),
    ENTRY(set_sd_logic, kConfig, kAxis, kLogic),
    ENTRY(set_el_logic, kConfig, kAxis, kLogic),
    ENTRY(set_org_logic, kConfig, kAxis, kLogic),
    ENTRY(set_alm_logic, kConfig, kAxis, kLogic),
    ENTRY(set_encoder_mode, kConfig, kAxis, kValue, kMode, kValue),
    ENTRY(set_getpos_mode, kConfig, kAxis, kMode),
    ENTRY(enable_io_pos, kConfig, kCard, kFlag),
    ENTRY(set_backlash, kConfig, kAxis, kAmount),
    ENTRY(start_backlash, kConfig, kAxis),
    ENTRY(end_backlash, kConfig, kAxis),
    ENTRY(set_abs_pos, kStatus, kAxis, kValue),
    ENTRY(reset_pos, kStatus, kAxis),
    ENTRY(reset_enc_pos, kStatus, kAxis),
    ENTRY(get_abs_pos, kStatus, kAxis, kOut),
    ENTRY(get_rel_pos, kStatus, kAxis, kOut),
    ENTRY(get_encoder, kStatus, kAxis, kOut),
    ENTRY(get_cur_dir, kStatus, kAxis),
    ENTRY(check_status, kStatus, kAxis),
    ENTRY(check_done, kStatus, kAxis),
    ENTRY(check_limit, kStatus, kAxis),
    ENTRY(check_home, kStatus, kAxis),
    ENTRY(check_SD, kStatus, kAxis),
    ENTRY(check_alarm, kStatus, kAxis),
    ENTRY(get_cmd_counter, kCounter),
    ENTRY(set_cmd_counter, kCounter, kValue),
    ENTRY(reset_cmd_counter, kCounter),
    ENTRY(checkin_byte, kIo, kCard),
    ENTRY(checkin_bit, kIo, kCard, kChannel),
    ENTRY(outport_byte, kIo, kCard, kOutputs),
    ENTRY(outport_bit, kIo, kCard, kChannel, kFlag),
    ENTRY(check_SFR, kIo, kCard),
    ENTRY(set_io_pos, kStatus, kAxis, kValue, kValue),
};

#undef ENTRY

static_assert(std::size(kExports) == 112, "every export of the library is reachable");

constexpr vexa36::DriverCommand kCommands[] = {
    DriverCommand::kDriverVersion,
    DriverCommand::kCardCount,
    DriverCommand::kBoardCheck,
    DriverCommand::kCardAxes,
    DriverCommand::kPrepareCards,
    DriverCommand::kReadAxisRegister,
    DriverCommand::kWriteAxisRegister,
    DriverCommand::kReadCardRegister,
    DriverCommand::kWriteCardRegister,
    DriverCommand::kSetGroupSeq,
    DriverCommand::kReadPort,
    DriverCommand::kWritePort,
    DriverCommand::kPositionChange,
    DriverCommand::kEncoderReset,
    DriverCommand::kReadAbsolutePosition,
    DriverCommand::kReadRelativePosition,
    DriverCommand::kResetPosition,
    DriverCommand::kReadDirection,
    DriverCommand::kSetAbsolutePosition,
};

std::string number(const Argument& a) {
  char text[40];
  if (a.role == kOut || a.role == kOutBlock) return a.integer ? "&" : "NULL";
  if (a.is_real) {
    std::snprintf(text, sizeof text, "%.17g", a.real);
  } else {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(a.integer));
  }
  return text;
}

}  // namespace

// ---- Records ----

std::vector<int> CallRecord::axes() const {
  std::vector<int> out;
  for (int i = 0; i < argc; ++i) {
    if (args[static_cast<std::size_t>(i)].role == kAxis) out.push_back(integer(i));
  }
  return out;
}

std::string CallRecord::text() const {
  std::string s(fn->name);
  s += "(";
  for (int i = 0; i < argc; ++i) {
    if (i) s += ", ";
    s += number(args[static_cast<std::size_t>(i)]);
  }
  char result_text[40];
  std::snprintf(result_text, sizeof result_text, ") = %.17g", result);
  return s + result_text;
}

std::string FaultRecord::text() const {
  static constexpr const char* kNames[] = {
      "fail next requests", "fail next command", "fail request in",   "refuse motion",
      "report card count",  "report card axes",  "force status bits", "alarm",
      "clear faults"};
  char text[96];
  std::snprintf(text, sizeof text, "[%s %d %d]", kNames[static_cast<int>(kind)], a, b);
  return text;
}

std::string Step::text() const {
  switch (kind) {
    case Kind::kCall:
      return call.text();
    case Kind::kFault:
      return fault.text();
    case Kind::kClock:
      break;
  }
  char text[48];
  std::snprintf(text, sizeof text, "[clock +%lld ns]", static_cast<long long>(advance_ns));
  return text;
}

std::int64_t number_from_environment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  if (!text) return fallback;
  char* end = nullptr;
  const long long n = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && n > 0 ? n : fallback;
}

// ---- The engine ----

RandomCalls::RandomCalls(vexa36sim::Driver& driver, Mix mix)
    : driver_(driver),
      mix_(std::move(mix)),
      axes_(driver.options().total_axes()),
      cards_(driver.options().cards) {
  for (const Export& e : kExports) {
    if (!mix_.allow || mix_.allow(e)) allowed_.push_back(&e);
  }
}

std::span<const Export> RandomCalls::exports() {
  return kExports;
}

const Export* RandomCalls::find(std::string_view name) {
  for (const Export& e : kExports) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

Step RandomCalls::step(Choices& choices) {
  const std::uint32_t roll = choices.below(100);
  Step s;
  if (roll < mix_.fault_percent) {
    s = fault(choices);
  } else if (roll < mix_.fault_percent + mix_.clock_percent) {
    s = clock(choices);
  } else {
    s = call(choices);
  }
  if (mix_.settle_tracker && library_loaded()) {
    CallScope scope;
    tracker_poll();
  }
  return s;
}

Step RandomCalls::call(Choices& choices) {
  Step s;
  s.kind = Step::Kind::kCall;
  CallRecord& r = s.call;
  r.fn = allowed_[choices.below(static_cast<std::uint32_t>(allowed_.size()))];
  Draw draw(choices, axes_, cards_, r);
  r.result = r.fn->invoke(draw);
  return s;
}

Step RandomCalls::fault(Choices& c) {
  Step s;
  s.kind = Step::Kind::kFault;
  FaultRecord& f = s.fault;
  f.kind = static_cast<FaultKind>(c.below(static_cast<std::uint32_t>(FaultKind::kClearFaults) + 1));
  const int axis = axes_ > 0 ? in_range(c, 1, axes_) : 1;
  switch (f.kind) {
    case FaultKind::kFailRequests:
      f.a = in_range(c, 0, 2);
      f.b = in_range(c, 1, 3);
      driver_.fail_next(static_cast<vexa36sim::RequestKind>(f.a), f.b);
      break;
    case FaultKind::kFailCommand:
      f.a = static_cast<std::int32_t>(kCommands[c.below(std::size(kCommands))]);
      f.b = in_range(c, 1, 2);
      driver_.fail_next_command(static_cast<DriverCommand>(f.a), f.b);
      break;
    case FaultKind::kFailRequestIn:
      f.a = in_range(c, 1, 24);
      driver_.fail_request_in(f.a);
      break;
    case FaultKind::kRefuseMotion:
      f.a = in_range(c, 1, 2);
      driver_.refuse_next_motion(f.a);
      break;
    case FaultKind::kReportCardCount:
      f.b = static_cast<std::int32_t>(c.below(2));
      f.a = pick<std::int32_t>(c, {-1, 0, 1, 2, 5, 6, 7, 127, 255, 256, kIntMin, c.any_int()});
      driver_.report_card_count(f.b ? std::optional<std::int32_t>(f.a) : std::nullopt);
      break;
    case FaultKind::kReportCardAxes: {
      const int card = in_range(c, 1, vexa36sim::kMaxCards);
      f.b = pick<std::int32_t>(c, {-1, 0, 1, 3, 4, 5, 127, -128, 255});
      f.a = card;
      driver_.report_card_axes(card, c.below(2) ? std::optional<std::int32_t>(f.b) : std::nullopt);
      break;
    }
    case FaultKind::kForceStatus:
      f.a = axis;
      f.b = static_cast<std::int32_t>(pick<std::uint32_t>(
          c, {0u, 0u, reg::kStatusBusy, reg::kStatusAlarm, reg::kStatusLimitPlus,
              reg::kStatusLimitMinus | reg::kStatusLimitPlus, reg::kStatusOrigin,
              static_cast<std::uint32_t>(c.any_int())}));
      driver_.force_status_bits(axis, static_cast<std::uint32_t>(f.b));
      break;
    case FaultKind::kAlarm:
      f.a = axis;
      f.b = c.percent(40) ? 1 : 0;
      if (axes_ > 0) release_or_raise_alarm(axis, f.b != 0);
      break;
    case FaultKind::kClearFaults:
      driver_.clear_faults();
      for (int a = 1; a <= axes_; ++a) release_or_raise_alarm(a, false);
      break;
  }
  return s;
}

// A released alarm follows the machine again (it has none of its own).
void RandomCalls::release_or_raise_alarm(int axis, bool raised) {
  driver_.model()->force_input(axis, vexa36sim::Input::kAlarm,
                               raised ? std::optional<bool>(true) : std::nullopt);
}

Step RandomCalls::clock(Choices& c) {
  Step s;
  s.kind = Step::Kind::kClock;
  // Milliseconds or seconds; now and then minutes or a day, so that long
  // moves run out too.
  constexpr std::int64_t kMs = 1000000;
  const std::uint32_t roll = c.below(100);
  if (roll < 40) {
    s.advance_ns = c.below(50) * kMs + c.below(1000000);
  } else if (roll < 85) {
    s.advance_ns = (50 + static_cast<std::int64_t>(c.below(4950))) * kMs;
  } else if (roll < 99) {
    s.advance_ns = (5000 + static_cast<std::int64_t>(c.below(115000))) * kMs;
  } else {
    s.advance_ns = static_cast<std::int64_t>(c.below(100000)) * 1000 * kMs;
  }
  driver_.advance(std::chrono::nanoseconds(s.advance_ns));
  return s;
}

}  // namespace vexa36::testing

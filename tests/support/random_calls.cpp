// SPDX-License-Identifier: MIT
#include "random_calls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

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
  // In generator mode the width is ignored and the whole word comes back, so the callers narrow it
  // themselves.
  if (!from_bytes_) return prng_();
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) {
    // Reading past the end gives zeros instead of failing, so a short input still decides a whole
    // sequence. The first byte ends up most significant: 0x12 then 0x34 gives 0x1234.
    const std::uint8_t b = pos_ < size_ ? data_[pos_] : 0;
    ++pos_;
    v = (v << 8) | b;
  }
  return v;
}

std::uint32_t Choices::below(std::uint32_t n) {
  // No choice to make, so no input is consumed; this also keeps the modulo below away from zero.
  if (n <= 1) return 0;
  // The narrowest width that can reach each value: n = 256 takes one byte, n = 257 takes two. The
  // modulo favours low results a little: with n = 100 and one byte, 0..55 each come from three
  // byte values and 56..99 from two.
  const int bytes = n <= 0x100 ? 1 : n <= 0x10000 ? 2 : 4;
  return static_cast<std::uint32_t>(bits(bytes) % n);
}

std::int32_t Choices::any_int() {
  // The unsigned cast keeps the low 32 bits of a wider generator word, and the signed one
  // reinterprets them: 0xFFFFFFFF becomes -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits(4)));
}

double Choices::any_double() {
  // Each 64-bit pattern can come up, so NaNs, infinities and denormals do too; memcpy reinterprets
  // the bits without breaking the aliasing rules.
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
  // The caller's braced list is evaluated in full before this choice, so an element such as
  // c.any_int() consumes its input even when another one is picked. The list must not be empty,
  // because below(0) answers 0 and element 0 would be read.
  return values.begin()[c.below(static_cast<std::uint32_t>(values.size()))];
}

// A number in lo..hi.
std::int32_t in_range(Choices& c, std::int32_t lo, std::int32_t hi) {
  // Widened first, because hi - lo may not fit 32 bits when the bounds have opposite signs. Needs
  // lo <= hi and fewer than 2^32 values; 1..24 gives a span of 24 and offsets 0..23.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo + 1);
  return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(c.below(span)));
}

std::int32_t signed_in(Choices& c, std::int32_t lo, std::int32_t hi) {
  const std::int32_t v = in_range(c, lo, hi);
  // The callers pass bounds that are not negative, so the negation cannot overflow.
  return c.below(2) ? v : -v;
}

}  // namespace

// Draws the arguments of one call and keeps them in its record.
class Draw {
 public:
  // The object must live until the export returns: the out-pointers it hands over point into its
  // own arrays. The record is held by reference and filled as the arguments are drawn.
  Draw(Choices& choices, int axes, int cards, CallRecord& record)
      : c_(choices), axes_(axes), cards_(cards), record_(record) {}

  template <class T>
  T take(Role role) {
    // The next free entry, so entry i describes parameter i only as long as the arguments are
    // taken left to right.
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
      // The argument's position also picks its buffer, so two out-pointers of one call never share
      // one.
      const std::size_t slot = static_cast<std::size_t>(record_.argc++);
      // A few calls get a null out-pointer, as a careless application passes.
      a.integer = c_.percent(3) ? 0 : 1;
      // The zero left in the record is what later prints this argument as NULL.
      if (!a.integer) return nullptr;
      if constexpr (std::is_same_v<Value, int>) {
        // The whole buffer gets the same start value, so places that the export leaves alone stay
        // recognizable and do not vary between runs.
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
    // A count of 0 has no valid number, so it goes straight to the list. With a count of 6, 1..6
    // is the usual result and count + 1 gives 7, the first number beyond.
    if (count >= 1 && c_.percent(88)) return in_range(c_, 1, count);
    return pick<std::int32_t>(c_, {0, -1, count + 1, 24, 25, 7, kIntMin, kIntMax, c_.any_int()});
  }

  // Mostly distances that run out within the clock steps of a sequence; now
  // and then one that runs for days, an edge of the range or anything.
  std::int32_t distance() {
    // Of twenty rolls ten are short, five are medium, and zero, a huge distance and the range's
    // edges get one each; 18 and 19 fall through to any integer.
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
    // Registers lie four apart: for 0..12 the draw 0..3 gives 0, 4, 8 or 12. The list below adds
    // the neighbours on both sides and offsets between two registers.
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
        // 0 and 1 stand twice in the list of eight, so at least half of the draws are plain flags.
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
        // The arbitrary word is listed twice to give it a third of the draws, and both copies
        // consume input every time.
        return pick<std::int32_t>(
            c_, {0, static_cast<std::int32_t>(reg::kModeDefault),
                 static_cast<std::int32_t>(reg::kModeDefault | reg::kModeStopDecelerate),
                 in_range(c_, 0, 8191), c_.any_int(), c_.any_int()});
      case Role::kPort:
        if (c_.percent(80)) return in_range(c_, 0, 255);
        return pick<std::int32_t>(c_, {-1, 256, kIntMin, kIntMax, c_.any_int()});
      case Role::kErrorIndex:
        // The error log answers for 1..10 at most, so this range also covers 0 and two indexes
        // that are beyond even a full log.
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
        // Both ends can be reached, as the draw runs 0..10000. For an acceleration of 100..1e6, a
        // draw of 5000 gives 500050.
        return typical_lo + (typical_hi - typical_lo) * c_.below(10001) / 10000.0;
      case 3:
        // From 10000 up to 9010000, whatever the role's typical range is.
        return 1e4 + 9e6 * c_.below(10001) / 10000.0;
      case 4:
        return pick<double>(c_, {0.0, -0.0, -5.0, 0.01, 0.02, 81.91, 8200000.0, 8200001.0, 1e9});
      case 5:
        return pick<double>(
            c_, {kNaN, kInf, -kInf, 1e300, -1e300, std::numeric_limits<double>::denorm_min(),
                 std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()});
      case 6:
        // A typical magnitude with the wrong sign: for 1..10000 it lies between -1 and -10001.
        return -(typical_lo + typical_hi * c_.below(1001) / 1000.0);
      default:
        return c_.any_double();
    }
  }

  double real(Role role) {
    // Every real parameter that is not an acceleration is drawn as a speed.
    return role == Role::kAccel ? physical(100.0, 1e6) : physical(1.0, 10000.0);
  }

  Choices& c_;
  int axes_;
  int cards_;
  CallRecord& record_;
  // One row per argument position. Eight rows are enough because roles_of() refuses to compile an
  // export with more parameters.
  std::array<std::array<int, kOutValues>, 8> int_out_{};
  std::array<std::array<double, kOutValues>, 8> real_out_{};
};

namespace {

using enum Role;

// ---- Roles, from the parameters' names ----

// Parameters whose name alone does not say what their values should be.
struct RoleOverride {
  // Compared exactly, together with the parameter's name, so an override touches a single
  // parameter of a single export.
  std::string_view export_name;
  std::string_view parameter;
  Role role;
};
// Both halves of an entry are held against the export table at compile time: export_name() checks
// the export, and the static_assert further down checks the parameter.
constexpr RoleOverride kRoleOverrides[] = {
    {export_name("outport_byte"), "value", kOutputs},
    {export_name("set_ramp_flag"), "flag", kRampFlag},
};

// Only digits at the end go; those inside a name stay. The result is a view into the given name,
// so nothing is copied.
constexpr std::string_view without_number(std::string_view name) {
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
  return name;
}

// The role of a parameter by its name (numbers dropped: axis2 is an axis);
// kNoRole when the name is not one the engine knows.
constexpr Role kNoRole = static_cast<Role>(0xFF);

// Being a pointer decides first, so "int* value" is an output and not a word to write. For "(int
// axis, int offset, int value)" the first name steers the others, and the result is kAxis,
// kAxisOffset, kRegisterWord.
constexpr Role role_by_name(std::string_view name, bool pointer, std::string_view first) {
  if (pointer) return name == "info" ? kOutBlock : kOut;
  const std::string_view base = without_number(name);
  struct Named {
    std::string_view name;
    Role role;
  };
  constexpr Named kNamed[] = {
      {"axis", kAxis},        {"card", kCard},           {"distance", kDistance},
      {"target", kDistance},  {"dir", kDirection},       {"direction", kDirection},
      {"flag", kFlag},        {"state", kFlag},          {"logic", kLogic},
      {"mode", kMode},        {"multiplication", kMode}, {"amount", kAmount},
      {"input", kChannel},    {"output", kChannel},      {"port", kPort},
      {"n", kErrorIndex},     {"speed", kSpeed},         {"low_speed", kSpeed},
      {"high_speed", kSpeed}, {"accel", kAccel},         {"unused", kValue},
      {"selector", kValue},   {"position", kValue},      {"first", kValue},
      {"second", kValue},
  };
  for (const Named& n : kNamed) {
    if (n.name == base) return n.role;
  }
  // A register's offset and word: the register of an axis or of a card.
  if (base == "offset") return first == "axis" ? kAxisOffset : kCardOffset;
  // Without an axis or a card in front, a value is a plain number and not a register's word.
  if (base == "value") return first == "axis" || first == "card" ? kRegisterWord : kValue;
  return kNoRole;
}

// Also bounds the rows of out-buffers in Draw; raise the two together.
constexpr std::size_t kMaxParameters = 8;
using Roles = std::array<Role, kMaxParameters>;

// The roles of an export's parameters; a parameter without one (a new name)
// does not compile.
consteval Roles roles_of(std::string_view export_name, std::string_view params) {
  // Entries past the last parameter keep the zero value. They are not read, since the call takes
  // one role per parameter of the function's own signature.
  Roles roles{};
  ParameterList list(params);
  Parameter p;
  std::string_view first;
  std::size_t i = 0;
  while (list.next(p)) {
    // Kept with its number, unlike the name looked up in the table: after a first parameter
    // "axis1", a later "value" does not count as a register's word.
    if (i == 0) first = p.name;
    // A throw reached during compile-time evaluation is a compile error. The test comes before the
    // store, so a ninth parameter never indexes past the array.
    if (i == kMaxParameters) throw "more parameters than a call record holds";
    Role role = role_by_name(p.name, p.pointer, first);
    for (const RoleOverride& o : kRoleOverrides) {
      // Applied after the lookup by name, so an override wins over it and can also give a role to
      // a name the lookup does not know.
      if (o.export_name == export_name && o.parameter == p.name) role = o.role;
    }
    if (role == kNoRole) throw "a parameter whose name gives no role: add it to role_by_name";
    roles[i++] = role;
  }
  return roles;
}

// Every override names a parameter of its export.
consteval bool overrides_match_parameters() {
  for (const RoleOverride& o : kRoleOverrides) {
    // The index is always that of a real row here, because the override's export went through
    // export_name().
    ParameterList list(kExportRows[export_row_index(o.export_name)].params);
    Parameter p;
    bool found = false;
    while (list.next(p)) found = found || p.name == o.parameter;
    if (!found) return false;
  }
  return true;
}
static_assert(overrides_match_parameters(), "a role override names no parameter of its export");

// Draws the arguments by role, left to right (a braced list keeps the
// order), and makes the call.
template <const Roles& kRoles, class R, class... P, std::size_t... I>
double apply_drawn(R(VEXA36_CALL* fn)(P...), Draw& d, std::index_sequence<I...>) {
  // All arguments are drawn and recorded before the export runs.
  std::tuple<P...> args{d.take<P>(kRoles[I])...};
  return static_cast<double>(std::apply(fn, args));
}

// The function comes twice: as a template argument, which is the one called, and as an unnamed
// parameter, which only lets the compiler deduce R and P from its type.
template <auto Fn, const Roles& kRoles, class R, class... P>
double invoke_with(R(VEXA36_CALL*)(P...), Draw& d) {
  return apply_drawn<kRoles>(Fn, d, std::index_sequence_for<P...>{});
}

// Gives each export the same signature, double(Draw&), so that functions with different parameters
// fit in one table.
template <auto Fn, const Roles& kRoles>
double invoke(Draw& d) {
  return invoke_with<Fn, kRoles>(Fn, d);
}

// One row of the export table: its roles, and the function taken with the
// row's own signature, so that a row and its call cannot disagree.
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args) \
  constexpr Roles k_roles_##name = roles_of(#name, #params);
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW

// Call records and the list of allowed exports keep pointers to these entries, which stay valid
// for the whole run of the program. The roles must be defined above, as each entry takes its own
// as a template argument.
const Export kExports[] = {
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args) \
  {#name, ExportFamily::family,                                                \
   &invoke<static_cast<result(VEXA36_CALL*) params>(&::name), k_roles_##name>},
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
};

// Picked by index when a fault is drawn: a command left out is never made to fail by name, and
// reordering the list changes what a stored input means.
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
  // For a pointer the integer only says whether one was passed, so no address gets into a report
  // and equal runs print equal text.
  if (a.role == kOut || a.role == kOutBlock) return a.integer ? "&" : "NULL";
  if (a.is_real) {
    // 17 significant digits bring back exactly the same double when read again; 0.1 prints as
    // 0.10000000000000001.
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
    // Numbers are returned as drawn: an axis named twice appears twice, and one outside the system
    // is included, so the user of the list has to check the range.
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
  // Starts with the parenthesis that closes the argument list. What the export wrote through its
  // out-pointers is not part of the text.
  std::snprintf(result_text, sizeof result_text, ") = %.17g", result);
  return s + result_text;
}

std::string FaultRecord::text() const {
  // Indexed by the kind's value, so the names must stay in the order of FaultKind and a new kind
  // needs its name at the same place.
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
  // Only a whole positive number counts: "500" gives 500, while "", "500x", "0" and "-3" give the
  // fallback. A number too large for the type is taken as the largest one.
  return end != text && *end == '\0' && n > 0 ? n : fallback;
}

// ---- The engine ----

RandomCalls::RandomCalls(vexa36sim::Driver& driver, Mix mix)
    : driver_(driver),
      mix_(std::move(mix)),
      axes_(driver.options().total_axes()),
      cards_(driver.options().cards) {
  for (const Export& e : kExports) {
    // Without a filter every export is allowed. The filter is asked once here, not at each step.
    if (!mix_.allow || mix_.allow(e)) allowed_.push_back(&e);
  }
}

std::span<const Export> RandomCalls::exports() {
  return kExports;
}

const Export* RandomCalls::find(std::string_view name) {
  // Exact, case-sensitive match; nullptr when no export has that name.
  for (const Export& e : kExports) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

Step RandomCalls::step(Choices& choices) {
  // One roll decides the kind. With 5 percent faults and 20 percent clock steps, 0..4 is a fault,
  // 5..24 a clock step and 25..99 a call; shares that add up to 100 or more leave no calls.
  const std::uint32_t roll = choices.below(100);
  Step s;
  if (roll < mix_.fault_percent) {
    s = fault(choices);
  } else if (roll < mix_.fault_percent + mix_.clock_percent) {
    s = clock(choices);
  } else {
    s = call(choices);
  }
  // Done after the step whatever its kind was, so the caller sees the state that the poll leaves
  // behind.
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
  // At least one export must have passed the filter, since an empty list would still be read at
  // index 0.
  r.fn = allowed_[choices.below(static_cast<std::uint32_t>(allowed_.size()))];
  Draw draw(choices, axes_, cards_, r);
  // The arguments are drawn inside this call, so the record is complete only once it returns.
  r.result = r.fn->invoke(draw);
  return s;
}

Step RandomCalls::fault(Choices& c) {
  Step s;
  s.kind = Step::Kind::kFault;
  FaultRecord& f = s.fault;
  // Covers the values from 0 to kClearFaults, which therefore has to stay the last kind.
  f.kind = static_cast<FaultKind>(c.below(static_cast<std::uint32_t>(FaultKind::kClearFaults) + 1));
  // Drawn before the kind is looked at, so it consumes the same input for each of them. The 1 only
  // stands in when the system has no axes.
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
      // Recorded even when it is not passed on: "[report card count 5 0]" means that the driver
      // was given no count, "[report card count 5 1]" that it was given 5.
      f.a = pick<std::int32_t>(c, {-1, 0, 1, 2, 5, 6, 7, 127, 255, 256, kIntMin, c.any_int()});
      driver_.report_card_count(f.b ? std::optional<std::int32_t>(f.a) : std::nullopt);
      break;
    case FaultKind::kReportCardAxes: {
      // Reaches up to the largest possible card number, so cards that this system does not have
      // are drawn too.
      const int card = in_range(c, 1, vexa36sim::kMaxCards);
      f.b = pick<std::int32_t>(c, {-1, 0, 1, 3, 4, 5, 127, -128, 255});
      f.a = card;
      driver_.report_card_axes(card, c.below(2) ? std::optional<std::int32_t>(f.b) : std::nullopt);
      break;
    }
    case FaultKind::kForceStatus:
      f.a = axis;
      // No bits at all is listed twice, a quarter of the draws. The word is recorded as a signed
      // number and cast back without losing a bit.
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
      // Alarms are forced on the model's inputs and not through the driver's fault calls, so they
      // are released here axis by axis.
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
    // From nothing to just under 50 ms, with a part below the millisecond so that steps do not
    // only end on whole ones.
    s.advance_ns = c.below(50) * kMs + c.below(1000000);
  } else if (roll < 85) {
    // From 50 ms to 4999 ms. The cast makes the sum 64 bits wide before it is scaled to
    // nanoseconds.
    s.advance_ns = (50 + static_cast<std::int64_t>(c.below(4950))) * kMs;
  } else if (roll < 99) {
    // From 5 s to just under two minutes.
    s.advance_ns = (5000 + static_cast<std::int64_t>(c.below(115000))) * kMs;
  } else {
    // Whole seconds, from 0 to 99999, which is nearly 28 hours; about one clock step in a hundred
    // comes here.
    s.advance_ns = static_cast<std::int64_t>(c.below(100000)) * 1000 * kMs;
  }
  driver_.advance(std::chrono::nanoseconds(s.advance_ns));
  return s;
}

}  // namespace vexa36::testing

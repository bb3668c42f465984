// SPDX-License-Identifier: MIT
// Random sequences of calls into the library, as an application with bugs of
// its own might make them: every export, with arguments drawn from the values
// that matter (valid ones, edges and hostile ones, null out-pointers
// included), interleaved with faults of the simulated driver and steps of its
// clock. The choices come from a seeded generator (stress and soak runs) or
// from the bytes of a fuzzer input, so that one engine serves all three.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export_rows.h"

namespace vexa36sim {
class Driver;
}

namespace vexa36::testing {

// Where the choices come from: a seeded generator, or the bytes of a fuzzer
// input (zeros once they run out).
class Choices {
 public:
  explicit Choices(std::uint64_t seed) : prng_(seed) {}
  Choices(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size), from_bytes_(true) {}

  // True once a byte source has run out; a seeded source never does.
  bool exhausted() const { return from_bytes_ && pos_ >= size_; }

  // A number in 0..n-1 (n >= 1); a byte source spends as few bytes as n needs.
  std::uint32_t below(std::uint32_t n);
  bool percent(unsigned p) { return below(100) < p; }
  std::int32_t any_int();
  double any_double();

 private:
  std::uint64_t bits(int bytes);

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  bool from_bytes_ = false;
  std::mt19937_64 prng_;
};

// What an argument stands for, which decides the values drawn for it.
enum class Role : std::uint8_t {
  kAxis,
  kCard,
  kDistance,
  kDirection,
  kFlag,
  kLogic,  // an input's active level: mostly the default, so that axes can move
  kMode,
  kAmount,
  kValue,
  kChannel,
  kOutputs,
  kAxisOffset,
  kCardOffset,
  kRegisterWord,
  kPort,
  kErrorIndex,
  kRampFlag,
  kSpeed,
  kAccel,
  kOut,       // an out-parameter of one value
  kOutBlock,  // an out-parameter of ten values
};

struct Argument {
  Role role = Role::kValue;
  std::int64_t integer = 0;  // pointers: 1 given, 0 null
  double real = 0;
  bool is_real = false;
};

class Draw;

// One export as the engine calls it: its arguments are drawn by role, one
// role per parameter, found from the parameter's name in the export table.
struct Export {
  std::string_view name;
  ExportFamily family;
  double (*invoke)(Draw&);
};

// One export call as it was made.
struct CallRecord {
  const Export* fn = nullptr;
  std::array<Argument, 8> args{};
  int argc = 0;
  double result = 0;

  // The integer argument i (0-based).
  std::int32_t integer(int i) const { return static_cast<std::int32_t>(args[i].integer); }
  // The arguments of the axis role, in order.
  std::vector<int> axes() const;
  std::string text() const;
};

enum class FaultKind : std::uint8_t {
  kFailRequests,     // the next n requests of a kind fail
  kFailCommand,      // the next n driver commands of a code fail
  kFailRequestIn,    // the k-th next request fails
  kRefuseMotion,     // the card refuses the next n motion blocks
  kReportCardCount,  // the driver reports another card count (or the true one again)
  kReportCardAxes,   // the driver reports another axis count of a card
  kForceStatus,      // bits ORed into an axis's status word
  kAlarm,            // an axis's alarm input raised or released
  kClearFaults,      // every fault above ends, every alarm is released
};

struct FaultRecord {
  FaultKind kind = FaultKind::kClearFaults;
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::string text() const;
};

struct Step {
  enum class Kind : std::uint8_t { kCall, kFault, kClock };
  Kind kind = Kind::kClock;
  CallRecord call;
  FaultRecord fault;
  std::int64_t advance_ns = 0;

  bool is_call(std::string_view name) const { return kind == Kind::kCall && call.fn->name == name; }
  std::string text() const;
};

struct Mix {
  unsigned fault_percent = 3;
  // 0 when the clock is real, or advanced by a thread of its own.
  unsigned clock_percent = 12;
  // Which exports the sequence may call; empty: every one.
  std::function<bool(const Export&)> allow;
  // Runs the change tracker's pass after every step, so that a follow-up
  // move starts at a point of the sequence that does not depend on when the
  // worker thread happens to run.
  bool settle_tracker = true;
};

class RandomCalls {
 public:
  RandomCalls(vexa36sim::Driver& driver, Mix mix = {});

  // Draws one step and carries it out.
  Step step(Choices& choices);
  // Draws one export call (of those the mix allows) and makes it.
  Step call(Choices& choices);

  static std::span<const Export> exports();
  static const Export* find(std::string_view name);

 private:
  Step fault(Choices& choices);
  Step clock(Choices& choices);
  void release_or_raise_alarm(int axis, bool raised);

  vexa36sim::Driver& driver_;
  Mix mix_;
  std::vector<const Export*> allowed_;
  int axes_;
  int cards_;
};

// A run length from the environment (a positive number), else `fallback`:
// the tests run short by default and one variable makes a long local run.
std::int64_t number_from_environment(const char* name, std::int64_t fallback);

}  // namespace vexa36::testing

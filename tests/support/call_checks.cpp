// SPDX-License-Identifier: MIT
#include "call_checks.h"

#include <chrono>
#include <cstdio>

#include "api/library.h"
#include "control/tracker.h"
#include "core/call_scope.h"
#include "platform/sim_transport.h"
#include "vexa36.h"
#include "vexa36sim/card_model.h"
#include "vexa36sim/driver.h"

namespace vexa36::testing {
namespace {

template <class... A>
std::string format(const char* pattern, A... args) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// Steps after which the older records need not have moved down: the log was
// emptied, or given fresh storage by the start-up calls.
bool log_restarts(const Step& step) {
  return step.is_call(export_name("reset_err")) || step.is_call(export_name("auto_set")) ||
         step.is_call(export_name("init_board"));
}

bool moves_by_distances(ExportFamily f) {
  return f == ExportFamily::point_move || f == ExportFamily::line;
}

bool ends_tracking(const CallRecord& call) {
  const std::string_view name = call.fn->name;
  switch (call.fn->family) {
    case ExportFamily::velocity_homing:
      return true;
    case ExportFamily::stop_change:
      // The stops and the change of end point; speed and acceleration
      // changes leave the end point where it was.
      return name != export_name("change_speed") && name != export_name("change_accel");
    case ExportFamily::raw:
      return name == export_name("write_reg") || name == export_name("write_com");
    default:
      return false;
  }
}

}  // namespace

CallChecks::CallChecks(vexa36sim::Driver& driver)
    : driver_(driver), sums_(static_cast<std::size_t>(driver.options().total_axes())) {}

std::string CallChecks::after(const Step& step) {
  // One consistent view: no pass of the tracker's worker runs meanwhile.
  CallScope scope;
  if (step.kind == Step::Kind::kCall) account(step.call);
  if (std::string broken = check_log(step); !broken.empty()) return broken;
  return check_positions();
}

void CallChecks::drop(int axis) {
  if (!in_system(axis)) return;
  AxisSum& s = sums_[static_cast<std::size_t>(axis - 1)];
  s.valid = false;
  s.moved = false;
}

void CallChecks::drop_all() {
  for (std::size_t i = 0; i < sums_.size(); ++i) drop(static_cast<int>(i + 1));
}

void CallChecks::account(const CallRecord& call) {
  const std::string_view name = call.fn->name;
  if (call.fn->family == ExportFamily::board) return drop_all();
  if (ends_tracking(call)) {
    for (int axis : call.axes()) drop(axis);
    return;
  }
  const std::string_view start_backlash = export_name("start_backlash");
  if ((name == start_backlash || name == export_name("end_backlash")) && call.result == 0 &&
      in_system(call.integer(0))) {
    sums_[static_cast<std::size_t>(call.integer(0) - 1)].compensating = name == start_backlash;
    return;
  }
  if (!moves_by_distances(call.fn->family)) return;
  for (int i = 0; i + 1 < call.argc; i += 2) {
    const int axis = call.integer(i);
    const std::int32_t distance = call.integer(i + 1);
    if (!in_system(axis)) continue;
    AxisSum& s = sums_[static_cast<std::size_t>(axis - 1)];
    if (call.result != 0 || s.compensating) {
      drop(axis);
    } else if (s.valid && distance != 0) {
      s.expected += distance;
      s.moved = true;
    }
  }
}

std::string CallChecks::check_log(const Step& step) {
  LogView v;
  v.total = lib().card.errors.total_records();
  v.last = ::get_last_err();
  for (int n = 1; n <= 10; ++n) {
    v.results[static_cast<std::size_t>(n - 1)] =
        ::get_err(n, &v.codes[static_cast<std::size_t>(n - 1)]);
  }
  for (int n : {0, 11}) {
    int code = 0;
    if (::get_err(n, &code) != -1 || code != -1) return format("get_err(%d) answered", n);
  }
  for (int n = 1; n <= 10; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const bool exists = n <= v.total;
    if (exists ? v.results[i] != 0 : (v.results[i] != -1 || v.codes[i] != -1)) {
      return format("get_err(%d) = %d (code %#x) with %d records in the log", n, v.results[i],
                    v.codes[i], v.total);
    }
  }
  if (v.total >= 1 ? v.last != v.codes[0] : v.last != 0) {
    return format("get_last_err %#x, get_err(1) %#x, %d records", v.last, v.codes[0], v.total);
  }
  const LogView before = log_;
  const bool comparable = have_log_ && !log_restarts(step);
  log_ = v;
  have_log_ = true;
  if (!comparable) return {};
  const int added = v.total - before.total;
  if (added < 0) return format("the log went from %d to %d records", before.total, v.total);
  for (int k = 1; k <= before.total && k + added <= 10; ++k) {
    const int was = before.codes[static_cast<std::size_t>(k - 1)];
    const int now = v.codes[static_cast<std::size_t>(k + added - 1)];
    // A slot that a second set-up of the log wiped reads 0 (no error has
    // that code); it says nothing about what came before.
    if (was != 0 && was != now) {
      return format("record %d (%#x) became %#x as record %d after %d new records", k, was, now,
                    k + added, added);
    }
  }
  return {};
}

std::string CallChecks::check_positions() {
  std::vector<bool> pending(sums_.size());
  for (std::size_t i = 0; i < sums_.size(); ++i) {
    pending[i] = lib().tracker.pending(static_cast<int>(i + 1), lib().axes);
  }
  auto model = driver_.model();
  for (std::size_t i = 0; i < sums_.size(); ++i) {
    const int axis = static_cast<int>(i + 1);
    AxisSum& s = sums_[i];
    const vexa36sim::MoveState state = model->move_state(axis);
    if (!s.valid) {
      // Taken up again from an idle moment with nothing left to finish.
      if (!state.moving && !pending[i]) {
        s.valid = true;
        s.moved = false;
        s.expected = state.machine;
      }
      continue;
    }
    if (state.moving) continue;
    if (s.moved) {
      using vexa36sim::StopCause;
      if (state.cause == StopCause::kSuddenStop || state.cause == StopCause::kDecelStop) {
        return format("axis %d: its move ended in a stop that nobody asked for", axis);
      }
      if (state.cause == StopCause::kNone) {
        return format("axis %d: an accepted move never started", axis);
      }
      if (state.cause != StopCause::kFinished) {
        drop(axis);
        continue;
      }
    }
    if (state.machine != s.expected) {
      return format("axis %d stands at %lld; its moves add up to %lld", axis,
                    static_cast<long long>(state.machine), static_cast<long long>(s.expected));
    }
    s.moved = false;
  }
  return {};
}

// ---- A checked run ----

namespace {

constexpr std::size_t kHistorySteps = 40;
// Long enough for any move that the checks follow to run out, short enough
// that the clock stays far from the end of its range.
constexpr std::chrono::hours kRunOut{24 * 365};

// One to six cards of one to four axes, now and then a card too old for
// position changes; the limits as far away as the card allows.
vexa36sim::Options random_system(Choices& choices) {
  vexa36sim::Options o;
  o.cards = 1 + static_cast<int>(choices.below(6));
  for (int& axes : o.axes) axes = choices.percent(75) ? 4 : 1 + static_cast<int>(choices.below(4));
  if (choices.percent(10)) o.firmware = {2, 1, 0};
  o.limit = 2000000000;
  return o;
}

}  // namespace

CheckedRun::CheckedRun(Choices& choices, Mix mix)
    : driver(std::make_shared<vexa36sim::Driver>(random_system(choices))) {
  driver->use_manual_clock();
  library_unload();
  library_load(make_sim_transport(driver));
  if (choices.below(8) != 0) {
    ::auto_set();
    ::init_board();
  }
  calls_ = std::make_unique<RandomCalls>(*driver, std::move(mix));
  checks_ = std::make_unique<CallChecks>(*driver);
}

CheckedRun::~CheckedRun() {
  library_unload();
}

std::string CheckedRun::step(Choices& choices) {
  return checked(calls_->step(choices));
}

std::string CheckedRun::run_out() {
  Step s;
  s.advance_ns = std::chrono::nanoseconds(kRunOut).count();
  driver->advance(kRunOut);
  return checked(s);
}

std::string CheckedRun::checked(const Step& step) {
  last_ = step;
  history_.push_back(step.text());
  if (history_.size() > kHistorySteps) history_.pop_front();
  return checks_->after(step);
}

std::string CheckedRun::history() const {
  std::string out;
  for (const std::string& line : history_) out += "  " + line + "\n";
  return out;
}

}  // namespace vexa36::testing

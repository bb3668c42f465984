// SPDX-License-Identifier: MIT
#include "waiting.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "failure.h"
#include "group_calls.h"
#include "library_call.h"
#include "terminal.h"
#include "text.h"
#include "vexa36.h"

namespace vexa36cli {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPollSeconds = 0.02;
constexpr double kRedrawSeconds = 0.1;
// A stop ends a move within its deceleration; longer means the axis does
// not answer, and the tool says so instead of waiting on.
constexpr double kStopSettleSeconds = 60;
constexpr int kBarWidth = 24;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<int> axes_of(const WaitPlan& plan) {
  std::vector<int> axes;
  for (const Tracked& t : plan.axes) axes.push_back(t.axis);
  return axes;
}

bool all_idle(std::span<const int> axes) {
  for (const int axis : axes) {
    if (CHECKED(check_done, axis) != 0) return false;
  }
  return true;
}

// One line on stderr, redrawn in place, only when stderr is a terminal.
class ProgressLine {
 public:
  ProgressLine() : enabled_(stderr_is_terminal()) {}
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() { clear(); }

  bool enabled() const { return enabled_; }
  void show(const std::string& text) {
    std::cerr << '\r' << text << "\x1b[K" << std::flush;
    shown_ = true;
  }
  void clear() {
    if (shown_) std::cerr << "\r\x1b[K" << std::flush;
    shown_ = false;
  }

 private:
  bool enabled_;
  bool shown_ = false;
};

// `fraction` is within [0, 1]: rounded by hand, since std::lround is the
// one function that would make the tool load the math library at each start.
std::string bar(double fraction) {
  const int filled = static_cast<int>(fraction * kBarWidth + 0.5);
  char percent[8];
  std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(fraction * 100));
  // Appended piece by piece: GCC 12 at -O3 takes `"[" + std::string(..)`
  // for an overlapping copy (-Wrestrict), which it is not.
  std::string text = "[";
  text.append(static_cast<std::size_t>(filled), '#')
      .append(static_cast<std::size_t>(kBarWidth - filled), '-')
      .append("] ")
      .append(percent);
  return text;
}

// "[####----]  40%  1: 400/1000  2.0 s  (Ctrl-C stops)"; without targets no bar.
std::string progress_text(const WaitPlan& plan, std::span<const int> positions, double elapsed) {
  std::string axes_text;
  double done = 0, total = 0;
  bool targets = true;
  for (std::size_t i = 0; i < plan.axes.size(); ++i) {
    const Tracked& t = plan.axes[i];
    axes_text.append("  ").append(std::to_string(t.axis)).append(": ");
    axes_text.append(std::to_string(positions[i]));
    if (!t.target) {
      targets = false;
      continue;
    }
    axes_text.append("/").append(std::to_string(*t.target));
    done += std::fabs(static_cast<double>(positions[i]) - t.start);
    total += std::fabs(static_cast<double>(*t.target) - t.start);
  }
  const double fraction = total > 0 ? std::min(done / total, 1.0) : 1.0;
  std::string text = targets ? bar(fraction).append(" ") : std::string();
  return text.append(axes_text)
      .append("  ")
      .append(number_text(elapsed, 1))
      .append(" s  (Ctrl-C stops)");
}

// After a stop, the axes come to rest within their deceleration.
void settle(std::span<const int> axes) {
  const Clock::time_point start = Clock::now();
  while (!all_idle(axes)) {
    if (seconds_since(start) > kStopSettleSeconds) {
      throw Failure("axes " + join(axes) + " still move " + number_text(kStopSettleSeconds) +
                    " s after they were stopped");
    }
    // Not cut short by Ctrl-C: the wait that called this has taken it.
    std::this_thread::sleep_for(std::chrono::duration<double>(kPollSeconds));
  }
}

nlohmann::ordered_json stopped_json(std::span<const int> axes, std::span<const int> positions,
                                    double elapsed) {
  nlohmann::ordered_json stopped = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < axes.size(); ++i) {
    stopped.push_back({{"axis", axes[i]}, {"position", positions[i]}});
  }
  return {{"stopped", stopped}, {"elapsed_s", elapsed}};
}

std::string stopped_text(std::span<const int> axes, std::span<const int> positions) {
  std::string text;
  for (std::size_t i = 0; i < axes.size(); ++i) {
    text += (i ? ", " : "") + std::to_string(axes[i]) + " at " + std::to_string(positions[i]);
  }
  return "stopped axis " + text;
}

// Ends a wait early: stops the axes, lets them come to rest, and either
// reports the end or fails with where they stopped.
WaitReport end_early(const WaitPlan& plan, WaitEnd end, double elapsed) {
  const std::vector<int> axes = axes_of(plan);
  stop_axes(axes, plan.stop);
  settle(axes);
  WaitReport report{end, elapsed, positions_of(axes)};
  if (end == WaitEnd::kTimeUp && plan.run_for_s) return report;
  if (end == WaitEnd::kInterrupted && plan.interrupt_ends) {
    rearm_interrupts();
    return report;
  }
  nlohmann::ordered_json detail = stopped_json(axes, report.positions, elapsed);
  const std::string where = stopped_text(axes, report.positions);
  if (end == WaitEnd::kInterrupted) throw interrupted("interrupted: " + where, std::move(detail));
  detail["timed_out"] = true;
  throw Failure("timed out after " + number_text(elapsed, 1) + " s: " + where, std::move(detail));
}

// No command takes both: a run for a time (jog --for) or a timeout.
std::optional<double> time_limit(const WaitPlan& plan) {
  return plan.run_for_s ? plan.run_for_s : plan.timeout_s;
}

void redraw(ProgressLine& line, const WaitPlan& plan, std::span<const int> axes, double elapsed) {
  line.show(progress_text(plan, positions_of(axes), elapsed));
}

}  // namespace

// Every group gets its stop even when an earlier one fails; the first
// failure is reported after all of them.
void stop_axes(std::span<const int> axes, StopKind kind) {
  const AxisCalls& calls = kind == StopKind::kDecelerate ? kDecelStops : kSuddenStops;
  constexpr std::size_t kGroup = 4;
  std::optional<Failure> first_failure;
  for (std::size_t i = 0; i < axes.size(); i += kGroup) {
    try {
      call_group(calls, axes.subspan(i, std::min(kGroup, axes.size() - i)));
    } catch (const Failure& failure) {
      if (!first_failure) first_failure = failure;
    }
  }
  if (first_failure) throw *first_failure;
}

std::vector<int> positions_of(std::span<const int> axes) {
  std::vector<int> positions;
  for (const int axis : axes) {
    int position = 0;
    CHECKED(get_abs_pos, axis, &position);
    positions.push_back(position);
  }
  return positions;
}

WaitReport wait_for_axes(const WaitPlan& plan) {
  const std::vector<int> axes = axes_of(plan);
  const std::optional<double> limit = time_limit(plan);
  const Clock::time_point start = Clock::now();
  ProgressLine line;
  double last_redraw = -kRedrawSeconds;
  while (!all_idle(axes)) {
    const double elapsed = seconds_since(start);
    if (interrupt_requested()) return end_early(plan, WaitEnd::kInterrupted, elapsed);
    if (limit && elapsed >= *limit) return end_early(plan, WaitEnd::kTimeUp, elapsed);
    if (line.enabled() && elapsed - last_redraw >= kRedrawSeconds) {
      redraw(line, plan, axes, elapsed);
      last_redraw = elapsed;
    }
    sleep_unless_interrupted(kPollSeconds);
  }
  return {WaitEnd::kIdle, seconds_since(start), positions_of(axes)};
}

nlohmann::ordered_json wait_json(const WaitReport& report) {
  static constexpr const char* kEndNames[] = {"idle", "time", "interrupt"};
  return {{"ended_by", kEndNames[static_cast<int>(report.end)]}, {"elapsed_s", report.elapsed_s}};
}

}  // namespace vexa36cli

// SPDX-License-Identifier: MIT
// Following moves to their end: polling the axes, a progress line on a
// terminal, a time limit and Ctrl-C, each of which stops the axes.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <vector>

namespace vexa36cli {

enum class StopKind { kSudden, kDecelerate };

// Stops the axes, four at a time with the library's group stops.
void stop_axes(std::span<const int> axes, StopKind kind);
std::vector<int> positions_of(std::span<const int> axes);

struct Tracked {
  int axis = 0;
  int start = 0;                    // position when the move began
  std::optional<long long> target;  // end position, when the move has one
};

struct WaitPlan {
  std::vector<Tracked> axes;
  std::optional<double> timeout_s;  // then stop the axes and fail
  std::optional<double> run_for_s;  // then stop the axes and succeed (a jog's length)
  StopKind stop = StopKind::kSudden;
  bool interrupt_ends = false;  // Ctrl-C is the usual end (a jog), not an abort
};

enum class WaitEnd { kIdle, kTimeUp, kInterrupted };

struct WaitReport {
  WaitEnd end = WaitEnd::kIdle;
  double elapsed_s = 0;
  std::vector<int> positions;  // of plan.axes, at the end
};

// Waits until every axis is idle. A timeout or an aborting Ctrl-C stops the
// axes and throws a Failure that reports where they stopped.
WaitReport wait_for_axes(const WaitPlan& plan);
// {"ended_by": .., "elapsed_s": ..}
nlohmann::ordered_json wait_json(const WaitReport& report);

}  // namespace vexa36cli

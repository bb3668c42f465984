// SPDX-License-Identifier: MIT
#include "control/line.h"

#include <algorithm>
#include <cmath>

#include "core/card_state.h"
#include "core/error_codes.h"
#include "motion/axis_table.h"
#include "motion/point_move.h"
#include "motion/speed_profile.h"

namespace vexa36 {
namespace {

using Distances = std::array<int, kMostLineAxes>;
using Shares = std::array<double, kMostLineAxes>;

bool all_zero(std::span<const int> d) {
  return std::all_of(d.begin(), d.end(), [](int v) { return v == 0; });
}

double path_length(std::span<const int> d) {
  double sum = 0;
  for (double v : d) sum += v * v;
  return std::sqrt(sum);
}

// Prepares every axis as a point move and keeps its pulse count.
Distances prepare_axes(AxisArguments moves, bool accelerated) {
  Distances d{};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    d[i] = prepare_point_move(moves[i].axis, moves[i].value, accelerated);
    axis_table()[moves[i].axis].move_distance = d[i];
  }
  return d;
}

// The pulse counts that preparing the axes will give, known before anything
// is sent; the counts have been checked to fit.
Distances planned_distances(AxisArguments moves) {
  Distances d{};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    d[i] = static_cast<int>(planned_pulse_count(moves[i].axis, moves[i].value));
  }
  return d;
}

// A vector value scaled by an axis's share of the path. An axis without a
// share (distance 0) gets the lowest speed, even from an infinite vector value
// (whose product with 0 is not a number).
double component(double vector_value, double share) {
  return share == 0 ? 0 : std::fabs(vector_value * share);
}

// The constant speed of each component of a constant-speed line.
Shares con_line_speeds(std::span<const int> d) {
  const double length = path_length(d);
  // With every distance 0 each component gets the lowest register.
  const double k = length > 0 ? axis_table().vector_conspeed / length : 0;
  Shares v{};
  for (std::size_t i = 0; i < d.size(); ++i) v[i] = component(k, d[i]);
  return v;
}

// True when every component speed of the line is a number. A path speed
// that is none, or a vector profile under which the line's duration comes out
// as none (an acceleration of 0, infinite speeds) while a slow component is
// paced by it, gives a register value to no speed: the line is refused with
// the bad-argument error before anything is sent.
bool line_speeds_defined(AxisArguments moves, bool accelerated) {
  const Distances all = planned_distances(moves);
  const std::span<const int> d(all.data(), moves.size());
  bool defined = true;
  if (accelerated) {
    const auto p = fast_line_profiles(d);
    for (std::size_t i = 0; i < d.size(); ++i) {
      defined = defined && !std::isnan(p[i].low_speed) && !std::isnan(p[i].high_speed) &&
                !std::isnan(p[i].accel);
    }
  } else {
    const Shares v = con_line_speeds(d);
    defined = std::none_of(v.begin(), v.begin() + d.size(), [](double x) { return std::isnan(x); });
  }
  if (!defined) cards().errors.record(err::kBadArgument);
  return defined;
}

// A four-axis line whose prepared distances are all 0 sends nothing.
bool nothing_to_send(std::span<const int> d) {
  return d.size() == kMostLineAxes && all_zero(d);
}

// Each axis's share of the path. With every distance 0 the shares are 0, so
// that every component gets the lowest speed.
Shares line_shares(std::span<const int> d) {
  Shares c{};
  if (all_zero(d)) return c;
  if (d.size() == 2) {
    const double d1 = d[0], d2 = d[1];
    if (d1 == 0) {
      c[1] = 1;
    } else if (d2 == 0) {
      c[0] = 1;
    } else {
      c[0] = 1 / std::sqrt(d2 * d2 / (d1 * d1) + 1);
      c[1] = 1 / std::sqrt(d1 * d1 / (d2 * d2) + 1);
    }
    return c;
  }
  const double length = path_length(d);
  for (std::size_t i = 0; i < d.size(); ++i) c[i] = d[i] / length;
  return c;
}

// Components whose running speed is below the lowest speed run at it; when
// none is, components whose start speed is below it run at their average
// speed over the line's duration instead.
void apply_lowest_speed(std::span<LineProfile> p, std::span<const int> d) {
  auto too_slow = [](double speed) { return speed < kLowestComponentSpeed; };
  if (std::any_of(p.begin(), p.end(),
                  [&](const LineProfile& x) { return too_slow(x.high_speed); })) {
    for (LineProfile& x : p) {
      if (too_slow(x.high_speed)) x.low_speed = x.high_speed = kLowestComponentSpeed;
    }
    return;
  }
  const std::size_t lead = lead_axis_index(d);
  const double duration =
      profile_time(0, d[lead], p[lead].low_speed, p[lead].high_speed, p[lead].accel);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (too_slow(p[i].low_speed)) p[i].low_speed = p[i].high_speed = d[i] / duration + 0.01;
  }
}

// The exported line: checks, then the start, then the last-move record.
int line(AxisArguments moves, bool accelerated) {
  if (all_values_zero(moves)) return 0;
  if (guard_axes(moves) != 0 || repeated_axis(moves)) return -1;
  if (!pulse_counts_fit(moves) || !line_speeds_defined(moves, accelerated)) return -1;
  return start_recorded_move(moves, accelerated ? kAcceleratedKind : kConstantSpeedKind,
                             accelerated ? fast_line_start : con_line_start);
}

}  // namespace

std::size_t lead_axis_index(std::span<const int> distances) {
  std::size_t lead = 0;
  for (std::size_t i = 1; i < distances.size(); ++i) {
    if (distances[i] > distances[lead]) lead = i;
  }
  return lead;
}

std::array<LineProfile, kMostLineAxes> fast_line_profiles(std::span<const int> distances) {
  const AxisTable& table = axis_table();
  const Shares c = line_shares(distances);
  std::array<LineProfile, kMostLineAxes> p{};
  for (std::size_t i = 0; i < distances.size(); ++i) {
    p[i] = {component(table.vector_low_speed, c[i]), component(table.vector_high_speed, c[i]),
            component(table.vector_accel, c[i])};
  }
  apply_lowest_speed(std::span(p.data(), distances.size()), distances);
  return p;
}

int con_line_start(AxisArguments moves) {
  begin_group();
  const Distances all = prepare_axes(moves, false);
  const std::span<const int> d(all.data(), moves.size());
  if (nothing_to_send(d)) return 0;
  const Shares v = con_line_speeds(d);
  // A component's unit follows its own speed, which the path sets.
  for (std::size_t i = 0; i < d.size(); ++i) {
    compute_conspeed_reg(moves[i].axis, v[i], UnitSource::kConvertedSpeed);
  }
  return finish_group(send_group(moves, kConstantSpeedBlock, prepared_pulse_count));
}

int fast_line_start(AxisArguments moves) {
  begin_group();
  const Distances all = prepare_axes(moves, true);
  const std::span<const int> d(all.data(), moves.size());
  if (nothing_to_send(d)) return 0;
  const auto profiles = fast_line_profiles(d);
  for (std::size_t i = 0; i < d.size(); ++i) {
    const LineProfile& p = profiles[i];
    compute_profile_regs(moves[i].axis, p.low_speed, p.high_speed, p.accel, p.accel,
                         UnitSource::kConvertedSpeed);
  }
  return finish_group(send_group(moves, kAcceleratedBlock, prepared_pulse_count));
}

int impl_con_line2(int axis1, int distance1, int axis2, int distance2) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}};
  return line(moves, false);
}

int impl_con_line3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}, {axis3, distance3}};
  return line(moves, false);
}

int impl_con_line4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                   int axis4, int distance4) {
  const AxisArgument moves[] = {
      {axis1, distance1}, {axis2, distance2}, {axis3, distance3}, {axis4, distance4}};
  return line(moves, false);
}

int impl_fast_line2(int axis1, int distance1, int axis2, int distance2) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}};
  return line(moves, true);
}

int impl_fast_line3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}, {axis3, distance3}};
  return line(moves, true);
}

int impl_fast_line4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                    int axis4, int distance4) {
  const AxisArgument moves[] = {
      {axis1, distance1}, {axis2, distance2}, {axis3, distance3}, {axis4, distance4}};
  return line(moves, true);
}

}  // namespace vexa36

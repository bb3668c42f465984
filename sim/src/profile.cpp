// SPDX-License-Identifier: MIT
#include "vexa36sim/profile.h"

#include <algorithm>
#include <cmath>

namespace vexa36sim {
namespace {

// Rounding slack when a target lies exactly on the end of a finite profile.
constexpr double kEndSlack = 1e-6;

// Constant-acceleration distance after tau seconds. tau isn't limited here, so callers keep it
// within the piece's duration.
double piece_distance(const ProfilePiece& p, double tau) {
  return p.speed * tau + 0.5 * p.accel * tau * tau;
}

// Time into the piece at which x pulses of it are covered (x within the piece).
double piece_time_to(const ProfilePiece& p, double x) {
  if (x <= 0) return 0;
  // When a piece brakes to a standstill, rounding can push this slightly below zero, and the
  // square root would then be NaN.
  const double disc = std::max(0.0, p.speed * p.speed + 2 * p.accel * x);
  const double denom = p.speed + std::sqrt(disc);
  if (!(denom > 0)) return Profile::kForever;
  // This form of the quadratic's root needs no division by the acceleration, so it also serves
  // cruising pieces: speed 100, accel 0 and x = 50 give 100 / 200 = 0.5 s.
  return std::min(2 * x / denom, p.duration);
}

}  // namespace

// Works for speeding up and slowing down alike: between 100 and 300 at rate 1000 it is 80000 /
// 2000 = 40 pulses.
double ramp_distance(double v1, double v2, double rate) {
  if (v1 == v2) return 0;
  return std::abs(v1 * v1 - v2 * v2) / (2 * rate);
}

// Appends a piece that starts where the last one ends, and stores that start so lookups needn't
// sum earlier pieces. A zero, negative or NaN duration is dropped, which lets to_end and open add
// phases that may turn out empty.
void Profile::add(double duration, double speed, double accel) {
  if (!(duration > 0) || count_ == static_cast<int>(pieces_.size())) return;
  double t = 0;
  double d = 0;
  if (count_ > 0) {
    const int last = count_ - 1;
    t = start_time_[last] + pieces_[last].duration;
    d = start_distance_[last] + piece_distance(pieces_[last], pieces_[last].duration);
  }
  pieces_[count_] = {duration, speed, accel};
  start_time_[count_] = t;
  start_distance_[count_] = d;
  ++count_;
}

double Profile::end_time() const {
  if (!finite_) return kForever;
  if (count_ == 0) return 0;
  return start_time_[count_ - 1] + pieces_[count_ - 1].duration;
}

double Profile::distance(double t) const {
  if (count_ == 0 || t <= 0) return 0;
  int i = count_ - 1;
  while (i > 0 && start_time_[i] > t) --i;
  // Past the end of the last piece the time is held at its duration, so the distance stays at its
  // final value.
  const double tau = std::min(t - start_time_[i], pieces_[i].duration);
  return start_distance_[i] + piece_distance(pieces_[i], tau);
}

double Profile::speed(double t) const {
  if (count_ == 0) return 0;
  // A finite profile drops to 0 at its end time, even though its last piece may finish at a final
  // speed above 0.
  if (finite_ && t >= end_time()) return 0;
  int i = count_ - 1;
  while (i > 0 && start_time_[i] > std::max(t, 0.0)) --i;
  const double tau = std::clamp(t - start_time_[i], 0.0, pieces_[i].duration);
  return pieces_[i].speed + pieces_[i].accel * tau;
}

double Profile::time_to(double target) const {
  if (target <= 0) return 0;
  for (int i = 0; i < count_; ++i) {
    const ProfilePiece& p = pieces_[i];
    const double piece_end = start_distance_[i] + piece_distance(p, p.duration);
    if (target <= piece_end) {
      return start_time_[i] + piece_time_to(p, target - start_distance_[i]);
    }
    // A target that rounding puts just beyond the last piece still counts as reached at the end;
    // otherwise it would be reported as never reached.
    if (finite_ && i == count_ - 1 && target <= piece_end + kEndSlack) return end_time();
  }
  return kForever;
}

Profile Profile::to_end(double v, double remaining, double running, double ramp, double decel,
                        double final_speed) {
  Profile p;
  if (!(remaining > 0)) return p;
  final_speed = std::min(final_speed, running);
  const double up = ramp_distance(v, running, ramp);
  const double down = ramp_distance(running, final_speed, decel);
  // With v = 100, running = 300, final 100 and both rates 1000, each ramp takes 40 pulses. If 200
  // remain, 120 are left for cruising, or 0.4 s.
  if (up + down <= remaining) {
    p.add(std::abs(running - v) / ramp, v, running >= v ? ramp : -ramp);
    p.add((remaining - up - down) / running, running, 0);
    p.add((running - final_speed) / decel, running, -decel);
    return p;
  }
  if (v <= running) {
    // Too short to reach the running speed: this is the peak at which the two ramps together cover
    // exactly what remains. In the same example with 40 pulses left it is sqrt(50000), about
    // 223.6, and each ramp takes 20.
    const double peak = std::sqrt(
        (2 * remaining * ramp * decel + v * v * decel + final_speed * final_speed * ramp) /
        (ramp + decel));
    // A peak below v means that even braking from now on at decel would overrun the end.
    if (peak >= v) {
      p.add((peak - v) / ramp, v, ramp);
      p.add((peak - final_speed) / decel, peak, -decel);
      return p;
    }
  }
  // No room at the programmed rates: land on the end point regardless.
  if (v > final_speed) {
    // The braking rate is raised to fit the distance: from 300 to 100 within 20 pulses it is 80000
    // / 40 = 2000.
    const double rate = (v * v - final_speed * final_speed) / (2 * remaining);
    p.add((v - final_speed) / rate, v, -rate);
  } else {
    p.add(remaining / v, v, 0);
  }
  return p;
}

// Ramps to the running speed, then cruises with no end. When v already equals running, add drops
// the empty ramp and the cruise comes first.
Profile Profile::open(double v, double running, double ramp) {
  Profile p;
  p.finite_ = false;
  p.add(std::abs(running - v) / ramp, v, running >= v ? ramp : -ramp);
  p.add(kForever, running, 0);
  return p;
}

}  // namespace vexa36sim

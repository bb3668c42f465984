// SPDX-License-Identifier: MIT
// Speed profiles of the simulated card in closed form: a profile is up to
// three pieces of constant acceleration, evaluated at any instant without
// stepping, so positions never drift however long an axis runs.
#pragma once

#include <array>

namespace vexa36sim {

// One piece: from `speed` at its start, `accel` (signed) for `duration` seconds.
struct ProfilePiece {
  double duration = 0;
  double speed = 0;
  double accel = 0;
};

class Profile {
 public:
  // Never ends: after its pieces the last speed is held for ever.
  static constexpr double kForever = 1e300;

  // True when the profile ends by itself (a finite move).
  bool finite() const { return finite_; }
  // Seconds until the end; kForever for an open profile.
  double end_time() const;
  // Pulses covered (continuous) after t seconds; the end distance after the end.
  double distance(double t) const;
  // Pulses per second after t seconds; 0 after the end of a finite profile.
  double speed(double t) const;
  // The first instant at which `target` pulses are covered; kForever if never.
  double time_to(double target) const;

  // A finite profile that covers `remaining` pulses from speed v: ramp towards
  // the running speed at `ramp` pulses/s², hold it, and decelerate at `decel`
  // to `final_speed` exactly at the end (a triangle when there is no room).
  // When even an immediate deceleration at `decel` would overshoot, it
  // decelerates harder so as to land on the end all the same.
  static Profile to_end(double v, double remaining, double running, double ramp, double decel,
                        double final_speed);
  // An open profile: ramp from v to the running speed, then hold it.
  static Profile open(double v, double running, double ramp);

 private:
  void add(double duration, double speed, double accel);

  std::array<ProfilePiece, 3> pieces_{};
  std::array<double, 3> start_time_{};
  std::array<double, 3> start_distance_{};
  int count_ = 0;
  bool finite_ = true;
};

// Pulses needed to change speed from v1 to v2 at `rate` pulses/s².
double ramp_distance(double v1, double v2, double rate);

}  // namespace vexa36sim

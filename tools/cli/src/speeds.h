// SPDX-License-Identifier: MIT
// Speeds as the user means them. The card runs an axis at a whole number of
// speed units, and the unit follows the axis's maximum speed: the tool sets
// each axis's maximum speed from the highest speed it is asked for, so that
// the speeds run as asked, and warns when one cannot be.
#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "session.h"

namespace vexa36cli {

struct SpeedOptions {
  double speed = 1000;  // pulses/s
  std::optional<double> start_speed;
  std::optional<double> accel;
  std::optional<double> decel;
};

// --speed, --start-speed, --accel, --decel.
void add_speed_options(CLI::App* command, SpeedOptions& options);

// What the tool sets: the maximum speed first, then the constant speed, or
// the profile of an accelerated move.
struct Profile {
  bool accelerated = false;
  double max_speed = 0;
  double speed = 0;        // constant speed, or running speed of the profile
  double start_speed = 0;  // accelerated only
  double ramp = 0;         // acceleration of both ramps, accelerated only
};

// The profile for the options; `subject` names what moves ("axis 1", "line")
// in warnings about speeds that cannot be represented.
Profile plan_profile(Session& session, const SpeedOptions& options, const std::string& subject);
nlohmann::ordered_json profile_json(const Profile& profile);

// Sets an axis's maximum speed, then its constant speed or profile. False
// when a setter answers that the axis is moving (what it stored then is its
// convention's, vexa36_results.h): a move of the axis is refused as busy.
bool apply_axis_profile(int axis, const Profile& profile);
// The line's vector speed or profile, and every axis's maximum speed; false
// as above.
bool apply_line_profile(std::span<const int> axes, const Profile& profile);

}  // namespace vexa36cli

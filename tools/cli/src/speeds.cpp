// SPDX-License-Identifier: MIT
#include "speeds.h"

#include <algorithm>

#include "arguments.h"
#include "failure.h"
#include "library_call.h"
#include "text.h"
#include "vexa36.h"
#include "vexa36_speed.h"

namespace vexa36cli {
namespace {

// A start speed of a tenth of the running speed, unless asked otherwise.
constexpr double kDefaultStartShare = 0.1;

// The card's ramps share one rate: the gentler of the two asked for is safe
// for both.
double ramp_of(Session& session, const SpeedOptions& options, const std::string& subject) {
  // plan_profile comes here only when accel or decel is set, so a missing accel means that decel
  // holds the value.
  if (!options.accel) return *options.decel;
  if (!options.decel) return *options.accel;
  const double ramp = std::min(*options.accel, *options.decel);
  // Warns only when the two differ. With an accel of 5000 and a decel of 2000 both ramps run at
  // 2000, and the warning's detail carries that as as_run.
  if (*options.accel != *options.decel) {
    session.warn(subject + ": the cards ramp up and down at one rate; both ramps use " +
                     number_text(ramp) + " pulses/s^2",
                 {{"subject", subject}, {"quantity", "ramp"}, {"as_run", ramp}});
  }
  return ramp;
}

// The text rounds through number_text, while the detail keeps the full numbers for the JSON
// document.
void check_represented(Session& session, const std::string& subject, const char* quantity,
                       const char* unit, double asked, double as_run, double max_speed) {
  if (vexa36_speed_represented(asked, as_run)) return;
  session.warn(subject + ": " + quantity + " " + number_text(asked) + " " + unit +
                   " cannot be represented: the card runs " + number_text(as_run) + " " + unit +
                   " (max speed " + number_text(max_speed) + ")",
               {{"subject", subject},
                {"quantity", quantity},
                {"asked", asked},
                {"as_run", as_run},
                {"max_speed", max_speed}});
}

// Needs p.max_speed filled in, because each as-run value is worked out from it.
void check_profile(Session& session, const Profile& p, const std::string& subject) {
  constexpr const char* kSpeedUnit = "pulses/s";
  check_represented(session, subject, "speed", kSpeedUnit, p.speed,
                    vexa36_speed_as_run(p.max_speed, p.speed), p.max_speed);
  // A constant-speed profile leaves start speed and ramp at 0, values nobody asked for, so they
  // are not compared.
  if (!p.accelerated) return;
  check_represented(session, subject, "start speed", kSpeedUnit, p.start_speed,
                    vexa36_speed_as_run(p.max_speed, p.start_speed), p.max_speed);
  check_represented(session, subject, "acceleration", "pulses/s^2", p.ramp,
                    vexa36_accel_as_run(p.max_speed, p.ramp), p.max_speed);
}

// False when the setter's -2 says that the axis is moving; a failure for
// any other result that its convention calls one.
template <typename F, typename... Args>
bool taken(int convention, const char* name, F fn, Args... args) {
  const int result = fn(args...);
  // Tested before the general failure check, so that a busy axis comes back as false instead of an
  // exception. Where the convention gives -2 another meaning, the next check decides.
  if (result == -2 && minus_two_is_moving(convention)) return false;
  if (vexa36_result_failed(convention, result))
    throw call_failure(call_text(name, args...), result);
  return true;
}
// Builds the result convention, the name for the failure text and the call from one token, so the
// three cannot drift apart.
#define TAKEN(function, ...) taken(VEXA36_RESULT_##function, #function, function, __VA_ARGS__)

}  // namespace

// CLI11 writes into these fields while parsing, so options must outlive the parse. The optional
// ones stay empty unless given, which plan_profile relies on.
void add_speed_options(CLI::App* command, SpeedOptions& options) {
  command->add_option("--speed", options.speed, "Speed in pulses/s (constant, or running)")
      ->check(kPositiveNumber)
      ->capture_default_str();
  command
      ->add_option("--start-speed", options.start_speed,
                   "Start speed of an accelerated move in pulses/s [default: a tenth of --speed]")
      ->check(kNonNegativeNumber);
  command
      ->add_option("--accel", options.accel,
                   "Acceleration in pulses/s^2: runs the move through the accelerated profile "
                   "(fast_ functions) instead of at constant speed")
      ->check(kPositiveNumber);
  command
      ->add_option("--decel", options.decel,
                   "Deceleration in pulses/s^2. The cards ramp up and down at one rate: with "
                   "--accel both ramps use the lower of the two, alone it sets both")
      ->check(kPositiveNumber);
}

Profile plan_profile(Session& session, const SpeedOptions& options, const std::string& subject) {
  Profile p;
  p.accelerated = options.accel.has_value() || options.decel.has_value();
  if (options.start_speed && !p.accelerated) {
    throw usage_error("--start-speed needs --accel: a constant-speed move has no start speed");
  }
  p.speed = options.speed;
  if (p.accelerated) {
    // With --speed 2000 and no --start-speed this gives 2000 * 0.1 = 200.
    p.start_speed = options.start_speed.value_or(options.speed * kDefaultStartShare);
    p.ramp = ramp_of(session, options, subject);
  }
  // The start speed counts too, since one given may exceed the running speed: a speed of 500 with
  // a start of 800 plans for 800. In a constant-speed move it is 0 and the speed decides.
  p.max_speed = vexa36_max_speed_for(std::max(p.speed, p.start_speed));
  check_profile(session, p, subject);
  return p;
}

nlohmann::ordered_json profile_json(const Profile& p) {
  nlohmann::ordered_json doc = {{"kind", p.accelerated ? "accelerated" : "constant"},
                                {"max_speed", p.max_speed},
                                {"speed", p.speed},
                                {"speed_as_run", vexa36_speed_as_run(p.max_speed, p.speed)}};
  if (p.accelerated) {
    doc["start_speed"] = p.start_speed;
    doc["accel"] = p.ramp;
    doc["accel_as_run"] = vexa36_accel_as_run(p.max_speed, p.ramp);
  }
  return doc;
}

// A false from the second setter comes after the call for the maximum speed has already gone
// through.
bool apply_axis_profile(int axis, const Profile& p) {
  // The maximum speed fixes the unit in which the speeds after it are kept.
  if (!TAKEN(set_maxspeed, axis, p.max_speed)) return false;
  if (p.accelerated) return TAKEN(set_profile, axis, p.start_speed, p.speed, p.ramp);
  return TAKEN(set_conspeed, axis, p.speed);
}

bool apply_line_profile(std::span<const int> axes, const Profile& p) {
  // Every component runs at most at the vector speed.
  for (const int axis : axes) {
    // The first moving axis ends the loop: the axes before it have already been given the new
    // maximum, and the vector speed is not set.
    if (!TAKEN(set_maxspeed, axis, p.max_speed)) return false;
  }
  if (p.accelerated) {
    CHECKED(set_vector_profile, p.start_speed, p.speed, p.ramp);
  } else {
    CHECKED(set_vector_conspeed, p.speed);
  }
  return true;
}

#undef TAKEN

}  // namespace vexa36cli

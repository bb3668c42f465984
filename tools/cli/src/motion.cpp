// SPDX-License-Identifier: MIT
// move, line, jog, home, stop, wait and sleep.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "command_line.h"
#include "failure.h"
#include "group_calls.h"
#include "library_call.h"
#include "speeds.h"
#include "terminal.h"
#include "text.h"
#include "vexa36.h"
#include "waiting.h"

namespace vexa36cli {
namespace {

// Starts, stops and follows motion. A move command resolves its axes, plans a Profile and hands
// both to start_motion, which reads the positions, sets the speeds and makes the grouped library
// call. The start positions become Tracked entries; follow waits on them when asked and writes the
// end into the JSON document that the printers read. The Session remembers where each axis was
// sent, so that a later wait in the same process can still check the target.
struct WaitOptions {
  bool wait = false;
  std::optional<double> timeout_s;
  // A timeout alone is enough: --timeout 5 waits even without --wait.
  bool waiting() const { return wait || timeout_s.has_value(); }
};

void add_wait_options(CLI::App* command, WaitOptions& options) {
  command->add_flag("--wait", options.wait,
                    "Wait until the axes stop, with a progress line on a terminal; Ctrl-C stops "
                    "them");
  command
      ->add_option("--timeout", options.timeout_s,
                   "Stop the axes and fail when they still move after this many seconds "
                   "(implies --wait)")
      ->check(kPositiveNumber);
}

std::string subject_of(std::span<const int> axes) {
  return (axes.size() == 1 ? "axis " : "axes ") + join(axes);
}

// Sets the speeds, starts the motion and returns the axes' positions from
// before it.
std::vector<int> start_motion(Session& session, std::span<const int> axes,
                              std::span<const int> values, const PairCalls& calls,
                              const Profile& profile, bool line) {
  // Read before the start, because run_path adds the relative distances to these positions to get
  // its targets.
  const std::vector<int> starts = positions_of(axes);
  bool taken = true;
  if (line) {
    taken = apply_line_profile(axes, profile);
  } else {
    // The call stands left of && so that it runs for every axis, even after an earlier one has
    // refused its speeds.
    for (const int axis : axes) taken = apply_axis_profile(axis, profile) && taken;
  }
  // An axis that was moving makes the library refuse the start as busy.
  call_group(calls, axes, values);
  // Reached only when the start was accepted, since call_group throws otherwise; a refused start
  // is never noted.
  session.note_started(axes);
  if (!taken) {
    // The axis came to rest between its speeds and the start: the move would
    // run at speeds the tool did not set.
    stop_axes(axes, StopKind::kSudden);
    // Thrown after the stop, so the caller notes no target and waits for nothing.
    throw Failure(subject_of(axes) + " was moving while its speeds were set; the new move was " +
                  "stopped at once");
  }
  return starts;
}

// An accelerated profile has a ramp to slow down along; a constant-speed motion has none and is
// stopped at once.
StopKind stop_kind_for(const Profile& profile) {
  return profile.accelerated ? StopKind::kDecelerate : StopKind::kSudden;
}

// {"axis": 1, "start": 0, <key>: values[i], "target": ..}
nlohmann::ordered_json motion_axes_json(std::span<const Tracked> tracked, const char* key,
                                        const nlohmann::ordered_json& values) {
  // values must be a JSON array with one element for each tracked axis, in the same order.
  nlohmann::ordered_json axes = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < tracked.size(); ++i) {
    nlohmann::ordered_json entry = {
        {"axis", tracked[i].axis}, {"start", tracked[i].start}, {key, values[i]}};
    // Only moves by distance have a target. Its absence is how the text functions recognise a jog
    // or a homing move.
    if (tracked[i].target) entry["target"] = *tracked[i].target;
    axes.push_back(entry);
  }
  return axes;
}

// An axis that came to rest elsewhere than where it was sent was stopped
// short (by another program, `vexa36 stop`, a limit): the command failed.
void check_targets_reached(const nlohmann::ordered_json& doc, std::span<const Tracked> tracked,
                           std::span<const int> positions) {
  std::string short_of;
  // Starts from a copy of the whole document, so the failure still reports the axes, the profile
  // and the wait's result.
  nlohmann::ordered_json detail = doc;
  nlohmann::ordered_json missed = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < tracked.size(); ++i) {
    // The comparison is exact: an axis sent from 100 by 1000 has target 1100, and resting at 1099
    // counts as short. Axes without a target are skipped.
    if (!tracked[i].target || positions[i] == *tracked[i].target) continue;
    short_of += (short_of.empty() ? "" : "; ") + std::string("axis ") +
                std::to_string(tracked[i].axis) + " came to rest at " +
                std::to_string(positions[i]) + ", not at " + std::to_string(*tracked[i].target) +
                " where it was sent (from " + std::to_string(tracked[i].start) + ")";
    missed.push_back({{"axis", tracked[i].axis},
                      {"position", positions[i]},
                      {"target", *tracked[i].target},
                      {"start", tracked[i].start}});
  }
  // Every axis is looked at before anything is thrown, so one failure names all that stopped
  // short.
  if (missed.empty()) return;
  detail["short_of_target"] = missed;
  throw Failure(short_of, detail);
}

// Follows the motion to its end when asked; the end goes into the document.
void follow(Session& session, nlohmann::ordered_json& doc, const WaitOptions& options,
            WaitPlan plan) {
  // Written in both cases, because ending_text and run_home read it to learn whether the fields of
  // the wait exist.
  doc["waited"] = options.waiting();
  if (!options.waiting()) return;
  // The plan is this function's own copy; the timeout is filled in here for all callers.
  plan.timeout_s = options.timeout_s;
  const WaitReport report = wait_for_axes(plan);
  doc.update(wait_json(report));
  // Positions, plan.axes and doc["axes"] are matched by index, so a caller must build the last two
  // in the same order.
  for (std::size_t i = 0; i < report.positions.size(); ++i) {
    doc["axes"][i]["position"] = report.positions[i];
    // The motion is over, so its target is forgotten; otherwise a later wait would measure the
    // axis against an old move. This comes before the check below, which may throw.
    session.note_sent(plan.axes[i].axis, std::nullopt);
  }
  // Only axes that came to rest by themselves are checked; after a stop by time or Ctrl-C, being
  // short of the target is expected.
  if (report.end == WaitEnd::kIdle) check_targets_reached(doc, plan.axes, report.positions);
}

// Leaves the targets empty; run_path and run_wait fill them in where they know one. starts must be
// at least as long as axes.
std::vector<Tracked> track(std::span<const int> axes, std::span<const int> starts) {
  std::vector<Tracked> tracked;
  for (std::size_t i = 0; i < axes.size(); ++i) tracked.push_back({axes[i], starts[i], {}});
  return tracked;
}

// ---- Text of the motion commands ----

std::string profile_text(const nlohmann::ordered_json& p) {
  const std::string speed = number_text(p["speed"].get<double>()) + " pulses/s";
  // Returns before start_speed and accel are read, which only the accelerated text needs.
  if (p["kind"] == "constant") return "constant speed " + speed;
  return "accelerated: start " + number_text(p["start_speed"].get<double>()) + ", running " +
         speed + ", acceleration " + number_text(p["accel"].get<double>()) + " pulses/s^2";
}

std::string axis_motion_text(const nlohmann::ordered_json& a) {
  std::string text = "axis " + std::to_string(a["axis"].get<int>()) + ": ";
  const std::string from = "from " + std::to_string(a["start"].get<int>());
  // Tested first because a move that was waited for has both keys, and the real end matters more
  // than the planned one. A move from 100 to 1100 reads "from 100 to 1100" after a wait, and
  // "moving from 100 to 1100" without one.
  if (a.contains("position")) {
    text += from + " to " + std::to_string(a["position"].get<int>());
  } else if (a.contains("target")) {
    // Read as 64 bits, since a start plus a distance can exceed an int.
    text += "moving " + from + " to " + std::to_string(a["target"].get<long long>());
  } else {
    // With neither position nor target, the entry must have a direction, as jog and home give it.
    text += "moving " + a["direction"].get<std::string>() + " " + from;
  }
  return text;
}

std::string ending_text(const nlohmann::ordered_json& doc) {
  // Must come first: elapsed_s and ended_by are in the document only after a wait.
  if (!doc["waited"].get<bool>()) return "not waiting (--wait follows the move to its end)";
  const std::string after = number_text(doc["elapsed_s"].get<double>(), 2) + " s";
  if (doc["ended_by"] == "interrupt") return "stopped by Ctrl-C after " + after;
  if (doc["ended_by"] == "time") return "stopped after " + after;
  // The first axis speaks for all: run_path gives every axis a target, and a jog or homing move
  // has just one axis.
  if (!doc["axes"][0].contains("target")) return "came to rest after " + after;
  return "done in " + after;
}

void print_motion(const nlohmann::ordered_json& doc, std::ostream& out) {
  for (const auto& a : doc["axes"]) out << axis_motion_text(a) << '\n';
  out << profile_text(doc["profile"]) << "; " << ending_text(doc) << '\n';
}

// ---- move and line ----

struct PathArgs {
  // Kept as text because resolving it needs the number of axes, which is known only once the
  // session exists.
  std::string axes;
  std::string distances;
  SpeedOptions speeds;
  WaitOptions wait;
};

// Axes 1,2 with the single distance 1000 fail as "2 axes but 1 distances". The upper bound of 4 is
// the largest form call_group has; least is 2 for lines, whose one-axis pointer is null.
void check_counts(const std::vector<int>& axes, const std::vector<int>& distances,
                  std::size_t least) {
  if (axes.size() != distances.size()) {
    throw usage_error(std::to_string(axes.size()) + " axes but " +
                      std::to_string(distances.size()) + " distances");
  }
  if (axes.size() < least || axes.size() > 4) {
    throw usage_error("give " + std::to_string(least) + " to 4 axes, not " +
                      std::to_string(axes.size()));
  }
}

Outcome run_path(Session& session, const PathArgs& args, bool line) {
  const std::vector<int> axes = resolve_axes(args.axes, session.axis_count());
  const std::vector<int> distances = parse_int_list(args.distances);
  // Has to precede start_motion, where call_group reads one distance for each axis without
  // checking the lengths.
  check_counts(axes, distances, line ? 2 : 1);
  const Profile profile = plan_profile(session, args.speeds, line ? "line" : subject_of(axes));
  const PairCalls& calls = line ? (profile.accelerated ? kFastLines : kConLines)
                                : (profile.accelerated ? kFastPointMoves : kConPointMoves);
  const std::vector<int> starts = start_motion(session, axes, distances, calls, profile, line);
  std::vector<Tracked> tracked = track(axes, starts);
  for (std::size_t i = 0; i < tracked.size(); ++i) {
    // Widened before adding: 2000000000 + 500000000 is 2500000000, more than a 32-bit int holds.
    tracked[i].target = static_cast<long long>(starts[i]) + distances[i];
  }
  // Noted even when this command does not wait, so that a later wait step can check the target;
  // follow clears the note once it has waited.
  for (const Tracked& t : tracked) session.note_sent(t.axis, Session::Sent{t.start, *t.target});
  nlohmann::ordered_json doc = {{"axes", motion_axes_json(tracked, "distance", distances)},
                                {"profile", profile_json(profile)}};
  follow(session, doc, args.wait, {tracked, {}, {}, stop_kind_for(profile), false});
  return {doc};
}

void add_path_command(Registry& registry, bool line) {
  // Shared by the options, which fill it while parsing, and by the runner, whose copy of the
  // pointer keeps it alive until then.
  auto args = std::make_shared<PathArgs>();
  CLI::App* command =
      line ? registry.add(
                 "line", "Move 2 to 4 axes along a straight line (vector speed)",
                 [args](Session& s) { return run_path(s, *args, true); }, print_motion)
           : registry.add(
                 "move", "Move 1 to 4 axes by relative distances, each at the speed given",
                 [args](Session& s) { return run_path(s, *args, false); }, print_motion);
  command->add_option("AXES", args->axes, "Axes: 1 or 1,2 or 1-3")
      ->required()
      ->check(kAxisSelectionForm);
  command->add_option("DISTANCES", args->distances, "Distances in pulses, one an axis: 1000,-500")
      ->required()
      ->check(kIntListForm);
  add_speed_options(command, args->speeds);
  add_wait_options(command, args->wait);
}

// ---- jog and home ----

struct DirectedArgs {
  int axis = 0;
  std::string direction;
  SpeedOptions speeds;
  WaitOptions wait;
  // Only jog offers the option for it; for home it stays empty.
  std::optional<double> run_for_s;
};

Outcome run_directed(Session& session, const DirectedArgs& args, bool homing) {
  const int axis = existing_axis(args.axis, session.axis_count());
  // The number is passed to the library as the axis's value in the (axis, value) pair, where a
  // move has its distance.
  const int direction = parse_direction(args.direction);
  const Profile profile = plan_profile(session, args.speeds, subject_of({&axis, 1}));
  const PairCalls& calls = homing ? (profile.accelerated ? kFastHomingMoves : kConHomingMoves)
                                  : (profile.accelerated ? kFastVelocityMoves : kConVelocityMoves);
  const std::vector<int> starts =
      start_motion(session, {&axis, 1}, {&direction, 1}, calls, profile, false);
  const std::vector<Tracked> tracked = track({&axis, 1}, starts);
  // The braces make a JSON array of one string, which motion_axes_json indexes like a list of
  // distances.
  const nlohmann::ordered_json directions = {direction > 0 ? "+" : "-"};
  nlohmann::ordered_json doc = {{"axes", motion_axes_json(tracked, "direction", directions)},
                                {"profile", profile_json(profile)}};
  // Clears the target of an earlier move of this axis: this motion has none, and a later wait must
  // not test it against the old one.
  session.note_sent(axis, std::nullopt);
  WaitOptions wait = args.wait;
  // --for implies waiting, since the axis can be stopped on time only while the process follows
  // it. The options are copied because args is const.
  wait.wait = wait.waiting() || args.run_for_s.has_value();
  follow(session, doc, wait, {tracked, {}, args.run_for_s, stop_kind_for(profile), !homing});
  return {doc};
}

// A homing move that ends without the origin input active stopped short of it.
Outcome run_home(Session& session, const DirectedArgs& args) {
  Outcome outcome = run_directed(session, args, true);
  nlohmann::ordered_json& doc = outcome.doc;
  // Without a wait the axis may still be on its way, so the origin input would say nothing yet.
  if (!doc["waited"].get<bool>()) return outcome;
  const int axis = args.axis;
  doc["origin"] = CHECKED(check_home, axis) == 1;
  // Recorded before the origin test, so the failure's JSON also shows whether a limit input is
  // active.
  doc["limit"] = active_limit(axis);
  // The whole document goes into the exception, which keeps the position and the wait's result for
  // --json.
  if (!doc["origin"].get<bool>()) {
    const int position = doc["axes"][0]["position"].get<int>();
    const int start = doc["axes"][0]["start"].get<int>();
    throw Failure("axis " + std::to_string(axis) + " came to rest at " + std::to_string(position) +
                      " without finding the origin where it was sent (direction " + args.direction +
                      " from " + std::to_string(start) + ")",
                  doc);
  }
  return outcome;
}

void print_home(const nlohmann::ordered_json& doc, std::ostream& out) {
  print_motion(doc, out);
  // The key exists only after a wait, and run_home throws when the input is inactive, so its
  // presence alone means active.
  if (doc.contains("origin")) out << "origin input active\n";
}

// DIRECTION is left to the callers: jog requires it, while home has a default.
void add_directed_options(CLI::App* command, DirectedArgs& args) {
  command->add_option("AXIS", args.axis, "Axis number")->required();
  add_speed_options(command, args.speeds);
}

void add_jog_command(Registry& registry) {
  auto args = std::make_shared<DirectedArgs>();
  CLI::App* command = registry.add(
      "jog", "Run an axis in one direction until it is stopped",
      [args](Session& s) { return run_directed(s, *args, false); }, print_motion);
  add_directed_options(command, *args);
  command->add_option("DIRECTION", args->direction, "+ or -")->required()->check(kDirectionForm);
  // Added here rather than through add_wait_options, because a jog has --for in place of
  // --timeout.
  command->add_flag("--wait", args->wait.wait,
                    "Keep running until Ctrl-C (which stops the axis and succeeds), a limit or "
                    "--for");
  command->add_option("--for", args->run_for_s, "Stop after this many seconds (implies --wait)")
      ->check(kPositiveNumber);
}

void add_home_command(Registry& registry) {
  auto args = std::make_shared<DirectedArgs>();
  // Set before the option is added, because capture_default_str takes the default shown in the
  // help from the current value.
  args->direction = "-";
  CLI::App* command = registry.add(
      "home", "Run an axis towards its origin input; with --wait, fail unless it stops there",
      [args](Session& s) { return run_home(s, *args); }, print_home);
  add_directed_options(command, *args);
  command->add_option("DIRECTION", args->direction, "+ or -")
      ->check(kDirectionForm)
      ->capture_default_str();
  add_wait_options(command, args->wait);
}

// ---- stop, wait and sleep ----

struct StopArgs {
  std::string axes = "all";
  bool decelerate = false;
  WaitOptions wait;
};

Outcome run_stop(Session& session, const StopArgs& args) {
  const std::vector<int> axes = resolve_axes(args.axes, session.axis_count());
  // The stop goes out before the document is built or anything is waited for.
  stop_axes(axes, args.decelerate ? StopKind::kDecelerate : StopKind::kSudden);
  nlohmann::ordered_json doc = {{"kind", args.decelerate ? "decelerate" : "sudden"}, {"axes", {}}};
  for (const int axis : axes) {
    doc["axes"].push_back({{"axis", axis}});
    session.note_sent(axis, std::nullopt);  // stopped short on purpose
  }
  // The zero starts are placeholders. No target is set, so check_targets_reached passes over these
  // axes, and the document shows no start.
  follow(session, doc, args.wait,
         {track(axes, std::vector<int>(axes.size())), {}, {}, StopKind::kSudden, false});
  return {doc};
}

void print_axis_positions(const nlohmann::ordered_json& doc, std::ostream& out) {
  for (const auto& a : doc["axes"]) {
    // Present only after a wait; a stop without --wait prints just its first line.
    if (a.contains("position")) {
      out << "axis " << a["axis"].get<int>() << ": at " << a["position"].get<int>() << '\n';
    }
  }
}

void print_stop(const nlohmann::ordered_json& doc, std::ostream& out) {
  std::vector<int> axes;
  for (const auto& a : doc["axes"]) axes.push_back(a["axis"].get<int>());
  out << (doc["kind"] == "sudden" ? "sudden stop of " : "decelerating stop of ") << subject_of(axes)
      << '\n';
  print_axis_positions(doc, out);
}

void add_stop_command(Registry& registry) {
  auto args = std::make_shared<StopArgs>();
  CLI::App* command = registry.add(
      "stop", "Stop axes: at once, or along their deceleration ramp with --decel",
      [args](Session& s) { return run_stop(s, *args); }, print_stop);
  command->add_option("AXES", args->axes, "Axes: 1, 1,3, 1-4 or all")
      ->check(kAxisSelectionForm)
      ->capture_default_str();
  command->add_flag("--decel", args->decelerate, "Stop along the deceleration ramp");
  add_wait_options(command, args->wait);
}

struct WaitArgs {
  std::string axes = "all";
  // Waiting is on from the start, so follow always waits here, and the command needs no --wait
  // option.
  WaitOptions wait{true, {}};
};

Outcome run_wait(Session& session, const WaitArgs& args) {
  const std::vector<int> axes = resolve_axes(args.axes, session.axis_count());
  nlohmann::ordered_json doc = {{"axes", nlohmann::ordered_json::array()}};
  // The moves that this process started without waiting have their ends.
  std::vector<Tracked> tracked = track(axes, positions_of(axes));
  for (Tracked& t : tracked) {
    nlohmann::ordered_json entry = {{"axis", t.axis}};
    // Axes without a note, such as jogged, stopped or already awaited ones, are only followed
    // until they are idle.
    if (const std::optional<Session::Sent> sent = session.sent_of(t.axis)) {
      // Replaces the position just read, which may lie anywhere along the way, with the one the
      // move began from.
      t.start = sent->start;
      // With a target set, follow fails the wait when the axis rests elsewhere, just as the move
      // itself would have with --wait.
      t.target = sent->target;
      entry["start"] = t.start;
      entry["target"] = *t.target;
    }
    // Added in the order of tracked, because follow writes the positions back by index.
    doc["axes"].push_back(entry);
  }
  follow(session, doc, args.wait, {tracked, {}, {}, StopKind::kSudden, false});
  return {doc};
}

void add_wait_command(Registry& registry) {
  auto args = std::make_shared<WaitArgs>();
  CLI::App* command = registry.add(
      "wait", "Wait until axes are idle (within `run`, after moves started without --wait)",
      [args](Session& s) { return run_wait(s, *args); }, print_axis_positions);
  command->add_option("AXES", args->axes, "Axes: 1, 1,3, 1-4 or all")
      ->check(kAxisSelectionForm)
      ->capture_default_str();
  command
      ->add_option("--timeout", args->wait.timeout_s,
                   "Stop the axes and fail when they still move after this many seconds")
      ->check(kPositiveNumber);
}

void add_sleep_command(Registry& registry) {
  auto seconds = std::make_shared<double>(0);
  CLI::App* command = registry.add(
      "sleep", "Pause (within `run`); Ctrl-C ends it as a failure",
      [seconds](Session&) -> Outcome {
        // Thrown as interrupted, so the exit status is 130 and not that of an ordinary failure.
        if (!sleep_unless_interrupted(*seconds)) throw interrupted("interrupted during sleep");
        return {{{"seconds", *seconds}}};
      },
      [](const nlohmann::ordered_json&, std::ostream&) {});
  // Zero is accepted, unlike for --timeout and --for, which must be positive.
  command->add_option("SECONDS", *seconds, "Seconds")->required()->check(kNonNegativeNumber);
}

}  // namespace

// Builds only the commands the registry wants; move and line share one builder, and its flag
// selects the name and the kind of call.
void add_motion_commands(Registry& registry) {
  if (registry.wants("move")) add_path_command(registry, false);
  if (registry.wants("line")) add_path_command(registry, true);
  if (registry.wants("jog")) add_jog_command(registry);
  if (registry.wants("home")) add_home_command(registry);
  if (registry.wants("stop")) add_stop_command(registry);
  if (registry.wants("wait")) add_wait_command(registry);
  if (registry.wants("sleep")) add_sleep_command(registry);
}

}  // namespace vexa36cli

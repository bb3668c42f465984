// SPDX-License-Identifier: MIT
// info, status and errors: commands that only read, and change nothing on the machine.
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "arguments.h"
#include "command_line.h"
#include "device.h"
#include "failure.h"
#include "library_call.h"
#include "terminal.h"
#include "text.h"
#include "vexa36.h"
#include "vexa36rec/watch.h"

namespace vexa36cli {
namespace {

std::string version_text(int major, int minor, int build) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
}

// Cards are numbered from 1, as run_info counts them. The axis range is inclusive and derived from
// the first axis and the count: a card with 4 axes whose first is 5 gives last_axis 5 + 4 - 1 = 8.
nlohmann::ordered_json card_json(int card) {
  int type = 0, major = 0, minor = 0, build = 0;
  CHECKED(get_card_ver, card, &type, &major, &minor, &build);
  const int axes = CHECKED(get_axe, card);
  const int first = first_axis_of(card);
  return {{"card", card},
          {"type", type},
          {"firmware", version_text(major, minor, build)},
          {"number", CHECKED(check_IC, card)},
          {"axes", axes},
          {"first_axis", first},
          {"last_axis", first + axes - 1}};
}

// init_board is null when the command did not program the cards.
nlohmann::ordered_json startup_json(const Startup& startup) {
  // Starts as null, so that a consumer can tell "not programmed" from an init_board() result of 0;
  // print_info tests for the null before it reads a number.
  nlohmann::ordered_json init = nullptr;
  if (startup.programmed) init = startup.init_board;
  return {{"auto_set", startup.auto_set},
          {"init_board", init},
          {"programmed", startup.programmed},
          {"passed", startup.passed()}};
}

Outcome run_info(Session& session) {
  int major = 0, minor = 0, build = 0;
  CHECKED(get_sys_ver, &major, &minor, &build);
  // The text is made before get_lib_ver runs, because that call writes into the same three
  // variables.
  const std::string driver = version_text(major, minor, build);
  CHECKED(get_lib_ver, &major, &minor, &build);
  nlohmann::ordered_json doc = {{"device", device_json(current_device())},
                                {"driver_version", driver},
                                {"library_version", version_text(major, minor, build)},
                                {"startup", startup_json(session.startup())},
                                {"axis_count", session.axis_count()},
                                {"card_count", session.card_count()},
                                {"cards", nlohmann::ordered_json::array()}};
  for (int card = 1; card <= session.card_count(); ++card) doc["cards"].push_back(card_json(card));
  return {doc};
}

// Works from run_info's document alone and makes no library call. The keys are looked up on a
// const document, where nlohmann::json does not permit a missing key, so a key renamed in
// run_info, startup_json or card_json has to be renamed here too.
void print_info(const nlohmann::ordered_json& doc, std::ostream& out) {
  const auto& device = doc["device"];
  const auto& startup = doc["startup"];
  std::vector<std::vector<std::string>> rows = {
      {"device",
       device["name"].get<std::string>() + " (" + device["kind"].get<std::string>() + ")"},
      {"driver", doc["driver_version"].get<std::string>()},
      {"library", doc["library_version"].get<std::string>()},
      {"start-up", std::string(startup["passed"].get<bool>() ? "passed" : "failed") +
                       ": auto_set() = " + std::to_string(startup["auto_set"].get<int>()) +
                       " axes, " +
                       (startup["init_board"].is_null()
                            ? std::string("cards not programmed (--program programs them)")
                            : "init_board() = " + std::to_string(startup["init_board"].get<int>()) +
                                  " cards")}};
  for (const auto& c : doc["cards"]) {
    rows.push_back({"card " + std::to_string(c["card"].get<int>()),
                    "type " + std::to_string(c["type"].get<int>()) + ", firmware " +
                        c["firmware"].get<std::string>() + ", number " +
                        std::to_string(c["number"].get<int>()) + ", axes " +
                        std::to_string(c["first_axis"].get<int>()) + "-" +
                        std::to_string(c["last_axis"].get<int>())});
  }
  out << table(rows);
}

// ---- status ----

// A busy axis's speed is measured over this interval when no earlier
// reading of it is at hand: 150 pulses at 1500 pulses/s, so that neither a
// count nor a millisecond of a busy machine's delay moves the figure by more
// than about 1 %, and short enough not to be felt.
constexpr std::chrono::milliseconds kSpeedInterval{100};

// What the card tells every program of its axes, read raw so that another
// program's move goes on undisturbed, with the speeds measured from the
// encoder's change over time. In a process that programmed the cards, also
// the driver's absolute position, which only the guarded call reads.
class StatusReader {
 public:
  explicit StatusReader(bool programmed) : programmed_(programmed) {}

  // Takes up to two passes. The first reads each axis once and notes the indexes whose meter could
  // not yet give a speed; the second reads just those again after a pause. The rows are built
  // last, because axis_json takes the speed from the meters that these passes feed.
  nlohmann::ordered_json read(const std::vector<int>& axes) {
    std::vector<vexa36rec::AxisReading> readings(axes.size());
    std::vector<std::size_t> unmeasured;
    for (std::size_t i = 0; i < axes.size(); ++i) {
      readings[i] = read_axis(axes[i]);
      // Meters are keyed by axis number and readings by position in the request: for axes 3 and 7,
      // readings[1] belongs to meters_[7]. The lookup creates the meter the first time an axis is
      // seen.
      if (!meters_[axes[i]].feed(readings[i])) unmeasured.push_back(i);
    }
    if (!unmeasured.empty()) {
      // One pause serves the whole group: four unmeasured axes cost about 100 ms, not 400.
      std::this_thread::sleep_for(kSpeedInterval);
      for (const std::size_t i : unmeasured) {
        // The second reading replaces the first, so that the row shows the encoder and status that
        // go with the speed just measured.
        readings[i] = read_axis(axes[i]);
        meters_[axes[i]].feed(readings[i]);
      }
    }
    nlohmann::ordered_json doc = {{"axes", nlohmann::ordered_json::array()}};
    for (std::size_t i = 0; i < axes.size(); ++i) doc["axes"].push_back(axis_json(readings[i]));
    return doc;
  }

 private:
  // Turns a failed read into an exception whose text is the failing call with the axis in
  // brackets, ending in "(3)" for axis 3. One unreadable axis therefore ends the whole read(), and
  // no partial document is returned.
  vexa36rec::AxisReading read_axis(int axis) {
    vexa36rec::AxisReading reading;
    vexa36rec::CallFailure failure{};
    if (!reader_.read(axis, reading, failure)) {
      throw call_failure(std::string(failure.call) + "(" + std::to_string(axis) + ")",
                         failure.result);
    }
    return reading;
  }

  // Needs the axis's meter to have been fed already. The position is fetched here, while the row
  // is built, so it is slightly newer than the encoder count in r. A direction of 0 is shown as
  // "-", and a meter without a speed gives 0.0.
  nlohmann::ordered_json axis_json(const vexa36rec::AxisReading& r) {
    nlohmann::ordered_json position = nullptr;
    if (programmed_) {
      int value = 0;
      CHECKED(get_abs_pos, r.axis, &value);
      position = value;
    }
    return {
        {"axis", r.axis},
        {"position", position},
        {"encoder", r.encoder},
        {"speed", meters_[r.axis].speed().value_or(0.0)},
        {"speed_measured", true},
        {"busy", r.busy()},
        {"direction", r.direction() > 0 ? "+" : "-"},
        {"limit", r.limit()},
        {"origin", r.origin()},
        {"slow_down", r.slow_down()},
        {"alarm", r.alarm()},
        {"status", static_cast<int>(r.status)},
        {"remaining", r.remaining},
        {"encoder_factor", r.encoder_factor()},
    };
  }

  bool programmed_;
  vexa36rec::AxisReader reader_;
  // Kept between calls to read(), so that a reader used repeatedly, as in watch(), compares a new
  // reading with the one from the refresh before.
  std::map<int, vexa36rec::SpeedMeter> meters_;
};

std::string on_off(const nlohmann::ordered_json& flag) {
  return flag.get<bool>() ? "on" : "off";
}

// Returns text instead of printing it, because draw_frame has to split it into lines and count
// them, while print_status writes it as it is. The cells of a row must stay in the order of the
// header's eleven columns. The remaining distance and the encoder factor appear only in the JSON
// document.
std::string status_text(const nlohmann::ordered_json& doc) {
  std::vector<std::vector<std::string>> rows = {{"axis", "position", "encoder", "speed (measured)",
                                                 "busy", "dir", "limit", "origin", "slow-down",
                                                 "alarm", "status"}};
  bool positions = true;
  for (const auto& a : doc["axes"]) {
    // A single null position is enough to add the note below the table; with no axes at all the
    // flag stays true and no note appears.
    positions = positions && !a["position"].is_null();
    rows.push_back({std::to_string(a["axis"].get<int>()),
                    a["position"].is_null() ? "-" : std::to_string(a["position"].get<int>()),
                    std::to_string(a["encoder"].get<int>()),
                    number_text(a["speed"].get<double>(), 1), a["busy"].get<bool>() ? "yes" : "no",
                    a["direction"].get<std::string>(), a["limit"].get<std::string>(),
                    on_off(a["origin"]), on_off(a["slow_down"]), on_off(a["alarm"]),
                    hex32(a["status"].get<int>())});
  }
  std::string text = table(rows);
  if (!positions) {
    text +=
        "position: the driver's, shown with --program (which programs the cards and stops "
        "running moves)\n";
  }
  return text;
}

void print_status(const nlohmann::ordered_json& doc, std::ostream& out) {
  out << status_text(doc);
}

struct StatusArgs {
  std::string axes = "all";
  bool watch = false;
  int period_ms = 200;
};

// Redraws the table in place on a terminal (ANSI: cursor up, clear line);
// elsewhere prints one table (or one JSON line) per refresh. Ctrl-C ends it.
void draw_frame(const nlohmann::ordered_json& doc, bool json, int& lines_drawn) {
  // dump() without an indent keeps the document on one line, and the flush hands each refresh to a
  // reading pipe at once.
  if (json) {
    std::cout << doc.dump() << '\n' << std::flush;
    return;
  }
  const bool terminal = stdout_is_terminal();
  // Goes back to the first line of the previous frame: after a frame of 4 lines it sends
  // "\x1b[4F". The first frame skips this, since nothing of its own stands above it.
  if (terminal && lines_drawn > 0) std::cout << "\x1b[" << lines_drawn << "F";
  std::istringstream text(status_text(doc));
  // Reset only after the move above has used the old count; the loop then counts the new frame for
  // the next call.
  lines_drawn = 0;
  for (std::string line; std::getline(text, line); ++lines_drawn) {
    // Clearing to the end of the line removes what a longer line of the previous frame would leave
    // behind.
    std::cout << line << (terminal ? "\x1b[K\n" : "\n");
  }
  if (!terminal) std::cout << '\n';
  std::cout << std::flush;
}

// Ctrl-C is how a watch ends; the exit status says so (130), as for every
// interrupted command.
Outcome watch(Session& session, const std::vector<int>& axes, int period_ms) {
  // The loop below ends only on an interrupt, so as a step of a longer line it would keep the
  // steps after it from running.
  if (session.depth() > 0) throw usage_error("status --watch runs on its own, not inside a line");
  // One reader serves the whole watch, so its meters carry over from frame to frame; a new one per
  // frame would start without earlier readings.
  StatusReader reader(session.startup().programmed);
  int lines_drawn = 0, refreshes = 0;
  // Draws before it waits, so even an immediate Ctrl-C leaves one frame. The time spent reading
  // and drawing comes on top of the period. Dividing by 1000.0 keeps the fraction: 200 ms becomes
  // 0.2 s, where integer division would give 0.
  do {
    draw_frame(reader.read(axes), session.json(), lines_drawn);
    ++refreshes;
  } while (sleep_unless_interrupted(period_ms / 1000.0));
  rearm_interrupts();
  session.set_exit_status(kExitInterrupted);
  return {{{"refreshes", refreshes}}, true};
}

Outcome run_status(Session& session, const StatusArgs& args) {
  const std::vector<int> axes = resolve_axes(args.axes, session.axis_count());
  if (args.watch) return watch(session, axes, args.period_ms);
  return {StatusReader(session.startup().programmed).read(axes)};
}

void add_status_command(Registry& registry) {
  // The options write into this object when the command line is parsed, and the callback reads it
  // later, after this function has returned. The callback's copy of the pointer keeps it alive
  // until then.
  auto args = std::make_shared<StatusArgs>();
  CLI::App* command = registry.add_reader(
      "status", "Encoder, measured speed, state and inputs of axes; with --program the position",
      [args](Session& s) { return run_status(s, *args); }, print_status);
  command->footer(
      "status reads the cards without programming them, so that it can watch another "
      "program's moves: the speed is measured from the encoder count over time (a busy axis "
      "is read twice, 100 ms apart), and \"position\" is null in --json unless --program reads "
      "the driver's absolute position (programming the cards stops every running move).");
  command->add_option("AXES", args->axes, "Axes: 1, 1,3, 1-4 or all")
      ->check(kAxisSelectionForm)
      ->capture_default_str();
  command->add_flag("--watch", args->watch,
                    "Refresh the table in place until Ctrl-C (with --json: one JSON line a "
                    "refresh)");
  command->add_option("--period", args->period_ms, "Refresh period of --watch in ms")
      ->check(CLI::Range(10, 60000))
      ->capture_default_str();
}

// ---- errors ----

// The log keeps the newest ten records.
constexpr int kLogRecords = 10;

// Asks for records from n = 1, the newest, and stops at the first call that fails or gives code 0.
// A failure here ends the list instead of failing the command, and an empty log gives an empty
// array. The result is tested before the code, so a code from a failed call is not used.
Outcome run_errors(Session& session) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (int n = 1; n <= kLogRecords; ++n) {
    int code = 0;
    if (vexa36_result_failed(VEXA36_RESULT_get_err, get_err(n, &code)) || code == 0) break;
    nlohmann::ordered_json entry = error_code_json(code);
    entry["n"] = n;
    entries.push_back(entry);
  }
  return {{{"startup_passed", session.startup().passed()}, {"errors", entries}}};
}

// An empty list gets a sentence of its own, because the table would otherwise be a bare header.
// The name and meaning come ready-made from the entries that run_errors built with
// error_code_json.
void print_errors(const nlohmann::ordered_json& doc, std::ostream& out) {
  if (doc["errors"].empty()) {
    out << "the error log of this process is empty\n";
    return;
  }
  std::vector<std::vector<std::string>> rows = {{"n", "code", "name", "meaning"}};
  for (const auto& e : doc["errors"]) {
    rows.push_back({std::to_string(e["n"].get<int>()), error_code_text(e["code"].get<int>()),
                    e["name"].get<std::string>(), e["meaning"].get<std::string>()});
  }
  out << table(rows);
}

}  // namespace

// Registers just the commands the registry asks for. The check for "errors" returns early, so a
// command added after it would be left out whenever "errors" is not wanted; new ones belong above
// that line.
void add_query_commands(Registry& registry) {
  if (registry.wants("info")) {
    registry.add_reader(
        "info", "Device, driver, library and card versions, cards and axes, start-up result",
        run_info, print_info);
  }
  if (registry.wants("status")) add_status_command(registry);
  if (!registry.wants("errors")) return;
  registry
      .add_reader("errors",
                  "The error log, newest first (get_err 1..10), with each code's name and meaning",
                  run_errors, print_errors)
      ->footer(
          "The library keeps one log per process: this shows what this process recorded, which "
          "is mostly what start-up left. When start-up fails, the log is still listed (and the "
          "exit status is 1).");
}

}  // namespace vexa36cli

// SPDX-License-Identifier: MIT
// vexa36: the command-line tool. Parses the arguments (bad ones exit 2
// before the library is touched), starts the cards (programming them only
// for the commands that move or configure), runs the command and reports a
// failure in one line.
#include <algorithm>
#include <iostream>
#include <string>

#include "command_line.h"
#include "device.h"
#include "failure.h"
#include "library_call.h"
#include "terminal.h"
#include "text.h"
#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36_results.h"
#include "vexa36rec/device_line.h"

namespace vexa36cli {
namespace {

// -1 when the arguments are good; otherwise the exit status, after the help
// or the complaint was printed. A complaint is one line that starts with the
// tool's name, as every error line of the tool does.
int parse_arguments(CommandLine& command_line, int argc, char** argv) {
  try {
    command_line.parse(argc, argv);
    return -1;
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return command_line.app().exit(e) == 0 ? kExitOk : kExitUsage;
    const std::string what = e.what();
    std::cerr << "vexa36: " << what
              << (what.find("--help") == std::string::npos ? " (--help shows the usage)\n" : "\n");
    return kExitUsage;
  }
}

// auto_set() counts the cards; init_board() programs them, for the commands
// that move or configure. The first call opens the device: what the library
// says when it cannot is kept for the tool's own error.
Startup start_library(bool program) {
  Startup startup;
  startup.programmed = program;
  const std::string line =
      vexa36rec::call_catching_device_line([&startup] { startup.auto_set = auto_set(); });
  if (!line.empty()) startup.device_reason = vexa36rec::device_line_reason(line);
  if (program && !vexa36_result_failed(VEXA36_RESULT_auto_set, startup.auto_set)) {
    startup.init_board = init_board();
  }
  return startup;
}

Failure startup_failure(const Startup& startup) {
  const bool counting = vexa36_result_failed(VEXA36_RESULT_auto_set, startup.auto_set);
  const Failure call = call_failure(counting ? "auto_set()" : "init_board()",
                                    counting ? startup.auto_set : startup.init_board);
  const Device device = current_device();
  nlohmann::ordered_json detail = call.detail();
  detail["device"] = device_json(device);
  if (startup.device_reason.empty()) {
    return Failure("cannot start the cards of " + device.name + ": " + call.what(), detail);
  }
  detail["reason"] = startup.device_reason;
  return Failure("cannot open the device: " + startup.device_reason + " (" +
                     call.detail()["call"].get<std::string>() + " = " +
                     std::to_string(startup.auto_set) + ", error " +
                     error_code_text(get_last_err()) + " " + vexa36_error_name(get_last_err()) +
                     ")",
                 detail);
}

void report(const Failure& failure, const std::string& command, Session* session, bool json) {
  std::cerr << "vexa36: " << failure.what() << '\n';
  if (!json) return;
  nlohmann::ordered_json error = failure.detail();
  error["message"] = failure.what();
  nlohmann::ordered_json doc = {{"command", command}, {"ok", false}, {"error", error}};
  doc["warnings"] = session ? session->take_warnings_since(0) : nlohmann::ordered_json::array();
  std::cout << doc.dump(2) << '\n';
}

// The library stops every axis when the process ends: a move left running
// ends there, which the user should hear about.
void warn_of_moving_axes(Session& session) {
  std::vector<int> moving;
  for (const int axis : session.started_axes()) {
    if (check_done(axis) == 1) moving.push_back(axis);
  }
  if (moving.empty()) return;
  std::cerr << "vexa36: warning: axis " << join(moving)
            << " still moving: the library stops every axis as vexa36 ends (use --wait, or "
               "`vexa36 run` for several steps)\n";
}

int run(CommandLine& command_line) {
  const bool json = command_line.json();
  // A device this platform lacks is refused before the library tries it.
  if (const Device device = current_device(); !device.unavailable.empty()) {
    report(unavailable_device(device), command_line.chosen(), nullptr, json);
    return kExitFailure;
  }
  catch_interrupts();
  const Startup startup = start_library(command_line.programs_cards());
  // `errors` lists the log even when start-up failed: that is when it helps.
  const bool lists_log = command_line.chosen() == "errors";
  int status = kExitOk;
  if (!startup.passed()) {
    report(startup_failure(startup), command_line.chosen(), nullptr, json && !lists_log);
    if (!lists_log) return kExitFailure;
    status = kExitFailure;
  }
  Session session(json, startup, get_max_axe(), get_board_num());
  if (startup.programmed && command_line.program_asked()) {
    session.warn(
        "--program: the cards were programmed (init_board), which stops every running "
        "move, another program's too");
  }
  try {
    command_line.run(session);
    status = std::max(status, session.exit_status());
  } catch (const Failure& failure) {
    report(failure, command_line.chosen(), &session, json);
    status = failure.exit_status();
  }
  warn_of_moving_axes(session);
  return status;
}

}  // namespace
}  // namespace vexa36cli

int main(int argc, char** argv) {
  vexa36cli::CommandLine command_line(vexa36cli::command_named(argc, argv));
  if (const int status = vexa36cli::parse_arguments(command_line, argc, argv); status >= 0) {
    return status;
  }
  try {
    return vexa36cli::run(command_line);
  } catch (const std::exception& e) {
    std::cerr << "vexa36: " << e.what() << '\n';
    return vexa36cli::kExitFailure;
  }
}

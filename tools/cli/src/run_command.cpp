// SPDX-License-Identifier: MIT
// run: several subcommand lines in one process. Each `vexa36` process has
// the library to itself, and the library stops every axis when the process
// ends; a sequence (start a move, watch it, stop it) needs one process.
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "failure.h"
#include "terminal.h"

namespace vexa36cli {
namespace {

struct RunArgs {
  std::vector<std::string> lines;
  std::optional<std::string> file;
};

bool is_step(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first != std::string::npos && line[first] != '#';
}

std::vector<std::string> lines_of(const RunArgs& args) {
  std::vector<std::string> lines = args.lines;
  if (!args.file) return lines;
  std::ifstream file_stream;
  if (*args.file != "-") {
    file_stream.open(*args.file);
    if (!file_stream) throw usage_error("cannot read " + *args.file);
  }
  std::istream& in = *args.file == "-" ? std::cin : file_stream;
  for (std::string line; std::getline(in, line);) {
    if (is_step(line)) lines.push_back(line);
  }
  return lines;
}

Outcome run_steps(Session& session, const RunArgs& args) {
  const std::vector<std::string> lines = lines_of(args);
  if (lines.empty()) throw usage_error("run: no lines to run");
  std::vector<std::unique_ptr<CommandLine>> parsed;
  for (const std::string& line : lines) parsed.push_back(parse_line(line, "run"));
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!session.json()) std::cout << "> " << lines[i] << '\n';
    try {
      // Ctrl-C between steps ends the run; within a wait, the wait handles it.
      if (interrupt_requested()) throw interrupted("interrupted before '" + lines[i] + "'");
      steps.push_back(run_parsed(session, *parsed[i]));
    } catch (Failure& failure) {
      // The steps done so far belong to the report.
      failure.detail()["steps"] = steps;
      failure.detail()["failed_line"] = lines[i];
      throw;
    }
  }
  return {{{"steps", steps}}};
}

}  // namespace

void add_run_command(Registry& registry) {
  auto args = std::make_shared<RunArgs>();
  CLI::App* command = registry.add(
      "run", "Run subcommand lines in order in this process, stopping at the first failure",
      [args](Session& s) { return run_steps(s, *args); },
      [](const nlohmann::ordered_json&, std::ostream&) {});
  command->add_option("LINES", args->lines,
                      "Subcommand lines, each one argument: 'move 1 5000 --speed 1000' 'stop 1'");
  command->add_option("--file", args->file,
                      "Also run the lines of a file (- for stdin); blank lines and # comments are "
                      "skipped");
  command->footer(
      "Example: vexa36 run 'move 1 100000 --speed 5000' 'sleep 0.5' 'stop 1 --decel --wait' "
      "'status 1'. The JSON document lists each step's document under \"steps\".");
}

}  // namespace vexa36cli

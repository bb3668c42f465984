// SPDX-License-Identifier: MIT
// The tool's command line: every subcommand with its options (CLI11), and
// running the chosen one. The same parser serves the process's arguments and
// the subcommand lines that `run` and `record --during` execute in process.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace vexa36cli {

// What a command gives back: its JSON document, and whether it has printed
// its text itself (status --watch does, as it goes).
struct Outcome {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  bool printed = false;
};

using Runner = std::function<Outcome(Session&)>;
using Printer = std::function<void(const nlohmann::ordered_json&, std::ostream&)>;

// Where the commands add themselves.
class Registry {
 public:
  Registry(CLI::App& root, bool& json, bool& program, std::string only)
      : root_(root), json_(json), program_(program), only_(std::move(only)) {}
  // Whether the command line needs the command of this name (the first word
  // of its path): all of them unless it was built for one.
  bool wants(std::string_view name) const { return only_.empty() || name == only_; }
  // A command under `parent` (the root when null), with --json. It programs
  // the cards (init_board) before it runs.
  CLI::App* add(const std::string& name, const std::string& description, Runner run, Printer print,
                CLI::App* parent = nullptr);
  // A command that only reads: it starts the cards without programming them
  // (auto_set only) and changes nothing on the machine, unless --program
  // asks for the programmed cards' guarded calls.
  CLI::App* add_reader(const std::string& name, const std::string& description, Runner run,
                       Printer print, CLI::App* parent = nullptr);
  // A group of commands (reg read|write), itself not runnable.
  CLI::App* add_group(const std::string& name, const std::string& description);

  struct Entry {
    std::string path;  // "status", "reg read"
    CLI::App* app;
    Runner run;
    Printer print;
    bool reads_only = false;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  CLI::App& root_;
  bool& json_;
  bool& program_;
  std::string only_;
  std::vector<Entry> entries_;
};

class CommandLine {
 public:
  // With the name of a command, only that command is built (building every
  // command's options is most of a short run's own time); with none, all.
  explicit CommandLine(std::string_view only = {});
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  CLI::App& app() { return *app_; }
  // Throw CLI::ParseError, for the caller to report.
  void parse(int argc, char** argv);
  void parse(const std::string& line);

  bool json() const { return json_; }
  // Whether the chosen command programs the cards: every command that moves
  // or configures, and a reader given --program.
  bool programs_cards() const { return !chosen_entry().reads_only || program_; }
  bool program_asked() const { return program_; }
  // The chosen command's path ("reg read").
  const std::string& chosen() const { return chosen_entry().path; }
  // Runs the chosen command and prints its text, or its JSON document when
  // it is the outermost command; the document carries "command", "ok" and
  // "warnings".
  nlohmann::ordered_json run(Session& session) const;

 private:
  const Registry::Entry& chosen_entry() const;
  void require_command() const;

  std::unique_ptr<CLI::App> app_;
  bool json_ = false;
  bool program_ = false;
  Registry registry_;
};

// The command that the arguments name, when it is one of the tool's and
// nothing before it asks for the whole tool (the root's --help); empty
// otherwise, so that help and complaints see every command.
std::string command_named(int argc, char** argv);

// A subcommand line for `run` or `record --during`, parsed before anything
// runs so that a mistake in it moves nothing. Lines that would nest without
// end (`run` inside a line, `record` inside `record`) are refused.
std::unique_ptr<CommandLine> parse_line(const std::string& line, const std::string& within);
// Runs a parsed line in this process, in the session's output format.
nlohmann::ordered_json run_parsed(Session& session, const CommandLine& command_line);

// Adds the commands of each area; defined beside their code.
void add_query_commands(Registry& registry);
void add_motion_commands(Registry& registry);
void add_io_commands(Registry& registry);
void add_record_command(Registry& registry);
void add_run_command(Registry& registry);

}  // namespace vexa36cli

// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <iostream>

#include "failure.h"

namespace vexa36cli {
namespace {

constexpr const char* kJsonHelp = "Print one JSON document on stdout instead of text";

constexpr const char* kFooter =
    "The device is chosen by VEXA36_DEVICE (unset: the card driver; sim:cards=2,...: simulated "
    "cards in this process; see the README). Exit status: 0 success, 1 a call or operation "
    "failed, 2 bad arguments, 130 interrupted. The library stops every axis when the tool ends: "
    "use --wait to follow a move, and `run` to combine steps in one process. Commands that only "
    "read (info, status, errors, io, reg read, card-reg read) leave the cards as they are, so "
    "that they can watch another program's moves.";

// Every command's name (the first word of its path): a command line built
// for one of them builds it alone.
constexpr const char* kCommandNames[] = {"info", "status",   "errors", "move",  "line", "jog",
                                         "home", "stop",     "wait",   "sleep", "io",   "out",
                                         "reg",  "card-reg", "record", "run"};

constexpr const char* kProgramHelp =
    "Program the cards (init_board) first, as a program that moves does, and show what only "
    "the programmed cards tell (the driver's absolute position). Programming stops every "
    "running move, another program's too";

}  // namespace

// Each command's --json sets the same variable as the root's, so the flag works before or after
// the command name. The path joins the parent's name and the command's, as in "reg read", and is
// what chosen() returns and the document shows as "command".
CLI::App* Registry::add(const std::string& name, const std::string& description, Runner run,
                        Printer print, CLI::App* parent) {
  CLI::App* owner = parent != nullptr ? parent : &root_;
  CLI::App* command = owner->add_subcommand(name, description);
  command->add_flag("--json", json_, kJsonHelp);
  const std::string path = parent != nullptr ? parent->get_name() + " " + name : name;
  entries_.push_back({path, command, std::move(run), std::move(print)});
  return command;
}

CLI::App* Registry::add_reader(const std::string& name, const std::string& description, Runner run,
                               Printer print, CLI::App* parent) {
  CLI::App* command = add(name, description, std::move(run), std::move(print), parent);
  // add has just appended this command's entry, so back() is the right one. Nothing may be
  // registered between the two steps.
  entries_.back().reads_only = true;
  command->add_flag("--program", program_, kProgramHelp);
  return command;
}

// A group gets no entry, so chosen_entry can never return it. CLI11 itself demands exactly one
// subcommand under it.
CLI::App* Registry::add_group(const std::string& name, const std::string& description) {
  CLI::App* group = root_.add_subcommand(name, description);
  group->require_subcommand(1);
  return group;
}

// The registry holds references to the root app and to both flags, so these members have to be
// declared before it. That is also why a CommandLine cannot be copied: the copy's registry would
// still refer to the first object.
CommandLine::CommandLine(std::string_view only)
    : app_(
          std::make_unique<CLI::App>("vexa36: ask and command the Vexa36 motion cards.", "vexa36")),
      registry_(*app_, json_, program_, std::string(only)) {
  app_->footer(kFooter);
  app_->add_flag("--json", json_, kJsonHelp);
  // One command a line: a later command's name is an argument of the first
  // (`run status 'stop 1'`).
  app_->require_subcommand(0, 1);
  add_query_commands(registry_);
  add_motion_commands(registry_);
  add_io_commands(registry_);
  // The three calls above always run and receive the registry, whereas record and run are each
  // skipped here when the line was built for another command.
  if (registry_.wants("record")) add_record_command(registry_);
  if (registry_.wants("run")) add_run_command(registry_);
  // Only the root keeps what it does not know (set after the subcommands,
  // which would inherit it): an unknown command is named in the complaint.
  app_->allow_extras();
}

void CommandLine::parse(int argc, char** argv) {
  app_->parse(argc, argv);
  require_command();
}

void CommandLine::parse(const std::string& line) {
  // The false says that the line does not begin with a program name, so its first word is already
  // the command.
  app_->parse(line, false);
  require_command();
}

// The root accepts no subcommand and keeps unknown words, so CLI11 raises neither complaint and
// both are made here. Leftover words without a command mean an unknown command, leftovers beside
// one mean a stray argument, and nothing at all means the command is missing.
void CommandLine::require_command() const {
  const std::vector<std::string> extras = app_->remaining();
  if (!extras.empty() && app_->get_subcommands().empty()) {
    throw CLI::ParseError("unknown command '" + extras.front() + "' (--help lists them)",
                          CLI::ExitCodes::ExtrasError);
  }
  if (!extras.empty()) {
    throw CLI::ParseError("unexpected argument '" + extras.front() + "'",
                          CLI::ExitCodes::ExtrasError);
  }
  if (app_->get_subcommands().empty()) {
    throw CLI::ParseError("a command is required (--help lists them)",
                          CLI::ExitCodes::RequiredError);
  }
}

const Registry::Entry& CommandLine::chosen_entry() const {
  for (const Registry::Entry& entry : registry_.entries()) {
    if (entry.app->parsed()) return entry;
  }
  throw usage_error("no command given");  // require_subcommand makes this unreachable
}

nlohmann::ordered_json CommandLine::run(Session& session) const {
  const Registry::Entry& entry = chosen_entry();
  // The outermost command's document takes the start-up's warnings too.
  const std::size_t mark = session.depth() == 0 ? 0 : session.warning_mark();
  // If the command throws, nothing below runs: no document is printed and the exception reaches
  // the caller.
  Outcome outcome = entry.run(session);
  nlohmann::ordered_json doc = {{"command", entry.path}, {"ok", true}};
  // update overwrites keys of the same name, so a command can replace the "ok" set above. The
  // ordered document keeps "command" and "ok" in front.
  doc.update(outcome.doc);
  doc["warnings"] = session.take_warnings_since(mark);
  // Text is printed at every depth as each command finishes. In JSON mode a nested command prints
  // nothing and only returns its document, so stdout carries a single document from the outermost
  // command.
  if (!outcome.printed) {
    if (!session.json()) entry.print(doc, std::cout);
    if (session.json() && session.depth() == 0) std::cout << doc.dump(2) << '\n';
  }
  std::cout.flush();
  return doc;
}

// Only --json is skipped: "--json status" gives "status". Any other first word that is not in the
// table, such as --help or a misspelt name, ends the search with an empty result, and the caller
// then builds every command.
std::string command_named(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--json") continue;
    for (const char* name : kCommandNames) {
      if (word == name) return name;
    }
    return {};
  }
  return {};
}

std::unique_ptr<CommandLine> parse_line(const std::string& line, const std::string& within) {
  const std::size_t start = line.find_first_not_of(" \t");
  // Picks out the first word: " stop 1" starts at 1 and yields "stop". When no blank follows, the
  // oversized length is cut by substr at the end of the line.
  const std::string first = start == std::string::npos
                                ? ""
                                : line.substr(start, line.find_first_of(" \t", start) - start);
  // Imitates argv, whose first element command_named skips, hence the null. The const_cast is
  // sound because command_named only reads the words. A line starting with --json yields no name
  // here, so all commands are built and it still parses.
  char* words[] = {nullptr, const_cast<char*>(first.c_str())};
  auto command_line = std::make_unique<CommandLine>(command_named(2, words));
  try {
    command_line->parse(line);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a help request as a ParseError with exit code 0, and its text is no
    // explanation of a mistake.
    const std::string why =
        e.get_exit_code() == 0 ? "--help works on the command line only" : e.what();
    throw usage_error(within + ": '" + line + "': " + why);
  }
  const std::string& name = command_line->chosen();
  // `run` is refused in any line, the other name only inside itself: `record` may stand in a `run`
  // line but not in a `record` one.
  if (name == "run" || name == within) {
    throw usage_error(within + ": '" + line + "': " + name + " cannot run inside " + within);
  }
  return command_line;
}

// CommandLine::run reads the session's depth to decide about printing and warnings, so enter and
// leave must pair up even when the command throws. A missed leave would make later commands look
// nested.
nlohmann::ordered_json run_parsed(Session& session, const CommandLine& command_line) {
  session.enter();
  try {
    nlohmann::ordered_json doc = command_line.run(session);
    session.leave();
    return doc;
  } catch (...) {
    session.leave();
    throw;
  }
}

}  // namespace vexa36cli

// SPDX-License-Identifier: MIT
// What the commands of one process share: the output format, the system's
// size, the warnings of the running command and the axes the process moved.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "vexa36_results.h"

namespace vexa36cli {

// The results of the start-up calls: auto_set(), then init_board() when the
// command programs the cards. A command that only reads starts them without
// programming them (programming stops every running move, another
// program's too) and reads them through the raw register exports.
struct Startup {
  int auto_set = 0;    // axis count, or a failure
  int init_board = 0;  // card count, or a failure; 0 when not programmed
  bool programmed = false;
  // Why the library opened no device, in its own words; empty when it did.
  std::string device_reason;
  bool passed() const {
    return !vexa36_result_failed(VEXA36_RESULT_auto_set, auto_set) &&
           (!programmed || !vexa36_result_failed(VEXA36_RESULT_init_board, init_board));
  }
};

class Session {
 public:
  Session(bool json, Startup startup, int axis_count, int card_count)
      : json_(json), startup_(startup), axis_count_(axis_count), card_count_(card_count) {}

  bool json() const { return json_; }
  const Startup& startup() const { return startup_; }
  int axis_count() const { return axis_count_; }
  int card_count() const { return card_count_; }

  // How deep in `run` and `record --during` lines the running command is;
  // only the outermost command prints a JSON document.
  int depth() const { return depth_; }
  void enter() { ++depth_; }
  void leave() { --depth_; }

  // A warning goes to stderr at once and into the command's --json document.
  void warn(const std::string& text,
            nlohmann::ordered_json detail = nlohmann::ordered_json::object());
  // Warnings nest with the commands that `run` and `record` execute: each
  // command takes the ones given since its start, and a failure's report
  // takes every one still held.
  std::size_t warning_mark() const { return warnings_.size(); }
  nlohmann::ordered_json take_warnings_since(std::size_t mark);

  void note_started(std::span<const int> axes) { started_.insert(axes.begin(), axes.end()); }
  std::vector<int> started_axes() const { return {started_.begin(), started_.end()}; }

  // Where the moves this process started last were sent, by axis, so that a
  // later `wait` can tell an axis that came to rest short of it; a move
  // without an end (jog, home) or a stop forgets it.
  struct Sent {
    int start = 0;  // where the move began
    long long target = 0;
  };
  void note_sent(int axis, std::optional<Sent> sent);
  std::optional<Sent> sent_of(int axis) const;

  // The process's exit status when the command succeeds (status --watch
  // ends by Ctrl-C, which the exit status says).
  int exit_status() const { return exit_status_; }
  void set_exit_status(int status) { exit_status_ = status; }

 private:
  bool json_;
  Startup startup_;
  int depth_ = 0;
  int axis_count_;
  int card_count_;
  nlohmann::ordered_json warnings_ = nlohmann::ordered_json::array();
  std::set<int> started_;
  std::map<int, Sent> sent_;
  int exit_status_ = 0;
};

}  // namespace vexa36cli

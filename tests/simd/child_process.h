// SPDX-License-Identifier: MIT
// A program started by a test: its standard input to write lines to, its
// standard output and error to read lines from, each wait bounded, and the
// program killed when the test lets go of it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vexa36simd::testing {

using std::chrono::milliseconds;

class ChildProcess {
 public:
  enum class Stream { kOut, kErr };

  // Runs argv[0] with the arguments; `environment` holds "NAME=value" entries
  // added to (or replacing those of) the test's own environment.
  explicit ChildProcess(const std::vector<std::string>& argv,
                        const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  void write_line(const std::string& line);
  // The next line of the stream, without its line end; nothing when none
  // came within the timeout or the stream ended.
  std::optional<std::string> read_line(Stream stream, milliseconds timeout);
  // Reads lines until one contains `text`; that line, or nothing.
  std::optional<std::string> wait_for_line(Stream stream, const std::string& text,
                                           milliseconds timeout);
  // Every line read from the stream so far.
  const std::vector<std::string>& lines(Stream stream) const;
  void send_signal(int signal_number) const;
  // The exit status, or 128 + the signal that ended it; nothing while it runs
  // past the timeout.
  std::optional<int> wait_exit(milliseconds timeout);

 private:
  struct Pipe {
    int fd = -1;
    std::string pending;
    std::vector<std::string> lines;
  };
  Pipe& pipe_of(Stream stream) { return stream == Stream::kOut ? out_ : err_; }

  pid_t pid_ = -1;
  int in_ = -1;
  Pipe out_, err_;
  std::optional<int> exit_status_;
};

}  // namespace vexa36simd::testing

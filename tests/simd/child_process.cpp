// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

// Starts a program with its three standard streams on pipes and talks to it line by line. The
// constructor forks and keeps the parent's pipe ends; reads poll against a deadline and collect
// bytes in a buffer for each stream until a line is complete. wait_exit reaps the program and
// stores its status, and send_signal and the destructor look at that status first, so a process id
// that has been reaped is not signalled again.
extern char** environ;

namespace vexa36simd::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Drops each inherited entry whose name a change also sets, then appends the changes. The "=" is
// part of the comparison, so a change to PATHS leaves PATH alone.
std::vector<std::string> merged_environment(const std::vector<std::string>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& change : changes) {
      replaced = replaced || change.compare(0, name.size() + 1, name + "=") == 0;
    }
    if (!replaced) merged.push_back(text);
  }
  merged.insert(merged.end(), changes.begin(), changes.end());
  return merged;
}

// The pointers lead into `texts`, which must stay alive and unaltered until execve; the closing
// null marks the end of the array for it.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Rounds up, so 0.4 ms left still waits 1 ms, and stops at 0, because poll takes a negative
// timeout as no limit.
int milliseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment) {
  int in[2], out[2], err[2];
  // The original descriptors close on exec, while the dup2 copies on 0, 1 and 2 stay open.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    std::abort();
  }
  std::vector<std::string> args = argv;
  std::vector<std::string> env = merged_environment(environment);
  std::vector<char*> arg_pointers = pointers_to(args);
  std::vector<char*> env_pointers = pointers_to(env);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    // Nothing else of the test's (its runner's pipes, other daemons' sockets)
    // reaches the program.
    ::close_range(3, ~0U, 0);
    ::execve(arg_pointers[0], arg_pointers.data(), env_pointers.data());
    // Reached only when execve fails. The text goes down the error pipe, where the test can read
    // it, and 127 becomes the exit status.
    std::fprintf(stderr, "cannot run %s: %s\n", arg_pointers[0], std::strerror(errno));
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // With the child's ends closed in the parent, a read can see the end of the stream once the
  // program has gone.
  in_ = in[1];
  out_.fd = out[0];
  err_.fd = err[0];
}

ChildProcess::~ChildProcess() {
  if (!exit_status_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Reaps the killed program so that it does not stay behind as a zombie.
    wait_exit(milliseconds(5000));
  }
  for (int fd : {in_, out_.fd, err_.fd}) {
    if (fd >= 0) ::close(fd);
  }
}

void ChildProcess::write_line(const std::string& line) {
  const std::string text = line + "\n";
  // A program that has gone away makes the write fail, not the test die.
  ::signal(SIGPIPE, SIG_IGN);
  if (::write(in_, text.data(), text.size()) < 0) return;
}

std::optional<std::string> ChildProcess::read_line(Stream stream, milliseconds timeout) {
  Pipe& p = pipe_of(stream);
  const Clock::time_point deadline = Clock::now() + timeout;
  while (true) {
    // One read may bring several lines: "a\nb\n" returns "a" now and "b" on the next call without
    // polling. Text without a line end stays pending and is not returned, even when the stream
    // ends.
    const std::size_t end = p.pending.find('\n');
    if (end != std::string::npos) {
      std::string line = p.pending.substr(0, end);
      p.pending.erase(0, end + 1);
      p.lines.push_back(line);
      return line;
    }
    pollfd waiting{p.fd, POLLIN, 0};
    if (::poll(&waiting, 1, milliseconds_left(deadline)) <= 0) return std::nullopt;
    char buffer[512];
    const ssize_t got = ::read(p.fd, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;
    p.pending.append(buffer, static_cast<std::size_t>(got));
  }
}

std::optional<std::string> ChildProcess::wait_for_line(Stream stream, const std::string& text,
                                                       milliseconds timeout) {
  // One deadline covers all the lines, so a chatty program cannot stretch the wait.
  const Clock::time_point deadline = Clock::now() + timeout;
  while (auto line = read_line(stream, milliseconds(milliseconds_left(deadline)))) {
    if (line->find(text) != std::string::npos) return line;
  }
  return std::nullopt;
}

const std::vector<std::string>& ChildProcess::lines(Stream stream) const {
  return stream == Stream::kOut ? out_.lines : err_.lines;
}

void ChildProcess::send_signal(int signal_number) const {
  if (!exit_status_) ::kill(pid_, signal_number);
}

std::optional<int> ChildProcess::wait_exit(milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!exit_status_) {
    int status = 0;
    // Asked at least once, even with a timeout of 0. waitpid reports an exit only once, hence the
    // stored status; a program ended by SIGKILL (9) gives 137.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (Clock::now() >= deadline) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(milliseconds(5));
    }
  }
  return exit_status_;
}

}  // namespace vexa36simd::testing

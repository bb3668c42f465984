// SPDX-License-Identifier: MIT
// A daemon started for one test on a socket in a temporary folder, programs
// of the public interface on it, and raw connections that speak frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "child_process.h"
#include "vexa36sim/wire.h"

namespace vexa36simd::testing {

using std::chrono::milliseconds;
using Stream = ChildProcess::Stream;

// The daemon's bound on a stalled program, and room for a loaded machine.
inline constexpr milliseconds kStallBound{2000};
inline constexpr milliseconds kPatience{5000};

// A connection that exchanges frames with the daemon directly.
class RawConnection {
 public:
  explicit RawConnection(const std::string& socket_path);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  int fd() const { return fd_; }
  bool send_bytes(std::span<const std::uint8_t> bytes);
  // Sends the request and waits for its answer (past the daemon's greeting).
  std::optional<vexa36sim::wire::Answer> ask(const vexa36sim::wire::Request& request);
  // The next frame from the daemon, the greeting included.
  std::optional<vexa36sim::wire::Answer> next_frame(milliseconds timeout);
  // Whether the daemon closes this connection within the timeout.
  bool closed_by_daemon(milliseconds timeout);
  void close();

 private:
  int fd_ = -1;
  std::vector<std::uint8_t> received_;
};

// CPU time that the process has used so far, in clock ticks.
long cpu_ticks(pid_t pid);

// The request that asks the driver for its card count.
vexa36sim::wire::Request card_count_request(std::uint32_t sequence = 1);
// The time to give up that a request carries, `from_now` ahead.
std::uint64_t give_up_in(milliseconds from_now);

class SharedMachine : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a daemon on the test's socket (more arguments appended; run by the
  // launcher's command when there is one) and waits until it says that it serves.
  ChildProcess& start_daemon(const std::vector<std::string>& arguments = {"--options", "cards=2"},
                             const std::vector<std::string>& launcher = {});
  // Starts a daemon that is expected to refuse to start: its exit status.
  std::optional<int> run_refused_daemon(const std::vector<std::string>& arguments,
                                        std::string* said);
  // Starts a program on the daemon and waits for it to be ready.
  ChildProcess& start_client();
  // Sends a command to a program and returns its answer line.
  std::string ask(ChildProcess& client, const std::string& command,
                  milliseconds timeout = kPatience);
  // The daemon's log lines so far that contain `text`, after reading what is
  // there for a moment.
  std::vector<std::string> logged(ChildProcess& daemon, const std::string& text);

  std::string folder;
  std::string socket_path;

 private:
  std::vector<std::unique_ptr<ChildProcess>> processes_;
};

}  // namespace vexa36simd::testing

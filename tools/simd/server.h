// SPDX-License-Identifier: MIT
// The daemon's event loop: one thread that accepts programs on the listening
// socket and answers each one's requests, in order, from the one simulated
// driver they share.
//
// One thread is enough and keeps things simple: the driver answers in
// microseconds under its own lock, so threads would only take turns on it;
// with non-blocking sockets a program that stalls costs the others nothing,
// and every program's deadlines live in one place, the poll timeout.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "fd.h"
#include "vexa36sim/driver.h"
#include "vexa36sim/wire.h"

namespace vexa36simd {

using Clock = std::chrono::steady_clock;

// One connected program.
struct Connection {
  Fd fd;
  unsigned id = 0;
  pid_t pid = 0;  // as the kernel tells it; 0 when unknown
  std::uint64_t requests = 0;
  std::uint64_t expired = 0;  // requests that came after their program gave up
  // Received bytes not yet answered: at most one partial frame between reads.
  std::array<std::uint8_t, 4096> inbox{};
  std::size_t inbox_used = 0;
  // Encoded answers that the socket has not taken yet.
  std::vector<std::uint8_t> outbox;
  std::size_t outbox_sent = 0;
  // When the program is dropped: it began a frame and did not finish it (the
  // bound runs only while the daemon reads from it), or left answers unread.
  std::optional<Clock::time_point> frame_deadline;
  std::optional<Clock::time_point> answers_deadline;

  bool writing() const { return outbox_sent < outbox.size(); }
};

class Server {
 public:
  Server(vexa36sim::Driver& driver, int listen_fd, std::chrono::milliseconds stall_bound,
         std::size_t max_clients);

  // Serves until one of the blocked stop signals arrives; `wait_mask` is the
  // signal mask while waiting, under which they are delivered. Returns the
  // signal's number.
  int run(const volatile sig_atomic_t& stop_signal, const sigset_t& wait_mask);

  std::size_t client_count() const { return connections_.size(); }

 private:
  void accept_all(Clock::time_point now);
  void on_accept_failure(Clock::time_point now);
  // Refuses a program at once, with a greeting that says why.
  void refuse(Fd fd, pid_t pid, uid_t uid, vexa36sim::wire::GreetingReason reason,
              std::uint32_t value);
  void note_free_places();
  vexa36sim::wire::Answer answer(Connection& c, const vexa36sim::wire::Request& request);
  void on_readable(Connection& c, Clock::time_point now);
  void answer_requests(Connection& c, Clock::time_point now);
  void flush(Connection& c, Clock::time_point now);
  void enforce_deadlines(Connection& c, Clock::time_point now);
  void leave(Connection& c, const char* note = nullptr);
  void drop(Connection& c, const char* why, const char* detail = "");
  std::vector<pollfd> poll_set() const;
  std::optional<Clock::time_point> next_deadline() const;

  vexa36sim::Driver& driver_;
  int listen_fd_;
  std::chrono::milliseconds stall_bound_;
  std::size_t max_clients_;
  // Programs refused since all places were taken; said when one frees.
  std::uint64_t refused_while_full_ = 0;
  std::vector<Connection> connections_;
  unsigned next_id_ = 1;
  // Accepting pauses for a while when the process runs out of descriptors,
  // instead of spinning on a listening socket that stays readable.
  std::optional<Clock::time_point> accept_paused_until_;
  bool out_of_descriptors_ = false;
};

// The driver's answer to one request.
vexa36sim::wire::Answer serve(vexa36sim::Driver& driver, const vexa36sim::wire::Request& request);

}  // namespace vexa36simd

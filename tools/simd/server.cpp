// SPDX-License-Identifier: MIT
#include "server.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "log.h"

namespace vexa36simd {
namespace {

namespace wire = vexa36sim::wire;

// How long the listening socket stays out of the poll set after a shortage. Programs already
// connected are served as usual meanwhile.
constexpr auto kAcceptPause = std::chrono::seconds(1);

// Joins several lambdas into one visitor for std::visit. A request type that none of the lambdas
// takes is then a compile error and not a request silently ignored.
template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
// Lets the compiler deduce the lambda types, which have no names to write out.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

pid_t peer_pid(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  // For a Unix-domain socket the kernel keeps the credentials of the connecting process, so the
  // program cannot put a false pid into the log through its own messages.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return 0;
  return credentials.pid;
}

double seconds(std::chrono::milliseconds span) {
  return std::chrono::duration<double>(span).count();
}

// A timeout for ppoll: until `deadline`, or forever when there is none.
std::optional<timespec> timeout_until(std::optional<Clock::time_point> deadline,
                                      Clock::time_point now) {
  if (!deadline) return std::nullopt;
  // A deadline already past gives zero and not a negative time, which ppoll would reject; the wait
  // then returns at once.
  const auto left = std::max(Clock::duration::zero(), *deadline - now);
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(left);
  // The part below one second, as timespec requires: 1.25 s left become 1 s and 250000000 ns.
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left - whole);
  return timespec{static_cast<time_t>(whole.count()), static_cast<long>(nanos.count())};
}

}  // namespace

// Every answer carries the sequence number of its request, by which the program can match the two.
// When the driver call returns false, the refusal is built from the request instead.
wire::Answer serve(vexa36sim::Driver& driver, const wire::Request& request) {
  auto answered = [&](wire::AnswerPayload payload) {
    return wire::Answer{request.sequence, wire::Outcome::kAnswered, payload};
  };
  return std::visit(
      Overloaded{
          [&](vexa36::DeviceCommand block) {
            // The block is a copy, since the request is const: the driver gets the copy, and the
            // same block is sent back as the answer.
            return driver.device_command(block) ? answered(block) : wire::refusal_of(request);
          },
          [&](const vexa36::MotionCommand& block) {
            std::uint32_t status = 0;
            return driver.motion_command(block, status) ? answered(wire::MotionStatus{status})
                                                        : wire::refusal_of(request);
          },
          [&](wire::BoardInformationSelector selector) {
            vexa36::BoardInformation info{};
            return driver.board_information(selector.selector, info) ? answered(info)
                                                                     : wire::refusal_of(request);
          },
      },
      request.payload);
}

Server::Server(vexa36sim::Driver& driver, int listen_fd, std::chrono::milliseconds stall_bound)
    : driver_(driver), listen_fd_(listen_fd), stall_bound_(stall_bound) {}

int Server::run(const volatile sig_atomic_t& stop_signal, const sigset_t& wait_mask) {
  while (stop_signal == 0) {
    Clock::time_point now = Clock::now();
    // Has to come before poll_set and next_deadline, which both read this field. A pause left in
    // place after its end would make the timeout zero again and again.
    if (accept_paused_until_ && now >= *accept_paused_until_) accept_paused_until_.reset();
    std::vector<pollfd> fds = poll_set();
    const std::optional<timespec> timeout = timeout_until(next_deadline(), now);
    // ppoll swaps the signal mask and starts waiting in one step. Unblocking the signals in a
    // separate call would leave a gap in which one could arrive unnoticed just before the wait.
    const int ready = ::ppoll(fds.data(), fds.size(), timeout ? &*timeout : nullptr, &wait_mask);
    // EINTR is the normal way to stop: nothing is ready, the steps below find no work, and the
    // loop condition sees the signal.
    if (ready < 0 && errno != EINTR) {
      log_line("waiting failed: %s; stopping", std::strerror(errno));
      return SIGTERM;
    }
    // Read again because the wait may have taken long; new deadlines and the check for expired
    // ones need the present time.
    now = Clock::now();
    // Connections first: accepting adds to the list that fds mirrors.
    for (std::size_t i = 0; ready > 0 && i < connections_.size(); ++i) {
      // Entry 0 is the listening socket, so connection i has entry i + 1. This holds only while no
      // connection is added or erased inside the loop.
      const short events = fds[i + 1].revents;
      if (events & POLLOUT) flush(connections_[i], now);
      // Hang-ups and errors are reported even when only POLLOUT was asked for; the recv in
      // on_readable finds out which it is. The flush above may have closed the descriptor, hence
      // the second check.
      if ((events & (POLLIN | POLLHUP | POLLERR)) && connections_[i].fd.valid()) {
        on_readable(connections_[i], now);
      }
    }
    // After the reading and writing, so that a program whose bytes arrived just in time is not
    // dropped.
    for (Connection& c : connections_) enforce_deadlines(c, now);
    // The one place where connections are removed. leave and drop only close the descriptor, which
    // keeps references and indexes valid until here.
    std::erase_if(connections_, [](const Connection& c) { return !c.fd.valid(); });
    if (ready > 0 && (fds[0].revents & POLLIN)) accept_all(now);
  }
  return stop_signal;
}

std::vector<pollfd> Server::poll_set() const {
  std::vector<pollfd> fds;
  fds.reserve(connections_.size() + 1);
  // poll ignores a negative descriptor. The entry stays in place during a pause, so the positions
  // of the connections do not shift.
  fds.push_back({accept_paused_until_ ? -1 : listen_fd_, POLLIN, 0});
  // A program with answers still to take is not read from until it takes
  // them, so that one that never reads cannot make the daemon hoard answers.
  for (const Connection& c : connections_) {
    fds.push_back({c.fd.get(), static_cast<short>(c.writing() ? POLLOUT : POLLIN), 0});
  }
  return fds;
}

// The earliest of the accept pause and all connection deadlines, or none. With a pause ending in 1
// s and an answer deadline in 0.5 s, the wait lasts 0.5 s at most.
std::optional<Clock::time_point> Server::next_deadline() const {
  std::optional<Clock::time_point> next = accept_paused_until_;
  auto consider = [&](const std::optional<Clock::time_point>& t) {
    if (t && (!next || *t < *next)) next = t;
  };
  for (const Connection& c : connections_) {
    consider(c.frame_deadline);
    consider(c.answers_deadline);
  }
  return next;
}

void Server::accept_all(Clock::time_point now) {
  while (true) {
    Fd fd(::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    // The loop ends only through a failed accept, usually EAGAIN once the queue is empty. Nothing
    // may come between the two calls that could change errno, which on_accept_failure reads.
    if (!fd.valid()) return on_accept_failure(now);
    Connection c;
    c.id = next_id_++;
    c.pid = peer_pid(fd.get());
    c.fd = std::move(fd);
    log_line("client %u connected (pid %d)", c.id, static_cast<int>(c.pid));
    connections_.push_back(std::move(c));
  }
}

void Server::on_accept_failure(Clock::time_point now) {
  // Taken first, because logging may change errno.
  const int error_number = errno;
  if (error_number == EMFILE || error_number == ENFILE || error_number == ENOBUFS ||
      error_number == ENOMEM) {
    // Said once for as long as the shortage lasts: the accept after each
    // pause fails alike while the process is at its limit.
    if (!out_of_descriptors_) {
      log_line("cannot accept more programs for now: %s", std::strerror(error_number));
    }
    out_of_descriptors_ = true;
    accept_paused_until_ = now + kAcceptPause;
  } else if (error_number == EAGAIN) {
    out_of_descriptors_ = false;  // a descriptor was free and nobody waits
  }
  // Anything else concerned the one program that was connecting.
}

void Server::on_readable(Connection& c, Clock::time_point now) {
  // Needs free room in the inbox: a recv of zero bytes can return 0, which would pass for the end
  // of the connection. A whole frame must therefore always be shorter than the inbox.
  const ssize_t got = ::recv(c.fd.get(), c.inbox.data() + c.inbox_used,
                             c.inbox.size() - c.inbox_used, MSG_DONTWAIT);
  if (got == 0) return leave(c, c.inbox_used ? "in the middle of a frame" : nullptr);
  if (got < 0) {
    // Nothing to read after all; the connection stays as it is and is polled again.
    if (errno == EAGAIN || errno == EINTR) return;
    return leave(c, std::strerror(errno));
  }
  c.inbox_used += static_cast<std::size_t>(got);
  answer_requests(c, now);
}

void Server::answer_requests(Connection& c, Clock::time_point now) {
  std::size_t used = 0;
  // Takes every whole frame received so far. If two and a half frames are in the inbox, two are
  // answered and the half stays for the next read.
  while (true) {
    const auto decoded =
        wire::decode_request(std::span(c.inbox.data() + used, c.inbox_used - used));
    // A byte stream offers no sure place to pick up again after a bad frame, so the connection
    // ends here.
    if (decoded.status == wire::DecodeStatus::kMalformed) {
      return drop(c, "malformed frame: ", decoded.problem);
    }
    if (decoded.status == wire::DecodeStatus::kIncomplete) break;
    used += decoded.size;
    ++c.requests;
    const wire::Encoded answer = wire::encode(serve(driver_, decoded.frame));
    c.outbox.insert(c.outbox.end(), answer.bytes.begin(), answer.bytes.begin() + answer.size);
  }
  // The bound runs from the first byte of a frame that has not been finished.
  if (used > 0 || c.inbox_used == 0) c.frame_deadline.reset();
  // memmove and not memcpy, as the rest may overlap its new place at the front.
  std::memmove(c.inbox.data(), c.inbox.data() + used, c.inbox_used - used);
  c.inbox_used -= used;
  // A deadline already running is kept, so sending a frame byte by byte does not extend it.
  // Finishing a frame cleared it above, and a new partial frame starts its own.
  if (c.inbox_used > 0 && !c.frame_deadline) c.frame_deadline = now + stall_bound_;
  // Sends right away without waiting for POLLOUT; mostly the socket takes everything, and the next
  // wait is for requests again.
  flush(c, now);
}

void Server::flush(Connection& c, Clock::time_point now) {
  // send may take only part of the bytes, so outbox_sent moves on until all are gone or the socket
  // is full. MSG_NOSIGNAL turns a closed peer into an error return.
  while (c.writing()) {
    const ssize_t sent = ::send(c.fd.get(), c.outbox.data() + c.outbox_sent,
                                c.outbox.size() - c.outbox_sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) break;
      return leave(c, std::strerror(errno));
    }
    c.outbox_sent += static_cast<std::size_t>(sent);
  }
  if (c.writing()) {
    // Set once, when answers first remain, and not moved by partial progress: the outbox has to be
    // emptied within the bound.
    if (!c.answers_deadline) c.answers_deadline = now + stall_bound_;
    return;
  }
  // Both are reset together, since writing compares them. With it false, poll_set asks for
  // requests again.
  c.outbox.clear();
  c.outbox_sent = 0;
  c.answers_deadline.reset();
}

void Server::enforce_deadlines(Connection& c, Clock::time_point now) {
  // Already closed in this round and logged by leave or drop; going on could log it a second time.
  if (!c.fd.valid()) return;
  const char* why = nullptr;
  if (c.frame_deadline && now >= *c.frame_deadline) {
    why = "sent part of a frame and nothing more";
  } else if (c.answers_deadline && now >= *c.answers_deadline) {
    why = "did not read its answers";
  }
  if (why == nullptr) return;
  char detail[48];
  // With a bound of 2000 ms this gives " for 2.0 s", which completes either reason.
  std::snprintf(detail, sizeof detail, " for %.1f s", seconds(stall_bound_));
  drop(c, why, detail);
}

// For connections ended by the program or by a socket error, while drop is for those the daemon
// ends itself. Callers must not use the connection's descriptor afterwards.
void Server::leave(Connection& c, const char* note) {
  log_line("client %u (pid %d) left after %llu requests%s%s", c.id, static_cast<int>(c.pid),
           static_cast<unsigned long long>(c.requests), note ? ": " : "", note ? note : "");
  c.fd.reset();
}

void Server::drop(Connection& c, const char* why, const char* detail) {
  log_line("dropped client %u (pid %d) after %llu requests: %s%s", c.id, static_cast<int>(c.pid),
           static_cast<unsigned long long>(c.requests), why, detail);
  c.fd.reset();
}

}  // namespace vexa36simd

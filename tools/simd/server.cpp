// SPDX-License-Identifier: MIT
#include "server.h"

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "log.h"

namespace vexa36simd {
namespace {

namespace wire = vexa36sim::wire;

constexpr auto kAcceptPause = std::chrono::seconds(1);
// A request is carried out only while its program will still be waiting
// when the answer gets there: this much before it gives up, at the latest.
constexpr std::uint64_t kLatestStartNs = 100'000'000;

// Joins several lambdas into one visitor for std::visit. A request type that none of the lambdas
// takes is then a compile error and not a request silently ignored.
template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
// Lets the compiler deduce the lambda types, which have no names to write out.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The connecting program as the kernel tells it; nothing when it cannot.
std::optional<ucred> peer_of(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return std::nullopt;
  return credentials;
}

// "1000 (ada)", or the number alone for a user without a name.
std::string user_text(uid_t uid) {
  std::string text = std::to_string(uid);
  passwd entry{};
  passwd* found = nullptr;
  char buffer[1024];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
    text += std::string(" (") + found->pw_name + ")";
  }
  return text;
}

// The daemon's own user, looked up once: a lookup may be slow (a directory
// service), and programs of this user connect all the time.
const std::string& own_user() {
  static const std::string text = user_text(::getuid());
  return text;
}

// " (3 too late)" when some of its requests came after their program gave up.
std::string expired_text(const Connection& c) {
  if (c.expired == 0) return {};
  return " (" + std::to_string(c.expired) + " too late, not carried out)";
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

Server::Server(vexa36sim::Driver& driver, int listen_fd, std::chrono::milliseconds stall_bound,
               std::size_t max_clients)
    : driver_(driver),
      listen_fd_(listen_fd),
      stall_bound_(stall_bound),
      max_clients_(max_clients) {}

int Server::run(const volatile sig_atomic_t& stop_signal, const sigset_t& wait_mask) {
  while (stop_signal == 0) {
    Clock::time_point now = Clock::now();
    if (accept_paused_until_ && now >= *accept_paused_until_) accept_paused_until_.reset();
    std::vector<pollfd> fds = poll_set();
    const std::optional<timespec> timeout = timeout_until(next_deadline(), now);
    const int ready = ::ppoll(fds.data(), fds.size(), timeout ? &*timeout : nullptr, &wait_mask);
    if (ready < 0 && errno != EINTR) {
      log_line("waiting failed: %s; stopping", std::strerror(errno));
      return SIGTERM;
    }
    now = Clock::now();
    // Connections first: accepting adds to the list that fds mirrors.
    for (std::size_t i = 0; ready > 0 && i < connections_.size(); ++i) {
      const short events = fds[i + 1].revents;
      if (events & POLLOUT) flush(connections_[i], now);
      if ((events & (POLLIN | POLLHUP | POLLERR)) && connections_[i].fd.valid()) {
        on_readable(connections_[i], now);
      }
    }
    for (Connection& c : connections_) enforce_deadlines(c, now);
    std::erase_if(connections_, [](const Connection& c) { return !c.fd.valid(); });
    note_free_places();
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
    if (!fd.valid()) return on_accept_failure(now);
    const std::optional<ucred> peer = peer_of(fd.get());
    const pid_t pid = peer ? peer->pid : 0;
    // Only the daemon's own user may use the machine, whatever the socket's
    // mode says.
    if (!peer || peer->uid != ::getuid()) {
      refuse(std::move(fd), pid, peer ? peer->uid : static_cast<uid_t>(-1),
             wire::GreetingReason::kAnotherUser, ::getuid());
      continue;
    }
    if (connections_.size() >= max_clients_) {
      refuse(std::move(fd), pid, peer->uid, wire::GreetingReason::kFull,
             static_cast<std::uint32_t>(max_clients_));
      continue;
    }
    Connection c;
    c.id = next_id_++;
    c.pid = pid;
    c.fd = std::move(fd);
    log_line("client %u connected (pid %d, user %s)", c.id, static_cast<int>(c.pid),
             own_user().c_str());
    const wire::Encoded welcome = wire::encode(wire::greeting(wire::GreetingReason::kWelcome));
    c.outbox.assign(welcome.bytes.begin(), welcome.bytes.begin() + welcome.size);
    connections_.push_back(std::move(c));
    flush(connections_.back(), now);
  }
}

void Server::refuse(Fd fd, pid_t pid, uid_t uid, wire::GreetingReason reason, std::uint32_t value) {
  // A fresh socket takes a greeting whole; it is read before the end.
  const wire::Encoded refusal = wire::encode(wire::greeting(reason, value));
  (void)::send(fd.get(), refusal.bytes.data(), refusal.size, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (reason == wire::GreetingReason::kAnotherUser) {
    log_line("refused a program of user %s (pid %d): this machine serves only user %s",
             uid == static_cast<uid_t>(-1) ? "unknown" : user_text(uid).c_str(),
             static_cast<int>(pid), own_user().c_str());
  } else if (refused_while_full_++ == 0) {
    log_line(
        "refused a program (pid %d): %zu programs are connected, the most it serves "
        "(--max-clients); more are refused until one leaves",
        static_cast<int>(pid), connections_.size());
  }
}

void Server::note_free_places() {
  if (refused_while_full_ == 0 || connections_.size() >= max_clients_) return;
  log_line("accepting programs again: %zu connected; %llu refused while all %zu places were taken",
           connections_.size(), static_cast<unsigned long long>(refused_while_full_), max_clients_);
  refused_while_full_ = 0;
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
  while (true) {
    const auto decoded =
        wire::decode_request(std::span(c.inbox.data() + used, c.inbox_used - used));
    if (decoded.status == wire::DecodeStatus::kMalformed) {
      return drop(c, "malformed frame: ", decoded.problem);
    }
    if (decoded.status == wire::DecodeStatus::kIncomplete) break;
    used += decoded.size;
    ++c.requests;
    const wire::Encoded encoded = wire::encode(answer(c, decoded.frame));
    c.outbox.insert(c.outbox.end(), encoded.bytes.begin(), encoded.bytes.begin() + encoded.size);
  }
  // The bound runs from the first byte of a frame that has not been finished.
  if (used > 0 || c.inbox_used == 0) c.frame_deadline.reset();
  std::memmove(c.inbox.data(), c.inbox.data() + used, c.inbox_used - used);
  c.inbox_used -= used;
  if (c.inbox_used > 0 && !c.frame_deadline) c.frame_deadline = now + stall_bound_;
  flush(c, now);
}

wire::Answer Server::answer(Connection& c, const wire::Request& request) {
  // Checked right before the driver acts, so that nothing is done for a
  // program that will have stopped waiting.
  if (request.give_up_at != 0) {
    const std::uint64_t now = wire::monotonic_now();
    if (now + kLatestStartNs > request.give_up_at) {
      if (c.expired++ == 0) {
        const double early =
            (static_cast<double>(request.give_up_at) - static_cast<double>(now)) / 1e9;
        log_line(
            "client %u (pid %d): request %u came %.2f s %s its program gave up on it; not "
            "carried out (said once per client)",
            c.id, static_cast<int>(c.pid), request.sequence, early < 0 ? -early : early,
            early < 0 ? "after" : "before");
      }
      return wire::expiry_of(request);
    }
  }
  return serve(driver_, request);
}

void Server::flush(Connection& c, Clock::time_point now) {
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
    if (!c.answers_deadline) c.answers_deadline = now + stall_bound_;
    // The daemon reads no more from it until it takes its answers: a frame
    // cut by the last read is the daemon's to finish reading, not a stall.
    c.frame_deadline.reset();
    return;
  }
  c.outbox.clear();
  c.outbox_sent = 0;
  c.answers_deadline.reset();
  if (c.inbox_used > 0 && !c.frame_deadline) c.frame_deadline = now + stall_bound_;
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

void Server::leave(Connection& c, const char* note) {
  log_line("client %u (pid %d) left after %llu requests%s%s%s", c.id, static_cast<int>(c.pid),
           static_cast<unsigned long long>(c.requests), expired_text(c).c_str(), note ? ": " : "",
           note ? note : "");
  c.fd.reset();
}

void Server::drop(Connection& c, const char* why, const char* detail) {
  log_line("dropped client %u (pid %d) after %llu requests%s: %s%s", c.id, static_cast<int>(c.pid),
           static_cast<unsigned long long>(c.requests), expired_text(c).c_str(), why, detail);
  c.fd.reset();
}

}  // namespace vexa36simd

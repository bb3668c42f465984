// SPDX-License-Identifier: MIT
#include "platform/simd_transport.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vexa36sim/unix_socket.h"
#include "vexa36sim/wire.h"

namespace vexa36 {
namespace {

namespace wire = vexa36sim::wire;
using Clock = std::chrono::steady_clock;

// Whether the daemon runs as this user: a socket that another user put at
// the path must not be taken for this user's machine.
bool served_by_this_user(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::getuid();
}

// The payload of an answer that receive_answer accepted: only an answer of
// the request's kind is accepted, and the kind is the payload's alternative.
// (Not std::get, whose check would only repeat that one and bring the C++
// runtime's exception type into the library for it.)
template <class Payload, class Message>
const Payload& payload_as(const Message& message) {
  return *std::get_if<Payload>(&message.payload);
}

std::string refusal_text(const std::string& path, const wire::Greeting& greeting) {
  const std::string machine = "the simulated machine at " + path;
  switch (greeting.reason) {
    case wire::GreetingReason::kFull:
      return machine + " refused this program: it serves " + std::to_string(greeting.value) +
             " programs at most (vexa36-simd --max-clients) and all places are taken";
    case wire::GreetingReason::kAnotherUser:
      return machine + " refused this program: it serves only user " +
             std::to_string(greeting.value);
    case wire::GreetingReason::kWelcome:
      break;
  }
  return machine + " refused this program";
}

class SimdTransport final : public Transport {
 public:
  SimdTransport(std::string path, std::chrono::milliseconds timeout)
      : path_(std::move(path)), timeout_(timeout) {}
  ~SimdTransport() override { close_connection(0); }
  SimdTransport(const SimdTransport&) = delete;
  SimdTransport& operator=(const SimdTransport&) = delete;

  // Connects and waits for the daemon's greeting; false, with the reason in
  // `why`, when it does not welcome this program.
  bool connect(std::string& why) {
    owner_ = ::getpid();
    // Non-blocking, the connection fails at once (EAGAIN) instead of waiting
    // when the daemon's queue is full; the greeting is awaited with a bound.
    fd_ = vexa36sim::unix_socket::connect_to(path_, SOCK_NONBLOCK);
    if (fd_ < 0) {
      why = "no simulated machine (vexa36-simd) accepts at " + path_ + ": " + std::strerror(errno);
      return false;
    }
    if (!served_by_this_user(fd_)) {
      why = "the simulated machine at " + path_ + " runs as another user";
      close_connection(0);
      return false;
    }
    wire::Answer greeting;
    const RequestResult greeted =
        receive_answer(0, wire::Kind::kGreeting, Clock::now() + timeout_, greeting);
    if (!greeted.succeeded()) {
      why = greeted.failure == RequestFailure::kTimedOut
                ? "the simulated machine at " + path_ + " did not greet this program within " +
                      std::to_string(timeout_.count()) + " ms"
                : "the simulated machine at " + path_ + " hung up before greeting this program";
      close_connection(0);
      return false;
    }
    if (greeting.outcome != wire::Outcome::kAnswered) {
      why = refusal_text(path_, payload_as<wire::Greeting>(greeting));
      close_connection(0);
      return false;
    }
    return true;
  }

  RequestResult device_command(DeviceCommand& block) override {
    wire::Answer answer;
    const RequestResult result = exchange(block, answer);
    if (result.succeeded()) block = payload_as<DeviceCommand>(answer);
    return result;
  }

  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    wire::Answer answer;
    const RequestResult result = exchange(block, answer);
    if (result.succeeded()) status = payload_as<wire::MotionStatus>(answer).status;
    return result;
  }

  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    wire::Answer answer;
    const RequestResult result = exchange(wire::BoardInformationSelector{selector}, answer);
    if (result.succeeded()) info = payload_as<BoardInformation>(answer);
    return result;
  }

 private:
  // Sends one request and waits for its answer, both within the timeout.
  RequestResult exchange(const wire::RequestPayload& payload, wire::Answer& answer) {
    if (::getpid() != owner_) reconnect_after_fork();
    if (fd_ >= 0 && stalled_ && !daemon_spoke()) {
      // The daemon has not answered since a request waited its whole bound
      // in vain: this one fails at once, unsent, so that a call of several
      // requests waits the bound once, not once for each.
      return {RequestFailure::kTimedOut, ETIMEDOUT};
    }
    if (fd_ < 0) return {RequestFailure::kDeviceGone, gone_error_};
    const Clock::time_point deadline = Clock::now() + timeout_;
    const auto bound = std::chrono::duration_cast<std::chrono::nanoseconds>(timeout_);
    const wire::Request request{next_sequence_++, payload,
                                wire::monotonic_now() + static_cast<std::uint64_t>(bound.count())};
    RequestResult result = send_frame(wire::encode(request), deadline);
    if (result.succeeded())
      result = receive_answer(request.sequence, request.kind(), deadline, answer);
    if (result.failure == RequestFailure::kTimedOut) stalled_ = true;
    if (!result.succeeded()) return result;
    if (answer.outcome == wire::Outcome::kRefused) return RequestResult::refused();
    // The daemon got it too late to answer before this program gave up: it
    // did nothing with it.
    if (answer.outcome == wire::Outcome::kExpired) return {RequestFailure::kTimedOut, ETIMEDOUT};
    return result;
  }

  // A child of fork() has a copy of its parent's connection, which the two
  // must not share: the child leaves its copy (the parent's connection stays
  // as it was) and connects on its own, as a new program of the daemon.
  void reconnect_after_fork() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    inbox_used_ = 0;
    stalled_ = false;
    std::string why;
    if (!connect(why)) gone_error_ = errno != 0 ? errno : ECONNREFUSED;
    owner_ = ::getpid();
  }

  // Whether anything came from the daemon since the last request timed out:
  // the late answers show that it serves again. Takes what is there without
  // waiting.
  bool daemon_spoke() {
    const std::size_t before = inbox_used_;
    while (inbox_used_ < inbox_.size()) {
      const ssize_t n =
          ::recv(fd_, inbox_.data() + inbox_used_, inbox_.size() - inbox_used_, MSG_DONTWAIT);
      if (n > 0) {
        inbox_used_ += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        lost(n == 0 ? 0 : errno);
        return true;  // the next step tells that the connection is gone
      }
      break;
    }
    if (inbox_used_ == before) return false;
    stalled_ = false;
    drop_late_answers();
    return true;
  }

  // Late answers at the front of the inbox are of requests already given up on.
  void drop_late_answers() {
    while (true) {
      const auto decoded = wire::decode_answer(std::span(inbox_.data(), inbox_used_));
      if (decoded.status != wire::DecodeStatus::kComplete ||
          static_cast<std::int32_t>(decoded.frame.sequence - next_sequence_) >= 0) {
        return;
      }
      std::memmove(inbox_.data(), inbox_.data() + decoded.size, inbox_used_ - decoded.size);
      inbox_used_ -= decoded.size;
    }
  }

  RequestResult send_frame(const wire::Encoded& frame, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < frame.size) {
      const ssize_t n =
          ::send(fd_, frame.bytes.data() + sent, frame.size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n >= 0) {
        sent += static_cast<std::size_t>(n);
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return lost(errno);
      const RequestResult waited = wait_for(POLLOUT, deadline);
      if (!waited.succeeded()) {
        // Part of a frame in the socket puts the daemon out of step with every
        // later frame: this connection is finished.
        if (sent > 0 && waited.failure == RequestFailure::kTimedOut) close_connection(ETIMEDOUT);
        return waited;
      }
    }
    return RequestResult::ok();
  }

  RequestResult receive_answer(std::uint32_t sequence, wire::Kind kind, Clock::time_point deadline,
                               wire::Answer& answer) {
    while (true) {
      const auto decoded = wire::decode_answer(std::span(inbox_.data(), inbox_used_));
      if (decoded.status == wire::DecodeStatus::kMalformed) return lost(EPROTO);
      if (decoded.status == wire::DecodeStatus::kComplete) {
        std::memmove(inbox_.data(), inbox_.data() + decoded.size, inbox_used_ - decoded.size);
        inbox_used_ -= decoded.size;
        // The answer to an earlier request that timed out: late, not wrong.
        if (static_cast<std::int32_t>(decoded.frame.sequence - sequence) < 0) continue;
        if (decoded.frame.sequence != sequence || decoded.frame.kind() != kind) {
          return lost(EPROTO);
        }
        answer = decoded.frame;
        return RequestResult::ok();
      }
      const RequestResult received = receive_more(deadline);
      if (!received.succeeded()) return received;
    }
  }

  RequestResult receive_more(Clock::time_point deadline) {
    while (true) {
      const ssize_t n =
          ::recv(fd_, inbox_.data() + inbox_used_, inbox_.size() - inbox_used_, MSG_DONTWAIT);
      if (n > 0) {
        inbox_used_ += static_cast<std::size_t>(n);
        return RequestResult::ok();
      }
      if (n == 0) return lost(0);  // the daemon closed the connection
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return lost(errno);
      // Past the deadline the recv above has had the last word: an answer
      // that came at the very end still counts.
      if (Clock::now() >= deadline) return {RequestFailure::kTimedOut, ETIMEDOUT};
      const RequestResult waited = wait_for(POLLIN, deadline);
      if (!waited.succeeded() && waited.failure != RequestFailure::kTimedOut) return waited;
    }
  }

  // Waits until the socket is ready for `events` (or hung up: the next send
  // or receive tells), at most until the deadline.
  RequestResult wait_for(short events, Clock::time_point deadline) {
    while (true) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return {RequestFailure::kTimedOut, ETIMEDOUT};
      pollfd waiting{fd_, events, 0};
      const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
      if (ready > 0) return RequestResult::ok();
      if (ready < 0 && errno != EINTR) return lost(errno);
    }
  }

  RequestResult lost(int error_number) {
    close_connection(error_number);
    return {RequestFailure::kDeviceGone, error_number};
  }

  void close_connection(int error_number) {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    gone_error_ = error_number;
  }

  std::string path_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  pid_t owner_ = 0;     // the process whose connection fd_ is
  int gone_error_ = 0;  // why the connection ended, for every later request
  // A request waited its whole bound and the daemon has said nothing since.
  bool stalled_ = false;
  std::uint32_t next_sequence_ = 1;
  // Received bytes not yet taken as answers: late answers may come before
  // the one awaited, and an answer may arrive in pieces.
  std::array<std::uint8_t, 4 * wire::kMaxFrameSize> inbox_{};
  std::size_t inbox_used_ = 0;
};

}  // namespace

std::string simd_socket_path(std::string_view path) {
  if (!path.empty()) return std::string(path);
  return wire::default_socket_path(std::getenv("XDG_RUNTIME_DIR"), ::getuid(),
                                   std::getenv("TMPDIR"));
}

std::unique_ptr<Transport> open_simd_transport(std::string_view path_text, std::string& why,
                                               std::chrono::milliseconds timeout) {
  auto transport = std::make_unique<SimdTransport>(simd_socket_path(path_text), timeout);
  if (!transport->connect(why)) return nullptr;
  return transport;
}

}  // namespace vexa36

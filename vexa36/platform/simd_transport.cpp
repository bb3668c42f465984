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

class SimdTransport final : public Transport {
 public:
  SimdTransport(int fd, std::chrono::milliseconds timeout) : fd_(fd), timeout_(timeout) {}
  ~SimdTransport() override { close_connection(0); }
  SimdTransport(const SimdTransport&) = delete;
  SimdTransport& operator=(const SimdTransport&) = delete;

  RequestResult device_command(DeviceCommand& block) override {
    wire::Answer answer;
    const RequestResult result = exchange(block, answer);
    if (result.succeeded()) block = std::get<DeviceCommand>(answer.payload);
    return result;
  }

  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    wire::Answer answer;
    const RequestResult result = exchange(block, answer);
    if (result.succeeded()) status = std::get<wire::MotionStatus>(answer.payload).status;
    return result;
  }

  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    wire::Answer answer;
    const RequestResult result = exchange(wire::BoardInformationSelector{selector}, answer);
    if (result.succeeded()) info = std::get<BoardInformation>(answer.payload);
    return result;
  }

 private:
  // Sends one request and waits for its answer, both within the timeout.
  RequestResult exchange(const wire::RequestPayload& payload, wire::Answer& answer) {
    if (fd_ < 0) return {RequestFailure::kDeviceGone, gone_error_};
    const wire::Request request{next_sequence_++, payload};
    const Clock::time_point deadline = Clock::now() + timeout_;
    RequestResult result = send_frame(wire::encode(request), deadline);
    if (result.succeeded()) result = receive_answer(request, deadline, answer);
    if (result.succeeded() && answer.outcome == wire::Outcome::kRefused) {
      return RequestResult::refused();
    }
    return result;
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

  RequestResult receive_answer(const wire::Request& request, Clock::time_point deadline,
                               wire::Answer& answer) {
    while (true) {
      const auto decoded = wire::decode_answer(std::span(inbox_.data(), inbox_used_));
      if (decoded.status == wire::DecodeStatus::kMalformed) return lost(EPROTO);
      if (decoded.status == wire::DecodeStatus::kComplete) {
        std::memmove(inbox_.data(), inbox_.data() + decoded.size, inbox_used_ - decoded.size);
        inbox_used_ -= decoded.size;
        // The answer to an earlier request that timed out: late, not wrong.
        if (static_cast<std::int32_t>(decoded.frame.sequence - request.sequence) < 0) continue;
        if (decoded.frame.sequence != request.sequence || decoded.frame.kind() != request.kind()) {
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
      const RequestResult waited = wait_for(POLLIN, deadline);
      if (!waited.succeeded()) return waited;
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

  int fd_;
  std::chrono::milliseconds timeout_;
  int gone_error_ = 0;  // why the connection ended, for every later request
  std::uint32_t next_sequence_ = 1;
  // Received bytes not yet taken as answers: a late answer may come before
  // the one awaited, and an answer may arrive in pieces.
  std::array<std::uint8_t, 2 * wire::kMaxFrameSize> inbox_{};
  std::size_t inbox_used_ = 0;
};

// Whether the daemon runs as this user: a socket that another user put at
// the path must not be taken for this user's machine.
bool served_by_this_user(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::getuid();
}

}  // namespace

std::string simd_socket_path(std::string_view path) {
  if (!path.empty()) return std::string(path);
  return wire::default_socket_path(std::getenv("XDG_RUNTIME_DIR"), ::getuid());
}

std::unique_ptr<Transport> open_simd_transport(std::string_view path_text, std::string& why,
                                               std::chrono::milliseconds timeout) {
  const std::string path = simd_socket_path(path_text);
  // Non-blocking, the connection fails at once (EAGAIN) instead of waiting
  // when the daemon's queue is full; every request waits with a bound anyway.
  const int fd = vexa36sim::unix_socket::connect_to(path, SOCK_NONBLOCK);
  if (fd < 0) {
    why = "no simulated machine (vexa36-simd) accepts at " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (!served_by_this_user(fd)) {
    why = "the simulated machine at " + path + " runs as another user";
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<SimdTransport>(fd, timeout);
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The frames that carry the driver's three requests between a program and the
// shared simulated machine (vexa36-simd) over a Unix-domain stream socket, and
// the socket's default location.
//
// Every frame is a 24-byte header and a payload whose size is fixed by its
// kind and direction:
//
//   bytes 0..3    magic "VXSD"
//   byte  4       version (2)
//   byte  5       kind: 1 device command, 2 motion command, 3 board
//                 information, 4 greeting (from the daemon only); answers
//                 carry the request's kind with bit 7 set
//   byte  6       outcome: 0 in requests; answers 0 answered, 1 refused,
//                 2 expired; a greeting 0 welcome, 1 refused
//   byte  7       zero
//   bytes 8..11   sequence number, chosen by the program, echoed in the answer
//                 (0 in a greeting)
//   bytes 12..15  payload size in bytes
//   bytes 16..23  requests: when the program stops waiting for the answer, in
//                 nanoseconds of the machine's monotonic clock (CLOCK_MONOTONIC,
//                 the same in every process), 0 when it waits as long as it
//                 takes; answers: zero
//
//   request payload                       answer payload
//   device command      48-byte block     the block after the command
//   motion command      104-byte block    32-bit status
//   board information   32-bit selector   ten 32-bit words
//   greeting            (none)            32-bit reason, 32-bit value
//
// The daemon greets every program that connects, before anything else: a
// welcome, or a refusal that says why (the reason, and the limit or the user
// that it concerns) just before it closes the connection.
//
// A request that reaches the driver too late to be answered before its
// program gives up is not carried out: its answer says "expired". So a
// request that its program has given up on (error 6) never acts later.
//
// Words are in the host's byte order: the socket never leaves the machine. A
// refused or expired answer still carries its payload (zeros), so that a
// frame's size never depends on its outcome.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "vexa36contract/driver_protocol.h"

namespace vexa36sim::wire {

inline constexpr std::array<std::uint8_t, 4> kMagic{'V', 'X', 'S', 'D'};
inline constexpr std::uint8_t kVersion = 2;
inline constexpr std::size_t kHeaderSize = 24;
// The largest frame: a motion command request.
inline constexpr std::size_t kMaxFrameSize = kHeaderSize + sizeof(vexa36::MotionCommand);

enum class Kind : std::uint8_t {
  kDeviceCommand = 1,
  kMotionCommand = 2,
  kBoardInformation = 3,
  kGreeting = 4,
};
enum class Outcome : std::uint8_t { kAnswered = 0, kRefused = 1, kExpired = 2 };

struct BoardInformationSelector {
  std::uint32_t selector = 0;
};
struct MotionStatus {
  std::uint32_t status = 0;
};

// Why the daemon greets a program as it does.
enum class GreetingReason : std::uint32_t {
  kWelcome = 0,
  kFull = 1,         // value: the number of programs it serves at most
  kAnotherUser = 2,  // value: the user id that the daemon serves
};
struct Greeting {
  GreetingReason reason = GreetingReason::kWelcome;
  std::uint32_t value = 0;
};

// The alternatives are in the order of Kind, starting at kDeviceCommand.
using RequestPayload =
    std::variant<vexa36::DeviceCommand, vexa36::MotionCommand, BoardInformationSelector>;
using AnswerPayload =
    std::variant<vexa36::DeviceCommand, MotionStatus, vexa36::BoardInformation, Greeting>;

struct Request {
  std::uint32_t sequence = 0;
  RequestPayload payload;
  // When its program stops waiting (monotonic nanoseconds); 0 for never.
  std::uint64_t give_up_at = 0;
  Kind kind() const { return static_cast<Kind>(payload.index() + 1); }
};

struct Answer {
  std::uint32_t sequence = 0;
  Outcome outcome = Outcome::kAnswered;
  AnswerPayload payload;
  Kind kind() const { return static_cast<Kind>(payload.index() + 1); }
};

// The refused answer to a request: its kind and sequence, a zero payload.
Answer refusal_of(const Request& request);
// The answer to a request that came too late to be carried out.
Answer expiry_of(const Request& request);
// The daemon's greeting: a welcome, or a refusal with its reason.
Answer greeting(GreetingReason reason, std::uint32_t value = 0);

// The machine's monotonic clock, in nanoseconds, as frames carry it.
std::uint64_t monotonic_now();

// One encoded frame.
struct Encoded {
  std::array<std::uint8_t, kMaxFrameSize> bytes{};
  std::size_t size = 0;
  std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
};

Encoded encode(const Request& request);
Encoded encode(const Answer& answer);

enum class DecodeStatus {
  kComplete,    // a whole frame: `size` bytes of the input hold it
  kIncomplete,  // what is there is a valid beginning of a frame; more bytes are needed
  kMalformed,   // no frame starts like this; `problem` says why
};

template <class Frame>
struct Decoded {
  DecodeStatus status = DecodeStatus::kIncomplete;
  std::size_t size = 0;
  Frame frame{};
  const char* problem = nullptr;
};

// Decodes the frame at the start of `bytes`. Strict: the magic, the version,
// the kind and its direction, the outcome, the zero byte and the payload size
// must all be as above. Each header field is checked as soon as its bytes are
// there, so that garbage is refused before a whole header has arrived.
Decoded<Request> decode_request(std::span<const std::uint8_t> bytes);
Decoded<Answer> decode_answer(std::span<const std::uint8_t> bytes);

// Where the daemon listens unless told otherwise: <runtime_dir>/vexa36-sim.sock,
// or, when the runtime folder ($XDG_RUNTIME_DIR) is null or empty,
// <temp_dir>/vexa36-<uid>/sim.sock in a folder of that user's alone
// (temp_dir: $TMPDIR, or /tmp when that is null or empty).
std::string default_socket_path(const char* runtime_dir, unsigned uid,
                                const char* temp_dir = nullptr);
// The folder of the user's alone that the default socket lives in when there
// is no runtime folder; empty when there is one (it is private already).
std::string private_socket_folder(const char* runtime_dir, unsigned uid, const char* temp_dir);

}  // namespace vexa36sim::wire

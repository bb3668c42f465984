// SPDX-License-Identifier: MIT
// The frames that carry the driver's three requests between a program and the
// shared simulated machine (vexa36-simd) over a Unix-domain stream socket, and
// the socket's default location.
//
// Every frame is a 16-byte header and a payload whose size is fixed by its
// kind and direction:
//
//   bytes 0..3    magic "VXSD"
//   byte  4       version (1)
//   byte  5       kind: 1 device command, 2 motion command, 3 board
//                 information; answers carry the same kind with bit 7 set
//   byte  6       outcome: 0 in requests; answers 0 answered, 1 refused
//   byte  7       zero
//   bytes 8..11   sequence number, chosen by the program, echoed in the answer
//   bytes 12..15  payload size in bytes
//
//   request payload                       answer payload
//   device command      48-byte block     the block after the command
//   motion command      104-byte block    32-bit status
//   board information   32-bit selector   ten 32-bit words
//
// Words are in the host's byte order: the socket never leaves the machine. A
// refused answer still carries its payload (zeros), so that a frame's size
// never depends on its outcome.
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
inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 16;
// The largest frame: a motion command request.
inline constexpr std::size_t kMaxFrameSize = kHeaderSize + sizeof(vexa36::MotionCommand);

enum class Kind : std::uint8_t { kDeviceCommand = 1, kMotionCommand = 2, kBoardInformation = 3 };
enum class Outcome : std::uint8_t { kAnswered = 0, kRefused = 1 };

struct BoardInformationSelector {
  std::uint32_t selector = 0;
};
struct MotionStatus {
  std::uint32_t status = 0;
};

// The alternatives are in the order of Kind, starting at kDeviceCommand.
using RequestPayload =
    std::variant<vexa36::DeviceCommand, vexa36::MotionCommand, BoardInformationSelector>;
using AnswerPayload = std::variant<vexa36::DeviceCommand, MotionStatus, vexa36::BoardInformation>;

struct Request {
  std::uint32_t sequence = 0;
  RequestPayload payload;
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
// or /tmp/vexa36-sim-<uid>.sock when the runtime folder ($XDG_RUNTIME_DIR) is
// null or empty.
std::string default_socket_path(const char* runtime_dir, unsigned uid);

}  // namespace vexa36sim::wire

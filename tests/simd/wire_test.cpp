// SPDX-License-Identifier: MIT
// The frame codec: every kind both ways, frames that arrive in pieces, and the
// malformed frames that the strict decoder must refuse.
#include "vexa36sim/wire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vexa36sim::wire {
namespace {

// Copies the frame out of view() into a vector that owns its bytes, so a test can cut, double or
// damage it after the Encoded it came from is gone.
std::vector<std::uint8_t> bytes_of(const Encoded& frame) {
  return {frame.view().begin(), frame.view().end()};
}

// Gives the object's memory as it lies, padding included. memcpy makes this valid only for
// trivially copyable types, so a payload type with a pointer or container inside must not come
// here.
template <class T>
std::vector<std::uint8_t> raw(const T& value) {
  std::vector<std::uint8_t> out(sizeof value);
  std::memcpy(out.data(), &value, sizeof value);
  return out;
}

// Turns whichever block the variant holds into bytes, which lets payloads be compared without an
// operator== on each block type. The bytes don't tell which alternative was held, so a test that
// cares about the kind checks it separately.
std::vector<std::uint8_t> payload_bytes(const auto& payload) {
  return std::visit([](const auto& block) { return raw(block); }, payload);
}

vexa36::MotionCommand sample_motion() {
  vexa36::MotionCommand block{};
  block.axis = 3;
  block.pulse_count = 123456;
  block.group_seq = 99;
  return block;
}

// Every element gets its own value (0, 11, 22, ...), so a word that is lost, shifted or swapped
// shows up in the round trip.
vexa36::BoardInformation sample_information() {
  vexa36::BoardInformation info{};
  for (std::size_t i = 0; i < info.size(); ++i) info[i] = static_cast<std::int32_t>(i * 11);
  return info;
}

// One request for each payload type. The order matters: the round-trip test pairs these with its
// sizes by index, and the corruption tests build on entry 0, the driver command. Its time to give
// up has eight different bytes, so a swapped or cut-off byte can't go unnoticed.
std::vector<Request> sample_requests() {
  return {{7, vexa36::make_command(vexa36::DriverCommand::kReadAxisRegister, 2, 60),
           0x0123456789ABCDEFu},
          {8, sample_motion(), 0},
          {0xFFFFFFFF, BoardInformationSelector{5}, 1}};
}

// The order must match the sizes in the answers' round-trip test, and entry 0 must stay a driver
// command for the malformed answers.
std::vector<Answer> sample_answers() {
  return {{7, Outcome::kAnswered, vexa36::make_command(vexa36::DriverCommand::kCardCount, 2)},
          {8, Outcome::kRefused, MotionStatus{0}},
          {9, Outcome::kAnswered, sample_information()},
          {10, Outcome::kExpired, MotionStatus{0}},
          greeting(GreetingReason::kWelcome),
          greeting(GreetingReason::kFull, 64)};
}

TEST(Wire, RequestsSurviveTheRoundTripAndOnlyTheirLastByteCompletesThem) {
  // A 24-byte header plus the payload: 24 + 48 for the command, 24 + 104 for the motion block, 24
  // + 4 for the selector.
  const std::size_t sizes[] = {72, 128, 28};
  for (std::size_t k = 0; k < sample_requests().size(); ++k) {
    const Request request = sample_requests()[k];
    const std::vector<std::uint8_t> frame = bytes_of(encode(request));
    ASSERT_EQ(frame.size(), sizes[k]);
    // Tries every proper prefix, the empty one included: for the command, 0 to 71 bytes must all
    // ask for more instead of being called malformed.
    for (std::size_t n = 0; n < frame.size(); ++n) {
      ASSERT_EQ(decode_request(std::span(frame.data(), n)).status, DecodeStatus::kIncomplete)
          << "kind " << k << ", " << n << " bytes";
    }
    std::vector<std::uint8_t> two = frame;  // a second frame right behind
    two.insert(two.end(), frame.begin(), frame.end());
    const auto decoded = decode_request(two);
    ASSERT_EQ(decoded.status, DecodeStatus::kComplete);
    // The size counts the first frame alone: of the 144 bytes of two commands it must be 72, which
    // tells a reader of a stream where the next frame starts.
    EXPECT_EQ(decoded.size, frame.size());
    EXPECT_EQ(decoded.frame.sequence, request.sequence);
    EXPECT_EQ(decoded.frame.kind(), request.kind());
    EXPECT_EQ(decoded.frame.give_up_at, request.give_up_at);
    EXPECT_EQ(payload_bytes(decoded.frame.payload), payload_bytes(request.payload));
  }
}

TEST(Wire, AnswersSurviveTheRoundTrip) {
  // Again 24 bytes of header, with payloads of 48, 4, 40, 4, 8 and 8 bytes.
  const std::size_t sizes[] = {72, 28, 64, 28, 32, 32};
  for (std::size_t k = 0; k < sample_answers().size(); ++k) {
    const Answer answer = sample_answers()[k];
    const std::vector<std::uint8_t> frame = bytes_of(encode(answer));
    ASSERT_EQ(frame.size(), sizes[k]);
    const auto decoded = decode_answer(frame);
    ASSERT_EQ(decoded.status, DecodeStatus::kComplete);
    EXPECT_EQ(decoded.frame.sequence, answer.sequence);
    EXPECT_EQ(decoded.frame.outcome, answer.outcome);
    EXPECT_EQ(payload_bytes(decoded.frame.payload), payload_bytes(answer.payload));
  }
}

TEST(Wire, RefusalAndExpiryKeepKindAndSequenceWithAZeroPayload) {
  for (const Request& request : sample_requests()) {
    for (const auto& [answer, outcome] : {std::pair{refusal_of(request), Outcome::kRefused},
                                          std::pair{expiry_of(request), Outcome::kExpired}}) {
      EXPECT_EQ(answer.kind(), request.kind());
      EXPECT_EQ(answer.sequence, request.sequence);
      EXPECT_EQ(answer.outcome, outcome);
      // Nothing of the request's own payload may be echoed back.
      for (std::uint8_t byte : payload_bytes(answer.payload)) EXPECT_EQ(byte, 0);
    }
  }
}

TEST(Wire, GreetingSaysWelcomeOrWhyNot) {
  const Answer welcome = greeting(GreetingReason::kWelcome);
  EXPECT_EQ(welcome.kind(), Kind::kGreeting);
  EXPECT_EQ(welcome.outcome, Outcome::kAnswered);
  const Answer full = greeting(GreetingReason::kFull, 64);
  EXPECT_EQ(full.outcome, Outcome::kRefused);
  EXPECT_EQ(std::get<Greeting>(full.payload).value, 64u);
}

// One damage to a good frame: `bytes` overwrite it from `offset` on, and `problem` is the exact
// text the decoder must give.
struct Corruption {
  const char* name;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
  const char* problem;
};

// Works on its own copy, so the caller's good frame serves for every case. The length stays the
// same; offset plus the number of bytes must not exceed it, as std::copy doesn't check.
std::vector<std::uint8_t> corrupted(std::vector<std::uint8_t> frame, const Corruption& c) {
  std::copy(c.bytes.begin(), c.bytes.end(), frame.begin() + static_cast<std::ptrdiff_t>(c.offset));
  return frame;
}

TEST(Wire, MalformedRequestsAreRefusedAsSoonAsTheBadByteArrives) {
  const std::vector<std::uint8_t> good = bytes_of(encode(sample_requests()[0]));
  const Corruption cases[] = {
      {"magic", 0, {'X'}, "wrong magic"},
      {"last magic byte", 3, {'X'}, "wrong magic"},
      {"version", 4, {1}, "unsupported version"},
      {"kind zero", 5, {0}, "unknown kind"},
      {"kind four", 5, {4}, "unknown kind"},
      {"answer kind", 5, {0x81}, "an answer where a request belongs"},
      {"outcome", 6, {1}, "an outcome in a request"},
      {"reserved", 7, {1}, "reserved byte not zero"},
      {"size of another kind", 12, {104, 0, 0, 0}, "payload size does not match the kind"},
      {"size one byte more", 12, {49, 0, 0, 0}, "payload size does not match the kind"},
      {"huge size", 12, {0xFF, 0xFF, 0xFF, 0xFF}, "payload size does not match the kind"},
  };
  for (const Corruption& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> frame = corrupted(good, c);
    // The shortest prefix that holds all the damaged bytes: 4 + 1 = 5 for the version, 12 + 4 = 16
    // for a size. The decoder must refuse there already, without waiting for the other 56 bytes of
    // the 72, and must name the same problem for the whole frame.
    const std::size_t known = std::max(c.offset + c.bytes.size(), std::size_t{1});
    for (std::size_t n : {known, frame.size()}) {
      const auto decoded = decode_request(std::span(frame.data(), n));
      EXPECT_EQ(decoded.status, DecodeStatus::kMalformed) << n << " bytes";
      EXPECT_STREQ(decoded.problem, c.problem);
    }
  }
}

TEST(Wire, MalformedAnswersAreRefused) {
  const std::vector<std::uint8_t> good = bytes_of(encode(sample_answers()[0]));
  const Corruption cases[] = {
      {"request kind", 5, {0x01}, "a request where an answer belongs"},
      {"kind five", 5, {0x85}, "unknown kind"},
      {"unknown outcome", 6, {3}, "unknown outcome"},
      {"size of a request", 12, {4, 0, 0, 0}, "payload size does not match the kind"},
      {"time to give up", 16, {1}, "a time to give up in an answer"},
  };
  for (const Corruption& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = decode_answer(corrupted(good, c));
    EXPECT_EQ(decoded.status, DecodeStatus::kMalformed);
    EXPECT_STREQ(decoded.problem, c.problem);
  }
  // A greeting is a welcome or a refusal, never "expired".
  const Corruption expired_greeting{"expired greeting", 6, {2}, "unknown outcome"};
  // Outcome 2 is valid in other answers, as the expired sample shows, so the decoder has to judge
  // the outcome together with the kind.
  const auto decoded = decode_answer(
      corrupted(bytes_of(encode(greeting(GreetingReason::kWelcome))), expired_greeting));
  EXPECT_EQ(decoded.status, DecodeStatus::kMalformed);
  EXPECT_STREQ(decoded.problem, expired_greeting.problem);
}

TEST(Wire, AGreetingIsNoRequest) {
  std::vector<std::uint8_t> frame = bytes_of(encode(sample_requests()[0]));
  // The bare kind, without the high bit that the answer kinds above carry (0x81), so the decoder
  // reports an unknown kind and not a misplaced answer.
  frame[5] = static_cast<std::uint8_t>(Kind::kGreeting);
  EXPECT_STREQ(decode_request(frame).problem, "unknown kind");
}

TEST(Wire, DefaultSocketFollowsTheRuntimeFolderElseAPrivateTemporaryOne) {
  struct Case {
    const char* runtime;
    const char* temp;
    const char* socket;
    const char* private_folder;
  };
  // A runtime folder wins whatever the temporary one is, and then no private folder is needed.
  // Null and empty count alike as not set: without a runtime folder the path falls to the
  // temporary folder, or to /tmp, with the number 1000 in the folder's name.
  const Case cases[] = {
      {"/run/user/1000", nullptr, "/run/user/1000/vexa36-sim.sock", ""},
      {"/run/user/1000", "/var/tmp", "/run/user/1000/vexa36-sim.sock", ""},
      {nullptr, nullptr, "/tmp/vexa36-1000/sim.sock", "/tmp/vexa36-1000"},
      {"", "", "/tmp/vexa36-1000/sim.sock", "/tmp/vexa36-1000"},
      {nullptr, "/var/tmp", "/var/tmp/vexa36-1000/sim.sock", "/var/tmp/vexa36-1000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(default_socket_path(c.runtime, 1000, c.temp), c.socket);
    EXPECT_EQ(private_socket_folder(c.runtime, 1000, c.temp), c.private_folder);
  }
}

}  // namespace
}  // namespace vexa36sim::wire

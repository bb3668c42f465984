// SPDX-License-Identifier: MIT
#include "vexa36sim/wire.h"

#include <time.h>

#include <cstring>
#include <type_traits>

namespace vexa36sim::wire {
namespace {

constexpr std::uint8_t kAnswerBit = 0x80;
constexpr std::size_t kRequestKinds = 3;
constexpr std::size_t kAnswerKinds = 4;
constexpr std::size_t kGiveUpOffset = 16;

// Payload sizes of each kind, in the order of the payload's alternatives.
template <class... Alternatives>
constexpr std::array<std::size_t, sizeof...(Alternatives)> sizes_of(
    const std::variant<Alternatives...>*) {
  static_assert((std::is_trivially_copyable_v<Alternatives> && ...));
  return {sizeof(Alternatives)...};
}
constexpr auto kRequestSizes = sizes_of(static_cast<const RequestPayload*>(nullptr));
constexpr auto kAnswerSizes = sizes_of(static_cast<const AnswerPayload*>(nullptr));
static_assert(kRequestSizes == std::array<std::size_t, kRequestKinds>{48, 104, 4});
static_assert(kAnswerSizes == std::array<std::size_t, kAnswerKinds>{48, 4, 40, 8});

// memcpy is used because the word may be unaligned in the buffer. The caller must have checked
// that four bytes exist at offset.
std::uint32_t read_word(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

void write_word(std::uint8_t* at, std::uint32_t word) {
  std::memcpy(at, &word, sizeof word);
}

std::uint64_t read_long(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint64_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

template <class Payload>
Encoded encode_frame(std::uint8_t type, Outcome outcome, std::uint32_t sequence,
                     std::uint64_t give_up_at, const Payload& payload) {
  Encoded out;
  std::uint8_t* header = out.bytes.data();
  std::memcpy(header, kMagic.data(), kMagic.size());
  header[4] = kVersion;
  header[5] = type;
  header[6] = static_cast<std::uint8_t>(outcome);
  header[7] = 0;
  write_word(header + 8, sequence);
  std::memcpy(header + kGiveUpOffset, &give_up_at, sizeof give_up_at);
  std::visit(
      [&](const auto& block) {
        write_word(header + 12, sizeof block);
        std::memcpy(header + kHeaderSize, &block, sizeof block);
        out.size = kHeaderSize + sizeof block;
      },
      payload);
  return out;
}

// Makes the payload alternative `index`, filled from `bytes` or zero when
// there are none.
template <class Variant, std::size_t I = 0>
void emplace_payload(Variant& payload, std::size_t index, const std::uint8_t* bytes) {
  if constexpr (I < std::variant_size_v<Variant>) {
    // Turns the run-time index into a compile-time one by stepping through the alternatives. An
    // index beyond the last leaves the payload as it was.
    if (index != I) return emplace_payload<Variant, I + 1>(payload, index, bytes);
    // emplace value-initialises the block, and that is what remains when bytes is null.
    auto& block = payload.template emplace<I>();
    if (bytes != nullptr) std::memcpy(&block, bytes, sizeof block);
  }
}

const char* kind_problem(std::uint8_t type, bool answer) {
  const unsigned kind = type & ~kAnswerBit;
  if (kind < 1 || kind > (answer ? kAnswerKinds : kRequestKinds)) return "unknown kind";
  if (((type & kAnswerBit) != 0) != answer) {
    return answer ? "a request where an answer belongs" : "an answer where a request belongs";
  }
  return nullptr;
}

// Checks the header fields that `bytes` already holds, in order.
const char* header_problem(std::span<const std::uint8_t> bytes, bool answer) {
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < kMagic.size() && i < n; ++i) {
    if (bytes[i] != kMagic[i]) return "wrong magic";
  }
  if (n > 4 && bytes[4] != kVersion) return "unsupported version";
  if (n > 5) {
    if (const char* problem = kind_problem(bytes[5], answer)) return problem;
  }
  if (n > 6) {
    const bool greeting = (bytes[5] & ~kAnswerBit) == static_cast<std::uint8_t>(Kind::kGreeting);
    const auto last = greeting ? Outcome::kRefused : Outcome::kExpired;
    const bool known = answer ? bytes[6] <= static_cast<std::uint8_t>(last)
                              : bytes[6] == static_cast<std::uint8_t>(Outcome::kAnswered);
    if (!known) return answer ? "unknown outcome" : "an outcome in a request";
  }
  if (n > 7 && bytes[7] != 0) return "reserved byte not zero";
  if (n >= 16) {
    const std::size_t index = (bytes[5] & ~kAnswerBit) - 1;
    if (read_word(bytes, 12) != (answer ? kAnswerSizes[index] : kRequestSizes[index])) {
      return "payload size does not match the kind";
    }
  }
  if (answer && n >= kHeaderSize && read_long(bytes, kGiveUpOffset) != 0) {
    return "a time to give up in an answer";
  }
  return nullptr;
}

template <class Frame>
Decoded<Frame> decode_frame(std::span<const std::uint8_t> bytes, bool answer) {
  Decoded<Frame> out;
  if (const char* problem = header_problem(bytes, answer)) {
    out.status = DecodeStatus::kMalformed;
    out.problem = problem;
    return out;
  }
  if (bytes.size() < kHeaderSize) return out;
  const std::size_t index = (bytes[5] & ~kAnswerBit) - 1;
  const std::size_t size = kHeaderSize + read_word(bytes, 12);
  if (bytes.size() < size) return out;
  out.frame.sequence = read_word(bytes, 8);
  emplace_payload(out.frame.payload, index, bytes.data() + kHeaderSize);
  if constexpr (std::is_same_v<Frame, Answer>) {
    out.frame.outcome = static_cast<Outcome>(bytes[6]);
  } else {
    out.frame.give_up_at = read_long(bytes, kGiveUpOffset);
  }
  out.status = DecodeStatus::kComplete;
  out.size = size;
  return out;
}

std::uint8_t type_of(Kind kind, bool answer) {
  return static_cast<std::uint8_t>(kind) | (answer ? kAnswerBit : 0);
}

}  // namespace

// Keeps the request's sequence number and payload position, so the refusal can be matched to its
// request and has the payload size of its kind.
Answer refusal_of(const Request& request) {
  Answer answer;
  answer.sequence = request.sequence;
  answer.outcome = Outcome::kRefused;
  emplace_payload(answer.payload, request.payload.index(), nullptr);
  return answer;
}

Answer expiry_of(const Request& request) {
  Answer answer = refusal_of(request);
  answer.outcome = Outcome::kExpired;
  return answer;
}

Answer greeting(GreetingReason reason, std::uint32_t value) {
  const Outcome outcome =
      reason == GreetingReason::kWelcome ? Outcome::kAnswered : Outcome::kRefused;
  return Answer{0, outcome, Greeting{reason, value}};
}

std::uint64_t monotonic_now() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(now.tv_nsec);
}

Encoded encode(const Request& request) {
  return encode_frame(type_of(request.kind(), false), Outcome::kAnswered, request.sequence,
                      request.give_up_at, request.payload);
}

Encoded encode(const Answer& answer) {
  return encode_frame(type_of(answer.kind(), true), answer.outcome, answer.sequence, 0,
                      answer.payload);
}

Decoded<Request> decode_request(std::span<const std::uint8_t> bytes) {
  return decode_frame<Request>(bytes, false);
}

Decoded<Answer> decode_answer(std::span<const std::uint8_t> bytes) {
  return decode_frame<Answer>(bytes, true);
}

std::string private_socket_folder(const char* runtime_dir, unsigned uid, const char* temp_dir) {
  if (runtime_dir != nullptr && *runtime_dir != '\0') return {};
  const std::string temp = temp_dir != nullptr && *temp_dir != '\0' ? temp_dir : "/tmp";
  return temp + "/vexa36-" + std::to_string(uid);
}

std::string default_socket_path(const char* runtime_dir, unsigned uid, const char* temp_dir) {
  const std::string folder = private_socket_folder(runtime_dir, uid, temp_dir);
  if (folder.empty()) return std::string(runtime_dir) + "/vexa36-sim.sock";
  return folder + "/sim.sock";
}

}  // namespace vexa36sim::wire

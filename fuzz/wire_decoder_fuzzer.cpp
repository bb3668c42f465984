// SPDX-License-Identifier: MIT
// Arbitrary bytes as the daemon and the library's transport receive them: the
// strict frame decoders must never crash or read past the input, and every
// frame they accept must encode back to exactly the bytes it came from (so
// that nothing in a frame goes unchecked or is silently changed).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "vexa36sim/wire.h"

namespace {

namespace wire = vexa36sim::wire;

void check(bool condition) {
  if (!condition) std::abort();
}

// Takes frames off the front of the stream as a reader does, until one is
// incomplete or malformed.
template <class Decode>
void decode_stream(std::span<const std::uint8_t> stream, Decode decode) {
  while (true) {
    const auto decoded = decode(stream);
    if (decoded.status == wire::DecodeStatus::kMalformed) {
      check(decoded.problem != nullptr);
      return;
    }
    if (decoded.status == wire::DecodeStatus::kIncomplete) {
      check(stream.size() < wire::kMaxFrameSize);
      return;
    }
    check(decoded.size >= wire::kHeaderSize && decoded.size <= stream.size());
    const wire::Encoded again = wire::encode(decoded.frame);
    check(again.size == decoded.size &&
          std::memcmp(again.bytes.data(), stream.data(), decoded.size) == 0);
    stream = stream.subspan(decoded.size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  decode_stream(input, [](auto bytes) { return wire::decode_request(bytes); });
  decode_stream(input, [](auto bytes) { return wire::decode_answer(bytes); });
  return 0;
}

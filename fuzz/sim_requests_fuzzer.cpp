// SPDX-License-Identifier: MIT
// Arbitrary request blocks against the simulated driver: every DeviceCommand,
// MotionCommand and board information request must be answered or refused
// without a crash, and the driver must stay consistent afterwards.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "vexa36contract/register_map.h"
#include "vexa36sim/driver.h"

namespace {

using vexa36sim::Driver;

// Takes n bytes from the input (zero-filled past its end).
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  void take(void* out, std::size_t n) {
    std::memset(out, 0, n);
    std::size_t avail = pos_ < size_ ? std::min(n, size_ - pos_) : 0;
    if (avail) std::memcpy(out, data_ + pos_, avail);
    pos_ += n;
  }
  std::uint8_t byte() {
    std::uint8_t b;
    take(&b, 1);
    return b;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

vexa36sim::Options options_from(std::uint8_t config) {
  vexa36sim::Options o;
  o.cards = config % 7;
  o.axes.fill(1 + (config >> 3) % 4);
  return o;
}

// Pulls a command code toward the ones the driver knows, so that the fuzzer
// spends its time past the first check.
void steer(vexa36::DeviceCommand& block, std::uint8_t hint) {
  static constexpr std::int32_t kCodes[] = {0,  2,  3,  4,  7,  8,  9,  10, 11, 13,
                                            18, 19, 21, 22, 25, 26, 27, 28, 29};
  if (hint & 0x80) return;  // keep the raw code
  block.word[0] = kCodes[hint % std::size(kCodes)];
  block.word[1] = vexa36::driver_argument_count(block.word[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  Driver driver(options_from(in.byte()));
  driver.use_manual_clock();
  while (!in.empty()) {
    switch (in.byte() % 4) {
      case 0: {
        vexa36::DeviceCommand block;
        std::uint8_t hint = in.byte();
        in.take(&block, sizeof block);
        steer(block, hint);
        driver.device_command(block);
        break;
      }
      case 1: {
        vexa36::MotionCommand block;
        in.take(&block, sizeof block);
        std::uint32_t status = 0;
        driver.motion_command(block, status);
        break;
      }
      case 2: {
        std::uint32_t selector;
        in.take(&selector, sizeof selector);
        vexa36::BoardInformation info{};
        driver.board_information(selector, info);
        break;
      }
      default: {
        std::uint16_t ms;
        in.take(&ms, sizeof ms);
        driver.advance(std::chrono::milliseconds(ms));
        break;
      }
    }
  }
  // Every axis still answers its registers after whatever came before.
  for (int axis = 1; axis <= driver.options().total_axes(); ++axis) {
    for (int offset = 0; offset <= vexa36::reg::kLastAxisRegister; offset += 4) {
      driver.axis_register(axis, offset);
    }
  }
  return 0;
}

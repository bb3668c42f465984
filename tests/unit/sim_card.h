// SPDX-License-Identifier: MIT
// A simulated driver on the manual clock, driven the way the library drives
// it: motion blocks and driver commands. Speeds use divisor 1007, so one
// speed count is exactly 1 pulse/s and acceleration register r stands for
// 33000000 / r pulses/s²: the figures in the tests are plain numbers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "vexa36contract/driver_protocol.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"
#include "vexa36sim/driver.h"

namespace vexa36sim::testing {

namespace reg = vexa36::reg;
using vexa36::DriverCommand;
using vexa36::MotionCommand;

inline constexpr std::int32_t kUnitDivisor = 1007;  // 1 count = 1 pulse/s
inline constexpr std::int32_t kOpen = vexa36::kOpenEndedPulses;

// The acceleration register for `accel` pulses/s² at divisor 1007.
constexpr std::int32_t accel_register(double accel) {
  return static_cast<std::int32_t>(33000000.0 / accel);
}

struct Ramp {
  std::int32_t start = 100;  // pulses/s
  std::int32_t running = 1000;
  double accel = 1000;  // pulses/s²
  double decel = 1000;
};

inline MotionCommand constant_block(int axis, std::int32_t pulses, std::int32_t speed,
                                    std::uint32_t mode = 0) {
  MotionCommand b{};
  b.axis = axis;
  b.block_type = vexa36::kConstantSpeedBlock;
  b.speed_slot = 1;
  b.speed_slot1 = speed;
  b.pulse_count = pulses;
  b.speed_divisor = kUnitDivisor;
  b.mode_word = static_cast<std::int32_t>(mode);
  b.group_remaining = 1;
  return b;
}

inline MotionCommand accel_block(int axis, std::int32_t pulses, const Ramp& p,
                                 std::uint32_t mode = reg::kModeAccelProfile) {
  MotionCommand b{};
  b.axis = axis;
  b.block_type = vexa36::kAcceleratedBlock;
  b.speed_slot1 = p.start;
  b.speed_slot2 = p.running;
  b.speed_slot3 = p.running;
  b.accel_reg = accel_register(p.accel);
  b.decel_reg = accel_register(p.decel);
  b.pulse_count = pulses;
  b.speed_divisor = kUnitDivisor;
  b.mode_word = static_cast<std::int32_t>(mode);
  b.group_remaining = 1;
  return b;
}

inline MotionCommand in_group(MotionCommand b, std::int32_t seq, int remaining) {
  b.group_seq = seq;
  b.group_remaining = static_cast<std::uint8_t>(remaining);
  return b;
}

class SimCard : public ::testing::Test {
 protected:
  explicit SimCard(Options options = {}) : driver(options) { driver.use_manual_clock(); }

  // The block's status: non-zero when the card took it.
  std::uint32_t send(const MotionCommand& block) {
    std::uint32_t status = 0;
    EXPECT_TRUE(driver.motion_command(block, status));
    return status;
  }

  // A driver command; its first result word.
  std::int32_t command(DriverCommand code, std::int32_t a = 0, std::int32_t b = 0,
                       std::int32_t c = 0) {
    vexa36::DeviceCommand block = vexa36::make_command(code, a, b, c);
    EXPECT_TRUE(driver.device_command(block));
    return block.word[2];
  }

  std::uint32_t read(int axis, int offset) {
    return static_cast<std::uint32_t>(command(DriverCommand::kReadAxisRegister, axis, offset));
  }
  void write(int axis, int offset, std::uint32_t value) {
    command(DriverCommand::kWriteAxisRegister, axis, offset, static_cast<std::int32_t>(value));
  }
  std::uint32_t read_card(int card, int offset) {
    return static_cast<std::uint32_t>(command(DriverCommand::kReadCardRegister, card, offset));
  }
  void write_card(int card, int offset, std::uint32_t value) {
    command(DriverCommand::kWriteCardRegister, card, offset, static_cast<std::int32_t>(value));
  }
  std::int32_t position(int axis) { return command(DriverCommand::kReadAbsolutePosition, axis); }
  bool busy(int axis) { return (read(axis, reg::kStatus) & reg::kStatusBusy) != 0; }

  void advance(double seconds) {
    driver.advance(std::chrono::nanoseconds(std::llround(seconds * 1e9)));
  }
  void advance_ns(std::int64_t ns) { driver.advance(std::chrono::nanoseconds(ns)); }
  MoveState state(int axis) { return driver.model()->move_state(axis); }

  Driver driver;
};

}  // namespace vexa36sim::testing

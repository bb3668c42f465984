// SPDX-License-Identifier: MIT
// The card's registers as the library uses them: byte offsets of the axis and
// card registers and the bits inside them. No other file spells an offset or
// a mask as a bare number.
#pragma once

#include <cstdint>

namespace vexa36::reg {

// ---- Axis registers (byte offsets, one 32-bit word each) ----
inline constexpr int kRemainingPulses = 0;  // pulses of the current move not yet output
inline constexpr int kAxisReg4 = 4;         // cleared at board programming only
inline constexpr int kRunningSpeed = 8;     // speed register of the running move
inline constexpr int kEndPointCorrection = 12;
inline constexpr int kAccelRegister = 16;
inline constexpr int kDecelRegister = 20;
inline constexpr int kMoveStart = 24;  // written with 0 before every accelerated move
inline constexpr int kAxisReg32 = 32;  // cleared at board programming only
inline constexpr int kAxisReg36 = 36;  // cleared at board programming only
inline constexpr int kEncoder = 40;
inline constexpr int kCurrentSpeed = 44;  // bits 0..12: speed count being output now
inline constexpr int kConfig = 48;
inline constexpr int kHomeConfig = 52;
inline constexpr int kMode = 56;
inline constexpr int kStatus = 60;
inline constexpr int kLastAxisRegister = 60;

// Registers cleared, in this order, when the board is programmed.
inline constexpr int kClearedAtProgramming[] = {
    kRemainingPulses, kAxisReg4, kRunningSpeed, kEndPointCorrection, kAxisReg32,
    kAxisReg36,       kEncoder,  kConfig,       kHomeConfig};

inline constexpr std::uint32_t kCurrentSpeedMask = 0x1FFF;

// ---- Mode word, axis register 56 ----
// Bits 0..2: the speed profile the card runs; accelerated moves set bits 0
// and 2, constant-speed moves clear all three.
inline constexpr std::uint32_t kModeProfileField = 0x7;
inline constexpr std::uint32_t kModeAccelProfile = (1u << 0) | (1u << 2);
// The bit of the accelerated profile that a change of speed tests.
inline constexpr std::uint32_t kModeAccelRunning = 1u << 2;
// Bits 4:3, the stop request: 01 immediate, 11 decelerating, 10 while a
// prepared move runs.
inline constexpr std::uint32_t kModeStopImmediate = 1u << 3;
inline constexpr std::uint32_t kModeStopRunning = 1u << 4;
inline constexpr std::uint32_t kModeStopDecelerate = kModeStopImmediate | kModeStopRunning;
inline constexpr std::uint32_t kModeStopMask = kModeStopImmediate | kModeStopRunning;
inline constexpr std::uint32_t kModeOriginStop = 1u << 8;
inline constexpr std::uint32_t kModeSlowDownEnable = 1u << 9;
inline constexpr std::uint32_t kModeFiniteMove = 1u << 10;
inline constexpr std::uint32_t kModeNegative = 1u << 11;
// Set for accelerated point moves and lines.
inline constexpr std::uint32_t kModeAccelPoint = 1u << 12;
// The ramp selection of point moves: bits 12 and 16 together.
inline constexpr std::uint32_t kModeRampSelect = 1u << 16;
inline constexpr std::uint32_t kModeRampBits = kModeAccelPoint | kModeRampSelect;  // 0x11000
// Pulse output mode: set for every mode but mode 1.
inline constexpr std::uint32_t kModeOutputMode = 1u << 17;
// What an accelerated point move sets, and what a constant-speed move clears.
inline constexpr std::uint32_t kModeAccelPointSet = kModeAccelProfile | kModeAccelPoint;  // 0x1005
inline constexpr std::uint32_t kModeConstantClear = kModeProfileField | kModeAccelPoint;  // 0x1007
// Value programmed at board initialisation: bits 3, 9, 10, 13 and 21.
inline constexpr std::uint32_t kModeDefault = 0x202608;

// ---- Configuration word, axis register 48 ----
inline constexpr std::uint32_t kConfigEncoderX4 = 1u << 6;
inline constexpr std::uint32_t kConfigPositionFromEncoder = 1u << 7;
inline constexpr std::uint32_t kConfigPositionChange = 1u << 8;
inline constexpr std::uint32_t kConfigLimitLogic = 1u << 16;
inline constexpr std::uint32_t kConfigSlowDownLogic = 1u << 17;
inline constexpr std::uint32_t kConfigAlarmLogic = 1u << 18;
inline constexpr std::uint32_t kConfigOriginLogic = 1u << 19;
inline constexpr std::uint32_t kConfigLimitsDisabled = (1u << 21) | (1u << 22);

// ---- Homing configuration, axis register 52 ----
inline constexpr std::uint32_t kHomeModeBit = 1u << 21;

// ---- Status word, axis register 60 ----
inline constexpr std::uint32_t kStatusSlowDown = 1u << 3;
inline constexpr std::uint32_t kStatusBusy = 1u << 7;
inline constexpr std::uint32_t kStatusAlarm = 1u << 15;
inline constexpr std::uint32_t kStatusLimitMinus = 1u << 24;
inline constexpr std::uint32_t kStatusLimitPlus = 1u << 25;
inline constexpr std::uint32_t kStatusOrigin = 1u << 26;

// ---- Card registers (byte offsets) ----
inline constexpr int kFirstCardRegister = 256;
inline constexpr int kGeneralInputs = 256;   // inputs 1..16 in bits 0..15, active low
inline constexpr int kGeneralOutputs = 260;  // outputs 1..16 in bits 0..15
inline constexpr int kDedicatedInputs = 264;
inline constexpr int kIoPosSwitch = 268;
inline constexpr int kCardNumber = 500;
inline constexpr int kCardVersion = 508;  // type, firmware major, minor, build (MSB first)
inline constexpr int kLastCardRegister = 508;

inline constexpr std::uint32_t kSixteenBits = 0xFFFF;
inline constexpr std::uint32_t kDedicatedInputsMask = 0x7FFFFFFF;

// Dedicated-input word (card register 264), axis j = 0..3 of the card.
constexpr std::uint32_t dedicated_slow_down(int j) {
  return 1u << (4 * j);
}
constexpr std::uint32_t dedicated_limit_minus(int j) {
  return 1u << (4 * j + 1);
}
constexpr std::uint32_t dedicated_limit_plus(int j) {
  return 1u << (4 * j + 2);
}
constexpr std::uint32_t dedicated_origin(int j) {
  return 1u << (4 * j + 3);
}
inline constexpr std::uint32_t kDedicatedAlarm = 1u << 16;
constexpr std::uint32_t dedicated_encoder_a(int j) {
  return 1u << (17 + 3 * j);
}
constexpr std::uint32_t dedicated_encoder_b(int j) {
  return 1u << (18 + 3 * j);
}
constexpr std::uint32_t dedicated_encoder_z(int j) {
  return 1u << (19 + 3 * j);
}

// Card version word fields.
constexpr int version_type(std::uint32_t w) {
  return static_cast<int>((w >> 24) & 0xFF);
}
constexpr int version_major(std::uint32_t w) {
  return static_cast<int>((w >> 16) & 0xFF);
}
constexpr int version_minor(std::uint32_t w) {
  return static_cast<int>((w >> 8) & 0xFF);
}
constexpr int version_build(std::uint32_t w) {
  return static_cast<int>(w & 0xFF);
}

// Four axes per card: axis n (1-based) belongs to card (n - 1) / 4 + 1.
inline constexpr int kAxesPerCard = 4;
constexpr int card_of_axis(int axis) {
  return (axis - 1) / kAxesPerCard + 1;
}

// A register word with the bits of `mask` set (on) or cleared.
constexpr std::uint32_t with_bits(std::uint32_t word, std::uint32_t mask, bool on) {
  return on ? (word | mask) : (word & ~mask);
}

}  // namespace vexa36::reg

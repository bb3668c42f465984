// SPDX-License-Identifier: MIT
// The card driver's contract: request kinds, I/O-control codes, block layouts
// and command codes. Shared by the library's transports and the simulated
// driver, which must agree on every byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexa36 {

// I/O-control codes of the three request kinds.
inline constexpr std::uint32_t kIoctlDeviceCommand = 0x2223FC;
inline constexpr std::uint32_t kIoctlMotionCommand = 0x222040;
inline constexpr std::uint32_t kIoctlBoardInformation = 0x222028;

// Interface class and member of the card driver's device, as text and as
// the numbers of the platform's interface identifier.
inline constexpr const char* kDriverInterfaceClass = "{B86CD22A-DF71-4E3E-93BA-C56228A4A1DC}";
struct InterfaceClassId {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::uint8_t data4[8];
};
inline constexpr InterfaceClassId kDriverInterfaceId = {
    0xB86CD22A, 0xDF71, 0x4E3E, {0x93, 0xBA, 0xC5, 0x62, 0x28, 0xA4, 0xA1, 0xDC}};
inline constexpr int kDriverMember = 0;

// 48 bytes, twelve words, exchanged in place: words 2..4 carry the arguments
// in and the results out.
struct DeviceCommand {
  std::int32_t word[12];
};
static_assert(sizeof(DeviceCommand) == 48);

// One move of one axis: 104 bytes in, answered by a 32-bit status.
struct MotionCommand {
  std::int32_t axis;             // 0
  std::int32_t block_type;       // 4
  std::uint8_t speed_slot;       // 8
  std::uint8_t unused_9[11];     // 9..19
  std::int32_t pulse_count;      // 20
  std::int32_t speed_slot1;      // 24
  std::int32_t speed_slot2;      // 28
  std::int32_t speed_slot3;      // 32
  std::int32_t accel_reg;        // 36
  std::int32_t decel_reg;        // 40
  std::int32_t unused_44;        // 44
  std::int32_t speed_divisor;    // 48
  std::int32_t io_pos_a;         // 52
  std::int32_t io_pos_b;         // 56
  std::int32_t unused_60[4];     // 60..75
  std::int32_t mode_word;        // 76
  std::int32_t unused_80;        // 80
  std::uint8_t group_remaining;  // 84
  std::uint8_t unused_85[11];    // 85..95
  std::int32_t speed_unit_int;   // 96
  std::int32_t group_seq;        // 100
};
static_assert(sizeof(MotionCommand) == 104);
static_assert(offsetof(MotionCommand, pulse_count) == 20);
static_assert(offsetof(MotionCommand, speed_divisor) == 48);
static_assert(offsetof(MotionCommand, mode_word) == 76);
static_assert(offsetof(MotionCommand, group_remaining) == 84);
static_assert(offsetof(MotionCommand, speed_unit_int) == 96);
static_assert(offsetof(MotionCommand, group_seq) == 100);

inline constexpr std::int32_t kConstantSpeedBlock = 2;
inline constexpr std::int32_t kAcceleratedBlock = 3;
// Pulse count of an open-ended (velocity or homing) move.
inline constexpr std::int32_t kOpenEndedPulses = 2147483647;

// The board information request: one 32-bit selector in, ten words out.
inline constexpr std::size_t kBoardInformationWords = 10;
using BoardInformation = std::array<std::int32_t, kBoardInformationWords>;

// Driver command codes (word 0 of a DeviceCommand) and their argument counts (word 1).
enum class DriverCommand : std::int32_t {
  kDriverVersion = 0,
  kCardCount = 2,
  kBoardCheck = 3,
  kCardAxes = 4,
  kPrepareCards = 7,
  kReadAxisRegister = 8,
  kWriteAxisRegister = 9,
  kReadCardRegister = 10,
  kWriteCardRegister = 11,
  kSetGroupSeq = 13,
  kReadPort = 18,
  kWritePort = 19,
  kPositionChange = 21,
  kEncoderReset = 22,
  kReadAbsolutePosition = 25,
  kReadRelativePosition = 26,
  kResetPosition = 27,
  kReadDirection = 28,
  kSetAbsolutePosition = 29,
};

// The argument count that the driver expects with each command; -1 for an
// unknown code. The version query announces 4 but carries no arguments.
constexpr int driver_argument_count(std::int32_t code) {
  switch (static_cast<DriverCommand>(code)) {
    case DriverCommand::kDriverVersion:
      return 4;
    case DriverCommand::kCardCount:
    case DriverCommand::kBoardCheck:
    case DriverCommand::kPrepareCards:
      return 0;
    case DriverCommand::kCardAxes:
    case DriverCommand::kSetGroupSeq:
    case DriverCommand::kReadPort:
    case DriverCommand::kEncoderReset:
    case DriverCommand::kReadAbsolutePosition:
    case DriverCommand::kReadRelativePosition:
    case DriverCommand::kResetPosition:
    case DriverCommand::kReadDirection:
      return 1;
    case DriverCommand::kReadAxisRegister:
    case DriverCommand::kReadCardRegister:
    case DriverCommand::kWritePort:
    case DriverCommand::kPositionChange:
    case DriverCommand::kSetAbsolutePosition:
      return 2;
    case DriverCommand::kWriteAxisRegister:
    case DriverCommand::kWriteCardRegister:
      return 3;
  }
  return -1;
}

// The block of a command: code, argument count, arguments, zeros.
constexpr DeviceCommand make_command(DriverCommand code, std::int32_t a = 0, std::int32_t b = 0,
                                     std::int32_t c = 0) {
  DeviceCommand block{};
  block.word[0] = static_cast<std::int32_t>(code);
  block.word[1] = driver_argument_count(block.word[0]);
  block.word[2] = a;
  block.word[3] = b;
  block.word[4] = c;
  return block;
}

}  // namespace vexa36

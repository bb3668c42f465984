// SPDX-License-Identifier: MIT
// Holds the loopback driver's C view of the driver contract against the
// project's own contract headers at compile time: a code, size, offset or
// register that drifts in either fails the build here, not a test under Wine.
#include <cstddef>
#include <string_view>

#include "loopback_protocol.h"
#include "vexa36contract/driver_protocol.h"
#include "vexa36contract/register_map.h"

namespace {

using vexa36::DriverCommand;
namespace reg = vexa36::reg;

// The cast is needed because a scoped enumeration does not convert to int by itself, while the
// loopback side, which C must also compile, has plain integers. It is constexpr so that
// static_assert can evaluate it.
constexpr bool same_code(DriverCommand command, int loopback_code) {
  return static_cast<int>(command) == loopback_code;
}

// The driver receives the control code as a bare number, so a differing code would show up only at
// run time, as a failed request.
static_assert(vexa36::kIoctlDeviceCommand == LOOPBACK_IOCTL_DEVICE_COMMAND);
static_assert(vexa36::kIoctlMotionCommand == LOOPBACK_IOCTL_MOTION_COMMAND);
static_assert(vexa36::kIoctlBoardInformation == LOOPBACK_IOCTL_BOARD_INFORMATION);
// Wrapping one side in a string_view makes == compare the characters; two plain char pointers
// would compare addresses. This covers the text form only: the driver registers its interface from
// LOOPBACK_INTERFACE_CLASS_INIT.
static_assert(std::string_view(vexa36::kDriverInterfaceClass) == LOOPBACK_INTERFACE_CLASS_TEXT);

// sizeof counts padding too, so a changed packing or alignment fails here as well as an added
// field. The driver refuses buffers of any other size.
static_assert(sizeof(vexa36::DeviceCommand) == LOOPBACK_DEVICE_COMMAND_SIZE);
static_assert(sizeof(vexa36::MotionCommand) == LOOPBACK_MOTION_COMMAND_SIZE);
static_assert(sizeof(vexa36::BoardInformation) == LOOPBACK_BOARD_INFORMATION_SIZE);
// Equal sizes do not prove equal layouts: swapping two fields of the same width keeps sizeof
// unchanged but moves their offsets. Fields without a line here are held only by the total size.
static_assert(offsetof(vexa36::MotionCommand, axis) == LOOPBACK_MOTION_AXIS);
static_assert(offsetof(vexa36::MotionCommand, block_type) == LOOPBACK_MOTION_BLOCK_TYPE);
static_assert(offsetof(vexa36::MotionCommand, pulse_count) == LOOPBACK_MOTION_PULSES);
static_assert(offsetof(vexa36::MotionCommand, mode_word) == LOOPBACK_MOTION_MODE);
static_assert(offsetof(vexa36::MotionCommand, group_remaining) == LOOPBACK_MOTION_GROUP_REMAINING);
static_assert(offsetof(vexa36::MotionCommand, group_seq) == LOOPBACK_MOTION_GROUP_SEQ);
static_assert(vexa36::kConstantSpeedBlock == LOOPBACK_CONSTANT_SPEED_BLOCK);
static_assert(vexa36::kAcceleratedBlock == LOOPBACK_ACCELERATED_BLOCK);

// Nothing walks the enumeration, so a command added to both sides stays unchecked until it gets
// its own line here.
static_assert(same_code(DriverCommand::kDriverVersion, LOOPBACK_CMD_DRIVER_VERSION));
static_assert(same_code(DriverCommand::kCardCount, LOOPBACK_CMD_CARD_COUNT));
static_assert(same_code(DriverCommand::kBoardCheck, LOOPBACK_CMD_BOARD_CHECK));
static_assert(same_code(DriverCommand::kCardAxes, LOOPBACK_CMD_CARD_AXES));
static_assert(same_code(DriverCommand::kPrepareCards, LOOPBACK_CMD_PREPARE_CARDS));
static_assert(same_code(DriverCommand::kReadAxisRegister, LOOPBACK_CMD_READ_AXIS_REGISTER));
static_assert(same_code(DriverCommand::kWriteAxisRegister, LOOPBACK_CMD_WRITE_AXIS_REGISTER));
static_assert(same_code(DriverCommand::kReadCardRegister, LOOPBACK_CMD_READ_CARD_REGISTER));
static_assert(same_code(DriverCommand::kWriteCardRegister, LOOPBACK_CMD_WRITE_CARD_REGISTER));
static_assert(same_code(DriverCommand::kSetGroupSeq, LOOPBACK_CMD_SET_GROUP_SEQ));
static_assert(same_code(DriverCommand::kReadPort, LOOPBACK_CMD_READ_PORT));
static_assert(same_code(DriverCommand::kWritePort, LOOPBACK_CMD_WRITE_PORT));
static_assert(same_code(DriverCommand::kPositionChange, LOOPBACK_CMD_POSITION_CHANGE));
static_assert(same_code(DriverCommand::kEncoderReset, LOOPBACK_CMD_ENCODER_RESET));
static_assert(same_code(DriverCommand::kReadAbsolutePosition, LOOPBACK_CMD_READ_ABSOLUTE_POSITION));
static_assert(same_code(DriverCommand::kReadRelativePosition, LOOPBACK_CMD_READ_RELATIVE_POSITION));
static_assert(same_code(DriverCommand::kResetPosition, LOOPBACK_CMD_RESET_POSITION));
static_assert(same_code(DriverCommand::kReadDirection, LOOPBACK_CMD_READ_DIRECTION));
static_assert(same_code(DriverCommand::kSetAbsolutePosition, LOOPBACK_CMD_SET_ABSOLUTE_POSITION));

// The register constants compare with the macros directly and need no same_code. Both ends of the
// card register range are held, as well as single registers inside the map.
static_assert(reg::kAxesPerCard == LOOPBACK_AXES);
static_assert(reg::kLastAxisRegister == LOOPBACK_LAST_AXIS_REGISTER);
static_assert(reg::kEncoder == LOOPBACK_REG_ENCODER);
static_assert(reg::kMode == LOOPBACK_REG_MODE);
static_assert(reg::kStatus == LOOPBACK_REG_STATUS);
static_assert(reg::kFirstCardRegister == LOOPBACK_FIRST_CARD_REGISTER);
static_assert(reg::kLastCardRegister == LOOPBACK_LAST_CARD_REGISTER);
static_assert(reg::kCardNumber == LOOPBACK_REG_CARD_NUMBER);
static_assert(reg::kCardVersion == LOOPBACK_REG_CARD_VERSION);
static_assert(reg::kStatusBusy == LOOPBACK_STATUS_BUSY);
static_assert(reg::kModeStopMask == LOOPBACK_MODE_STOP_MASK);
static_assert(reg::kModeStopImmediate == LOOPBACK_MODE_STOP_IMMEDIATE);
static_assert(reg::kModeStopDecelerate == LOOPBACK_MODE_STOP_DECELERATE);
static_assert(reg::kModeNegative == LOOPBACK_MODE_NEGATIVE);
// Here a loopback value goes through the contract's own decoders instead of being compared with a
// constant. The word must read as major 2, minor 2, type 0, so a change to either the word or the
// way its fields are unpacked stops the build.
static_assert(reg::version_major(LOOPBACK_CARD_VERSION_WORD) == 2 &&
              reg::version_minor(LOOPBACK_CARD_VERSION_WORD) == 2 &&
              reg::version_type(LOOPBACK_CARD_VERSION_WORD) == 0);

}  // namespace

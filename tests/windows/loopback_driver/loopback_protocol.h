// SPDX-License-Identifier: MIT
/* The card driver's contract as the loopback driver and its probe see it, in C
 * for the kernel-mode build. contract_check.cpp holds every value here against
 * the project's own contract headers, so the two cannot drift apart. */
#ifndef VEXA36_LOOPBACK_PROTOCOL_H
#define VEXA36_LOOPBACK_PROTOCOL_H

/* I/O-control codes, all METHOD_BUFFERED on FILE_DEVICE_UNKNOWN. */
#define LOOPBACK_IOCTL_DEVICE_COMMAND 0x2223FCu
#define LOOPBACK_IOCTL_MOTION_COMMAND 0x222040u
#define LOOPBACK_IOCTL_BOARD_INFORMATION 0x222028u

/* Request sizes in bytes. */
#define LOOPBACK_DEVICE_COMMAND_SIZE 48u
#define LOOPBACK_MOTION_COMMAND_SIZE 104u
#define LOOPBACK_MOTION_STATUS_SIZE 4u
#define LOOPBACK_SELECTOR_SIZE 4u
#define LOOPBACK_BOARD_INFORMATION_WORDS 10u
#define LOOPBACK_BOARD_INFORMATION_SIZE (4u * LOOPBACK_BOARD_INFORMATION_WORDS)

/* Byte offsets inside a motion command. */
#define LOOPBACK_MOTION_AXIS 0u
#define LOOPBACK_MOTION_BLOCK_TYPE 4u
#define LOOPBACK_MOTION_PULSES 20u
#define LOOPBACK_MOTION_MODE 76u
#define LOOPBACK_MOTION_GROUP_REMAINING 84u
#define LOOPBACK_MOTION_GROUP_SEQ 100u

#define LOOPBACK_CONSTANT_SPEED_BLOCK 2
#define LOOPBACK_ACCELERATED_BLOCK 3

/* Device command codes (word 0); word 1 carries the argument count. */
enum loopback_command {
  LOOPBACK_CMD_DRIVER_VERSION = 0,
  LOOPBACK_CMD_CARD_COUNT = 2,
  LOOPBACK_CMD_BOARD_CHECK = 3,
  LOOPBACK_CMD_CARD_AXES = 4,
  LOOPBACK_CMD_PREPARE_CARDS = 7,
  LOOPBACK_CMD_READ_AXIS_REGISTER = 8,
  LOOPBACK_CMD_WRITE_AXIS_REGISTER = 9,
  LOOPBACK_CMD_READ_CARD_REGISTER = 10,
  LOOPBACK_CMD_WRITE_CARD_REGISTER = 11,
  LOOPBACK_CMD_SET_GROUP_SEQ = 13,
  LOOPBACK_CMD_READ_PORT = 18,
  LOOPBACK_CMD_WRITE_PORT = 19,
  LOOPBACK_CMD_POSITION_CHANGE = 21,
  LOOPBACK_CMD_ENCODER_RESET = 22,
  LOOPBACK_CMD_READ_ABSOLUTE_POSITION = 25,
  LOOPBACK_CMD_READ_RELATIVE_POSITION = 26,
  LOOPBACK_CMD_RESET_POSITION = 27,
  LOOPBACK_CMD_READ_DIRECTION = 28,
  LOOPBACK_CMD_SET_ABSOLUTE_POSITION = 29
};

/* Board information selectors. */
#define LOOPBACK_SELECT_STATISTICS 1u
#define LOOPBACK_SELECT_RESET 2u

/* Words of the statistics answer. */
enum loopback_statistic {
  LOOPBACK_STAT_REQUESTS = 0,
  LOOPBACK_STAT_MOTION_BLOCKS = 1,
  LOOPBACK_STAT_LAST_AXIS = 2,
  LOOPBACK_STAT_LAST_PULSES = 3,
  LOOPBACK_STAT_STOP_REQUESTS = 4,
  LOOPBACK_STAT_BUSY_AXES = 5
};

/* The one card the loopback driver presents. */
#define LOOPBACK_CARD 1
#define LOOPBACK_AXES 4
#define LOOPBACK_PORTS 256

/* Registers the model gives a meaning to (byte offsets). */
#define LOOPBACK_AXIS_REGISTERS 16
#define LOOPBACK_LAST_AXIS_REGISTER 60
#define LOOPBACK_REG_ENCODER 40
#define LOOPBACK_REG_MODE 56
#define LOOPBACK_REG_STATUS 60
#define LOOPBACK_FIRST_CARD_REGISTER 256
#define LOOPBACK_LAST_CARD_REGISTER 508
#define LOOPBACK_REG_CARD_NUMBER 500
#define LOOPBACK_REG_CARD_VERSION 508

#define LOOPBACK_STATUS_BUSY 0x80u          /* status bit 7 */
#define LOOPBACK_MODE_STOP_MASK 0x18u       /* mode bits 4:3 */
#define LOOPBACK_MODE_STOP_IMMEDIATE 0x08u  /* 01 */
#define LOOPBACK_MODE_STOP_DECELERATE 0x18u /* 11 */
#define LOOPBACK_MODE_NEGATIVE 0x800u       /* mode bit 11: the move runs backwards */

/* What the card presents after a reset: card type 0, firmware 2.2.0. */
#define LOOPBACK_CARD_VERSION_WORD 0x00020200u
#define LOOPBACK_DRIVER_VERSION_MAJOR 3

/* The device interface class the library looks the driver up by, as text for
 * the SetupDi calls and as fields for the kernel. */
#define LOOPBACK_INTERFACE_CLASS_TEXT "{B86CD22A-DF71-4E3E-93BA-C56228A4A1DC}"
#define LOOPBACK_INTERFACE_CLASS_INIT                \
  {                                                  \
    0xB86CD22A, 0xDF71, 0x4E3E, {                    \
      0x93, 0xBA, 0xC5, 0x62, 0x28, 0xA4, 0xA1, 0xDC \
    }                                                \
  }

/* Hardware id of the root-enumerated test device; the INF matches it. */
#define LOOPBACK_HARDWARE_ID "ROOT\\VEXA36_LOOPBACK"

#endif

// SPDX-License-Identifier: MIT
#include "control/status_io.h"

#include "core/axis_status.h"
#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "core/startup.h"
#include "motion/axis_table.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// Handles the position, status and I/O calls, with the axis or card number checked before a
// register is touched. Position reads share read_position and position writes share
// idle_position_command, each taking the actual register access as a callable. The command counter
// calls work on the axis table alone and need no axis or card.
constexpr int kIoChannels = 16;

// A position read: the value, or 0 stored and -1 on any failure.
template <class Read>
int read_position(int axis, int* out, Read read) {
  int value = 0;
  // The read runs only for an accepted axis, and into a local, so a failed read cannot leave a
  // partial value in *out. Since 0 is also a real position, callers have to look at the return
  // value to tell the two apart.
  if (validate_axis_call(axis) != 0 || read(axis, &value) != 0) {
    *out = 0;
    return -1;
  }
  *out = value;
  return 0;
}

// set_abs_pos and reset_pos: refused while the axis moves.
template <class Command>
int idle_position_command(int axis, Command command) {
  std::uint32_t status = 0;
  if (!guarded_status(axis, &status)) return -1;
  if (status & reg::kStatusBusy) {
    cards().errors.record(err::kBusy);
    return -1;
  }
  // Whatever nonzero code the command gives is folded into -1.
  return command() == 0 ? 0 : -1;
}

// Channels count from 1. The callers shift by n - 1, so this range keeps the shift between 0 and
// 15; a 0 let through would shift by -1, which is undefined.
bool valid_channel(int n) {
  return n >= 1 && n <= kIoChannels;
}

}  // namespace

int impl_reset_pos(int axis) {
  return idle_position_command(axis, [&] { return reset_position_command(axis); });
}

int impl_set_abs_pos(int axis, int position) {
  return idle_position_command(axis, [&] { return set_absolute_position_command(axis, position); });
}

int impl_get_abs_pos(int axis, int* position) {
  return read_position(axis, position, read_absolute_position);
}

int impl_get_rel_pos(int axis, int* position) {
  return read_position(axis, position, read_relative_position);
}

int impl_get_encoder(int axis, int* count) {
  return read_position(axis, count, [](int a, int* v) {
    std::uint32_t word = 0;
    // The register word is unsigned and the count signed: 0xFFFFFFFF becomes -1.
    if (read_axis_register(a, reg::kEncoder, &word) != 0) return -1;
    *v = static_cast<int>(word);
    return 0;
  });
}

int impl_get_cur_dir(int axis) {
  if (validate_axis_call(axis) != 0) return -2;
  return read_current_direction(axis);
}

int impl_reset_enc_pos(int axis) {
  if (validate_axis_call(axis) != 0) return -1;
  return reset_encoder_position(axis) == 0 ? 0 : -1;
}

int impl_check_status(int axis) {
  std::uint32_t status = 0;
  if (!guarded_status(axis, &status)) return -1;
  // A word with its top bit set comes out negative, so callers should compare with -1 rather than
  // test for below 0.
  return static_cast<int>(status);
}

// Failure is -3 here because -1 already means the minus limit. Both limits are tested first,
// otherwise the plus test would hide the minus one.
int impl_check_limit(int axis) {
  std::uint32_t status = 0;
  if (!guarded_status(axis, &status)) return -3;
  const bool minus = status & reg::kStatusLimitMinus;
  const bool plus = status & reg::kStatusLimitPlus;
  if (minus && plus) return 2;
  if (plus) return 1;
  if (minus) return -1;
  return 0;
}

int impl_check_home(int axis) {
  return status_bit(axis, reg::kStatusOrigin, -3);
}
int impl_check_SD(int axis) {
  return status_bit(axis, reg::kStatusSlowDown, -3);
}
int impl_check_alarm(int axis) {
  return status_bit(axis, reg::kStatusAlarm, -3);
}

int impl_get_cmd_counter() {
  return axis_table().cmd_counter;
}

int impl_set_cmd_counter(int value) {
  axis_table().cmd_counter = value;
  return 0;
}

int impl_reset_cmd_counter() {
  return impl_set_cmd_counter(0);
}

int impl_checkin_byte(int card) {
  if (!validate_card_call(card)) return -1;
  std::uint32_t word = 0;
  if (read_card_register(card, reg::kGeneralInputs, &word) != 0) return -1;
  // A 0 bit in the register is an active input, hence the inversion. The mask then drops the upper
  // ones it creates: 0x0000FFFE inverts to 0xFFFF0001 and gives 1, input 1 active. The result is
  // never negative, so it cannot be mistaken for the -1 of a failure.
  return static_cast<int>(~word & reg::kSixteenBits);
}

int impl_checkin_bit(int card, int input) {
  if (!validate_card_call(card)) return -1;
  if (!valid_channel(input)) {
    ErrorLog& log = cards().errors;
    log.error_context.context[0] = card;
    log.error_context.context[1] = input;
    log.record(err::kBadArgument);
    return -1;
  }
  const int inputs = impl_checkin_byte(card);
  if (inputs == -1) return -1;
  // Input 3 is bit 2: with inputs at 0x0004, the shift by 2 leaves 1.
  return (inputs >> (input - 1)) & 1;
}

int impl_outport_byte(int card, int value) {
  if (!validate_card_call(card)) return -1;
  // The range is tested while the value is still signed, before the cast could turn a negative
  // into a large word. All sixteen outputs are replaced at once, without the inversion used for
  // inputs.
  if (value < 0 || value > static_cast<int>(reg::kSixteenBits)) {
    cards().errors.record(err::kBadArgument);
    return -1;
  }
  return write_card_register(card, reg::kGeneralOutputs, static_cast<std::uint32_t>(value)) == 0
             ? 0
             : -1;
}

int impl_outport_bit(int card, int output, int state) {
  // The read-modify-write of the output register is one call under the call
  // lock, so two concurrent calls never lose each other's bit.
  if (!validate_card_call(card)) return -1;
  if (!valid_channel(output)) {
    cards().errors.record(err::kBadArgument);
    return -1;
  }
  std::uint32_t word = 0;
  // A failed read ends the call before the write, as the state of the other outputs would be
  // unknown.
  if (read_card_register(card, reg::kGeneralOutputs, &word) != 0) return -1;
  const std::uint32_t bit = 1u << (output - 1);
  word = reg::with_bits(word, bit, state != 0);
  return write_card_register(card, reg::kGeneralOutputs, word) == 0 ? 0 : -1;
}

int impl_check_SFR(int card) {
  if (!validate_card_call(card)) return -1;
  std::uint32_t word = 0;
  if (read_card_register(card, reg::kDedicatedInputs, &word) != 0) return -1;
  // Unlike the general inputs, these bits are returned with the polarity the register has.
  return static_cast<int>(word & reg::kDedicatedInputsMask);
}

int impl_set_io_pos(int axis, int first, int second) {
  if (validate_axis_call(axis) != 0) return -1;
  AxisEntry& entry = axis_table()[axis];
  // Both positions are only stored in the axis table, as given; no register is written here.
  entry.io_pos_a = first;
  entry.io_pos_b = second;
  return 0;
}

}  // namespace vexa36

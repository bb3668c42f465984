// SPDX-License-Identifier: MIT
#include "control/axis_config.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "control/status_io.h"
#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "core/startup.h"
#include "motion/axis_table.h"
#include "motion/mode_word.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

constexpr int kMinimumX4Multiplication = 4;

// Read-modify-write of bits of an axis register, so that the other bits
// survive. A failed read skips the write: writing a guessed word would clobber
// every other bit of the register. 0, or -1 when either request failed (the
// channel has recorded why).
int update_axis_bits(int axis, int offset, std::uint32_t mask, bool on) {
  std::uint32_t value = 0;
  if (read_axis_register(axis, offset, &value) != 0) return -1;
  value = reg::with_bits(value, mask, on);
  return write_axis_register(axis, offset, value) == 0 ? 0 : -1;
}

// One configuration bit of the mode word (register 56), read-modify-write
// as above; the card's image takes the word read, then the word written.
using ModeBit = ModeWord (ModeWord::*)(bool) const;
int update_mode_bit(int axis, ModeBit bit, bool on) {
  const std::optional<ModeWord> word = refresh_card_mode(axis);
  if (!word) return -1;
  return write_card_mode(axis, ((*word).*bit)(on));
}

int guarded_mode_bit(int axis, ModeBit bit, bool on) {
  if (validate_axis_call(axis) != 0) return -1;
  return update_mode_bit(axis, bit, on);
}

int guarded_register_bits(int axis, int offset, std::uint32_t mask, bool on) {
  if (validate_axis_call(axis) != 0) return -1;
  return update_axis_bits(axis, offset, mask, on);
}

// An input switch that the velocity and homing moves also consult: the
// table's flag follows the register only when the register took the change
// (`result` of its update).
int follow_input_switch(int axis, int result, std::uint8_t AxisEntry::*flag, bool enabled) {
  if (result == 0) axis_table()[axis].*flag = enabled ? 1 : 0;
  return result;
}

}  // namespace

int impl_set_outmode(int axis, int mode, int /*unused*/) {
  return guarded_mode_bit(axis, &ModeWord::with_second_output_mode, mode != 1);
}

int impl_set_home_mode(int axis, int mode) {
  return guarded_register_bits(axis, reg::kHomeConfig, reg::kHomeModeBit, mode != 0);
}

int impl_set_dir(int axis, int direction) {
  if (validate_axis_call(axis) != 0) return -1;
  if (direction != 1 && direction != -1) {
    cards().errors.record(err::kBadArgument);
    return -1;
  }
  // Only a known moving axis refuses; an unreadable status does not.
  if (impl_check_done(axis) == 1) {
    cards().errors.record(err::kBusy);
    return -1;
  }
  return update_mode_bit(axis, &ModeWord::with_negative_direction, direction == -1);
}

int impl_enable_sd(int axis, int flag) {
  return guarded_mode_bit(axis, &ModeWord::with_slow_down_input, flag != 0);
}

int impl_enable_el(int axis, int flag) {
  if (validate_axis_call(axis) != 0) return -1;
  // Both limit bits set disable the limit inputs.
  const int result = update_axis_bits(axis, reg::kConfig, reg::kConfigLimitsDisabled, flag == 0);
  return follow_input_switch(axis, result, &AxisEntry::el_enabled, flag != 0);
}

int impl_enable_org(int axis, int flag) {
  if (validate_axis_call(axis) != 0) return -1;
  const int result = update_mode_bit(axis, &ModeWord::with_origin_stop, flag != 0);
  return follow_input_switch(axis, result, &AxisEntry::org_enabled, flag != 0);
}

int impl_set_sd_logic(int axis, int logic) {
  return guarded_register_bits(axis, reg::kConfig, reg::kConfigSlowDownLogic, logic != 0);
}

int impl_set_el_logic(int axis, int logic) {
  return guarded_register_bits(axis, reg::kConfig, reg::kConfigLimitLogic, logic != 0);
}

int impl_set_org_logic(int axis, int logic) {
  return guarded_register_bits(axis, reg::kConfig, reg::kConfigOriginLogic, logic != 0);
}

int impl_set_alm_logic(int axis, int logic) {
  if (validate_axis_call(axis) != 0) return -1;
  // The alarm logic belongs to the card: every axis of the card takes it. A
  // card with fewer than four axes has no others to write.
  const int first = (reg::card_of_axis(axis) - 1) * reg::kAxesPerCard + 1;
  const int last = std::min(first + reg::kAxesPerCard - 1, cards().startup.axis_count);
  int result = 0;
  for (int i = first; i <= last; ++i) {
    if (update_axis_bits(i, reg::kConfig, reg::kConfigAlarmLogic, logic != 0) != 0) result = -1;
  }
  return result;
}

int impl_set_encoder_mode(int axis, int /*unused1*/, int multiplication, int /*unused2*/) {
  return guarded_register_bits(axis, reg::kConfig, reg::kConfigEncoderX4,
                               multiplication >= kMinimumX4Multiplication);
}

int impl_set_getpos_mode(int axis, int mode) {
  if (validate_axis_call(axis) != 0) return -1;
  std::uint32_t config = 0;
  if (read_axis_register(axis, reg::kConfig, &config) != 0) return -1;
  // The position is zeroed before the mode changes, so a moving axis (whose
  // reset is refused) keeps its mode.
  if (impl_reset_pos(axis) != 0) return -1;
  config = reg::with_bits(config, reg::kConfigPositionFromEncoder, mode != 0);
  return write_axis_register(axis, reg::kConfig, config) == 0 ? 0 : -1;
}

int impl_enable_io_pos(int card, int flag) {
  if (!validate_card_call(card)) return -1;
  return write_card_register(card, reg::kIoPosSwitch, flag != 0 ? 1u : 0u) == 0 ? 0 : -1;
}

int impl_set_backlash(int axis, int amount) {
  if (validate_axis_call(axis) != 0) return -1;
  axis_table()[axis].backlash_amount = amount;
  return 0;
}

int impl_start_backlash(int axis) {
  if (validate_axis_call(axis) != 0) return -1;
  axis_table()[axis].backlash_state = kBacklashArmed;
  return 0;
}

int impl_end_backlash(int axis) {
  if (validate_axis_call(axis) != 0) return -1;
  axis_table()[axis].backlash_state = kBacklashOff;
  return 0;
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// Positions, status word queries, the command counter and the general and
// dedicated I/O of the cards.
#pragma once

#include <cstdint>

// The busy test, impl_check_done, is the card access core's (core/axis_status.h).
#include "core/axis_status.h"

namespace vexa36 {

// Zeroes the position of an idle axis; -1 (busy error recorded) while it moves.
int impl_reset_pos(int axis);
// Returns the 16 general inputs of a card (1 = active), or -1.
int impl_checkin_byte(int card);

int impl_get_abs_pos(int axis, int* position);
int impl_get_rel_pos(int axis, int* position);
int impl_get_encoder(int axis, int* count);
int impl_get_cur_dir(int axis);
int impl_set_abs_pos(int axis, int position);
int impl_reset_enc_pos(int axis);
int impl_check_status(int axis);
int impl_check_limit(int axis);
int impl_check_home(int axis);
int impl_check_SD(int axis);
int impl_check_alarm(int axis);
int impl_get_cmd_counter();
int impl_set_cmd_counter(int value);
int impl_reset_cmd_counter();
int impl_checkin_bit(int card, int input);
int impl_outport_byte(int card, int value);
int impl_outport_bit(int card, int output, int state);
int impl_check_SFR(int card);
int impl_set_io_pos(int axis, int first, int second);

}  // namespace vexa36

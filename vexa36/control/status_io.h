// SPDX-License-Identifier: MIT
// Positions, status word queries, the command counter and the general and
// dedicated I/O of the cards.
#pragma once

#include <cstdint>

// The busy test, check_done, is the card access core's (core/axis_status.h).
#include "core/axis_status.h"

namespace vexa36 {

// Zeroes the position of an idle axis; -1 (busy error recorded) while it moves.
int reset_pos(int axis);
// Returns the 16 general inputs of a card (1 = active), or -1.
int checkin_byte(int card);

int get_abs_pos(int axis, int* position);
int get_rel_pos(int axis, int* position);
int get_encoder(int axis, int* count);
int get_cur_dir(int axis);
int set_abs_pos(int axis, int position);
int reset_enc_pos(int axis);
int check_status(int axis);
int check_limit(int axis);
int check_home(int axis);
int check_SD(int axis);
int check_alarm(int axis);
int get_cmd_counter();
int set_cmd_counter(int value);
int reset_cmd_counter();
int checkin_bit(int card, int input);
int outport_byte(int card, int value);
int outport_bit(int card, int output, int state);
int check_SFR(int card);
int set_io_pos(int axis, int first, int second);

}  // namespace vexa36

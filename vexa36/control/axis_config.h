// SPDX-License-Identifier: MIT
// Axis configuration: pulse output and homing modes, the direction line, the
// dedicated inputs and their logic levels, encoder and get-position modes, the
// io_pos switch of a card and the backlash compensation.
#pragma once

namespace vexa36 {

int set_outmode(int axis, int mode, int unused);
int set_home_mode(int axis, int mode);
int set_dir(int axis, int direction);
int enable_sd(int axis, int flag);
int enable_el(int axis, int flag);
int enable_org(int axis, int flag);
int set_sd_logic(int axis, int logic);
int set_el_logic(int axis, int logic);
int set_org_logic(int axis, int logic);
int set_alm_logic(int axis, int logic);
int set_encoder_mode(int axis, int unused1, int multiplication, int unused2);
int set_getpos_mode(int axis, int mode);
int enable_io_pos(int card, int flag);
int set_backlash(int axis, int amount);
int start_backlash(int axis);
int end_backlash(int axis);

}  // namespace vexa36

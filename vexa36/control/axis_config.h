// SPDX-License-Identifier: MIT
// Axis configuration: pulse output and homing modes, the direction line, the
// dedicated inputs and their logic levels, encoder and get-position modes, the
// io_pos switch of a card and the backlash compensation.
#pragma once

namespace vexa36 {

int impl_set_outmode(int axis, int mode, int unused);
int impl_set_home_mode(int axis, int mode);
int impl_set_dir(int axis, int direction);
int impl_enable_sd(int axis, int flag);
int impl_enable_el(int axis, int flag);
int impl_enable_org(int axis, int flag);
int impl_set_sd_logic(int axis, int logic);
int impl_set_el_logic(int axis, int logic);
int impl_set_org_logic(int axis, int logic);
int impl_set_alm_logic(int axis, int logic);
int impl_set_encoder_mode(int axis, int unused1, int multiplication, int unused2);
int impl_set_getpos_mode(int axis, int mode);
int impl_enable_io_pos(int card, int flag);
int impl_set_backlash(int axis, int amount);
int impl_start_backlash(int axis);
int impl_end_backlash(int axis);

}  // namespace vexa36

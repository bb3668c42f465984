# SPDX-License-Identifier: MIT
"""Which results of each library function are failures, and what -2 means
for the setters that can be called while their axis moves: a copy of
vexa36/include/vexa36_results.h (VEXA36_ prefixes dropped).

Written by python/tools/generate.py from that header; the tests compare it
with the header. Do not edit by hand: change the header and run the tool.
"""

from __future__ import annotations

from typing import Dict

# The failure kinds: the low bits of a convention.
FAILS_BELOW_ZERO = 1
FAILS_AT_OR_BELOW_ZERO = 2
FAILS_UNLESS_ZERO = 3
FAILS_AT_MINUS_THREE = 4
FAILS_AT_MINUS_TWO = 5
FAILS_AT_MINUS_ONE = 6
FAILS_NEVER = 7
# The bits of a convention that give the failure kind.
FAILS_MASK = 0xff
# What -2 means (no error code is recorded for it): the high bits.
MINUS_TWO_KEPT = 0x100
MINUS_TWO_MOVING = 0x200

# Each function's convention, by name.
CONVENTIONS: Dict[str, int] = {
    'auto_set': FAILS_AT_OR_BELOW_ZERO,
    'get_max_axe': FAILS_NEVER,
    'get_board_num': FAILS_NEVER,
    'get_axe': FAILS_BELOW_ZERO,
    'get_cardno': FAILS_BELOW_ZERO,
    'check_IC': FAILS_AT_OR_BELOW_ZERO,
    'get_lib_ver': FAILS_BELOW_ZERO,
    'get_sys_ver': FAILS_BELOW_ZERO,
    'get_card_ver': FAILS_BELOW_ZERO,
    'get_last_err': FAILS_NEVER,
    'get_err': FAILS_BELOW_ZERO,
    'reset_err': FAILS_NEVER,
    'read_reg': FAILS_BELOW_ZERO,
    'write_reg': FAILS_BELOW_ZERO,
    'write_com': FAILS_BELOW_ZERO,
    'read_card_reg': FAILS_BELOW_ZERO,
    'write_card_reg': FAILS_BELOW_ZERO,
    'Inport': FAILS_AT_MINUS_ONE,
    'Outport': FAILS_BELOW_ZERO,
    'DmcGetBoardDBInfo': FAILS_BELOW_ZERO,
    'DmcGetDllInfo': FAILS_BELOW_ZERO,
    'init_board': FAILS_AT_OR_BELOW_ZERO,
    'set_maxspeed': FAILS_BELOW_ZERO | MINUS_TWO_MOVING,
    'set_conspeed': FAILS_BELOW_ZERO | MINUS_TWO_KEPT,
    'get_conspeed': FAILS_BELOW_ZERO,
    'set_profile': FAILS_BELOW_ZERO | MINUS_TWO_KEPT,
    'get_profile': FAILS_BELOW_ZERO,
    'set_vector_conspeed': FAILS_BELOW_ZERO,
    'set_vector_profile': FAILS_BELOW_ZERO,
    'get_vector_conspeed': FAILS_BELOW_ZERO,
    'get_vector_profile': FAILS_BELOW_ZERO,
    'get_rate': FAILS_BELOW_ZERO,
    'set_ramp_flag': FAILS_BELOW_ZERO,
    'con_pmove': FAILS_BELOW_ZERO,
    'fast_pmove': FAILS_BELOW_ZERO,
    'con_pmove2': FAILS_BELOW_ZERO,
    'fast_pmove2': FAILS_BELOW_ZERO,
    'con_pmove3': FAILS_BELOW_ZERO,
    'fast_pmove3': FAILS_BELOW_ZERO,
    'con_pmove4': FAILS_BELOW_ZERO,
    'fast_pmove4': FAILS_BELOW_ZERO,
    'con_vmove': FAILS_BELOW_ZERO,
    'fast_vmove': FAILS_BELOW_ZERO,
    'con_vmove2': FAILS_BELOW_ZERO,
    'fast_vmove2': FAILS_BELOW_ZERO,
    'con_vmove3': FAILS_BELOW_ZERO,
    'fast_vmove3': FAILS_BELOW_ZERO,
    'con_vmove4': FAILS_BELOW_ZERO,
    'fast_vmove4': FAILS_BELOW_ZERO,
    'con_hmove': FAILS_BELOW_ZERO,
    'fast_hmove': FAILS_BELOW_ZERO,
    'con_hmove2': FAILS_BELOW_ZERO,
    'fast_hmove2': FAILS_BELOW_ZERO,
    'con_hmove3': FAILS_BELOW_ZERO,
    'fast_hmove3': FAILS_BELOW_ZERO,
    'con_hmove4': FAILS_BELOW_ZERO,
    'fast_hmove4': FAILS_BELOW_ZERO,
    'con_line2': FAILS_BELOW_ZERO,
    'con_line3': FAILS_BELOW_ZERO,
    'con_line4': FAILS_BELOW_ZERO,
    'fast_line2': FAILS_BELOW_ZERO,
    'fast_line3': FAILS_BELOW_ZERO,
    'fast_line4': FAILS_BELOW_ZERO,
    'sudden_stop': FAILS_UNLESS_ZERO,
    'sudden_stop2': FAILS_UNLESS_ZERO,
    'sudden_stop3': FAILS_UNLESS_ZERO,
    'sudden_stop4': FAILS_UNLESS_ZERO,
    'decel_stop': FAILS_UNLESS_ZERO,
    'decel_stop2': FAILS_UNLESS_ZERO,
    'decel_stop3': FAILS_UNLESS_ZERO,
    'decel_stop4': FAILS_UNLESS_ZERO,
    'change_pos': FAILS_BELOW_ZERO,
    'change_speed': FAILS_BELOW_ZERO,
    'change_accel': FAILS_BELOW_ZERO,
    'set_outmode': FAILS_BELOW_ZERO,
    'set_home_mode': FAILS_BELOW_ZERO,
    'set_dir': FAILS_BELOW_ZERO,
    'enable_sd': FAILS_BELOW_ZERO,
    'enable_el': FAILS_BELOW_ZERO,
    'enable_org': FAILS_BELOW_ZERO,
    'set_sd_logic': FAILS_BELOW_ZERO,
    'set_el_logic': FAILS_BELOW_ZERO,
    'set_org_logic': FAILS_BELOW_ZERO,
    'set_alm_logic': FAILS_BELOW_ZERO,
    'set_encoder_mode': FAILS_BELOW_ZERO,
    'set_getpos_mode': FAILS_BELOW_ZERO,
    'enable_io_pos': FAILS_BELOW_ZERO,
    'set_backlash': FAILS_BELOW_ZERO,
    'start_backlash': FAILS_BELOW_ZERO,
    'end_backlash': FAILS_BELOW_ZERO,
    'set_abs_pos': FAILS_BELOW_ZERO,
    'reset_pos': FAILS_BELOW_ZERO,
    'reset_enc_pos': FAILS_BELOW_ZERO,
    'get_abs_pos': FAILS_BELOW_ZERO,
    'get_rel_pos': FAILS_BELOW_ZERO,
    'get_encoder': FAILS_BELOW_ZERO,
    'get_cur_dir': FAILS_AT_MINUS_TWO,
    'check_status': FAILS_AT_MINUS_ONE,
    'check_done': FAILS_BELOW_ZERO,
    'check_limit': FAILS_AT_MINUS_THREE,
    'check_home': FAILS_AT_MINUS_THREE,
    'check_SD': FAILS_AT_MINUS_THREE,
    'check_alarm': FAILS_AT_MINUS_THREE,
    'get_cmd_counter': FAILS_NEVER,
    'set_cmd_counter': FAILS_NEVER,
    'reset_cmd_counter': FAILS_NEVER,
    'checkin_byte': FAILS_BELOW_ZERO,
    'checkin_bit': FAILS_BELOW_ZERO,
    'outport_byte': FAILS_BELOW_ZERO,
    'outport_bit': FAILS_BELOW_ZERO,
    'check_SFR': FAILS_BELOW_ZERO,
    'set_io_pos': FAILS_BELOW_ZERO,
}

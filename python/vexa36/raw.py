# SPDX-License-Identifier: MIT
"""The library's 112 C functions, one Python function each, with exact types.

Arguments are checked before the call (an int must fit a C int, a double
must be a number), so that nothing is silently truncated. Out-parameters are
returned as values: a function with out-parameters returns a tuple of its
result followed by them, in order (arrays as lists); any other function
returns its result. Nothing here raises on a failed call: results are the
library's own. The Pythonic layer (vexa36.Machine) checks them for you.

The library is loaded at the first call (see vexa36.load_library).

Each function does its own work in the fewest steps that keep these checks:
ints compared with the ends of a C int, doubles made c_double, out-buffers
of types built once here, the C function typed once at the load. An argument
that this path does not take goes to _checked_call, which checks it alone
and names it in the error.

Written by python/tools/generate.py from vexa36/include/vexa36.h; the
tests compare it with the header. Do not edit by hand.
"""

from __future__ import annotations

from ctypes import c_double as _double
from ctypes import c_int as _int
from typing import List, Tuple, cast

from ._binding import REFUSED as _REFUSED
from ._binding import c_functions as _c
from ._binding import error_log as _log
from ._binding import call as _checked_call

__all__ = [
    'auto_set',
    'get_max_axe',
    'get_board_num',
    'get_axe',
    'get_cardno',
    'check_IC',
    'get_lib_ver',
    'get_sys_ver',
    'get_card_ver',
    'get_last_err',
    'get_err',
    'reset_err',
    'read_reg',
    'write_reg',
    'write_com',
    'read_card_reg',
    'write_card_reg',
    'Inport',
    'Outport',
    'DmcGetBoardDBInfo',
    'DmcGetDllInfo',
    'init_board',
    'set_maxspeed',
    'set_conspeed',
    'get_conspeed',
    'set_profile',
    'get_profile',
    'set_vector_conspeed',
    'set_vector_profile',
    'get_vector_conspeed',
    'get_vector_profile',
    'get_rate',
    'set_ramp_flag',
    'con_pmove',
    'fast_pmove',
    'con_pmove2',
    'fast_pmove2',
    'con_pmove3',
    'fast_pmove3',
    'con_pmove4',
    'fast_pmove4',
    'con_vmove',
    'fast_vmove',
    'con_vmove2',
    'fast_vmove2',
    'con_vmove3',
    'fast_vmove3',
    'con_vmove4',
    'fast_vmove4',
    'con_hmove',
    'fast_hmove',
    'con_hmove2',
    'fast_hmove2',
    'con_hmove3',
    'fast_hmove3',
    'con_hmove4',
    'fast_hmove4',
    'con_line2',
    'con_line3',
    'con_line4',
    'fast_line2',
    'fast_line3',
    'fast_line4',
    'sudden_stop',
    'sudden_stop2',
    'sudden_stop3',
    'sudden_stop4',
    'decel_stop',
    'decel_stop2',
    'decel_stop3',
    'decel_stop4',
    'change_pos',
    'change_speed',
    'change_accel',
    'set_outmode',
    'set_home_mode',
    'set_dir',
    'enable_sd',
    'enable_el',
    'enable_org',
    'set_sd_logic',
    'set_el_logic',
    'set_org_logic',
    'set_alm_logic',
    'set_encoder_mode',
    'set_getpos_mode',
    'enable_io_pos',
    'set_backlash',
    'start_backlash',
    'end_backlash',
    'set_abs_pos',
    'reset_pos',
    'reset_enc_pos',
    'get_abs_pos',
    'get_rel_pos',
    'get_encoder',
    'get_cur_dir',
    'check_status',
    'check_done',
    'check_limit',
    'check_home',
    'check_SD',
    'check_alarm',
    'get_cmd_counter',
    'set_cmd_counter',
    'reset_cmd_counter',
    'checkin_byte',
    'checkin_bit',
    'outport_byte',
    'outport_bit',
    'check_SFR',
    'set_io_pos',
]

_DOUBLE_OUT_1 = _double * 1
_DOUBLE_OUT_10 = _double * 10
_INT_OUT_1 = _int * 1
_INT_OUT_10 = _int * 10


def auto_set() -> int:
    """Counts the cards and their axes: the first of the two start-up calls.

    Result:
    - the total number of axes, 1..24: the cards are counted;
    - 0: the driver reports no card;
    - -1: the card count could not be read, or is negative or above six;
    - -2: a card's axis count could not be read;
    - -3: a card reports no axes or more than four;
    - -10: the board check failed (the axes are counted all the same)."""
    result: int = _c.auto_set()
    if result <= 0:
        _log.may_hold_codes = True
    return result


def get_max_axe() -> int:
    """Returns the total number of axes that auto_set() counted.

    Result: the axis count, 0..24; 0 before auto_set() and after an auto_set() that failed
    before counting every card's axes."""
    result: int = _c.get_max_axe()
    return result


def get_board_num() -> int:
    """Returns the number of cards that auto_set() found.

    Result: the card count, 0..6; 0 before auto_set() and when the driver reported no card
    or a count that auto_set() refused."""
    result: int = _c.get_board_num()
    return result


def get_axe(card: int) -> int:
    """Returns the number of axes of one card, as auto_set() counted them.

    Result: the card's axis count, 1..4; -1 for a card number outside 1..get_board_num()
    (also before auto_set())."""
    try:
        if -2147483648 <= card <= 2147483647:
            result: int = _c.get_axe(card)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('get_axe', card))


def get_cardno() -> Tuple[int, int, int, int, int]:
    """Writes the card number (card register 500) of each of the first four cards.

    Result: 1 in every case, but -1 when an out-parameter is a null pointer (then nothing is
    asked or written).

    Returns (result, card1, card2, card3, card4)."""
    card1 = _INT_OUT_1()
    card2 = _INT_OUT_1()
    card3 = _INT_OUT_1()
    card4 = _INT_OUT_1()
    result: int = _c.get_cardno(card1, card2, card3, card4)
    if result < 0:
        _log.may_hold_codes = True
    return result, card1[0], card2[0], card3[0], card4[0]


def check_IC(card: int) -> int:
    """Returns the card number (card register 500) of one card.

    Result: the value of the card's register 500; -1 for a card number outside
    1..get_board_num() (also before auto_set()); 0 when the register could not be read."""
    try:
        if -2147483648 <= card <= 2147483647:
            result: int = _c.check_IC(card)
            if result <= 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_IC', card))


def get_lib_ver() -> Tuple[int, int, int, int]:
    """Writes the library's version, 3.1.4.

    Result: 0; -1 when an out-parameter is a null pointer (nothing written).

    Returns (result, major, minor, build)."""
    major = _INT_OUT_1()
    minor = _INT_OUT_1()
    build = _INT_OUT_1()
    result: int = _c.get_lib_ver(major, minor, build)
    if result < 0:
        _log.may_hold_codes = True
    return result, major[0], minor[0], build[0]


def get_sys_ver() -> Tuple[int, int, int, int]:
    """Writes the card driver's version.

    Result: 0 with the version written; -1 when the driver could not be asked (outputs
    untouched) or an out-parameter is a null pointer.

    Returns (result, major, minor, build)."""
    major = _INT_OUT_1()
    minor = _INT_OUT_1()
    build = _INT_OUT_1()
    result: int = _c.get_sys_ver(major, minor, build)
    if result < 0:
        _log.may_hold_codes = True
    return result, major[0], minor[0], build[0]


def get_card_ver(card: int) -> Tuple[int, int, int, int, int]:
    """Writes a card's type and firmware version (card register 508).

    Result: 0 with the four values written; -1 when the card number is out of range, the
    register could not be read (outputs untouched) or an out-parameter is a null pointer.

    Returns (result, type, major, minor, build)."""
    type = _INT_OUT_1()
    major = _INT_OUT_1()
    minor = _INT_OUT_1()
    build = _INT_OUT_1()
    try:
        if -2147483648 <= card <= 2147483647:
            result: int = _c.get_card_ver(card, type, major, minor, build)
            if result < 0:
                _log.may_hold_codes = True
            return result, type[0], major[0], minor[0], build[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int, int, int, int]", _checked_call('get_card_ver', card))


def get_last_err() -> int:
    """Returns the code of the newest record in the error log.

    Result: the newest record's error code (see error_codes); 0 when the log is empty
    (nothing recorded since the library was loaded or since reset_err())."""
    result: int = _c.get_last_err()
    return result


def get_err(n: int) -> Tuple[int, int]:
    """Writes the code of the n-th newest record in the error log.

    Result: 0 with the code written; -1 with -1 written as the code when n is outside 1..10
    or fewer than n records were made since the library was loaded or since reset_err(); -1
    when code is a null pointer.

    Returns (result, code)."""
    code = _INT_OUT_1()
    try:
        if -2147483648 <= n <= 2147483647:
            result: int = _c.get_err(n, code)
            if result < 0:
                _log.may_hold_codes = True
            return result, code[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int]", _checked_call('get_err', n))


def reset_err() -> int:
    """Empties the error log.

    Result: 0."""
    result: int = _c.reset_err()
    return result


def read_reg(axis: int, offset: int) -> Tuple[int, int]:
    """Reads an axis register of the card, as it stands.

    Result: 0 with the value written; -1 when the request failed (value untouched) or value
    is a null pointer.

    Returns (result, value)."""
    value = _INT_OUT_1()
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= offset <= 2147483647:
            result: int = _c.read_reg(axis, offset, value)
            if result < 0:
                _log.may_hold_codes = True
            return result, value[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int]", _checked_call('read_reg', axis, offset))


def write_reg(axis: int, offset: int, value: int) -> int:
    """Writes an axis register of the card.

    Result: 0 when the driver took the write; -1 when the request failed."""
    try:
        if (
            -2147483648 <= axis <= 2147483647 and
            -2147483648 <= offset <= 2147483647 and
            -2147483648 <= value <= 2147483647
        ):
            result: int = _c.write_reg(axis, offset, value)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('write_reg', axis, offset, value))


def write_com(axis: int, value: int) -> int:
    """Writes an axis's mode word (axis register 56), as write_reg() with offset 56.

    Result: 0 when the driver took the write; -1 when the request failed."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= value <= 2147483647:
            result: int = _c.write_com(axis, value)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('write_com', axis, value))


def read_card_reg(card: int, offset: int) -> Tuple[int, int]:
    """Reads a card register, as it stands.

    Result: 0 with the value written; -1 when the request failed (value untouched) or value
    is a null pointer.

    Returns (result, value)."""
    value = _INT_OUT_1()
    try:
        if -2147483648 <= card <= 2147483647 and -2147483648 <= offset <= 2147483647:
            result: int = _c.read_card_reg(card, offset, value)
            if result < 0:
                _log.may_hold_codes = True
            return result, value[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int]", _checked_call('read_card_reg', card, offset))


def write_card_reg(card: int, offset: int, value: int) -> int:
    """Writes a card register.

    Result: 0 when the driver took the write; -1 when the request failed."""
    try:
        if (
            -2147483648 <= card <= 2147483647 and
            -2147483648 <= offset <= 2147483647 and
            -2147483648 <= value <= 2147483647
        ):
            result: int = _c.write_card_reg(card, offset, value)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('write_card_reg', card, offset, value))


def Inport(port: int) -> int:
    """Reads an I/O port through the driver.

    Result: the port's value; -1 when the request failed. A port value of -1 cannot be told
    from a failure: look at get_last_err()."""
    try:
        if -2147483648 <= port <= 2147483647:
            result: int = _c.Inport(port)
            if result == -1:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('Inport', port))


def Outport(port: int, value: int) -> int:
    """Writes the low 8 bits of a value to an I/O port through the driver.

    Result: 0 when the driver took the write; -1 when the request failed."""
    try:
        if -2147483648 <= port <= 2147483647 and -2147483648 <= value <= 2147483647:
            result: int = _c.Outport(port, value)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('Outport', port, value))


def DmcGetBoardDBInfo(selector: int) -> Tuple[int, List[int]]:
    """Fetches the driver's board information block: ten 32-bit words.

    Result: 0 with the block written; -1 when no device is open or info is a null pointer;
    -2 when the request failed. The array is untouched on failure.

    Returns (result, info)."""
    info = _INT_OUT_10()
    try:
        if -2147483648 <= selector <= 2147483647:
            result: int = _c.DmcGetBoardDBInfo(selector, info)
            if result < 0:
                _log.may_hold_codes = True
            return result, list(info)
    except _REFUSED:
        pass
    return cast("Tuple[int, List[int]]", _checked_call('DmcGetBoardDBInfo', selector))


def DmcGetDllInfo(unused: int) -> Tuple[int, List[float]]:
    """Copies the library's diagnostic table: ten doubles, all 0.0.

    Result: 0; -1 when info is a null pointer.

    Returns (result, info)."""
    info = _DOUBLE_OUT_10()
    try:
        if -2147483648 <= unused <= 2147483647:
            result: int = _c.DmcGetDllInfo(unused, info)
            if result < 0:
                _log.may_hold_codes = True
            return result, list(info)
    except _REFUSED:
        pass
    return cast("Tuple[int, List[float]]", _checked_call('DmcGetDllInfo', unused))


def init_board() -> int:
    """Programs every axis with its defaults: the second of the two start-up calls, after
    auto_set().

    Result:
    - the number of cards, 1..6: the cards are programmed;
    - 0: the driver now reports no card;
    - -1: called before auto_set(), or the card count, a card's axis count or the
      preparation of the cards could not be had from the driver;
    - -2: a card now reports no axes;
    - -3: the card count or a card's axis count differs from auto_set()'s;
    - -5: the driver is not version 3.0.0 (the axes are programmed);
    - -6: card 1 is not of type 0 (the axes are programmed);
    - -10: the board check failed (the axes are programmed)."""
    result: int = _c.init_board()
    if result <= 0:
        _log.may_hold_codes = True
    return result


def set_maxspeed(axis: int, speed: float) -> int:
    """Sets an axis's maximum speed, which fixes its speed unit: call it before the other speed
    setters.

    Result: 0 with the maximum speed stored; -1 when the guard refused the call; -2 when the
    axis is moving (nothing stored)."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.set_maxspeed(axis, _double(speed))
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_maxspeed', axis, speed))


def set_conspeed(axis: int, speed: float) -> int:
    """Sets the constant speed at which an axis runs its con_ moves.

    Result: 0 with the speed stored and converted; -1 when the guard refused the call; -2
    when the axis is moving or its state could not be read (the speed is stored, and the
    next move converts it)."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.set_conspeed(axis, _double(speed))
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_conspeed', axis, speed))


def get_conspeed(axis: int) -> float:
    """Returns the constant speed stored for an axis.

    Result: the constant speed in pulses/s, 0..8200000 (2000 after init_board()); -1.0 when
    the guard refused the call."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: float = _c.get_conspeed(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("float", _checked_call('get_conspeed', axis))


def set_profile(axis: int, low_speed: float, high_speed: float, accel: float) -> int:
    """Sets the accelerated profile of an axis's fast_ moves: start speed, running speed,
    acceleration.

    Result: 0 with the profile stored and converted; -1 when the guard refused the call or
    the profile is refused (nothing stored); -2 when the axis is moving or its state could
    not be read (the profile is stored, and the next move converts it)."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.set_profile(
                axis,
                _double(low_speed),
                _double(high_speed),
                _double(accel),
            )
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_profile', axis, low_speed, high_speed, accel))


def get_profile(axis: int) -> Tuple[int, float, float, float]:
    """Writes the profile stored for an axis: start speed, running speed, acceleration.

    Result: 0 with the three values written; -1 when the guard refused the call (outputs
    untouched) or an out-parameter is a null pointer.

    Returns (result, low_speed, high_speed, accel)."""
    low_speed = _DOUBLE_OUT_1()
    high_speed = _DOUBLE_OUT_1()
    accel = _DOUBLE_OUT_1()
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.get_profile(axis, low_speed, high_speed, accel)
            if result < 0:
                _log.may_hold_codes = True
            return result, low_speed[0], high_speed[0], accel[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, float, float, float]", _checked_call('get_profile', axis))


def set_vector_conspeed(speed: float) -> int:
    """Sets the path speed of constant-speed lines (con_line2() and the rest).

    Result: 0 with the speed stored; -1 when the guard (for axis 1) refused the call."""
    try:
        result: int = _c.set_vector_conspeed(_double(speed))
        if result < 0:
            _log.may_hold_codes = True
        return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_vector_conspeed', speed))


def set_vector_profile(low_speed: float, high_speed: float, accel: float) -> int:
    """Sets the path profile of accelerated lines (fast_line2() and the rest): start speed,
    running speed, acceleration.

    Result: 0 with the profile stored; -1 when the guard (for axis 1) refused the call or
    the profile is refused (nothing stored)."""
    try:
        result: int = _c.set_vector_profile(_double(low_speed), _double(high_speed), _double(accel))
        if result < 0:
            _log.may_hold_codes = True
        return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_vector_profile', low_speed, high_speed, accel))


def get_vector_conspeed() -> float:
    """Returns the path speed of constant-speed lines.

    Result: the value that set_vector_conspeed() stored (2000 after init_board()); -1.0 when
    the guard (for axis 1) refused the call."""
    result: float = _c.get_vector_conspeed()
    if result < 0:
        _log.may_hold_codes = True
    return result


def get_vector_profile() -> Tuple[int, float, float, float]:
    """Writes the path profile of accelerated lines.

    Result: 0 with the three values written; -1 when the guard (for axis 1) refused the call
    (outputs untouched) or an out-parameter is a null pointer.

    Returns (result, low_speed, high_speed, accel)."""
    low_speed = _DOUBLE_OUT_1()
    high_speed = _DOUBLE_OUT_1()
    accel = _DOUBLE_OUT_1()
    result: int = _c.get_vector_profile(low_speed, high_speed, accel)
    if result < 0:
        _log.may_hold_codes = True
    return result, low_speed[0], high_speed[0], accel[0]


def get_rate(axis: int) -> float:
    """Returns the speed at which an axis is pulsing now.

    Result: the speed in pulses/s, 0 or more; -1.0 when the guard refused the call or the
    register could not be read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: float = _c.get_rate(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("float", _checked_call('get_rate', axis))


def set_ramp_flag(flag: int) -> int:
    """Selects the ramp of point moves and lines, for every axis: bits 12 and 16 of the mode
    word.

    Result: 0 with the flag stored; -1 when flag is outside 0..2 (nothing stored)."""
    try:
        if -2147483648 <= flag <= 2147483647:
            result: int = _c.set_ramp_flag(flag)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_ramp_flag', flag))


def con_pmove(axis: int, distance: int) -> int:
    """Moves an axis by a relative distance at its constant speed.

    Result: 0 when the move was handed to the driver (or distance is 0); -1 when the call
    was refused or the driver refused the block."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= distance <= 2147483647:
            result: int = _c.con_pmove(axis, distance)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_pmove', axis, distance))


def fast_pmove(axis: int, distance: int) -> int:
    """Moves an axis by a relative distance through its accelerated profile.

    Result: 0 when the move was handed to the driver (or distance is 0); -1 when the call
    was refused or the driver refused the block."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= distance <= 2147483647:
            result: int = _c.fast_pmove(axis, distance)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_pmove', axis, distance))


def con_pmove2(axis1: int, distance1: int, axis2: int, distance2: int) -> int:
    """Moves two axes by relative distances at their constant speeds, started together.

    Result: 0 when every block was handed to the driver (or both distances are 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647
        ):
            result: int = _c.con_pmove2(axis1, distance1, axis2, distance2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_pmove2', axis1, distance1, axis2, distance2))


def fast_pmove2(axis1: int, distance1: int, axis2: int, distance2: int) -> int:
    """Moves two axes by relative distances through their accelerated profiles, started
    together.

    Result: 0 when every block was handed to the driver (or both distances are 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647
        ):
            result: int = _c.fast_pmove2(axis1, distance1, axis2, distance2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_pmove2', axis1, distance1, axis2, distance2))


def con_pmove3(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
) -> int:
    """Moves three axes by relative distances at their constant speeds, started together.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647
        ):
            result: int = _c.con_pmove3(axis1, distance1, axis2, distance2, axis3, distance3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'con_pmove3',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
    ))


def fast_pmove3(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
) -> int:
    """Moves three axes by relative distances through their accelerated profiles, started
    together.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647
        ):
            result: int = _c.fast_pmove3(axis1, distance1, axis2, distance2, axis3, distance3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'fast_pmove3',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
    ))


def con_pmove4(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
    axis4: int,
    distance4: int,
) -> int:
    """Moves four axes by relative distances at their constant speeds, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= distance4 <= 2147483647
        ):
            result: int = _c.con_pmove4(
                axis1,
                distance1,
                axis2,
                distance2,
                axis3,
                distance3,
                axis4,
                distance4,
            )
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'con_pmove4',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
        axis4,
        distance4,
    ))


def fast_pmove4(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
    axis4: int,
    distance4: int,
) -> int:
    """Moves four axes by relative distances through their accelerated profiles, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= distance4 <= 2147483647
        ):
            result: int = _c.fast_pmove4(
                axis1,
                distance1,
                axis2,
                distance2,
                axis3,
                distance3,
                axis4,
                distance4,
            )
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'fast_pmove4',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
        axis4,
        distance4,
    ))


def con_vmove(axis: int, dir: int) -> int:
    """Runs an axis at its constant speed until it is stopped.

    Result: 0 when the move was handed to the driver; -1 when the call was refused or the
    driver refused the block."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= dir <= 2147483647:
            result: int = _c.con_vmove(axis, dir)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_vmove', axis, dir))


def fast_vmove(axis: int, dir: int) -> int:
    """Runs an axis through its accelerated profile until it is stopped.

    Result: 0 when the move was handed to the driver; -1 when the call was refused or the
    driver refused the block."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= dir <= 2147483647:
            result: int = _c.fast_vmove(axis, dir)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_vmove', axis, dir))


def con_vmove2(axis1: int, dir1: int, axis2: int, dir2: int) -> int:
    """Runs two axes at their constant speeds until they are stopped, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647
        ):
            result: int = _c.con_vmove2(axis1, dir1, axis2, dir2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_vmove2', axis1, dir1, axis2, dir2))


def fast_vmove2(axis1: int, dir1: int, axis2: int, dir2: int) -> int:
    """Runs two axes through their accelerated profiles until they are stopped, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647
        ):
            result: int = _c.fast_vmove2(axis1, dir1, axis2, dir2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_vmove2', axis1, dir1, axis2, dir2))


def con_vmove3(axis1: int, dir1: int, axis2: int, dir2: int, axis3: int, dir3: int) -> int:
    """Runs three axes at their constant speeds until they are stopped, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647
        ):
            result: int = _c.con_vmove3(axis1, dir1, axis2, dir2, axis3, dir3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_vmove3', axis1, dir1, axis2, dir2, axis3, dir3))


def fast_vmove3(axis1: int, dir1: int, axis2: int, dir2: int, axis3: int, dir3: int) -> int:
    """Runs three axes through their accelerated profiles until they are stopped, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647
        ):
            result: int = _c.fast_vmove3(axis1, dir1, axis2, dir2, axis3, dir3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_vmove3', axis1, dir1, axis2, dir2, axis3, dir3))


def con_vmove4(
    axis1: int,
    dir1: int,
    axis2: int,
    dir2: int,
    axis3: int,
    dir3: int,
    axis4: int,
    dir4: int,
) -> int:
    """Runs four axes at their constant speeds until they are stopped, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= dir4 <= 2147483647
        ):
            result: int = _c.con_vmove4(axis1, dir1, axis2, dir2, axis3, dir3, axis4, dir4)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'con_vmove4',
        axis1,
        dir1,
        axis2,
        dir2,
        axis3,
        dir3,
        axis4,
        dir4,
    ))


def fast_vmove4(
    axis1: int,
    dir1: int,
    axis2: int,
    dir2: int,
    axis3: int,
    dir3: int,
    axis4: int,
    dir4: int,
) -> int:
    """Runs four axes through their accelerated profiles until they are stopped, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= dir4 <= 2147483647
        ):
            result: int = _c.fast_vmove4(axis1, dir1, axis2, dir2, axis3, dir3, axis4, dir4)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'fast_vmove4',
        axis1,
        dir1,
        axis2,
        dir2,
        axis3,
        dir3,
        axis4,
        dir4,
    ))


def con_hmove(axis: int, dir: int) -> int:
    """Runs an axis at its constant speed towards its origin input: homing.

    Result: 0 when the move was handed to the driver; -1 when the call was refused or the
    driver refused the block."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= dir <= 2147483647:
            result: int = _c.con_hmove(axis, dir)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_hmove', axis, dir))


def fast_hmove(axis: int, dir: int) -> int:
    """Runs an axis through its accelerated profile towards its origin input: homing.

    Result: 0 when the move was handed to the driver; -1 when the call was refused or the
    driver refused the block."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= dir <= 2147483647:
            result: int = _c.fast_hmove(axis, dir)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_hmove', axis, dir))


def con_hmove2(axis1: int, dir1: int, axis2: int, dir2: int) -> int:
    """Homes two axes at their constant speeds towards their origin inputs, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647
        ):
            result: int = _c.con_hmove2(axis1, dir1, axis2, dir2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_hmove2', axis1, dir1, axis2, dir2))


def fast_hmove2(axis1: int, dir1: int, axis2: int, dir2: int) -> int:
    """Homes two axes through their accelerated profiles towards their origin inputs, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647
        ):
            result: int = _c.fast_hmove2(axis1, dir1, axis2, dir2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_hmove2', axis1, dir1, axis2, dir2))


def con_hmove3(axis1: int, dir1: int, axis2: int, dir2: int, axis3: int, dir3: int) -> int:
    """Homes three axes at their constant speeds towards their origin inputs, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647
        ):
            result: int = _c.con_hmove3(axis1, dir1, axis2, dir2, axis3, dir3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_hmove3', axis1, dir1, axis2, dir2, axis3, dir3))


def fast_hmove3(axis1: int, dir1: int, axis2: int, dir2: int, axis3: int, dir3: int) -> int:
    """Homes three axes through their accelerated profiles towards their origin inputs, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647
        ):
            result: int = _c.fast_hmove3(axis1, dir1, axis2, dir2, axis3, dir3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_hmove3', axis1, dir1, axis2, dir2, axis3, dir3))


def con_hmove4(
    axis1: int,
    dir1: int,
    axis2: int,
    dir2: int,
    axis3: int,
    dir3: int,
    axis4: int,
    dir4: int,
) -> int:
    """Homes four axes at their constant speeds towards their origin inputs, started together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= dir4 <= 2147483647
        ):
            result: int = _c.con_hmove4(axis1, dir1, axis2, dir2, axis3, dir3, axis4, dir4)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'con_hmove4',
        axis1,
        dir1,
        axis2,
        dir2,
        axis3,
        dir3,
        axis4,
        dir4,
    ))


def fast_hmove4(
    axis1: int,
    dir1: int,
    axis2: int,
    dir2: int,
    axis3: int,
    dir3: int,
    axis4: int,
    dir4: int,
) -> int:
    """Homes four axes through their accelerated profiles towards their origin inputs, started
    together.

    Result: 0 when every block was handed to the driver; -1 when the call was refused
    (nothing sent) or the driver refused a block (the command is then not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= dir1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= dir2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= dir3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= dir4 <= 2147483647
        ):
            result: int = _c.fast_hmove4(axis1, dir1, axis2, dir2, axis3, dir3, axis4, dir4)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'fast_hmove4',
        axis1,
        dir1,
        axis2,
        dir2,
        axis3,
        dir3,
        axis4,
        dir4,
    ))


def con_line2(axis1: int, distance1: int, axis2: int, distance2: int) -> int:
    """Moves two axes along a straight line at the path speed: linear interpolation at constant
    speed.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647
        ):
            result: int = _c.con_line2(axis1, distance1, axis2, distance2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('con_line2', axis1, distance1, axis2, distance2))


def con_line3(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
) -> int:
    """Moves three axes along a straight line at the path speed: linear interpolation at
    constant speed.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647
        ):
            result: int = _c.con_line3(axis1, distance1, axis2, distance2, axis3, distance3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'con_line3',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
    ))


def con_line4(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
    axis4: int,
    distance4: int,
) -> int:
    """Moves four axes along a straight line at the path speed: linear interpolation at
    constant speed.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= distance4 <= 2147483647
        ):
            result: int = _c.con_line4(
                axis1,
                distance1,
                axis2,
                distance2,
                axis3,
                distance3,
                axis4,
                distance4,
            )
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'con_line4',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
        axis4,
        distance4,
    ))


def fast_line2(axis1: int, distance1: int, axis2: int, distance2: int) -> int:
    """Moves two axes along a straight line through the path profile: linear interpolation with
    acceleration.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647
        ):
            result: int = _c.fast_line2(axis1, distance1, axis2, distance2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('fast_line2', axis1, distance1, axis2, distance2))


def fast_line3(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
) -> int:
    """Moves three axes along a straight line through the path profile: linear interpolation
    with acceleration.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647
        ):
            result: int = _c.fast_line3(axis1, distance1, axis2, distance2, axis3, distance3)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'fast_line3',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
    ))


def fast_line4(
    axis1: int,
    distance1: int,
    axis2: int,
    distance2: int,
    axis3: int,
    distance3: int,
    axis4: int,
    distance4: int,
) -> int:
    """Moves four axes along a straight line through the path profile: linear interpolation
    with acceleration.

    Result: 0 when every block was handed to the driver (or every distance is 0); -1 when
    the call was refused (nothing sent) or the driver refused a block (the command is then
    not counted)."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= distance1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= distance2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= distance3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647 and
            -2147483648 <= distance4 <= 2147483647
        ):
            result: int = _c.fast_line4(
                axis1,
                distance1,
                axis2,
                distance2,
                axis3,
                distance3,
                axis4,
                distance4,
            )
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call(
        'fast_line4',
        axis1,
        distance1,
        axis2,
        distance2,
        axis3,
        distance3,
        axis4,
        distance4,
    ))


def sudden_stop(axis: int) -> int:
    """Stops a moving axis at once.

    Result: 0 when the axis was asked to stop or is idle; -1 when the guard refused the call
    or the axis's status word could not be read; the axis number when the stop request could
    not be written."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.sudden_stop(axis)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('sudden_stop', axis))


def sudden_stop2(axis1: int, axis2: int) -> int:
    """Stops two moving axes at once, in argument order.

    Result: 0 when every axis was asked to stop or is idle; -1 when the guard refused an
    axis (none stopped) or an axis's status word could not be read; the number of the axis
    whose stop request could not be written."""
    try:
        if -2147483648 <= axis1 <= 2147483647 and -2147483648 <= axis2 <= 2147483647:
            result: int = _c.sudden_stop2(axis1, axis2)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('sudden_stop2', axis1, axis2))


def sudden_stop3(axis1: int, axis2: int, axis3: int) -> int:
    """Stops three moving axes at once, in argument order.

    Result: 0 when every axis was asked to stop or is idle; -1 when the guard refused an
    axis (none stopped) or an axis's status word could not be read; the number of the axis
    whose stop request could not be written."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647
        ):
            result: int = _c.sudden_stop3(axis1, axis2, axis3)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('sudden_stop3', axis1, axis2, axis3))


def sudden_stop4(axis1: int, axis2: int, axis3: int, axis4: int) -> int:
    """Stops four moving axes at once, in argument order.

    Result: 0 when every axis was asked to stop or is idle; -1 when the guard refused an
    axis (none stopped) or an axis's status word could not be read; the number of the axis
    whose stop request could not be written."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647
        ):
            result: int = _c.sudden_stop4(axis1, axis2, axis3, axis4)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('sudden_stop4', axis1, axis2, axis3, axis4))


def decel_stop(axis: int) -> int:
    """Stops a moving axis along its deceleration ramp.

    Result: 0 when the axis was asked to stop or is idle; -1 when the guard refused the call
    or the axis's status word could not be read; the axis number when the stop request could
    not be written."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.decel_stop(axis)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('decel_stop', axis))


def decel_stop2(axis1: int, axis2: int) -> int:
    """Stops two moving axes along their deceleration ramps, in argument order.

    Result: 0 when every axis was asked to stop or is idle; -1 when the guard refused an
    axis (none stopped) or an axis's status word could not be read; the number of the axis
    whose stop request could not be written."""
    try:
        if -2147483648 <= axis1 <= 2147483647 and -2147483648 <= axis2 <= 2147483647:
            result: int = _c.decel_stop2(axis1, axis2)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('decel_stop2', axis1, axis2))


def decel_stop3(axis1: int, axis2: int, axis3: int) -> int:
    """Stops three moving axes along their deceleration ramps, in argument order.

    Result: 0 when every axis was asked to stop or is idle; -1 when the guard refused an
    axis (none stopped) or an axis's status word could not be read; the number of the axis
    whose stop request could not be written."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647
        ):
            result: int = _c.decel_stop3(axis1, axis2, axis3)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('decel_stop3', axis1, axis2, axis3))


def decel_stop4(axis1: int, axis2: int, axis3: int, axis4: int) -> int:
    """Stops four moving axes along their deceleration ramps, in argument order.

    Result: 0 when every axis was asked to stop or is idle; -1 when the guard refused an
    axis (none stopped) or an axis's status word could not be read; the number of the axis
    whose stop request could not be written."""
    try:
        if (
            -2147483648 <= axis1 <= 2147483647 and
            -2147483648 <= axis2 <= 2147483647 and
            -2147483648 <= axis3 <= 2147483647 and
            -2147483648 <= axis4 <= 2147483647
        ):
            result: int = _c.decel_stop4(axis1, axis2, axis3, axis4)
            if result != 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('decel_stop4', axis1, axis2, axis3, axis4))


def change_pos(axis: int, target: int) -> int:
    """Moves the end point of an axis's running point move or line.

    Result: 0 when the change was made on the card or left to the worker; -1 when the guard
    refused the call, the axis is idle, its card's firmware is older than 2.2, the axis has
    no recorded point move, or the change could not reach the card."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= target <= 2147483647:
            result: int = _c.change_pos(axis, target)
            _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('change_pos', axis, target))


def change_speed(axis: int, speed: float) -> int:
    """Changes the running speed of an axis's accelerated move while it runs.

    Result: 0 when the speed was written, or the axis is idle (nothing done); -1 when the
    guard refused the call, the axis runs a constant-speed move, speed is NaN, or a register
    could not be read or written."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.change_speed(axis, _double(speed))
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('change_speed', axis, speed))


def change_accel(axis: int, accel: float) -> int:
    """Sets an axis's acceleration and deceleration, on the card at once.

    Result: 0 when both registers were written; -1 when the guard refused the call, accel is
    NaN (nothing stored or written), or a register write failed (the value is stored all the
    same)."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.change_accel(axis, _double(accel))
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('change_accel', axis, accel))


def set_outmode(axis: int, mode: int, unused: int) -> int:
    """Selects an axis's pulse output mode: pulse and direction, or the other mode.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if (
            -2147483648 <= axis <= 2147483647 and
            -2147483648 <= mode <= 2147483647 and
            -2147483648 <= unused <= 2147483647
        ):
            result: int = _c.set_outmode(axis, mode, unused)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_outmode', axis, mode, unused))


def set_home_mode(axis: int, mode: int) -> int:
    """Selects an axis's homing mode (bit 21 of register 52).

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= mode <= 2147483647:
            result: int = _c.set_home_mode(axis, mode)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_home_mode', axis, mode))


def set_dir(axis: int, direction: int) -> int:
    """Sets the direction line of an idle axis until its next move.

    Result: 0 when the mode word took the direction; -1 when the guard refused the call,
    direction is neither 1 nor -1, the axis is moving, or the mode word could not be read
    (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= direction <= 2147483647:
            result: int = _c.set_dir(axis, direction)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_dir', axis, direction))


def enable_sd(axis: int, flag: int) -> int:
    """Enables or disables an axis's slow-down input.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= flag <= 2147483647:
            result: int = _c.enable_sd(axis, flag)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('enable_sd', axis, flag))


def enable_el(axis: int, flag: int) -> int:
    """Enables or disables an axis's limit inputs.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= flag <= 2147483647:
            result: int = _c.enable_el(axis, flag)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('enable_el', axis, flag))


def enable_org(axis: int, flag: int) -> int:
    """Enables or disables an axis's origin stop: whether homing moves stop at the origin
    input.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= flag <= 2147483647:
            result: int = _c.enable_org(axis, flag)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('enable_org', axis, flag))


def set_sd_logic(axis: int, logic: int) -> int:
    """Sets the active level of an axis's slow-down input.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= logic <= 2147483647:
            result: int = _c.set_sd_logic(axis, logic)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_sd_logic', axis, logic))


def set_el_logic(axis: int, logic: int) -> int:
    """Sets the active level of an axis's limit inputs.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= logic <= 2147483647:
            result: int = _c.set_el_logic(axis, logic)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_el_logic', axis, logic))


def set_org_logic(axis: int, logic: int) -> int:
    """Sets the active level of an axis's origin input.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= logic <= 2147483647:
            result: int = _c.set_org_logic(axis, logic)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_org_logic', axis, logic))


def set_alm_logic(axis: int, logic: int) -> int:
    """Sets the active level of the alarm input, for every axis of the axis's card.

    Result: 0 when every axis of the card took the change; -1 when the guard refused the
    call, or a register of one of them could not be read (then it is not written) or
    written."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= logic <= 2147483647:
            result: int = _c.set_alm_logic(axis, logic)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_alm_logic', axis, logic))


def set_encoder_mode(axis: int, unused1: int, multiplication: int, unused2: int) -> int:
    """Selects how an axis's encoder is counted: x4 or x1.

    Result: 0 when the register took the change; -1 when the guard refused the call, or the
    register could not be read (then it is not written) or written."""
    try:
        if (
            -2147483648 <= axis <= 2147483647 and
            -2147483648 <= unused1 <= 2147483647 and
            -2147483648 <= multiplication <= 2147483647 and
            -2147483648 <= unused2 <= 2147483647
        ):
            result: int = _c.set_encoder_mode(axis, unused1, multiplication, unused2)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_encoder_mode', axis, unused1, multiplication, unused2))


def set_getpos_mode(axis: int, mode: int) -> int:
    """Zeroes the position of an idle axis, then selects where it comes from: the command
    pulses or the encoder.

    Result: 0 with the position zeroed and the mode set; -1 when the guard refused the call,
    the axis is moving (the mode is kept), or a request failed."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= mode <= 2147483647:
            result: int = _c.set_getpos_mode(axis, mode)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_getpos_mode', axis, mode))


def enable_io_pos(card: int, flag: int) -> int:
    """Switches a card's io_pos function on or off (card register 268).

    Result: 0 when the card took the switch; -1 when the guard refused the call, the card
    number is out of range, or the write failed."""
    try:
        if -2147483648 <= card <= 2147483647 and -2147483648 <= flag <= 2147483647:
            result: int = _c.enable_io_pos(card, flag)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('enable_io_pos', card, flag))


def set_backlash(axis: int, amount: int) -> int:
    """Sets the backlash compensation amount of an axis, in pulses.

    Result: 0 with the amount stored; -1 when the guard refused the call."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= amount <= 2147483647:
            result: int = _c.set_backlash(axis, amount)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_backlash', axis, amount))


def start_backlash(axis: int) -> int:
    """Turns an axis's backlash compensation on: the next point move is compensated, later ones
    on each reversal.

    Result: 0; -1 when the guard refused the call."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.start_backlash(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('start_backlash', axis))


def end_backlash(axis: int) -> int:
    """Turns an axis's backlash compensation off.

    Result: 0; -1 when the guard refused the call."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.end_backlash(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('end_backlash', axis))


def set_abs_pos(axis: int, position: int) -> int:
    """Sets the absolute position of an idle axis.

    Result: 0 with the position set; -1 when the guard refused the call, the axis is moving,
    or a request failed."""
    try:
        if -2147483648 <= axis <= 2147483647 and -2147483648 <= position <= 2147483647:
            result: int = _c.set_abs_pos(axis, position)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_abs_pos', axis, position))


def reset_pos(axis: int) -> int:
    """Zeroes the position of an idle axis.

    Result: 0 with the position zeroed; -1 when the guard refused the call, the axis is
    moving, or a request failed."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.reset_pos(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('reset_pos', axis))


def reset_enc_pos(axis: int) -> int:
    """Zeroes the encoder count of an axis, moving or not.

    Result: 0 with the count zeroed; -1 when the guard refused the call or the request
    failed."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.reset_enc_pos(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('reset_enc_pos', axis))


def get_abs_pos(axis: int) -> Tuple[int, int]:
    """Writes an axis's absolute position.

    Result: 0 with the value written; -1 when the guard refused the call or the request
    failed (then 0 is written), or position is a null pointer.

    Returns (result, position)."""
    position = _INT_OUT_1()
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.get_abs_pos(axis, position)
            if result < 0:
                _log.may_hold_codes = True
            return result, position[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int]", _checked_call('get_abs_pos', axis))


def get_rel_pos(axis: int) -> Tuple[int, int]:
    """Writes an axis's position relative to where its current or last move started.

    Result: 0 with the value written; -1 when the guard refused the call or the request
    failed (then 0 is written), or position is a null pointer.

    Returns (result, position)."""
    position = _INT_OUT_1()
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.get_rel_pos(axis, position)
            if result < 0:
                _log.may_hold_codes = True
            return result, position[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int]", _checked_call('get_rel_pos', axis))


def get_encoder(axis: int) -> Tuple[int, int]:
    """Writes an axis's encoder count.

    Result: 0 with the value written; -1 when the guard refused the call or the request
    failed (then 0 is written), or count is a null pointer.

    Returns (result, count)."""
    count = _INT_OUT_1()
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.get_encoder(axis, count)
            if result < 0:
                _log.may_hold_codes = True
            return result, count[0]
    except _REFUSED:
        pass
    return cast("Tuple[int, int]", _checked_call('get_encoder', axis))


def get_cur_dir(axis: int) -> int:
    """Returns an axis's current direction, as the driver reports it.

    Result: the driver's direction value; -2 when the guard refused the call or the request
    failed."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.get_cur_dir(axis)
            if result == -2:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('get_cur_dir', axis))


def check_status(axis: int) -> int:
    """Returns an axis's status word (axis register 60), fresh from the card.

    Result: the status word; -1 when the guard refused the call or the register could not be
    read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.check_status(axis)
            if result == -1:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_status', axis))


def check_done(axis: int) -> int:
    """Tells whether an axis is still moving: 1 while it moves, 0 when its move is done.

    Result: 1 while the axis moves; 0 when it is idle; -1 when the guard refused the call or
    the status word could not be read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.check_done(axis)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_done', axis))


def check_limit(axis: int) -> int:
    """Tells which of an axis's limit inputs are active.

    Result: 2 when both limits are active; 1 the positive limit; -1 the negative limit; 0
    none; -3 when the guard refused the call or the status word could not be read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.check_limit(axis)
            if result == -3:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_limit', axis))


def check_home(axis: int) -> int:
    """Tells whether an axis's origin input is active.

    Result: 1 when the origin input is active; 0 when not; -3 when the guard refused the
    call or the status word could not be read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.check_home(axis)
            if result == -3:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_home', axis))


def check_SD(axis: int) -> int:
    """Tells whether an axis's slow-down input is active.

    Result: 1 when the slow-down input is active; 0 when not; -3 when the guard refused the
    call or the status word could not be read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.check_SD(axis)
            if result == -3:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_SD', axis))


def check_alarm(axis: int) -> int:
    """Tells whether an axis's alarm input is active.

    Result: 1 when the alarm input is active; 0 when not; -3 when the guard refused the call
    or the status word could not be read."""
    try:
        if -2147483648 <= axis <= 2147483647:
            result: int = _c.check_alarm(axis)
            if result == -3:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_alarm', axis))


def get_cmd_counter() -> int:
    """Returns the command counter: the motion calls handed to the driver.

    Result: the counter's value."""
    result: int = _c.get_cmd_counter()
    return result


def set_cmd_counter(value: int) -> int:
    """Sets the command counter.

    Result: 0."""
    try:
        if -2147483648 <= value <= 2147483647:
            result: int = _c.set_cmd_counter(value)
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_cmd_counter', value))


def reset_cmd_counter() -> int:
    """Sets the command counter to 0.

    Result: 0."""
    result: int = _c.reset_cmd_counter()
    return result


def checkin_byte(card: int) -> int:
    """Returns a card's 16 general inputs: input k in bit k - 1, 1 when active.

    Result: the inputs, 0..0xFFFF; -1 when the guard refused the call, the card number is
    out of range, or the register could not be read."""
    try:
        if -2147483648 <= card <= 2147483647:
            result: int = _c.checkin_byte(card)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('checkin_byte', card))


def checkin_bit(card: int, input: int) -> int:
    """Returns one general input of a card: 1 when active, else 0.

    Result: 1 when the input is active; 0 when not; -1 when the guard refused the call, the
    card or input number is out of range, or the register could not be read."""
    try:
        if -2147483648 <= card <= 2147483647 and -2147483648 <= input <= 2147483647:
            result: int = _c.checkin_bit(card, input)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('checkin_bit', card, input))


def outport_byte(card: int, value: int) -> int:
    """Writes a card's 16 general outputs: output k in bit k - 1, 1 on.

    Result: 0 when the card took the outputs; -1 when the guard refused the call, the card
    number or value is out of range (nothing written), or the write failed."""
    try:
        if -2147483648 <= card <= 2147483647 and -2147483648 <= value <= 2147483647:
            result: int = _c.outport_byte(card, value)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('outport_byte', card, value))


def outport_bit(card: int, output: int, state: int) -> int:
    """Sets one general output of a card on or off.

    Result: 0 when the card took the output; -1 when the guard refused the call, the card or
    output number is out of range (nothing written), or the register could not be read (then
    it is not written) or written."""
    try:
        if (
            -2147483648 <= card <= 2147483647 and
            -2147483648 <= output <= 2147483647 and
            -2147483648 <= state <= 2147483647
        ):
            result: int = _c.outport_bit(card, output, state)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('outport_bit', card, output, state))


def check_SFR(card: int) -> int:
    """Returns a card's dedicated-input word: the limit, origin, slow-down, alarm and encoder
    signals of its axes.

    Result: the word, 0..0x7FFFFFFF; -1 when the guard refused the call, the card number is
    out of range, or the register could not be read."""
    try:
        if -2147483648 <= card <= 2147483647:
            result: int = _c.check_SFR(card)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('check_SFR', card))


def set_io_pos(axis: int, first: int, second: int) -> int:
    """Stores the two io_pos values that every later motion block of an axis carries.

    Result: 0 with the values stored; -1 when the guard refused the call."""
    try:
        if (
            -2147483648 <= axis <= 2147483647 and
            -2147483648 <= first <= 2147483647 and
            -2147483648 <= second <= 2147483647
        ):
            result: int = _c.set_io_pos(axis, first, second)
            if result < 0:
                _log.may_hold_codes = True
            return result
    except _REFUSED:
        pass
    return cast("int", _checked_call('set_io_pos', axis, first, second))

# SPDX-License-Identifier: MIT
"""The library's error codes, names and meanings: a copy of the table in
vexa36/include/vexa36_errors.h.

Written by python/tools/generate.py from that header; the tests compare it
with the header. Do not edit by hand: change the header and run the tool.
"""

from __future__ import annotations

import enum
from typing import Dict, Tuple


class ErrorCode(enum.IntEnum):
    """Every code that the library records in its error log, named as its
    VEXA36_ERR_ macro without the prefix."""

    INIT_BEFORE_AUTO_SET = 4
    NO_DEVICE = 5
    TRANSFER = 6
    NO_CARD = 7
    INIT_NO_AXES = 8
    NOT_INITIALISED = 9
    CARD_NO_AXES = 11
    BOARD_CHECK_4 = 13
    BOARD_CHECK_1 = 14
    BOARD_CHECK_2 = 15
    BOARD_CHECK_3 = 16
    DRIVER_VERSION = 18
    CARD_TYPE = 19
    AXIS_NUMBER = 0x2000001
    PROFILE = 0x2000002
    CARD_NUMBER = 0x2000005
    SAME_AXIS = 0x2000017
    BAD_ARGUMENT = 0x2000019
    BUSY = 0x200001e
    BLOCK_REJECTED = 0x30000000


MEANINGS: Dict[int, str] = {
    ErrorCode.INIT_BEFORE_AUTO_SET: (
        'init_board was called before auto_set had counted the cards.'
    ),
    ErrorCode.NO_DEVICE: (
        'No card driver is open: the device could not be found or opened at the '
        "library's first call (see VEXA36_DEVICE)."
    ),
    ErrorCode.TRANSFER: (
        'The card driver refused or failed a request, or could not be reached any'
        ' more.'
    ),
    ErrorCode.NO_CARD: (
        'The driver reports no card, or a card count that the library cannot take'
        ' (above six).'
    ),
    ErrorCode.INIT_NO_AXES: (
        'init_board found a card that reports no axes.'
    ),
    ErrorCode.NOT_INITIALISED: (
        'The cards are not started: call auto_set, then init_board, before any '
        'axis or card call.'
    ),
    ErrorCode.CARD_NO_AXES: (
        'auto_set found a card that reports no axes, or more than four.'
    ),
    ErrorCode.BOARD_CHECK_4: (
        "The driver's board check failed with status 4."
    ),
    ErrorCode.BOARD_CHECK_1: (
        "The driver's board check failed with status 1."
    ),
    ErrorCode.BOARD_CHECK_2: (
        "The driver's board check failed with status 2."
    ),
    ErrorCode.BOARD_CHECK_3: (
        "The driver's board check failed with status 3."
    ),
    ErrorCode.DRIVER_VERSION: (
        'The card driver is not the version that the library needs (3.0.0).'
    ),
    ErrorCode.CARD_TYPE: (
        'Card 1 is not of the card type that the library needs (0).'
    ),
    ErrorCode.AXIS_NUMBER: (
        "The axis number is outside 1..get_max_axe(), or the axis's move does not"
        ' allow the call (change_speed on a constant-speed move, change_pos '
        'without a point move).'
    ),
    ErrorCode.PROFILE: (
        'A speed profile was refused: a negative speed or acceleration, or a '
        'start speed above the running speed.'
    ),
    ErrorCode.CARD_NUMBER: (
        'The card number is outside 1..get_board_num().'
    ),
    ErrorCode.SAME_AXIS: (
        'A move of several axes names one axis twice.'
    ),
    ErrorCode.BAD_ARGUMENT: (
        'An argument is outside its allowed values, an out-parameter is a null '
        'pointer, or the request has no defined result.'
    ),
    ErrorCode.BUSY: (
        'An axis of the request is still moving.'
    ),
    ErrorCode.BLOCK_REJECTED: (
        'The card driver refused a motion block.'
    ),
}

# The name and meaning of code 0 (an empty error log).
NO_ERROR: Tuple[str, str] = ('NONE', 'No error has been recorded.')
# The name and meaning of a code that the library never records.
UNKNOWN_ERROR: Tuple[str, str] = ('UNKNOWN', 'The library does not record this code.')

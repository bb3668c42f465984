# SPDX-License-Identifier: MIT
"""The size of a Vexa36 machine, the card driver's default device node and
the kinds of device that VEXA36_DEVICE names: a copy of
vexa36/include/vexa36_system.h (VEXA36_ prefixes dropped).

Written by python/tools/generate.py from that header; the tests compare it
with the header. Do not edit by hand: change the header and run the tool.
"""

from __future__ import annotations

import enum

# Cards of a machine, axes of a card, axes of a machine (at most), and the
# general inputs (and outputs) of a card.
MAX_CARDS = 6
AXES_PER_CARD = 4
MAX_AXES = 24
IO_CHANNELS = 16

# The card driver's device node on Linux: VEXA36_DEVICE unset or empty.
DEFAULT_DEVICE_NODE = '/dev/vexa36-0'

# Error codes below this one are written in decimal, the others in
# hexadecimal (vexa36_error_code_text).
ERROR_CODE_DECIMAL_BELOW = 0x20


class DeviceKind(enum.IntEnum):
    """What a VEXA36_DEVICE value names, as vexa36_device_kind_of tells it."""

    CARD_DRIVER = 1
    PATH = 2
    SIM = 3
    SIMD = 4
    UNKNOWN = 5

# SPDX-License-Identifier: MIT
"""How the cards represent speeds and accelerations: the Python mirror of
vexa36/include/vexa36_speed.h, operation for operation, so that it predicts
exactly what the card runs.

The card runs an axis at a whole number of speed units, 1..8191 of them;
the unit follows the axis's maximum speed (set_maxspeed). The binding
chooses each axis's maximum speed from the highest speed it is asked for
(`max_speed_for`), and warns with `SpeedWarning` when a speed or an
acceleration still cannot be run within `SPEED_TOLERANCE` of what was asked.
"""

from __future__ import annotations

import math
import os
import sys
import warnings
from pathlib import Path
from typing import Any, Optional, Tuple

__all__ = [
    "MAX_SPEED_LOWEST",
    "MAX_SPEED_HIGHEST",
    "SPEED_TOLERANCE",
    "SpeedWarning",
    "speed_unit",
    "speed_as_run",
    "accel_as_run",
    "max_speed_for",
    "speed_represented",
    "warn_unless_represented",
    "validate_speed",
    "validate_profile",
]

# The range of maximum speeds that the library takes, in pulses/s.
MAX_SPEED_LOWEST = 81.91
MAX_SPEED_HIGHEST = 8200000.0
# A speed or acceleration counts as represented when the card runs it within
# this fraction of what was asked.
SPEED_TOLERANCE = 0.01

_UNIT_NUMERATOR = 1007.0
_SPEED_COUNTS = 8191.0
_ACCEL_NUMERATOR = 33000000.0
_ACCEL_COUNTS_LOWEST = 2.0
_ACCEL_COUNTS_HIGHEST = 65535.0


_PACKAGE_DIR = str(Path(__file__).resolve().parent)


class SpeedWarning(UserWarning):
    """A speed or acceleration that the card cannot run within SPEED_TOLERANCE
    of what was asked; the message gives both."""


def _c_int(value: float) -> int:
    """C's conversion of a double to int: towards zero."""
    return math.trunc(value)


def speed_unit(max_speed: float) -> float:
    """The speed unit, in pulses/s a count, that set_maxspeed(axis, max_speed) gives."""
    s = max_speed
    if s > MAX_SPEED_HIGHEST:
        s = MAX_SPEED_HIGHEST
    if not s >= MAX_SPEED_LOWEST:  # also NaN
        s = MAX_SPEED_LOWEST
    divisor = _c_int(_UNIT_NUMERATOR / (s / _SPEED_COUNTS))
    return _UNIT_NUMERATOR / divisor


def speed_as_run(max_speed: float, speed: float) -> float:
    """The speed at which the card runs an axis asked for `speed` (pulses/s)
    under the maximum speed `max_speed`."""
    unit = speed_unit(max_speed)
    counts = speed / unit + 0.5
    if not counts >= 1.0:
        counts = 1.0
    if counts > _SPEED_COUNTS:
        counts = _SPEED_COUNTS
    return float(_c_int(counts)) * unit


def accel_as_run(max_speed: float, accel: float) -> float:
    """The acceleration (pulses/s^2) that the card runs when asked for `accel`
    under the maximum speed `max_speed`; 0 for an acceleration of 0, which
    keeps the axis's previous one."""
    unit = speed_unit(max_speed)
    if accel == 0:
        return 0.0
    counts = _ACCEL_NUMERATOR / accel * unit + 0.5
    if not counts >= _ACCEL_COUNTS_LOWEST:
        counts = _ACCEL_COUNTS_LOWEST
    if counts > _ACCEL_COUNTS_HIGHEST:
        counts = _ACCEL_COUNTS_HIGHEST
    return _ACCEL_NUMERATOR / float(_c_int(counts)) * unit


def max_speed_for(highest: float) -> float:
    """The maximum speed that represents every speed up to `highest` (pulses/s)
    most finely: the highest speed itself, kept inside the range the library
    takes."""
    if not highest >= MAX_SPEED_LOWEST:
        return MAX_SPEED_LOWEST
    if highest > MAX_SPEED_HIGHEST:
        return MAX_SPEED_HIGHEST
    return highest


def speed_represented(asked: float, as_run: float) -> bool:
    """True when `as_run` lies within SPEED_TOLERANCE of `asked`."""
    return abs(as_run - asked) <= SPEED_TOLERANCE * abs(asked)


def _first_caller_outside_the_package() -> int:
    """The stacklevel, for a warnings.warn called by the caller of this
    function, of the first frame whose code is not this package's."""
    level = 1
    frame = sys._getframe(1)
    while frame.f_back is not None and _in_package(frame.f_code.co_filename):
        frame = frame.f_back
        level += 1
    return level


def _in_package(filename: str) -> bool:
    return str(Path(filename).resolve()).startswith(_PACKAGE_DIR + os.sep)


def warn_unless_represented(
    what: str, asked: float, as_run: float, stacklevel: Optional[int] = None
) -> None:
    """Warns with SpeedWarning when the card runs `what` too far from what was
    asked; the warning points at `stacklevel`, by default at the first caller
    outside this package."""
    if speed_represented(asked, as_run):
        return
    if stacklevel is None:
        stacklevel = _first_caller_outside_the_package()
    off = f" ({(as_run - asked) / asked:+.1%})" if asked else ""
    warnings.warn(
        f"{what} of {asked:g} runs at {as_run:g} on the card{off}: "
        "the card cannot represent it closer",
        SpeedWarning,
        stacklevel=stacklevel,
    )


def validate_speed(name: str, value: Any, allow_zero: bool = False) -> float:
    """`value` as a float when it is a finite speed (or acceleration) above 0,
    or also 0 with allow_zero; TypeError naming `name` when it is not a
    number (text and bool are not), ValueError when it is out of range."""
    if isinstance(value, (str, bytes, bytearray, bool)):
        raise TypeError(f"{name} must be a number, not {type(value).__name__}")
    try:
        number = float(value)
    except (TypeError, ValueError):
        raise TypeError(f"{name} must be a number, not {type(value).__name__}") from None
    if not math.isfinite(number) or number < 0 or (number == 0 and not allow_zero):
        kind = "0 or more" if allow_zero else "more than 0"
        raise ValueError(f"{name} must be a finite number {kind}, not {number!r}")
    return number


def validate_profile(speed: float, start_speed: float, accel: float) -> Tuple[float, float, float]:
    """(speed, start_speed, accel) as floats when they make a ramp: speed and
    accel above 0, start_speed from 0 to speed; ValueError otherwise."""
    speed = validate_speed("speed", speed)
    start_speed = validate_speed("start_speed", start_speed, allow_zero=True)
    if start_speed > speed:
        raise ValueError(f"start_speed {start_speed:g} is above speed {speed:g}")
    return speed, start_speed, validate_speed("accel", accel)

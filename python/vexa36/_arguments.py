# SPDX-License-Identifier: MIT
"""Checks of the Pythonic layer's arguments, made before anything is sent to
the library, so that a wrong argument never leaves half a request behind."""

from __future__ import annotations

import operator
from typing import Any, Tuple

from ._binding import c_int


def whole(name: str, value: Any) -> int:
    """`value` as an int that fits a C int: TypeError naming `name` when it is
    not an int (a bool is not), OverflowError when it does not fit."""
    if isinstance(value, bool):
        raise TypeError(f"{name} must be an int, not bool")
    return c_int(name, value)


def one_of(name: str, value: Any, allowed: Tuple[int, ...]) -> int:
    """`value` as an int among `allowed`: TypeError when it is not an int,
    ValueError when it is another one."""
    number = whole(name, value)
    if number not in allowed:
        raise ValueError(f"{name} must be {' or '.join(map(str, allowed))}, not {number}")
    return number


def flag(name: str, value: Any) -> int:
    """A switch as 1 or 0: True, False, 1 or 0; TypeError or ValueError otherwise."""
    return one_of(name, int(value) if isinstance(value, bool) else value, (0, 1))


def numbered(what: str, plural: str, value: Any, count: int) -> int:
    """`value` as the number of one of `count` things numbered from 1 (axes,
    cards): TypeError with a clear message when it is not an int, IndexError
    when it is outside 1..count."""
    if isinstance(value, bool) or not hasattr(value, "__index__"):
        raise TypeError(f"{what} numbers are ints 1..{count}, not {type(value).__name__} {value!r}")
    number = operator.index(value)
    if not 1 <= number <= count:
        raise IndexError(f"{plural} are numbered 1..{count}, not {number}")
    return number

# SPDX-License-Identifier: MIT
"""Library calls that raise Vexa36Error when they fail.

Most functions fail with a negative result; the few that do otherwise are
listed here. Before each call the library's error log is emptied, so that
the code read after a failure is the failing call's own and never an older
one (0 when the library recorded none for it). Calls go one at a time, so
that no other thread's call of this layer comes between a call and its
code.
"""

from __future__ import annotations

import threading
from typing import Any, Callable, Dict, Tuple, Union

from ._binding import call
from .errors import Vexa36Error

Result = Union[int, float]


def _negative(result: Result) -> bool:
    return result < 0


def _minus_three(result: Result) -> bool:
    return result == -3


def _nonzero(result: Result) -> bool:
    return result != 0


def _not_positive(result: Result) -> bool:
    return result <= 0


_STOPS = [f"{kind}_stop{n}" for kind in ("sudden", "decel") for n in ("", "2", "3", "4")]

FAILS: Dict[str, Callable[[Result], bool]] = {
    # Answers whose negative values are readings: -1 is the negative limit.
    "check_limit": _minus_three,
    "check_home": _minus_three,
    "check_SD": _minus_three,
    "check_alarm": _minus_three,
    "get_cur_dir": lambda r: r == -2,
    # A stop answers the number of the axis whose stop could not be written.
    **{name: _nonzero for name in _STOPS},
    # 0 is an unreadable card register.
    "check_IC": _not_positive,
    # A machine without cards cannot be started.
    "auto_set": _not_positive,
    "init_board": _not_positive,
}

# What a result means when the library records no code for it.
REASONS: Dict[Tuple[str, int], str] = {
    ("set_maxspeed", -2): "the axis is moving; its maximum speed cannot change now",
    ("set_conspeed", -2): "the axis is moving; the speed is kept for its next move",
    ("set_profile", -2): "the axis is moving; the profile is kept for its next move",
    ("auto_set", 0): "no card found",
    ("init_board", 0): "no card found",
    ("check_IC", 0): "the card number register could not be read",
}

_lock = threading.RLock()


def _reason(name: str, result: Result) -> str:
    if name in _STOPS and result > 0:
        return f"the stop request of axis {int(result)} could not be written"
    return REASONS.get((name, int(result)), "")


def checked(name: str, *args: Any) -> Any:
    """Calls a library function and returns what vexa36.raw returns for it;
    raises Vexa36Error when the result is a failure."""
    with _lock:
        call("reset_err")
        value = call(name, *args)
        result = value[0] if isinstance(value, tuple) else value
        if FAILS.get(name, _negative)(result):
            raise Vexa36Error(name, args, result, call("get_last_err"), _reason(name, result))
        return value

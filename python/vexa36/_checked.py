# SPDX-License-Identifier: MIT
"""Library calls that raise Vexa36Error when they fail.

Which results are failures comes from the library's own table of result
conventions (vexa36_results.h, copied into _results.py). Before each call
the library's error log is emptied, so that the code read after a failure is
the failing call's own and never an older one (0 when the library recorded
none for it). Calls go one at a time, so that no other thread's call of this
layer comes between a call and its code.
"""

from __future__ import annotations

import threading
from typing import Any, Union

from . import _results
from ._binding import call
from ._error_table import ErrorCode
from .errors import Vexa36Error

Result = Union[int, float]

_lock = threading.RLock()


def result_failed(convention: int, result: Result) -> bool:
    """Whether `result` is a failure under a function's convention, as
    vexa36_result_failed tells it."""
    kind = convention & _results.FAILS_MASK
    if kind == _results.FAILS_AT_OR_BELOW_ZERO:
        return result <= 0
    if kind == _results.FAILS_UNLESS_ZERO:
        return result != 0
    if kind == _results.FAILS_AT_MINUS_THREE:
        return result == -3
    if kind == _results.FAILS_AT_MINUS_TWO:
        return result == -2
    if kind == _results.FAILS_AT_MINUS_ONE:
        return result == -1
    if kind == _results.FAILS_NEVER:
        return False
    return result < 0


# What a -2 of a setter means, by the convention's high bits: the axis moves.
_MINUS_TWO_REASONS = {
    _results.MINUS_TWO_MOVING: "the axis is moving; nothing was stored",
    _results.MINUS_TWO_KEPT: (
        "the axis is moving, or its state could not be read; the value is kept for its next move"
    ),
}


def _reason(convention: int, result: Result) -> str:
    """What a failed result says by itself, from the function's convention."""
    kind = convention & _results.FAILS_MASK
    if result == -2 and convention & ~_results.FAILS_MASK:
        return _MINUS_TWO_REASONS[convention & ~_results.FAILS_MASK]
    if kind == _results.FAILS_UNLESS_ZERO and result > 0:
        return f"the stop request of axis {int(result)} could not be written"
    if kind == _results.FAILS_AT_OR_BELOW_ZERO and result == 0:
        return "0 is a failure of this function: no card, or a card register that could not be read"
    return ""


def _code(convention: int, result: Result, recorded: int) -> int:
    """The failure's code: the one the library recorded; BUSY for a setter's
    -2, for which the library records none: its axis moves."""
    if recorded == 0 and result == -2 and convention & ~_results.FAILS_MASK:
        return ErrorCode.BUSY
    return recorded


def checked(name: str, *args: Any) -> Any:
    """Calls a library function and returns what vexa36.raw returns for it;
    raises Vexa36Error when the result is a failure."""
    with _lock:
        call("reset_err")
        value = call(name, *args)  # AttributeError for a function the library lacks
        convention = _results.CONVENTIONS[name]
        result = value[0] if isinstance(value, tuple) else value
        if result_failed(convention, result):
            code = _code(convention, result, call("get_last_err"))
            raise Vexa36Error(name, args, result, code, _reason(convention, result))
        return value

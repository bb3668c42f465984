# SPDX-License-Identifier: MIT
"""Library calls that raise Vexa36Error when they fail.

Which results are failures comes from the library's own table of result
conventions (vexa36_results.h, copied into _results.py). The code read after
a failure is the failing call's own and never an older one (0 when the
library recorded none for it: some failures record nothing): before a call
the library's error log is emptied whenever it may hold a code (see
_binding.ErrorLogState), which a call that succeeds never adds. Calls go one
at a time, so that no other thread's call of this layer comes between a call
and its code.

Each function's checked call is made once, at its first use: the raw
function, its failure test and whether it returns out-parameters are found
then, so that a call that succeeds costs the lock, the raw call and a look
at the error log's mark.
"""

from __future__ import annotations

import threading
from typing import Any, Callable, Dict, Union

from . import _results, raw
from ._binding import c_functions, error_log
from ._declarations import DECLARATIONS
from ._error_table import ErrorCode
from .errors import Vexa36Error

Result = Union[int, float]

_lock = threading.Lock()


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


def failure_test(convention: int) -> Callable[[Result], bool]:
    """result_failed for one convention, as one comparison: a float's bound
    comparison method (a float compares with ints and floats alike)."""
    kind = convention & _results.FAILS_MASK
    tests: Dict[int, Callable[[Result], bool]] = {
        _results.FAILS_AT_OR_BELOW_ZERO: (0.0).__ge__,
        _results.FAILS_UNLESS_ZERO: (0.0).__ne__,
        _results.FAILS_AT_MINUS_THREE: (-3.0).__eq__,
        _results.FAILS_AT_MINUS_TWO: (-2.0).__eq__,
        _results.FAILS_AT_MINUS_ONE: (-1.0).__eq__,
        _results.FAILS_NEVER: _never,
    }
    return tests.get(kind, (0.0).__gt__)


def _never(result: Result) -> bool:
    return False


_RETURNS_OUTS = frozenset(d.name for d in DECLARATIONS if any(t.endswith("*") for t, _ in d.parameters))


class CheckedFunctions:
    """Every library function's checked call as an attribute of its name
    (checked_functions.get_abs_pos(1)), made at its first use."""

    def __getattr__(self, name: str) -> Callable[..., Any]:
        if name.startswith("__"):
            raise AttributeError(name)
        return checked_function(name)


checked_functions = CheckedFunctions()
# The checked calls made so far, by name.
_functions: Dict[str, Callable[..., Any]] = checked_functions.__dict__


def _failure(name: str, args: Any, result: Result) -> Vexa36Error:
    """The error of a failed call, with the code that it recorded; called
    under the lock, before any other call of this layer."""
    convention = _results.CONVENTIONS[name]
    code = _code(convention, result, c_functions.get_last_err())
    return Vexa36Error(name, args, result, code, _reason(convention, result))


def _make(name: str) -> Callable[..., Any]:
    if name not in _results.CONVENTIONS:
        raise AttributeError(f"the vexa36 library has no function {name!r}")
    function = getattr(raw, name)
    failed = failure_test(_results.CONVENTIONS[name])
    reset_err = c_functions.reset_err
    acquire, release = _lock.acquire, _lock.release
    # A raw call that fails marks the log, so a result needs its test only
    # when the log is marked (by this call, or by another thread's).
    log = error_log

    if name in _RETURNS_OUTS:

        def checked_with_outs(*args: Any) -> Any:
            acquire()
            try:
                if log.may_hold_codes:
                    log.may_hold_codes = False  # before: a failure meanwhile marks it again
                    reset_err()
                value = function(*args)
                if log.may_hold_codes and failed(value[0]):
                    raise _failure(name, args, value[0])
            finally:
                release()
            return value

        return checked_with_outs

    def checked_result(*args: Any) -> Any:
        acquire()
        try:
            if log.may_hold_codes:
                log.may_hold_codes = False
                reset_err()
            result = function(*args)
            if log.may_hold_codes and failed(result):
                raise _failure(name, args, result)
        finally:
            release()
        return result

    return checked_result


def checked_function(name: str) -> Callable[..., Any]:
    """The checked call of a library function: called as vexa36.raw's, it
    returns what raw returns, or raises Vexa36Error when the result is a
    failure."""
    function = _functions.get(name)
    if function is None:
        function = _functions[name] = _make(name)
    return function


def checked(name: str, *args: Any) -> Any:
    """Calls a library function and returns what vexa36.raw returns for it;
    raises Vexa36Error when the result is a failure."""
    return checked_function(name)(*args)

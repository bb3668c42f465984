# SPDX-License-Identifier: MIT
"""vexa36.raw on the library: out-parameters as values, results untouched,
and arguments that would not survive the trip to C refused before it."""

from __future__ import annotations

import ctypes
from decimal import Decimal
from fractions import Fraction
from typing import Any, Tuple, Type

import pytest

import vexa36
from vexa36 import ErrorCode, raw

pytestmark = pytest.mark.usefixtures("machine")


@pytest.mark.parametrize("function, meaning", [
    (raw.auto_set, "- 0: the driver reports no card;"),
    (raw.get_abs_pos, "-1 when the guard refused the call"),
])
def test_docstrings_say_what_the_results_mean(function: Any, meaning: str) -> None:
    # raw never raises: its results are the only word of a failure.
    assert meaning in " ".join(function.__doc__.split())


def test_out_parameters_come_back_after_the_result() -> None:
    assert raw.get_lib_ver() == (0, 3, 1, 4)
    assert raw.get_card_ver(1) == (0, 0, 2, 2, 0)
    assert raw.set_profile(2, 100.0, 2500.5, 10000.25) == 0
    assert raw.get_profile(2) == (0, 100.0, 2500.5, 10000.25)


def test_array_out_parameters_come_back_as_lists() -> None:
    result, info = raw.DmcGetDllInfo(0)
    assert result == 0 and len(info) == 10 and all(isinstance(v, float) for v in info)
    result, words = raw.DmcGetBoardDBInfo(0)
    assert result == 0 and len(words) == 10 and all(isinstance(v, int) for v in words)


def test_failures_are_returned_not_raised() -> None:
    assert raw.con_pmove(99, 10) == -1
    assert raw.get_last_err() == ErrorCode.AXIS_NUMBER
    assert raw.check_limit(99) == -3


@pytest.mark.parametrize("value", [2**31 - 1, -(2**31), 0])
def test_ints_reach_c_whole_up_to_the_ends_of_a_c_int(value: int) -> None:
    assert raw.set_cmd_counter(value) == 0
    assert raw.get_cmd_counter() == value


def test_doubles_reach_c_exactly() -> None:
    assert raw.set_vector_conspeed(1234.5678901) == 0
    assert raw.get_vector_conspeed() == 1234.5678901


class _Index:
    def __index__(self) -> int:
        return 42


@pytest.mark.parametrize("value, stored", [
    (True, 1), (ErrorCode.AXIS_NUMBER, int(ErrorCode.AXIS_NUMBER)), (_Index(), 42),
], ids=["bool", "int subclass", "__index__"])
def test_other_ints_reach_c_as_their_value(value: Any, stored: int) -> None:
    assert raw.set_cmd_counter(value) == 0
    assert raw.get_cmd_counter() == stored


@pytest.mark.parametrize("value, stored", [
    (3, 3.0), (Fraction(5, 2), 2.5), (Decimal("2.25"), 2.25), (True, 1.0),
], ids=["int", "Fraction", "Decimal", "bool"])
def test_other_numbers_reach_c_as_doubles(value: Any, stored: float) -> None:
    assert raw.set_vector_conspeed(value) == 0
    assert raw.get_vector_conspeed() == stored


BAD_ARGUMENTS = [
    ("set_cmd_counter", (2**31,), OverflowError, "value=2147483648 does not fit a C int"),
    ("set_cmd_counter", (-(2**31) - 1,), OverflowError, "does not fit a C int"),
    ("con_pmove", (1, 2.5), TypeError, "distance must be an int, not float"),
    ("set_maxspeed", (1, "100"), TypeError, "speed must be a number, not str"),
    ("set_maxspeed", (1, None), TypeError, "speed must be a number, not NoneType"),
    # Values that ctypes would pass on as something else: a pointer, a double.
    ("set_cmd_counter", (ctypes.c_int(5),), TypeError, "value must be an int, not c_int"),
    ("set_cmd_counter", (b"5",), TypeError, "value must be an int, not bytes"),
    ("set_cmd_counter", (Decimal(5),), TypeError, "value must be an int, not Decimal"),
    ("set_maxspeed", (1, ctypes.c_int(1)), TypeError, "speed must be a number, not c_int"),
    ("set_maxspeed", (1, 10**400), OverflowError, "too large to convert to float"),
    ("get_axe", (), TypeError, "missing 1 required positional argument: 'card'"),
    ("get_abs_pos", (1, 0), TypeError, "takes 1 positional argument but 2 were given"),
]


@pytest.mark.parametrize("name, args, error, message", BAD_ARGUMENTS,
                         ids=[f"{b[0]}{b[1]!r}" for b in BAD_ARGUMENTS])
def test_arguments_that_c_cannot_take_are_refused(
    name: str, args: Tuple[Any, ...], error: Type[Exception], message: str
) -> None:
    raw.set_cmd_counter(7)
    with pytest.raises(error, match=message):
        getattr(raw, name)(*args)
    assert raw.get_cmd_counter() == 7  # nothing reached the library


def test_the_loaded_library_is_the_one_asked_for(device: str) -> None:
    loaded = vexa36.loaded_library()
    assert loaded is not None and loaded.device == device

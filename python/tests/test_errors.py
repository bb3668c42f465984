# SPDX-License-Identifier: MIT
"""Failed calls raise Vexa36Error with the call, its result and the code that
the library recorded for it, named and explained from the error table."""

from __future__ import annotations

import threading
import time
from typing import Any, Callable, List, Tuple

import pytest

from vexa36 import POSITIVE, ErrorCode, Machine, Vexa36Error, error_meaning, error_name, format_code, raw

FAILED_CALLS = [
    ("con_pmove", (99, 10), ErrorCode.AXIS_NUMBER),
    ("checkin_byte", (3,), ErrorCode.CARD_NUMBER),
    ("con_line2", (1, 10, 1, 20), ErrorCode.SAME_AXIS),
    ("checkin_bit", (1, 17), ErrorCode.BAD_ARGUMENT),
    ("outport_byte", (1, 0x10000), ErrorCode.BAD_ARGUMENT),
    ("set_profile", (1, 500.0, 100.0, 1000.0), ErrorCode.PROFILE),
    ("check_limit", (0,), ErrorCode.AXIS_NUMBER),
]


@pytest.mark.parametrize("name, args, code", FAILED_CALLS, ids=[f[0] for f in FAILED_CALLS])
def test_a_failed_call_raises_with_its_code(
    machine: Machine, name: str, args: Tuple[Any, ...], code: ErrorCode
) -> None:
    with pytest.raises(Vexa36Error) as failure:
        machine.call(name, *args)
    e = failure.value
    assert (e.function, e.arguments, e.code, e.name) == (name, args, code, code.name)
    assert e.result == (-3 if name == "check_limit" else -1)
    assert e.meaning == error_meaning(code) and e.meaning
    assert f"{name}{args!r}".replace(",)", ")") in str(e) and code.name in str(e) and e.meaning in str(e)
    assert f"error {format_code(code)} {code.name}" in str(e)  # as the trace writes the code


def test_a_busy_axis(machine: Machine) -> None:
    axis = machine.axis(2)
    axis.jog(POSITIVE, 1000)
    with pytest.raises(Vexa36Error) as failure:
        axis.position = 5
    assert (failure.value.function, failure.value.code) == ("set_abs_pos", ErrorCode.BUSY)


def test_change_speed_of_a_constant_speed_move(machine: Machine) -> None:
    axis = machine.axis(1)
    axis.jog(POSITIVE, 1000)
    with pytest.raises(Vexa36Error, match="AXIS_NUMBER"):
        axis.change_speed(500)


def test_the_code_is_the_failed_calls_own_never_an_older_one(machine: Machine) -> None:
    assert raw.con_pmove(99, 10) == -1  # leaves AXIS_NUMBER in the log
    with pytest.raises(Vexa36Error) as failure:
        machine.axis(1).change_distance(100)  # no move to change: -1, nothing recorded
    e = failure.value
    assert (e.function, e.result, e.code, e.name) == ("change_pos", -1, 0, "NONE")
    assert "recorded no error code" in str(e)


def test_threads_each_get_their_own_failures_code(machine: Machine) -> None:
    # Failures with a code of their own, one without any (a change of an idle
    # axis's end point), and reads that succeed, all at once.
    calls: List[Tuple[Callable[[], Any], int]] = [
        (lambda: machine.call("checkin_byte", 3), ErrorCode.CARD_NUMBER),
        (lambda: machine.call("con_pmove", 99, 10), ErrorCode.AXIS_NUMBER),
        (lambda: machine.axis(1).change_distance(100), 0),
        (lambda: machine.axis(2).position, -1),  # succeeds
    ]
    wrong: List[str] = []

    def repeat(call: Callable[[], Any], code: int) -> None:
        for _ in range(300):
            try:
                call()
                if code != -1:
                    wrong.append(f"no failure where {code} was due")
            except Vexa36Error as e:
                if e.code != code:
                    wrong.append(f"{e.function}: code {e.code}, not {code}")

    threads = [threading.Thread(target=repeat, args=c) for c in calls]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert wrong == []


def test_a_change_whose_follow_up_never_comes_is_reported(machine: Machine) -> None:
    axis = machine.axis(1)
    axis.move(4000, speed=4000)
    time.sleep(0.3)
    axis.change_distance(500)  # passed: the library stops the axis and will bring it back
    raw.sudden_stop(1)  # a stop behind the binding's back cancels the way back
    with pytest.raises(Vexa36Error, match="not at the changed end point 500"):
        axis.wait(timeout=5)


@pytest.mark.parametrize("code, name", [(0, "NONE"), (0x2000020, "UNKNOWN"), (5, "NO_DEVICE")])
def test_codes_outside_the_table_have_names_too(code: int, name: str) -> None:
    assert error_name(code) == name and error_meaning(code)

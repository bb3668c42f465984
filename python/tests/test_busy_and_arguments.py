# SPDX-License-Identifier: MIT
"""A moving axis refuses what it cannot do with Vexa36Error and code BUSY,
whichever call the library refuses first; and arguments are checked before
anything is sent, so that a wrong one raises TypeError or ValueError, never
a half-sent request or the library's error for it."""

from __future__ import annotations

from typing import Callable, Tuple, Type

import pytest

from vexa36 import POSITIVE, ErrorCode, Machine, Vexa36Error, raw

# What a moving axis 1 refuses, and the library function that refuses it.
REFUSED_WHILE_MOVING = [
    ("move", lambda m: m.axis(1).move(100, speed=500), "set_maxspeed"),
    ("move with a ramp", lambda m: m.axis(1).move(100, speed=500, accel=5000), "set_maxspeed"),
    ("move_to", lambda m: m.axis(1).move_to(100, speed=500), "set_maxspeed"),
    ("jog", lambda m: m.axis(1).jog(POSITIVE, 500), "set_maxspeed"),
    ("home", lambda m: m.axis(1).home(POSITIVE, 500), "set_maxspeed"),
    ("line", lambda m: m.line({1: 100, 2: 100}, speed=500), "con_line2"),
    ("position", lambda m: setattr(m.axis(1), "position", 5), "set_abs_pos"),
    ("reset_position", lambda m: m.axis(1).reset_position(), "reset_pos"),
    ("position_from_encoder", lambda m: m.axis(1).configure(position_from_encoder=True), "set_getpos_mode"),
    ("set_maxspeed by name", lambda m: m.call("set_maxspeed", 1, 500.0), "set_maxspeed"),
    ("set_conspeed by name", lambda m: m.call("set_conspeed", 1, 500.0), "set_conspeed"),
    ("set_profile by name", lambda m: m.call("set_profile", 1, 10.0, 500.0, 5000.0), "set_profile"),
]


@pytest.mark.parametrize("use, function", [c[1:] for c in REFUSED_WHILE_MOVING],
                         ids=[c[0] for c in REFUSED_WHILE_MOVING])
def test_a_moving_axis_refuses_with_busy(
    machine: Machine, use: Callable[[Machine], None], function: str
) -> None:
    axis = machine.axis(1)
    axis.jog(POSITIVE, 1000)
    with pytest.raises(Vexa36Error) as failure:
        use(machine)
    e = failure.value
    assert (e.function, e.code, e.name) == (function, ErrorCode.BUSY, "BUSY")
    assert "BUSY" in str(e) and "recorded no error code" not in str(e)
    assert axis.moving and axis.speed == pytest.approx(1000, rel=0.01)  # the jog goes on


def test_a_setter_that_keeps_its_value_says_so(machine: Machine) -> None:
    machine.axis(1).jog(POSITIVE, 1000)
    with pytest.raises(Vexa36Error, match="kept for its next move") as failure:
        machine.call("set_conspeed", 1, 500.0)
    assert failure.value.result == -2


# Calls with a wrong argument, the error, and a part of its message.
WRONG_ARGUMENTS = [
    ("distance text", lambda m: m.axis(1).move("abc", 1000), TypeError, "distance must be an int, not str"),
    ("distance float", lambda m: m.axis(1).move(2.5, 1000), TypeError, "distance must be an int, not float"),
    ("distance bool", lambda m: m.axis(1).move(True, 1000), TypeError, "distance must be an int, not bool"),
    ("distance too large", lambda m: m.axis(1).move(2**31, 1000), OverflowError, "does not fit a C int"),
    ("speed text", lambda m: m.axis(1).move(100, "fast"), TypeError, "speed must be a number, not str"),
    ("speed None", lambda m: m.axis(1).move(100, None), TypeError, "speed must be a number, not NoneType"),
    ("accel text", lambda m: m.axis(1).move(100, 1000, accel="x"), TypeError, "accel must be a number"),
    ("start speed text", lambda m: m.axis(1).move(100, 1000, accel=9, start_speed="x"), TypeError,
     "start_speed must be a number"),
    ("max speed text", lambda m: m.axis(1).move(100, 1000, max_speed="x"), TypeError,
     "max_speed must be a number"),
    ("speed 0", lambda m: m.axis(1).move(100, 0), ValueError, "speed must be a finite number more than 0"),
    ("position text", lambda m: m.axis(1).move_to("0", 1000), TypeError, "position must be an int, not str"),
    ("direction float", lambda m: m.axis(1).jog(1.0, 1000), TypeError, "direction must be an int, not float"),
    ("direction 2", lambda m: m.axis(1).jog(2, 1000), ValueError, "direction must be 1 or -1, not 2"),
    ("home direction", lambda m: m.axis(1).home("up", 1000), TypeError, "direction must be an int"),
    ("new distance", lambda m: m.axis(1).change_distance("x"), TypeError, "distance must be an int"),
    ("new speed", lambda m: m.axis(1).change_speed("x"), TypeError, "speed must be a number"),
    ("new accel", lambda m: m.axis(1).change_accel(None), TypeError, "accel must be a number"),
    ("set position", lambda m: setattr(m.axis(1), "position", 1.5), TypeError, "position must be an int"),
    ("a switch", lambda m: m.axis(1).configure(limits=False, origin_stop="yes"), TypeError,
     "origin_stop must be an int"),
    ("a level", lambda m: m.axis(1).configure(limits=False, limit_logic=2), ValueError,
     "limit_logic must be 0 or 1"),
    # position_from_encoder comes first; set, it zeroes an idle axis and is BUSY on a moving one.
    ("backlash", lambda m: m.axis(1).configure(position_from_encoder=False, backlash=-1), ValueError,
     "backlash must be 0 or more"),
    ("io_pos", lambda m: m.axis(1).configure(position_from_encoder=False, io_pos=(1,)), TypeError,
     "io_pos must be a pair of ints"),
    ("line distance", lambda m: m.line({1: "a", 2: 3}, 1000), TypeError, "distance of axis 1 must be an int"),
    ("line speed", lambda m: m.line({1: 1, 2: 3}, "x"), TypeError, "speed must be a number"),
    ("line axis", lambda m: m.line({"1": 1, 2: 3}, 1000), TypeError, "axis numbers are ints 1..8, not str '1'"),
]


@pytest.mark.parametrize("use, error, message", [c[1:] for c in WRONG_ARGUMENTS],
                         ids=[c[0] for c in WRONG_ARGUMENTS])
@pytest.mark.parametrize("moving", [True, False], ids=["moving", "idle"])
def test_a_wrong_argument_is_refused_before_anything_is_sent(
    machine: Machine, moving: bool, use: Callable[[Machine], None], error: Type[Exception], message: str
) -> None:
    # What a half-sent call would change: the axis's stored speed, its
    # position (set_getpos_mode zeroes it) or its speed, the command count.
    axis = machine.axis(1)
    if moving:
        axis.jog(POSITIVE, 1000)
    else:
        axis.position = 50
        assert raw.set_maxspeed(1, 5000.0) == 0 and raw.set_conspeed(1, 777.0) == 0

    def state() -> Tuple[float, float, int]:
        return raw.get_conspeed(1), raw.get_rate(1) if moving else axis.position, raw.get_cmd_counter()

    before = state()
    with pytest.raises(error, match=message):
        use(machine)
    assert state() == before and axis.moving == moving

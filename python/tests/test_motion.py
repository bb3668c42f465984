# SPDX-License-Identifier: MIT
"""Moves on the simulated cards, which move in real time: point moves and
their timing, lines, homing on the simulated origin, stops, changes of the
end point on the fly, and waiting."""

from __future__ import annotations

import _thread
import threading
import time
from typing import Any, Dict, List, Optional

import pytest

import vexa36
from vexa36 import POSITIVE, Axis, Machine


def timed(axis: Axis, start: Any, timeout: float = 5.0) -> float:
    """Seconds from start() until the axis has finished."""
    t0 = time.monotonic()
    start()
    axis.wait(timeout=timeout)
    return time.monotonic() - t0


MOVES = [
    # distance, keyword arguments, seconds the card needs
    (500, {"speed": 2000}, 0.25),
    (-300, {"speed": 3000}, 0.10),
    # ramps of 200 pulses each way and 200 at speed
    (600, {"speed": 4000, "accel": 40000}, 0.25),
    (-600, {"speed": 4000, "accel": 40000, "start_speed": 400}, 0.20),
]


@pytest.mark.parametrize("distance, kwargs, seconds", MOVES)
def test_a_move_ends_at_its_distance_in_its_time(
    machine: Machine, distance: int, kwargs: Dict[str, float], seconds: float
) -> None:
    axis = machine.axis(2)
    took = timed(axis, lambda: axis.move(distance, **kwargs))
    assert axis.position == distance
    assert seconds * 0.9 <= took <= seconds + 0.3


def test_move_to_goes_to_an_absolute_position(machine: Machine) -> None:
    axis = machine.axis(1)
    axis.position = 1000
    took = timed(axis, lambda: axis.move_to(1200, 2000))
    assert axis.position == 1200 and 0.09 <= took <= 0.4


def test_a_line_keeps_its_axes_on_the_straight_path(machine: Machine) -> None:
    x, y = machine.axis(1), machine.axis(2)
    machine.line({x: 600, 2: 800}, speed=2000)  # 1000 pulses of path: 0.5 s
    time.sleep(0.25)
    mid_x, mid_y = x.position, y.position
    machine.wait(x, y, timeout=5)
    assert (x.position, y.position) == (600, 800)
    assert 200 < mid_x < 500 and mid_y == pytest.approx(mid_x * 800 / 600, abs=10)


def test_an_accelerated_line_of_three_axes(machine: Machine) -> None:
    axes = [machine.axis(n) for n in (1, 2, 3)]
    t0 = time.monotonic()
    machine.line({1: 300, 2: -400, 3: 1200}, speed=6500, accel=65000)
    machine.wait(*axes, timeout=5)
    assert [a.position for a in axes] == [300, -400, 1200]
    assert 0.2 <= time.monotonic() - t0 <= 0.7  # 1300 pulses: ramps of 0.1 s and 0.1 s at speed


@pytest.mark.parametrize(
    "distances, message",
    [({1: 100}, "2 to 4 axes"), ({1: 1, 2: 1, 3: 1, 4: 1, 5: 1}, "2 to 4 axes")],
)
def test_lines_of_too_few_or_too_many_axes_are_refused(
    machine: Machine, distances: Dict[int, int], message: str
) -> None:
    with pytest.raises(ValueError, match=message):
        machine.line(distances, speed=1000)


def test_a_line_naming_an_axis_twice_is_refused(machine: Machine) -> None:
    with pytest.raises(ValueError, match="axis twice"):
        machine.line({machine.axis(1): 100, 1: 200}, speed=1000)


def test_homing_stops_on_the_simulated_origin(machine: Machine) -> None:
    axis = machine.axis(4)
    took = timed(axis, lambda: axis.home(POSITIVE, 1000))  # the origin is at 200
    assert axis.position == 200 and axis.status.origin
    assert 0.18 <= took <= 0.5
    axis.reset_position()
    assert axis.position == 0 and axis.status.origin


@pytest.mark.parametrize(
    "decelerate, least, most",
    [(False, 0.0, 0.05), (True, 0.45, 0.8)],  # from 4000 pulses/s at 8000 pulses/s^2: 0.5 s
    ids=["at once", "along the ramp"],
)
def test_stops(machine: Machine, decelerate: bool, least: float, most: float) -> None:
    axis = machine.axis(3)
    axis.jog(POSITIVE, 4000, accel=8000)
    time.sleep(0.6)  # at full speed after 0.5 s
    assert axis.speed == pytest.approx(4000, rel=0.01)
    took = timed(axis, lambda: axis.stop(decelerate=decelerate))
    assert least <= took <= most
    stopped_at = axis.position
    time.sleep(0.05)
    assert axis.position == stopped_at and not axis.moving


@pytest.mark.parametrize(
    "after, new_distance",
    [(0.2, 1500), (0.6, 1000)],  # still ahead of the new end point; already past it
    ids=["ahead", "passed"],
)
def test_change_of_the_end_point_on_the_fly(machine: Machine, after: float, new_distance: int) -> None:
    axis = machine.axis(5)
    axis.position = 100
    axis.move(4000, speed=4000)  # 1 s
    time.sleep(after)
    axis.change_distance(new_distance)
    axis.wait(timeout=5)
    assert axis.position == 100 + new_distance
    time.sleep(0.05)
    assert axis.position == 100 + new_distance and not axis.moving


def test_waiting_gives_up_after_its_timeout_and_leaves_the_axis_moving(machine: Machine) -> None:
    axis = machine.axis(1)
    axis.jog(POSITIVE, 1000)
    t0 = time.monotonic()
    with pytest.raises(TimeoutError, match="axis 1 is still moving after 0.1 s"):
        axis.wait(timeout=0.1)
    assert 0.1 <= time.monotonic() - t0 < 0.3
    assert axis.moving


def test_a_long_wait_reports_progress(machine: Machine, monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setattr(vexa36.axis, "PROGRESS_SECONDS", 0.05)
    seen: List[int] = []
    axis = machine.axis(1)
    axis.move(600, speed=2000)  # 0.3 s
    axis.wait(timeout=5, on_progress=lambda a: seen.append(a.position))
    assert len(seen) >= 3 and seen == sorted(seen) and 0 < seen[0] < 600


def test_a_move_of_a_moving_axis_is_refused(machine: Machine) -> None:
    axis = machine.axis(1)
    axis.jog(POSITIVE, 1000)
    with pytest.raises(vexa36.Vexa36Error) as failure:
        axis.move(100, speed=500)
    assert (failure.value.function, failure.value.result) == ("set_maxspeed", -2)
    assert failure.value.code == vexa36.ErrorCode.BUSY and "moving" in str(failure.value)


@pytest.mark.parametrize(
    "kwargs, message",
    [
        ({"speed": 0}, "speed must be a finite number more than 0"),
        ({"speed": float("nan")}, "speed must be"),
        ({"speed": 1000, "accel": -5}, "accel must be"),
        ({"speed": 1000, "accel": 5000, "start_speed": 2000}, "start_speed 2000 is above speed 1000"),
        ({"speed": 1000, "start_speed": 100}, "start_speed needs accel"),
    ],
)
def test_speeds_that_make_no_move_are_refused(
    machine: Machine, kwargs: Dict[str, Optional[float]], message: str
) -> None:
    axis = machine.axis(1)
    with pytest.raises(ValueError, match=message):
        axis.move(100, **kwargs)  # type: ignore[arg-type]
    assert not axis.moving


def test_ctrl_c_during_a_wait_stops_the_axis(machine: Machine) -> None:
    axis = machine.axis(2)
    axis.jog(POSITIVE, 2000)
    threading.Timer(0.1, _thread.interrupt_main).start()
    with pytest.raises(KeyboardInterrupt):
        axis.wait(timeout=5)
    time.sleep(0.05)
    assert not axis.moving and 150 <= axis.position <= 400

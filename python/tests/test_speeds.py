# SPDX-License-Identifier: MIT
"""Speeds as the card runs them: the Python mirror of vexa36_speed.h against
what the library makes the card do, the binding's choice of maximum speed,
and its warnings when a speed cannot be represented."""

from __future__ import annotations

import time
import warnings
from typing import Callable, Iterator, List, Tuple

import pytest

from vexa36 import POSITIVE, Axis, Machine, SpeedWarning, raw, speed


@pytest.fixture
def no_speed_warnings() -> Iterator[None]:
    with warnings.catch_warnings():
        warnings.simplefilter("error", SpeedWarning)
        yield


def rate_while_running(axis: Axis, start: Callable[[], object], settle: float = 0.03) -> float:
    """get_rate of the axis during a constant-speed run that start() begins."""
    start()
    time.sleep(settle)
    try:
        return axis.speed
    finally:
        axis.stop(decelerate=False)
        axis.wait(timeout=2)


# max speed given to set_maxspeed, speed given to set_conspeed
SPEED_CASES = [
    (1000.0, 999.9),
    (100000.0, 1234.5),  # a coarse unit: not represented
    (8200000.0, 100.0),  # the default's kind of maximum: 100 pulses/s runs near 1000
    (81.91, 50.0),
    (81.91, 120.0),  # above the maximum: the card runs its highest count
    (5000.0, 4999.0),
]


@pytest.mark.parametrize("max_speed, asked", SPEED_CASES)
def test_the_card_runs_what_the_mirror_predicts(machine: Machine, max_speed: float, asked: float) -> None:
    axis = machine.axis(1)

    def start() -> None:
        assert raw.set_maxspeed(1, max_speed) == 0
        assert raw.set_conspeed(1, asked) == 0
        assert raw.con_vmove(1, 1) == 0

    ran = rate_while_running(axis, start)
    assert ran == pytest.approx(speed.speed_as_run(max_speed, asked), rel=1e-12)


@pytest.mark.parametrize("asked", [1.0, 50.0, 100.5, 1234.5, 65000.0, 8000000.0])
def test_the_binding_runs_speeds_as_asked(machine: Machine, asked: float, no_speed_warnings: None) -> None:
    axis = machine.axis(2)
    ran = rate_while_running(axis, lambda: axis.jog(POSITIVE, asked))
    assert ran == pytest.approx(speed.speed_as_run(speed.max_speed_for(asked), asked), rel=1e-12)
    assert speed.speed_represented(asked, ran)


def ramp_slope(axis: Axis, seconds: float) -> float:
    """The slope of the axis's speed over `seconds` of its ramp (least squares)."""
    t0 = time.monotonic()
    samples: List[Tuple[float, float]] = []
    while time.monotonic() - t0 < seconds:
        samples.append((time.monotonic() - t0, axis.speed))
        time.sleep(0.01)
    n = len(samples)
    mean_t = sum(t for t, _ in samples) / n
    mean_v = sum(v for _, v in samples) / n
    return sum((t - mean_t) * (v - mean_v) for t, v in samples) / sum((t - mean_t) ** 2 for t, _ in samples)


@pytest.mark.parametrize("accel", [500.0, 20.0], ids=["represented", "too fine for the unit"])
def test_the_ramp_runs_the_acceleration_the_mirror_predicts(machine: Machine, accel: float) -> None:
    axis = machine.axis(3)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always", SpeedWarning)
        axis.jog(POSITIVE, 2000, accel=accel)
    predicted = speed.accel_as_run(2000, accel)
    assert ramp_slope(axis, 0.4) == pytest.approx(predicted, rel=0.1)
    assert bool(caught) != speed.speed_represented(accel, predicted)


WARNED = [
    (lambda a: a.jog(POSITIVE, 100000, accel=1000), "acceleration of 1000 runs at 6183"),
    (lambda a: a.jog(POSITIVE, 100000, accel=1e6, start_speed=1), "start speed of 1 runs at 12.2"),
    (lambda a: a.jog(POSITIVE, 9e6), "speed of 9e\\+06 runs at 8.2"),
    # move_to goes through move: the warning still points at the caller of move_to.
    (lambda a: a.move_to(100, 100000, accel=1000), "acceleration of 1000 runs at 6183"),
]


@pytest.mark.parametrize("start, message", WARNED, ids=["accel", "start speed", "above the highest", "move_to"])
def test_speeds_the_card_cannot_run_are_warned_of(
    machine: Machine, start: Callable[[Axis], None], message: str
) -> None:
    axis = machine.axis(4)
    with pytest.warns(SpeedWarning, match=message) as caught:
        start(axis)
    assert caught[0].filename == __file__  # the warning points at the caller
    axis.stop(decelerate=False)


def test_change_speed_stays_within_the_maximum_chosen_for_the_move(machine: Machine) -> None:
    axis = machine.axis(1)
    axis.jog(POSITIVE, 2000, accel=200000)
    with pytest.warns(SpeedWarning, match="speed of 5000 runs at 2000"):
        axis.change_speed(5000)


def test_change_speed_within_a_reserved_maximum(machine: Machine, no_speed_warnings: None) -> None:
    axis = machine.axis(1)
    ran = rate_while_running(
        axis,
        lambda: (axis.jog(POSITIVE, 2000, accel=200000, max_speed=6000), axis.change_speed(5000)),
    )
    assert ran == pytest.approx(speed.speed_as_run(6000, 5000), rel=1e-12)
    assert speed.speed_represented(5000, ran)


def test_moves_and_lines_at_ordinary_speeds_are_not_warned_of(
    machine: Machine, no_speed_warnings: None
) -> None:
    machine.axis(1).move(100, speed=4000, accel=40000)
    machine.axis(2).move(100, speed=333.3)
    machine.line({3: 100, 4: 50}, speed=1234.5, accel=5000, start_speed=10)
    machine.wait(timeout=5)

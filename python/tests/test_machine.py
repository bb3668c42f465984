# SPDX-License-Identifier: MIT
"""The machine: start-up, what it reports about itself, closing, and the
one-machine-per-process rule."""

from __future__ import annotations

import time

import pytest

import vexa36
from vexa36 import raw


def test_start_up_finds_the_cards_and_axes(machine: vexa36.Machine, device: str) -> None:
    assert [a.number for a in machine.axes] == list(range(1, 9))
    assert [c.number for c in machine.cards] == [1, 2]
    assert [a.number for a in machine.card(2).axes] == [5, 6, 7, 8]
    assert machine.axis(6).card == 2
    assert machine.device == device
    assert machine.simulated
    assert device in machine.device_description and device in repr(machine)


def test_versions(machine: vexa36.Machine) -> None:
    versions = machine.versions
    assert str(versions.library) == "3.1.4"
    assert str(versions.driver) == "3.0.0"
    assert versions.cards == (vexa36.CardVersion(0, vexa36.Version(2, 2, 0)),) * 2


@pytest.mark.parametrize("what, number", [("axis", 0), ("axis", 9), ("card", 0), ("card", 3)])
def test_numbers_outside_the_machine_are_refused(machine: vexa36.Machine, what: str, number: int) -> None:
    with pytest.raises(IndexError, match=f"numbered 1..{8 if what == 'axis' else 2}"):
        getattr(machine, what)(number)


def test_axis_and_card_counts(machine: vexa36.Machine) -> None:
    assert (machine.axis_count, machine.card_count) == (8, 2)


@pytest.mark.parametrize("number", ["1", 1.0, None, True], ids=["text", "float", "None", "bool"])
@pytest.mark.parametrize("what", ["axis", "card"])
def test_numbers_that_are_no_ints_are_refused_clearly(
    machine: vexa36.Machine, what: str, number: object
) -> None:
    count = 8 if what == "axis" else 2
    with pytest.raises(TypeError, match=rf"^{what} numbers are ints 1..{count}, not {type(number).__name__} "):
        getattr(machine, what)(number)


def _wait_idle(axis_number: int, seconds: float = 2.0) -> bool:
    deadline = time.monotonic() + seconds
    while raw.check_done(axis_number) == 1 and time.monotonic() < deadline:
        time.sleep(0.005)
    return raw.check_done(axis_number) == 0


def test_closing_stops_every_axis_and_ends_the_machine(machine: vexa36.Machine) -> None:
    machine.axis(1).jog(vexa36.POSITIVE, 5000)
    machine.axis(6).jog(vexa36.NEGATIVE, 5000, accel=50000)
    machine.close()
    assert machine.closed
    assert _wait_idle(1) and _wait_idle(6)
    for read in ("position", "moving", "encoder"):  # the polled reads take their own way
        with pytest.raises(vexa36.MachineClosedError, match="closed"):
            getattr(machine.axis(1), read)
    machine.close()  # a second close does nothing


def test_leaving_the_with_block_by_an_error_stops_the_axes(machine: vexa36.Machine) -> None:
    with pytest.raises(KeyError):
        with machine:
            machine.axis(3).jog(vexa36.POSITIVE, 5000)
            raise KeyError("script failed")
    assert machine.closed and _wait_idle(3)


def test_one_machine_at_a_time(machine: vexa36.Machine, device: str) -> None:
    with pytest.raises(vexa36.DeviceError, match="already open"):
        vexa36.Machine.open(device)


def test_the_device_cannot_change_in_a_process(machine: vexa36.Machine) -> None:
    with pytest.raises(vexa36.DeviceError, match="needs a new process"):
        vexa36.Machine.open("sim:cards=1")
    assert machine.axis(1).position == 0  # the open machine is unharmed


def test_call_by_name(machine: vexa36.Machine) -> None:
    assert machine.call("get_lib_ver") == (0, 3, 1, 4)
    with pytest.raises(TypeError, match=r"get_axe\(\) takes 1 positional argument but 2 were given"):
        machine.call("get_axe", 1, 2)
    with pytest.raises(AttributeError, match="no function 'get_axes'"):
        machine.call("get_axes", 1)

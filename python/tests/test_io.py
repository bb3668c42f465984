# SPDX-License-Identifier: MIT
"""Card I/O as sets of channel numbers, through the simulated cards' loopback
wiring: output k of a card drives its input k."""

from __future__ import annotations

from typing import Any, Callable, FrozenSet

import pytest

from vexa36 import Card, Machine


@pytest.mark.parametrize(
    "on",
    [frozenset(), frozenset({1}), frozenset({1, 5, 16}), frozenset(range(1, 17))],
    ids=["none", "first", "some", "all"],
)
def test_outputs_come_back_on_the_inputs(machine: Machine, on: FrozenSet[int]) -> None:
    card = machine.card(1)
    card.write_outputs(on)
    assert card.read_inputs() == on
    assert [card.input(n) for n in range(1, 17)] == [n in on for n in range(1, 17)]


def test_one_output_changes_alone(machine: Machine) -> None:
    card = machine.card(2)
    card.write_outputs({2, 9})
    card.set_output(7)
    card.set_output(2, False)
    assert card.read_inputs() == {7, 9}


def test_each_card_has_its_own_io(machine: Machine) -> None:
    machine.card(1).write_outputs({3})
    machine.card(2).write_outputs({12})
    assert (machine.card(1).read_inputs(), machine.card(2).read_inputs()) == ({3}, {12})


@pytest.mark.parametrize("channel", [0, 17, -1, True, 2.0])
@pytest.mark.parametrize(
    "use",
    [lambda c, n: c.input(n), lambda c, n: c.set_output(n), lambda c, n: c.write_outputs([4, n])],
    ids=["input", "set_output", "write_outputs"],
)
def test_channels_outside_1_to_16_are_refused(
    machine: Machine, use: Callable[[Card, Any], None], channel: Any
) -> None:
    card = machine.card(1)
    card.write_outputs({1})
    with pytest.raises(ValueError, match="numbered 1..16"):
        use(card, channel)
    assert card.read_inputs() == {1}

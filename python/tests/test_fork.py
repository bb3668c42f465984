# SPDX-License-Identifier: MIT
"""A machine shared across fork: the children of Python's multiprocessing
(fork start method) use the parent's open machine, each on a connection of
its own to the shared simulated machine, while the parent goes on with its
own."""

from __future__ import annotations

import multiprocessing
from typing import Any

import pytest

import vexa36


READS = 300


def _child_work(machine: vexa36.Machine, results: Any) -> None:
    """In the child: reads what the parent's move did, over and over while
    the parent reads too, and moves another axis."""
    try:
        seen = {machine.axis(1).position for _ in range(READS)}
        machine.axis(2).move(200, 4000)
        machine.wait(machine.axis(2), timeout=5)
        results.put(("ok", seen, machine.axis(2).position))
    except Exception as error:  # reported to the parent, which fails the test
        results.put(("failed", repr(error), None))


def test_forked_children_use_the_machine_beside_their_parent(
    machine: vexa36.Machine, device: str
) -> None:
    if not device.startswith("simd"):
        pytest.skip("only the shared machine is one machine for parent and children")
    first = machine.axis(1)
    first.move(300, 4000)
    machine.wait(first, timeout=5)
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    for _ in range(2):
        child = context.Process(target=_child_work, args=(machine, results))
        child.start()
        # Both use the machine at once: a connection that they shared would
        # hand one the other's answers.
        assert {first.position for _ in range(READS)} == {300}
        outcome = results.get(timeout=20)
        child.join(timeout=20)
        assert outcome[0] == "ok", outcome
        assert outcome[1] == {300}  # the parent's move, seen by the child
        assert child.exitcode == 0
    # The children's moves are on the one machine, and the parent's own
    # connection works as before.
    assert machine.axis(2).position == 400
    first.move(-300, 4000)
    machine.wait(first, timeout=5)
    assert first.position == 0

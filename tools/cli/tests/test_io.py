# SPDX-License-Identifier: MIT
"""io and out on loopback wiring, and register reads and writes."""

import re

import pytest
from conftest import windows, windows_row


@pytest.mark.parametrize("card, output", [windows_row(1, 3), (2, 16), (1, 1)])
def test_an_output_switched_on_shows_on_its_looped_back_input(ok, card, output):
    steps = ok("run", f"out {card} {output} on", f"io {card}",
               f"out {card} {output} off", f"io {card}")["steps"]
    assert steps[0]["outputs"]["on"] == [output]
    on, off = steps[1], steps[3]
    assert (on["outputs"]["on"], on["inputs"]["active"]) == ([output], [output])
    assert (off["outputs"]["on"], off["inputs"]["active"]) == ([], [])


def test_io_decodes_the_dedicated_inputs_of_each_axis_of_the_card(ok):
    # Homing stops axis 6 (card 2, its second axis) on its origin input.
    io = ok("run", "home 6 + --speed 5000 --wait", "io 2")["steps"][1]
    assert io["card"] == 2
    axes = {a["axis"]: a for a in io["dedicated"]["axes"]}
    assert sorted(axes) == [5, 6, 7, 8]
    assert axes[6]["origin"] and not axes[5]["origin"]
    assert io["dedicated"]["word"] & (1 << 7)  # origin of the card's second axis


@windows
def test_io_text_shows_inputs_outputs_and_dedicated_inputs(vexa36):
    lines = vexa36("run", "out 1 2 on", "io 1").stdout.splitlines()
    inputs = next(line for line in lines if line.startswith("inputs"))
    outputs = next(line for line in lines if line.startswith("outputs"))
    assert inputs.split()[1:] == [".", "x"] + ["."] * 14 + ["0002"]
    assert outputs.split()[1:] == inputs.split()[1:]
    assert any(line.split()[:1] == ["axis"] and "origin" in line for line in lines)


@pytest.mark.parametrize("value, expected", [
    ("100", 100),
    ("0x64", 100),
    ("-2", -2),
    windows_row("0xFFFFFFFE", -2),
])
def test_axis_register_write_then_read_round_trips(ok, value, expected):
    steps = ok("run", f"reg write 3 8 {value}", "reg read 3 0x8")["steps"]
    assert steps[0]["written"] == expected
    assert steps[0]["value"] == expected
    assert (steps[1]["offset"], steps[1]["value"]) == (8, expected)


def test_card_register_260_is_the_outputs(ok):
    steps = ok("run", "card-reg write 1 260 0x5", "io 1")["steps"]
    assert steps[1]["outputs"]["on"] == [1, 3]


def test_register_text_shows_decimal_and_hex(vexa36):
    out = vexa36("run", "reg write 1 8 255", "card-reg read 1 0x104").stdout
    assert "axis 1 register 8 (0x8) <- 255 (0x000000ff), reads 255 (0x000000ff)" in out
    assert re.search(r"card 1 register 260 \(0x104\) = \d+ \(0x[0-9a-f]{8}\)", out)


@windows
def test_a_register_the_library_refuses_names_the_call(vexa36):
    result = vexa36("reg", "read", "1", "1000", "--json")
    assert result.returncode == 1
    assert result.doc["error"]["call"] == "read_reg(1, 1000)"
    assert result.stderr.startswith("vexa36: read_reg(1, 1000) = -1: error ")

# SPDX-License-Identifier: MIT
"""The example scripts, run as a user runs them, so that they never rot: each
once where it passes and once where it must fail."""

from __future__ import annotations

from typing import List

import pytest
from support import EXAMPLES_DIR, run_python

# An axis whose origin is 300 pulses on the negative side and whose limit
# switches sit at +-3000: after homing, the switches are at +3300 and -2700.
BENCH = "sim:origin=-300,limit=3000,slowdown=0"
FAST_HOMING = ["--home-speed", "4000", "--speed", "20000", "--probe-speed", "5000"]

RUNS = [
    ("reciprocate.py", ["--device", "sim", "--cycles", "2", "--distance", "1000", "--speed", "10000"],
     0, ["cycle 1: ok", "cycle 2: ok", "PASS: axis 1, 2 cycles of 1000 pulses"]),
    ("reciprocate.py", ["--device", "sim", "--distance", "-800", "--speed", "8000", "--accel", "80000"],
     0, ["cycle 3: ok", "PASS"]),
    ("reciprocate.py", ["--device", "sim:limit=500,slowdown=0", "--distance", "1000", "--speed", "10000"],
     1, ["cycle 1: FAULT", "positive_limit=True", "stopped at 500, expected 1000", "FAIL"]),
    ("home_and_limits.py", ["--device", BENCH, *FAST_HOMING],
     0, ["homed: origin switch found", "limit switch at 3300: 800 pulses beyond soft limit 2500",
         "limit switch at -2700: 1200 pulses beyond soft limit -1500", "PASS"]),
    ("home_and_limits.py", ["--device", BENCH, *FAST_HOMING, "--min-margin", "1000"],
     1, ["FAIL: axis 1: margin 800 is below the required 1000"]),
    ("home_and_limits.py", ["--device", BENCH, *FAST_HOMING, "--soft-max", "3500"],
     1, ["FAIL: axis 1: limit switch active at soft limit 3500"]),
    ("read_inputs.py", ["--device", "sim:cards=2", "--count", "3", "--interval", "0.01"],
     0, ["2 cards", "card 1: none", "card 2: none", "3 readings"]),
    ("read_inputs.py", ["--device", "/dev/null", "--count", "3"],
     1, ["auto_set() failed with -1", "TRANSFER"]),
]


@pytest.mark.parametrize("script, args, code, lines", RUNS,
                         ids=[f"{r[0]}-{'pass' if r[2] == 0 else 'fail'}-{i}" for i, r in enumerate(RUNS)])
def test_example(script: str, args: List[str], code: int, lines: List[str]) -> None:
    result = run_python([str(EXAMPLES_DIR / script), *args], VEXA36_DEVICE=None)
    output = result.stdout + result.stderr
    assert result.returncode == code, output
    for line in lines:
        assert line in output

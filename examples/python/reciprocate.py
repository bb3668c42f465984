#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reciprocating test of one axis: moves it out and back a number of times and
checks that it returns to where it started each time, that no limit or alarm
input trips, and that every stroke ends within its expected time.

Prints one line a cycle and PASS or FAIL; exits 0 on PASS, 1 on FAIL.

    python3 reciprocate.py --axis 1 --distance 4000 --speed 8000 --cycles 5
"""

from __future__ import annotations

import argparse
import sys
import time
from typing import List, Optional

import vexa36


def arguments(argv: Optional[List[str]]) -> argparse.Namespace:
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--device", help="VEXA36_DEVICE to open (default: as set in the environment)")
    p.add_argument("--axis", type=int, default=1)
    p.add_argument("--distance", type=int, default=4000, help="stroke in pulses (signed)")
    p.add_argument("--speed", type=float, default=8000.0, help="pulses/s")
    p.add_argument("--accel", type=float, help="pulses/s^2 (default: constant speed)")
    p.add_argument("--cycles", type=int, default=3)
    p.add_argument("--timeout", type=float, help="seconds a stroke may take (default: 2x expected + 1)")
    return p.parse_args(argv)


def stroke_time(distance: int, speed: float, accel: Optional[float]) -> float:
    """The time a stroke takes at speed, plus the ramps when accelerated."""
    seconds = abs(distance) / speed
    return seconds + (speed / accel if accel else 0.0)


def run_stroke(axis: vexa36.Axis, target: int, args: argparse.Namespace) -> List[str]:
    """Moves to `target`; the faults seen, none when the stroke was good."""
    limit = args.timeout or 2 * stroke_time(args.distance, args.speed, args.accel) + 1
    axis.move_to(target, args.speed, accel=args.accel)
    try:
        axis.wait(timeout=limit)
    except TimeoutError as e:
        axis.stop(decelerate=False)
        return [str(e)]
    faults = []
    status = axis.status
    if status.at_limit or status.alarm:
        faults.append(f"input tripped: {status}")
    if axis.position != target:
        faults.append(f"stopped at {axis.position}, expected {target}")
    return faults


def main(argv: Optional[List[str]] = None) -> int:
    args = arguments(argv)
    with vexa36.Machine.open(args.device) as machine:
        print(f"vexa36 {machine.versions.library} on {machine.device_description}")
        axis = machine.axis(args.axis)
        home = axis.position
        for cycle in range(1, args.cycles + 1):
            started = time.monotonic()
            faults = run_stroke(axis, home + args.distance, args)
            if not faults:
                faults = run_stroke(axis, home, args)
            print(f"cycle {cycle}: {'FAULT' if faults else 'ok'} in {time.monotonic() - started:.2f} s")
            for fault in faults:
                print(f"  {fault}")
            if faults:
                print(f"FAIL: axis {args.axis}, cycle {cycle} of {args.cycles}")
                return 1
        print(f"PASS: axis {args.axis}, {args.cycles} cycles of {args.distance} pulses")
        return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except vexa36.Vexa36Error as error:
        print(f"FAIL: {error}", file=sys.stderr)
        sys.exit(1)

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Homing and soft-limit check of one axis: homes it on its origin switch,
makes the origin position 0, moves to both soft limits and checks that no
limit switch trips there, then (unless --no-probe) creeps outwards from each
soft limit to the limit switch and checks that it lies at least --min-margin
pulses beyond.

Prints each step and PASS or FAIL; exits 0 on PASS, 1 on FAIL.

    python3 home_and_limits.py --axis 1 --soft-min -1500 --soft-max 2500
"""

from __future__ import annotations

import argparse
import sys
from typing import List, Optional

import vexa36


class CheckFailed(Exception):
    """A step of the check found the machine not as it should be."""


def arguments(argv: Optional[List[str]]) -> argparse.Namespace:
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--device", help="VEXA36_DEVICE to open (default: as set in the environment)")
    p.add_argument("--axis", type=int, default=1)
    p.add_argument("--home-direction", type=int, choices=(-1, 1), default=-1)
    p.add_argument("--home-speed", type=float, default=1000.0, help="pulses/s")
    p.add_argument("--speed", type=float, default=8000.0, help="pulses/s between the soft limits")
    p.add_argument("--soft-min", type=int, default=-1500, help="pulses from the origin")
    p.add_argument("--soft-max", type=int, default=2500, help="pulses from the origin")
    p.add_argument("--min-margin", type=int, default=100, help="pulses from soft limit to switch")
    p.add_argument("--probe-speed", type=float, default=2000.0, help="pulses/s towards a switch")
    p.add_argument("--no-probe", action="store_true", help="do not run into the limit switches")
    p.add_argument("--timeout", type=float, default=60.0, help="seconds any one move may take")
    return p.parse_args(argv)


def show_progress(axis: vexa36.Axis) -> None:
    print(f"  ... axis {axis.number} at {axis.position}", flush=True)


def home(axis: vexa36.Axis, args: argparse.Namespace) -> None:
    axis.configure(origin_stop=True, limits=True)
    axis.home(args.home_direction, args.home_speed)
    axis.wait(args.timeout, on_progress=show_progress)
    status = axis.status
    if not status.origin:
        raise CheckFailed(f"homing ended at {axis.position} without the origin switch: {status}")
    axis.reset_position()
    print("homed: origin switch found, position 0")


def visit(axis: vexa36.Axis, target: int, args: argparse.Namespace) -> None:
    axis.move_to(target, args.speed)
    axis.wait(args.timeout, on_progress=show_progress)
    status = axis.status
    if status.at_limit:
        raise CheckFailed(f"limit switch active at soft limit {target}: {status}")
    if axis.position != target:
        raise CheckFailed(f"stopped at {axis.position} instead of soft limit {target}")
    print(f"soft limit {target}: reached, no limit switch")


def probe(axis: vexa36.Axis, soft_limit: int, direction: int, args: argparse.Namespace) -> None:
    axis.jog(direction, args.probe_speed)
    axis.wait(args.timeout, on_progress=show_progress)
    status = axis.status
    switch = status.positive_limit if direction > 0 else status.negative_limit
    if not switch:
        raise CheckFailed(f"axis stopped at {axis.position} without its limit switch: {status}")
    margin = abs(axis.position - soft_limit)
    print(f"limit switch at {axis.position}: {margin} pulses beyond soft limit {soft_limit}")
    if margin < args.min_margin:
        raise CheckFailed(f"margin {margin} is below the required {args.min_margin}")
    visit(axis, soft_limit, args)


def check(axis: vexa36.Axis, args: argparse.Namespace) -> None:
    if not args.soft_min < 0 < args.soft_max:
        raise CheckFailed("the soft limits must lie on either side of the origin")
    home(axis, args)
    for soft_limit, direction in ((args.soft_max, 1), (args.soft_min, -1)):
        visit(axis, soft_limit, args)
        if not args.no_probe:
            probe(axis, soft_limit, direction, args)
    visit(axis, 0, args)


def main(argv: Optional[List[str]] = None) -> int:
    args = arguments(argv)
    with vexa36.Machine.open(args.device) as machine:
        print(f"vexa36 {machine.versions.library} on {machine.device_description}")
        axis = machine.axis(args.axis)
        try:
            check(axis, args)
        except (CheckFailed, TimeoutError) as failure:
            axis.stop(decelerate=False)
            print(f"FAIL: axis {args.axis}: {failure}")
            return 1
        print(f"PASS: axis {args.axis}, soft limits {args.soft_min}..{args.soft_max}")
        return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except vexa36.Vexa36Error as error:
        print(f"FAIL: {error}", file=sys.stderr)
        sys.exit(1)

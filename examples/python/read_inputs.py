#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the general inputs of every card in a loop and prints them when they
change (and once at the start), until Ctrl-C or --count readings.

    python3 read_inputs.py --interval 0.1
    python3 read_inputs.py --count 10
"""

from __future__ import annotations

import argparse
import sys
import time
from typing import Dict, FrozenSet, List, Optional

import vexa36


def arguments(argv: Optional[List[str]]) -> argparse.Namespace:
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--device", help="VEXA36_DEVICE to open (default: as set in the environment)")
    p.add_argument("--interval", type=float, default=0.1, help="seconds between readings")
    p.add_argument("--count", type=int, help="stop after this many readings (default: no end)")
    return p.parse_args(argv)


def describe(inputs: FrozenSet[int]) -> str:
    return ", ".join(str(n) for n in sorted(inputs)) if inputs else "none"


def main(argv: Optional[List[str]] = None) -> int:
    args = arguments(argv)
    with vexa36.Machine.open(args.device) as machine:
        print(f"vexa36 {machine.versions.library} on {machine.device_description}")
        print(f"{len(machine.cards)} cards; active inputs of each, when they change:")
        last: Dict[int, FrozenSet[int]] = {}
        reading = 0
        try:
            while args.count is None or reading < args.count:
                reading += 1
                for card in machine.cards:
                    inputs = card.read_inputs()
                    if last.get(card.number) != inputs:
                        print(f"{time.strftime('%H:%M:%S')} card {card.number}: {describe(inputs)}", flush=True)
                        last[card.number] = inputs
                time.sleep(args.interval)
        except KeyboardInterrupt:
            pass
        print(f"{reading} readings")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except vexa36.Vexa36Error as error:
        print(f"error: {error}", file=sys.stderr)
        sys.exit(1)

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a command with VEXA36_DEVICE set to a device of the build's tests:

    with_device.py sim:cards=2,loopback=1 -- nunit-console ...
    with_device.py simd -- nunit-console ...     (a private vexa36-simd, started and stopped here)

The daemon (VEXA36_SIMD names it) runs on a socket of its own, so that tests never
meet another program's shared machine."""

from __future__ import annotations

import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "support"))

import simd_daemon  # noqa: E402


def run(device: str, command: list[str]) -> int:
    return subprocess.call(command, env={**os.environ, "VEXA36_DEVICE": device})


def main() -> int:
    args = sys.argv[1:]
    if "--" not in args or args.index("--") != 1:
        print(__doc__, file=sys.stderr)
        return 2
    device, command = args[0], args[2:]
    if device != "simd":
        return run(device, command)
    with simd_daemon.simd_machine() as simd_device:
        return run(simd_device, command)


if __name__ == "__main__":
    sys.exit(main())

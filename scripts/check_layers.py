#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when an include runs upwards through the library's layers.

The rooms, from the bottom: the driver contract; the platform's transports
and the simulated driver; the card access core; motion; control; the export
layer. A room may include its own headers, those of the rooms below it and
the public headers, nothing above (docs/architecture.md).

usage: check_layers.py <source tree>
"""
import pathlib
import re
import sys

# Room of a source folder, and its height.
ROOMS = {
    "contract/include/vexa36contract": ("contract", 0),
    "sim": ("sim", 1),
    "vexa36/platform": ("platform", 1),
    "vexa36/core": ("core", 2),
    "vexa36/motion": ("motion", 3),
    "vexa36/control": ("control", 4),
    "vexa36/api": ("api", 5),
    "vexa36/include": ("public", 0),
}
# Room of an include path, by its first component.
INCLUDED = {
    "vexa36contract": "contract",
    "vexa36sim": "sim",
    "platform": "platform",
    "core": "core",
    "motion": "motion",
    "control": "control",
    "api": "api",
}
HEIGHT = {room: height for room, height in ROOMS.values()}
# The public headers: whatever vexa36/include holds.
PUBLIC = {p.name for p in (pathlib.Path(__file__).resolve().parents[1] / "vexa36" / "include").glob("*.h")}
# What each room may include besides its own headers and the rooms below it.
ALLOWED = {
    "contract": set(),
    "public": set(),
    "sim": {"contract"},
    "platform": {"contract", "sim"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def room_of(path, root):
    relative = path.relative_to(root).as_posix()
    for folder, (room, _) in ROOMS.items():
        if relative.startswith(folder + "/"):
            return room
    return None


def may_include(room, target):
    if target == room or target == "public":
        return True
    if room in ALLOWED:
        return target in ALLOWED[room]
    return HEIGHT[target] < HEIGHT[room]


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    problems = []
    for path in sorted(root.glob("**/*")):
        if path.suffix not in (".h", ".cpp") or "build" in path.relative_to(root).parts:
            continue
        room = room_of(path, root)
        if room is None:
            continue
        for name in INCLUDE.findall(path.read_text(errors="replace")):
            first = name.split("/")[0]
            target = "public" if name in PUBLIC else INCLUDED.get(first)
            if target is None:
                problems.append(f"{path.relative_to(root)}: includes \"{name}\", which is no room's")
            elif not may_include(room, target):
                problems.append(f"{path.relative_to(root)}: {room} includes \"{name}\" ({target})")
    for problem in problems:
        print("check_layers:", problem)
    if problems:
        return 1
    print("check_layers: every include runs down or sideways")
    return 0


if __name__ == "__main__":
    sys.exit(main())

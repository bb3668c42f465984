#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when an include runs upwards through the library's layers, or when
library code names an export as if it were an internal function.

The rooms, from the bottom: the driver contract; the platform's transports
and the simulated driver; the card access core; motion; control; the export
layer. A room may include its own headers, those of the rooms below it and
the public headers, nothing above (docs/architecture.md).

The internal side of each export `name` is `vexa36::impl_name`; the bare
name belongs to the export alone. In the library's code an export's name
therefore stands only as `::name` (a call that re-enters the entry path),
never unqualified, as a member or under another qualifier, and `impl_` is
kept for the implementations of exports. The tests, benchmarks and fuzzers
never reach an export's name inside namespace vexa36.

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

# The library's code, whose every use of an export's name is checked; the
# export table lists the names, the public headers declare the exports.
LIBRARY = "vexa36"
NOT_CHECKED = ("vexa36/include/", "vexa36/api/export_table.h")
# Where the library's internals are reached from outside it.
USERS = ("tests/unit", "tests/support", "bench", "fuzz")
EXPORT_ROW = re.compile(r"^VEXA36_EXPORT_ROW\(\s*\d+\s*,[^,]*,[^,]*,[^,]*,\s*(\w+)", re.M)
# Comments and string or character literals (raw strings included), which
# may name exports freely.
NOT_CODE = re.compile(
    r"//[^\n]*|/\*.*?\*/"  # comments
    r'|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'  # string literals
    r"|(?<!\w)'(?:\\.|[^'\\\n])+'",  # character literals, not digit separators
    re.S)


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


def code_lines(path):
    """The numbered lines of a source, comments and literals blanked."""
    text = path.read_text(errors="replace")
    code = NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    return enumerate(code.splitlines(), 1)


def written_global(before):
    """Whether a name preceded by `before` is qualified as `::name` alone."""
    before = before.rstrip()
    return before.endswith("::") and not re.search(r"[\w>:]$", before[:-2].rstrip())


def sources(root, folder):
    for path in sorted((root / folder).glob("**/*")):
        if path.suffix in (".h", ".cpp") and "build" not in path.relative_to(root).parts:
            yield path.relative_to(root).as_posix(), path


def naming_problems(root):
    """Every place where code takes an export's name for an internal function."""
    names = EXPORT_ROW.findall((root / LIBRARY / "api" / "export_table.h").read_text())
    any_name = "(" + "|".join(names) + r")(?!\w)"
    # In the library: the name anywhere but as the global `::name`, so
    # `name(`, `vexa36::name`, `x.name` all count.
    bare = re.compile(r"(?<!\w)" + any_name)
    internal = re.compile(r"(?<!\w)impl_(\w+)")
    # Outside it: the name reached inside namespace vexa36.
    reached = re.compile(r"\bvexa36 *:: *(?:\w+ *:: *)*" + any_name)
    problems = []
    for relative, path in sources(root, LIBRARY):
        if relative.startswith(NOT_CHECKED):
            continue
        for number, line in code_lines(path):
            for m in bare.finditer(line):
                if not written_global(line[: m.start()]):
                    problems.append(f"{relative}:{number}: {m.group(1)} is an export's name (the "
                                    f"internal function is impl_{m.group(1)})")
            for m in internal.finditer(line):
                if m.group(1) not in names:
                    problems.append(f"{relative}:{number}: impl_{m.group(1)} implements no export")
    for folder in USERS:
        for relative, path in sources(root, folder):
            for number, line in code_lines(path):
                for m in reached.finditer(line):
                    problems.append(f"{relative}:{number}: vexa36 has no {m.group(1)} (the export "
                                    f"is ::{m.group(1)}, its internal function impl_{m.group(1)})")
    return problems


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
    problems += naming_problems(root)
    for problem in problems:
        print("check_layers:", problem)
    if problems:
        return 1
    print("check_layers: every include runs down or sideways; every export's name is the export's")
    return 0


if __name__ == "__main__":
    sys.exit(main())

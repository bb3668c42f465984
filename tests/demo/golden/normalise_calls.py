#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A front end's library calls in the form the golden sequence compares.

    normalise_calls.py TRACE [GOLDEN]

Reads a call trace (a VEXA36_TRACE file, or lines as a trace sink gets them)
and prints one "name(arguments)" per call, by the rules of normalise_calls.h:
time, thread and result dropped; lines that are not calls dropped; the pages'
polling reads (check_SFR, checkin_byte, get_rate, get_abs_pos, get_encoder)
dropped; a run of identical lines kept once. With GOLDEN, compares instead and
exits 1 with a diff when the calls differ.
"""
import difflib
import re
import sys

POLLED = {"check_SFR", "checkin_byte", "get_rate", "get_abs_pos", "get_encoder"}
PREFIX = re.compile(r"^vexa36 \+\d+us \[\d+\] ")
CALL = re.compile(r"^([A-Za-z_][A-Za-z0-9_@]*)\(")


def call_of(line):
    line = line.rstrip("\r\n")
    if line.startswith("vexa36 +"):
        match = PREFIX.match(line)
        if not match:
            return None
        line = line[match.end():]
    match = CALL.match(line)
    if not match:
        return None
    end = line.find(") = ")
    return (line[:end + 1] if end >= 0 else line), match.group(1)


def normalise(lines):
    calls = []
    for line in lines:
        found = call_of(line)
        if found is None:
            continue
        call, name = found
        if name in POLLED or (calls and calls[-1] == call):
            continue
        calls.append(call)
    return calls


def read_golden(path):
    with open(path, encoding="utf-8") as f:
        return [l.rstrip("\r\n") for l in f if l.strip() and not l.startswith("#")]


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8", errors="replace") as f:
        calls = normalise(f)
    if len(argv) == 2:
        print("\n".join(calls))
        return 0
    golden = read_golden(argv[2])
    if calls == golden:
        return 0
    sys.stdout.writelines(difflib.unified_diff(
        [g + "\n" for g in golden], [c + "\n" for c in calls], "golden", "trace"))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

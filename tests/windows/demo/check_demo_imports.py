#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads a demo program's import table (objdump -p) and checks how it binds
vexa36.dll: auto_set, con_pmove, sudden_stop, get_abs_pos, checkin_byte and
set_getpos_mode by ordinal (1000, 1100, 1200, 1400, 1500, 1800), every other
function by name, and no DLL but vexa36.dll and the system's.

    check_demo_imports.py <objdump> <program.exe>
"""

import re
import subprocess
import sys

BY_ORDINAL = {1000: "auto_set", 1100: "con_pmove", 1200: "sudden_stop", 1400: "get_abs_pos",
              1500: "checkin_byte", 1800: "set_getpos_mode"}
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll",
               "advapi32.dll", "shell32.dll", "ucrtbase.dll"}


def imports(dump):
    """{dll name: ([ordinals], [names])} from objdump -p's import tables."""
    tables, current = {}, None
    for line in dump.splitlines():
        start = re.match(r"\s*DLL Name: (\S+)", line)
        if start:
            current = tables.setdefault(start.group(1).lower(), ([], []))
            continue
        fields = line.split()
        if current is None or not fields or fields[0] == "vma:":
            if not fields:
                current = None
            continue
        if fields[-1] == "<none>":
            # The thunk, in hex, holds the ordinal under its top bit (x64:
            # 80000000000003e8, x86: 800003e8); the column after it is the
            # ordinal again, hex on x64 and decimal on x86.
            current[0].append(int(fields[0], 16) & 0xFFFF)
        elif len(fields) >= 3:
            current[1].append(fields[2])
    return tables


def main(objdump, program):
    dump = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                          text=True).stdout
    tables = imports(dump)
    problems = []
    others = sorted(set(tables) - SYSTEM_DLLS - {"vexa36.dll"})
    if others:
        problems.append(f"imports from DLLs that are neither vexa36.dll nor the system's: {others}")
    ordinal_list, name_list = tables.get("vexa36.dll", ([], []))
    ordinals, names = set(ordinal_list), set(name_list)
    for ordinal, name in BY_ORDINAL.items():
        if ordinal not in ordinals:
            problems.append(f"{name} is not imported by ordinal {ordinal}")
        if name in names:
            problems.append(f"{name} is imported by name")
    strays = sorted(ordinals - set(BY_ORDINAL))
    if strays:
        problems.append(f"other imports by ordinal: {strays}")
    if len(names) < 20:
        problems.append(f"only {len(names)} functions imported by name: {sorted(names)}")
    for problem in problems:
        print(f"{program}: {problem}")
    if not problems:
        print(f"{program}: {len(ordinals)} functions of vexa36.dll by ordinal, {len(names)} by name; "
              f"DLLs: {', '.join(sorted(tables))}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The export table of vexa36.dll as the linker wrote it (objdump -p): exactly
the module definition's names, each with its ordinal, nothing else. On x86
every export must also return with `ret N`, N the bytes of its arguments as
the export table gives them (stdcall: the callee removes its arguments).

usage: check_exports.py <objdump> <vexa36.dll> <vexa36.def> <export_table.h> x86|x64
"""
import re
import subprocess
import sys

ROW = re.compile(r"^VEXA36_EXPORT_ROW\((\d+), (\w+), (plain|decorated), (int|double), (\w+), \(([^()]*)\), \(([^()]*)\)\)$")


def argument_bytes(params):
    if params == "void":
        return 0
    total = 0
    for p in params.split(", "):
        total += 4 if "*" in p else 8 if p.startswith("double ") else 4
    return total


def table(path):
    rows = {}
    for line in open(path):
        m = ROW.match(line.strip())
        if m:
            rows[m.group(5)] = (int(m.group(1)), argument_bytes(m.group(6)), m.group(3))
    return rows


def definition(path):
    names = {}
    for line in open(path):
        m = re.match(r"^\s+(\S+)\s+@(\d+)\s*$", line)
        if m:
            names[m.group(1)] = int(m.group(2))
    return names


def dll_exports(objdump, dll):
    """{name: (ordinal, rva)} from the export directory."""
    text = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    base = int(re.search(r"Ordinal Base\s+(\d+)", text).group(1))
    image_base = int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", text, re.M).group(1), 16)
    rvas = {}
    section = text.split("Export Address Table --")[1].split("[Ordinal/Name Pointer] Table")[0]
    for m in re.finditer(r"\[\s*(\d+)\]\s+\+base\[\s*(\d+)\]\s+([0-9a-fA-F]+) Export RVA", section):
        rvas[int(m.group(2))] = int(m.group(3), 16)
    names = {}
    pointers = text.split("[Ordinal/Name Pointer] Table")[1].split("\n\n")[0]
    for m in re.finditer(r"\[\s*(\d+)\]\s+(\S+)", pointers):
        ordinal = int(m.group(1)) + base
        names[m.group(2)] = (ordinal, rvas.get(ordinal))
    return names, image_base


def returns(objdump, dll, address):
    """The `ret` instructions of the function that starts at address."""
    text = subprocess.run([objdump, "-d", "--no-show-raw-insn", f"--start-address={address:#x}",
                           f"--stop-address={address + 4096:#x}", dll],
                          check=True, capture_output=True, text=True).stdout
    body = text.split(">:\n", 1)[1] if ">:\n" in text else text
    found = []
    for line in body.splitlines():
        if re.match(r"^[0-9a-f]+ <", line):  # the next function begins
            break
        m = re.search(r"\tret\s*(\$0x[0-9a-f]+)?", line)
        if m:
            found.append(int(m.group(1)[1:], 16) if m.group(1) else 0)
    return found


def main():
    objdump, dll, def_path, table_path, arch = sys.argv[1:6]
    problems = []
    rows = table(table_path)
    wanted = definition(def_path)
    got, image_base = dll_exports(objdump, dll)
    if len(wanted) != 112:
        problems.append(f"the module definition lists {len(wanted)} exports, not 112")
    for name, ordinal in wanted.items():
        if name not in got:
            problems.append(f"{name} (@{ordinal}) is not exported")
        elif got[name][0] != ordinal:
            problems.append(f"{name} has ordinal {got[name][0]}, not {ordinal}")
    for name in got:
        if name not in wanted:
            problems.append(f"{name} is exported but not in the module definition")
    if arch == "x86":
        for name, (ordinal, bytes_, naming) in rows.items():
            export = f"_{name}@{bytes_}" if naming == "decorated" else name
            if export not in got or got[export][1] is None:
                continue
            rets = returns(objdump, dll, image_base + got[export][1])
            if not rets or any(r != bytes_ for r in rets):
                problems.append(f"{export} returns with {rets or 'no ret'}, not ret {bytes_}")
    for p in problems:
        print("check_exports:", p)
    if problems:
        return 1
    print(f"check_exports: {len(got)} exports, names and ordinals as the module definition gives"
          + (", every one returns with ret N" if arch == "x86" else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())

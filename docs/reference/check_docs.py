#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when an export of vexa36/include/vexa36.h lacks part of its entry in
the reference: every declaration's documentation block must have a @brief, a
@param for each parameter (and none for a parameter it does not have), a
@return, and the paragraphs "Errors recorded" and "Driver requests".

Doxygen's own warnings catch an undocumented parameter or result; this check
adds the two paragraphs that make an entry complete for this library.

    docs/reference/check_docs.py [HEADER]
"""

from __future__ import annotations

import re
import sys
from pathlib import Path
from typing import List

SOURCE_ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_ROOT / "python" / "tools"))

import c_header  # noqa: E402  (the binding's reader of the public headers)

PARAM = re.compile(r"@param(?:\[[a-z, ]+\])?\s+(\w+)")
REQUIRED = {
    "@brief": re.compile(r"@brief\s+\S"),
    "@return": re.compile(r"@return\s+\S"),
    '"@par Errors recorded"': re.compile(r"@par Errors recorded\s*\n"),
    '"@par Driver requests"': re.compile(r"@par Driver requests\s*\n"),
}


def problems_of(f: c_header.CFunction) -> List[str]:
    comment = f.comment
    if not comment.startswith("/**"):
        return ["no documentation block (/** ... */) right above the declaration"]
    found = [m for m in REQUIRED if not REQUIRED[m].search(comment)]
    problems = [f"no {what}" for what in found]
    documented = PARAM.findall(comment)
    names = [n for _, n in f.parameters]
    problems += [f"no @param for '{n}'" for n in names if n not in documented]
    problems += [f"@param for '{n}', which it does not have" for n in documented if n not in names]
    problems += [f"'{n}' documented twice" for n in set(documented) if documented.count(n) > 1]
    return problems


def main(argv: List[str]) -> int:
    header = Path(argv[1]) if len(argv) > 1 else c_header.FUNCTIONS_HEADER
    functions = c_header.read_functions(header)
    failures = 0
    for f in functions.values():
        for problem in problems_of(f):
            print(f"{header.name}: {f.name}: {problem}", file=sys.stderr)
            failures += 1
    if failures:
        print(f"check_docs: {failures} problem(s) in the entries of {header.name}", file=sys.stderr)
        return 1
    print(f"check_docs: all {len(functions)} exports of {header.name} are fully documented")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

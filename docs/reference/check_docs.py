#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when an export of vexa36/include/vexa36.h lacks part of its entry in
the reference: every declaration's documentation block must have a @brief, a
@param for each parameter (and none for a parameter it does not have), a
@return, and the paragraphs "Errors recorded" and "Driver requests"; and its
@return must give the failures that its convention in vexa36_results.h names
(a -3 for check_limit, the axis number for the stops, no negative value for a
function that never fails), so that the two cannot drift apart.

Doxygen's own warnings catch an undocumented parameter or result; this check
adds what makes an entry complete for this library.

    docs/reference/check_docs.py [HEADER]
"""

from __future__ import annotations

import re
import sys
from pathlib import Path
from typing import Callable, Dict, List, Optional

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


RESULTS_HEADER = SOURCE_ROOT / "vexa36" / "include" / "vexa36_results.h"
RETURN = re.compile(r"@return(.*?)(?=@par|@pre|@see|@note|\*/)", re.S)
NEGATIVE = re.compile(r"(?<![\w.])-\d")
KINDS = {name: value for name, value in re.findall(
    r"^#define (VEXA36_(?:FAILS|MINUS_TWO)_[A-Z_]+) (0x[0-9A-Fa-f]+|\d+)",
    RESULTS_HEADER.read_text(), re.M)}
KIND_OF = {name: int(value, 0) for name, value in KINDS.items()}


def read_conventions(header: Path = RESULTS_HEADER) -> Dict[str, int]:
    """Each function's convention, as the macros of vexa36_results.h give it."""
    conventions = {}
    for name, value in re.findall(r"^#define VEXA36_RESULT_(\w+) \(([^)]*)\)", header.read_text(), re.M):
        conventions[name] = sum(KIND_OF[part.strip()] for part in value.split("|"))
    return conventions


# What the @return paragraph must say for each failure kind.
def _mentions(*texts: str) -> Callable[[str], bool]:
    return lambda paragraph: all(t in paragraph for t in texts)


RETURN_RULES = {
    KIND_OF["VEXA36_FAILS_BELOW_ZERO"]: ("a negative failure value", lambda p: bool(NEGATIVE.search(p))),
    KIND_OF["VEXA36_FAILS_AT_OR_BELOW_ZERO"]: ("both 0 and a negative failure value",
                                              lambda p: "0" in p and bool(NEGATIVE.search(p))),
    KIND_OF["VEXA36_FAILS_UNLESS_ZERO"]: ("the number of the axis whose stop failed",
                                         lambda p: "axis number" in p or "number of the axis" in p),
    KIND_OF["VEXA36_FAILS_AT_MINUS_THREE"]: ("-3", _mentions("-3")),
    KIND_OF["VEXA36_FAILS_AT_MINUS_TWO"]: ("-2", _mentions("-2")),
    KIND_OF["VEXA36_FAILS_AT_MINUS_ONE"]: ("-1", _mentions("-1")),
    KIND_OF["VEXA36_FAILS_NEVER"]: ("no negative value", lambda p: not NEGATIVE.search(p)),
    KIND_OF["VEXA36_MINUS_TWO_KEPT"]: ("-2 with the value kept", _mentions("-2", "is stored")),
    KIND_OF["VEXA36_MINUS_TWO_MOVING"]: ("-2 with nothing stored", _mentions("-2", "nothing stored")),
}


def result_problems(comment: str, convention: int) -> List[str]:
    """What the @return paragraph leaves out of the function's convention."""
    found = RETURN.search(comment)
    lines = found.group(1).splitlines() if found else []
    paragraph = " ".join(" ".join(line.strip().lstrip("*").split()) for line in lines)
    parts = [convention & KIND_OF["VEXA36_FAILS_MASK"], convention & ~KIND_OF["VEXA36_FAILS_MASK"]]
    problems = []
    for part in (p for p in parts if p):
        what, holds = RETURN_RULES[part]
        if not holds(paragraph):
            problems.append(f"@return does not give {what}, as its result convention says")
    return problems


def problems_of(f: c_header.CFunction, convention: Optional[int] = None) -> List[str]:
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
    if convention is None:
        problems.append("no result convention (VEXA36_RESULT_...) in vexa36_results.h")
    elif "@return" not in found:
        problems += result_problems(comment, convention)
    return problems


def main(argv: List[str]) -> int:
    header = Path(argv[1]) if len(argv) > 1 else c_header.FUNCTIONS_HEADER
    functions = c_header.read_functions(header)
    conventions = read_conventions()
    failures = 0
    for f in functions.values():
        for problem in problems_of(f, conventions.get(f.name)):
            print(f"{header.name}: {f.name}: {problem}", file=sys.stderr)
            failures += 1
    if failures:
        print(f"check_docs: {failures} problem(s) in the entries of {header.name}", file=sys.stderr)
        return 1
    print(f"check_docs: all {len(functions)} exports of {header.name} are fully documented")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the binding's copies of the library's public headers:
vexa36/_declarations.py (the declarations of vexa36.h as data), vexa36/raw.py
(one typed Python function a declaration), vexa36/_error_table.py (the
error table of vexa36_errors.h), vexa36/_results.py (the result conventions
of vexa36_results.h) and vexa36/_system.py (the size, default device node
and device kinds of vexa36_system.h).

Run it after a change of any of these headers; the package's tests compare the
files with the headers and fail until it has been run:

    python3 python/tools/generate.py
"""

from __future__ import annotations

import sys
import textwrap
from pathlib import Path
from typing import Dict, List, Optional

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import c_header  # noqa: E402

# The first line of every file written here, as of every source file.
LICENCE_LINE = "# SPDX-License-Identifier: MIT\n"
PACKAGE = HERE.parent / "vexa36"

# Out-parameters that are arrays: the header's comments give their length.
OUT_ARRAY_LENGTHS = {("DmcGetBoardDBInfo", "info"): 10, ("DmcGetDllInfo", "info"): 10}

PY_TYPES = {"int": "int", "double": "float"}

# How raw.py tells a failed result, by failure kind (vexa36_results.h);
# None: the function never fails.
FAILURE_TESTS: Dict[str, Optional[str]] = {
    "FAILS_BELOW_ZERO": "result < 0",
    "FAILS_AT_OR_BELOW_ZERO": "result <= 0",
    "FAILS_UNLESS_ZERO": "result != 0",
    "FAILS_AT_MINUS_THREE": "result == -3",
    "FAILS_AT_MINUS_TWO": "result == -2",
    "FAILS_AT_MINUS_ONE": "result == -1",
    "FAILS_NEVER": None,
}

# Functions after which the library may record codes later, whatever their
# result: a change of end point that the library's worker completes.
RECORDS_LATER = frozenset({"change_pos"})

# The ends of a C int, which every int argument is checked against.
INT_MIN = -(2**31)
INT_MAX = 2**31 - 1


def _out_type(function: str, c_type: str, name: str) -> str:
    base = PY_TYPES[c_type.rstrip("*")]
    return f"List[{base}]" if (function, name) in OUT_ARRAY_LENGTHS else base


def _result_annotation(f: c_header.CFunction) -> str:
    outs = [_out_type(f.name, t, n) for t, n in f.parameters if t.endswith("*")]
    result = PY_TYPES[f.result]
    return f"Tuple[{', '.join([result] + outs)}]" if outs else result


def _docstring(f: c_header.CFunction) -> str:
    outs = [n for t, n in f.parameters if t.endswith("*")]
    lines = textwrap.wrap(f.doc, 88) or [f.name]
    described = c_header.results(f.comment)
    if described:
        lines += ["", "Result:"] if described[0].startswith("- ") else [""]
        for part in described:
            if part.startswith("- "):
                lines += textwrap.wrap(part, 88, subsequent_indent="  ")
            else:
                lines += textwrap.wrap("Result: " + part, 88)
    if outs:
        lines += ["", "Returns (result, " + ", ".join(outs) + ")."]
    return "\n".join(("    " + line) if line else "" for line in lines).lstrip()


def _declaration_row(f: c_header.CFunction) -> str:
    params = [f"({t!r}, {n!r})" for t, n in f.parameters]
    params_tuple = "(" + ", ".join(params) + ("," if len(params) == 1 else "") + ")"
    one_line = f"    Declaration({f.name!r}, {f.result!r}, {params_tuple}),"
    if len(one_line) <= 100:
        return one_line
    body = "".join(f"            {p},\n" for p in params)
    return f"    Declaration(\n        {f.name!r},\n        {f.result!r},\n        (\n{body}        ),\n    ),"


def declarations_source(functions: Dict[str, c_header.CFunction]) -> str:
    """The text of vexa36/_declarations.py for these declarations."""
    rows = [_declaration_row(f) for f in functions.values()]
    arrays = "".join(f"    ({fn!r}, {p!r}): {n},\n" for (fn, p), n in OUT_ARRAY_LENGTHS.items())
    return f'''{LICENCE_LINE}"""The library's C interface as data: every exported function with its exact
result and parameter types ("int", "double", "int*", "double*"; a pointer is
an out-parameter).

Written by python/tools/generate.py from vexa36/include/vexa36.h; the
tests compare it with the header. Do not edit by hand: change the header and
run the tool.
"""

from __future__ import annotations

from typing import Dict, NamedTuple, Tuple


class Declaration(NamedTuple):
    """One C function: name, result type and (type, name) of each parameter."""

    name: str
    result: str
    parameters: Tuple[Tuple[str, str], ...]


DECLARATIONS: Tuple[Declaration, ...] = (
{chr(10).join(rows)}
)

# Out-parameters that are arrays, and their length.
OUT_ARRAY_LENGTHS: Dict[Tuple[str, str], int] = {{
{arrays}}}
'''


def _wrapped_call(opening: str, items: List[str], closing: str, indent: str) -> str:
    """`opening` items `closing` on one line, or one item a line when that is too long."""
    one_line = f"{indent}{opening}{', '.join(items)}{closing}"
    if len(one_line) <= 100:
        return one_line
    body = "".join(f"{indent}    {item},\n" for item in items)
    return f"{indent}{opening}\n{body}{indent}{closing}"


def _out_buffer_type(function: str, c_type: str, name: str) -> str:
    """The name in raw.py of an out-parameter's buffer type: an array of the C
    type (passed as a pointer to its first element) of one element, or of the
    header's length."""
    base = c_type.rstrip("*").upper()
    return f"_{base}_OUT_{OUT_ARRAY_LENGTHS.get((function, name), 1)}"


def _out_buffer_types(functions: Dict[str, c_header.CFunction]) -> str:
    """The out-buffer types that raw.py uses, built once when it is imported."""
    used: Dict[str, str] = {}
    for f in functions.values():
        for t, n in f.parameters:
            if t.endswith("*"):
                length = OUT_ARRAY_LENGTHS.get((f.name, n), 1)
                used[_out_buffer_type(f.name, t, n)] = f"_{t.rstrip('*')} * {length}"
    return "".join(f"{name} = {built}\n" for name, built in sorted(used.items()))


def _failure_expression(convention: int, conventions: c_header.ResultConventions) -> Optional[str]:
    """The test of `result` that tells a failure under a convention, as
    vexa36_result_failed tells it; None for a function that never fails."""
    names = [n for n, v in conventions.kinds.items() if v == convention & conventions.mask]
    if not names or names[0] not in FAILURE_TESTS:
        raise c_header.HeaderFormatError(f"the binding knows no failure kind {names or convention}")
    return FAILURE_TESTS[names[0]]


def _raw_body(f: c_header.CFunction, failure: Optional[str]) -> List[str]:
    """The lines of a function's body below its docstring.

    The fast path: every int argument compared with the ends of a C int (a
    value that cannot be compared raises TypeError), every double argument
    made a c_double (TypeError or OverflowError for what is no number), and
    the call, in which ctypes refuses any argument that is not a plain int or
    a ctypes value (ArgumentError: a float, for example). Any of these sends
    the call to _checked_call, which checks each argument by itself and
    raises the error that names it, or converts what is a valid number of
    another type (an int subclass, a NumPy integer) and calls.

    After the call, a failure marks the library's error log as possibly
    holding codes (see _binding.ErrorLogState)."""
    ins = [(t, n) for t, n in f.parameters if not t.endswith("*")]
    outs = [(t, n) for t, n in f.parameters if t.endswith("*")]
    lines = [f"    {n} = {_out_buffer_type(f.name, t, n)}()" for t, n in outs]
    passed = [n if t.endswith("*") or t == "int" else f"_double({n})" for t, n in f.parameters]
    values = ["result"] + [
        f"list({n})" if (f.name, n) in OUT_ARRAY_LENGTHS else f"{n}[0]" for _, n in outs
    ]

    def call_lines(indent: str) -> List[str]:
        opening = f"result: {PY_TYPES[f.result]} = _c.{f.name}("
        lines = [_wrapped_call(opening, passed, ")", indent)]
        if f.name in RECORDS_LATER:
            lines.append(f"{indent}_log.may_hold_codes = True")
        elif failure is not None:
            lines += [f"{indent}if {failure}:", f"{indent}    _log.may_hold_codes = True"]
        return lines + [f"{indent}return {', '.join(values)}"]

    if not ins:
        return lines + call_lines("    ")
    checks = [f"{INT_MIN} <= {n} <= {INT_MAX}" for t, n in ins if t == "int"]
    guarded = call_lines("        ")
    if checks:
        condition = f"        if {' and '.join(checks)}:"
        if len(condition) > 100:
            joined = " and\n".join(f"            {c}" for c in checks)
            condition = f"        if (\n{joined}\n        ):"
        guarded = [condition] + call_lines("            ")
    slow = _wrapped_call(
        f'return cast("{_result_annotation(f)}", _checked_call(', [repr(f.name)] + [n for _, n in ins], "))", "    "
    )
    return lines + ["    try:"] + guarded + ["    except _REFUSED:", "        pass", slow]


def _raw_function(f: c_header.CFunction, failure: Optional[str]) -> str:
    ins = [(t, n) for t, n in f.parameters if not t.endswith("*")]
    head = _wrapped_call(f"def {f.name}(", [f"{n}: {PY_TYPES[t]}" for t, n in ins],
                         f") -> {_result_annotation(f)}:", "")
    body = "\n".join(_raw_body(f, failure))
    return f'{head}\n    """{_docstring(f)}"""\n{body}\n'


def raw_source(functions: Dict[str, c_header.CFunction]) -> str:
    """The text of vexa36/raw.py for these declarations."""
    conventions = c_header.read_results()
    defs = [
        _raw_function(f, _failure_expression(conventions.functions[f.name], conventions))
        for f in functions.values()
    ]
    names = "".join(f"    {name!r},\n" for name in functions)
    return f'''{LICENCE_LINE}"""The library's 112 C functions, one Python function each, with exact types.

Arguments are checked before the call (an int must fit a C int, a double
must be a number), so that nothing is silently truncated. Out-parameters are
returned as values: a function with out-parameters returns a tuple of its
result followed by them, in order (arrays as lists); any other function
returns its result. Nothing here raises on a failed call: results are the
library's own. The Pythonic layer (vexa36.Machine) checks them for you.

The library is loaded at the first call (see vexa36.load_library).

Each function does its own work in the fewest steps that keep these checks:
ints compared with the ends of a C int, doubles made c_double, out-buffers
of types built once here, the C function typed once at the load. An argument
that this path does not take goes to _checked_call, which checks it alone
and names it in the error.

Written by python/tools/generate.py from vexa36/include/vexa36.h; the
tests compare it with the header. Do not edit by hand.
"""

from __future__ import annotations

from ctypes import c_double as _double
from ctypes import c_int as _int
from typing import List, Tuple, cast

from ._binding import REFUSED as _REFUSED
from ._binding import c_functions as _c
from ._binding import error_log as _log
from ._binding import call as _checked_call

__all__ = [
{names}]

{_out_buffer_types(functions)}

{(chr(10) * 2).join(defs)}'''


def _literal_lines(text: str, indent: int) -> str:
    """A long string as adjacent literals, one a line, that Python joins again."""
    pieces = textwrap.wrap(text, 80 - indent, drop_whitespace=False)
    return "\n".join(" " * indent + repr(piece) for piece in pieces)


def error_table_source() -> str:
    """The text of vexa36/_error_table.py for today's vexa36_errors.h."""
    rows, (none_name, none_meaning), (unknown_name, unknown_meaning) = c_header.read_errors()
    members = "".join(f"    {e.name} = {e.spelling}\n" for e in rows.values())
    meanings = "".join(f"    ErrorCode.{e.name}: (\n{_literal_lines(e.meaning, 8)}\n    ),\n"
                       for e in rows.values())
    return f'''{LICENCE_LINE}"""The library's error codes, names and meanings: a copy of the table in
vexa36/include/vexa36_errors.h.

Written by python/tools/generate.py from that header; the tests compare it
with the header. Do not edit by hand: change the header and run the tool.
"""

from __future__ import annotations

import enum
from typing import Dict, Tuple


class ErrorCode(enum.IntEnum):
    """Every code that the library records in its error log, named as its
    VEXA36_ERR_ macro without the prefix."""

{members}

MEANINGS: Dict[int, str] = {{
{meanings}}}

# The name and meaning of code 0 (an empty error log).
NO_ERROR: Tuple[str, str] = ({none_name!r}, {none_meaning!r})
# The name and meaning of a code that the library never records.
UNKNOWN_ERROR: Tuple[str, str] = ({unknown_name!r}, {unknown_meaning!r})
'''


def _convention_expression(convention: int, conventions: c_header.ResultConventions) -> str:
    """A function's convention as the names of its kind and its meaning of -2."""
    names = [n for n, v in conventions.kinds.items() if v == convention & conventions.mask]
    names += [n for n, v in conventions.minus_two.items() if v == convention & ~conventions.mask]
    return " | ".join(names)


def results_source() -> str:
    """The text of vexa36/_results.py for today's vexa36_results.h."""
    conventions = c_header.read_results()
    constants = "".join(f"{n} = {v}\n" for n, v in conventions.kinds.items())
    flags = "".join(f"{n} = {v:#x}\n" for n, v in conventions.minus_two.items())
    rows = "".join(f"    {name!r}: {_convention_expression(c, conventions)},\n"
                   for name, c in conventions.functions.items())
    return f'''{LICENCE_LINE}"""Which results of each library function are failures, and what -2 means
for the setters that can be called while their axis moves: a copy of
vexa36/include/vexa36_results.h (VEXA36_ prefixes dropped).

Written by python/tools/generate.py from that header; the tests compare it
with the header. Do not edit by hand: change the header and run the tool.
"""

from __future__ import annotations

from typing import Dict

# The failure kinds: the low bits of a convention.
{constants}# The bits of a convention that give the failure kind.
FAILS_MASK = {conventions.mask:#x}
# What -2 means (no error code is recorded for it): the high bits.
{flags}
# Each function's convention, by name.
CONVENTIONS: Dict[str, int] = {{
{rows}}}
'''


def system_source() -> str:
    """The text of vexa36/_system.py for today's vexa36_system.h."""
    facts = c_header.read_system()
    sizes = "".join(f"{n} = {v}\n" for n, v in facts.sizes.items())
    kinds = "".join(f"    {n} = {v}\n" for n, v in facts.device_kinds.items())
    return f'''{LICENCE_LINE}"""The size of a Vexa36 machine, the card driver's default device node and
the kinds of device that VEXA36_DEVICE names: a copy of
vexa36/include/vexa36_system.h (VEXA36_ prefixes dropped).

Written by python/tools/generate.py from that header; the tests compare it
with the header. Do not edit by hand: change the header and run the tool.
"""

from __future__ import annotations

import enum

# Cards of a machine, axes of a card, axes of a machine (at most), and the
# general inputs (and outputs) of a card.
{sizes}
# The card driver's device node on Linux: VEXA36_DEVICE unset or empty.
DEFAULT_DEVICE_NODE = {facts.default_device_node!r}

# Error codes below this one are written in decimal, the others in
# hexadecimal (vexa36_error_code_text).
ERROR_CODE_DECIMAL_BELOW = {facts.error_code_decimal_below:#x}


class DeviceKind(enum.IntEnum):
    """What a VEXA36_DEVICE value names, as vexa36_device_kind_of tells it."""

{kinds}'''


def sources() -> Dict[str, str]:
    """Every generated file's name and text for today's headers."""
    functions = c_header.read_functions()
    return {
        "_declarations.py": declarations_source(functions),
        "raw.py": raw_source(functions),
        "_error_table.py": error_table_source(),
        "_results.py": results_source(),
        "_system.py": system_source(),
    }


def main() -> int:
    """Writes the generated files from today's headers."""
    for name, text in sources().items():
        (PACKAGE / name).write_text(text, encoding="utf-8")
    print(f"wrote {', '.join(sources())} to {PACKAGE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

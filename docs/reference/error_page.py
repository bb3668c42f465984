#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the reference's error code page (Markdown) from the one error table
of vexa36/include/vexa36_errors.h, so that the page can never drift from what
the library and its tools say.

    docs/reference/error_page.py OUTPUT.md
"""

from __future__ import annotations

import sys
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_ROOT / "python" / "tools"))

import c_header  # noqa: E402  (the binding's reader of the public headers)

INTRODUCTION = """\
# Error codes {#error_codes}

Every code that the library records in its error log (read it with
get_last_err() and get_err(), empty it with reset_err()). A failed call
returns a negative value that tells the kind of failure; the log keeps the
cause. Each function's entry names the codes that it records and when.

Codes below 0x20 come from start-up, the guard and the driver channel;
0x02000000 plus a small number marks a call refused for its arguments or an
axis's state; 0x30000000 is a refusal by the driver.

In a program, `VEXA36_ERR_<name>` is the code's macro, and
vexa36_error_name() and vexa36_error_meaning() give the texts below
(vexa36_errors.h).

| Code | Hex | Macro | Meaning |
|---:|---|---|---|
"""


def _cell(text: str) -> str:
    """Table cell text: a bar would end the cell."""
    return text.replace("|", "\\|")


def page() -> str:
    rows, (zero_name, zero_meaning), _unknown = c_header.read_errors()
    lines = [INTRODUCTION.rstrip("\n")]
    lines.append(f"| 0 | 0x0 | (none: {zero_name}) | {_cell(zero_meaning)} |")
    for error in rows.values():
        lines.append(
            f"| {error.code} | {error.code:#x} | @ref VEXA36_ERR_{error.name} | {_cell(error.meaning)} |"
        )
    lines.append("")
    lines.append(
        "get_err() writes -1 as the code when it has no record at the position asked for; "
        "-1 is no error code."
    )
    return "\n".join(lines) + "\n"


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out = Path(argv[1])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(page(), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

# SPDX-License-Identifier: MIT
"""The reference's completeness check finds each kind of gap in an entry."""

from __future__ import annotations

import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent))

import check_docs  # noqa: E402
from check_docs import c_header  # noqa: E402

COMPLETE = """/**
 * @brief Moves an axis.
 * @param axis the axis, 1..24
 * @param distance pulses
 * @return 0, or -1 when refused.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * One motion block.
 */"""


def entry(comment: str) -> c_header.CFunction:
    return c_header.CFunction("fast_pmove", "int", (("int", "axis"), ("int", "distance")), "", comment)


@pytest.mark.parametrize("comment, problems", [
    (COMPLETE, []),
    ("// Moves an axis.", ["no documentation block (/** ... */) right above the declaration"]),
    (COMPLETE.replace(" * @brief Moves an axis.\n", ""), ["no @brief"]),
    (COMPLETE.replace(" * @return 0, or -1 when refused.\n", ""), ["no @return"]),
    (COMPLETE.replace("@par Errors recorded", "Errors:"), ['no "@par Errors recorded"']),
    (COMPLETE.replace("@par Driver requests", "Requests:"), ['no "@par Driver requests"']),
    (COMPLETE.replace("@param distance", "@param steps"),
     ["no @param for 'distance'", "@param for 'steps', which it does not have"]),
    (COMPLETE.replace("@param distance", "@param axis"),
     ["no @param for 'distance'", "'axis' documented twice"]),
])
def test_each_gap_of_an_entry_is_named(comment: str, problems: list) -> None:
    assert check_docs.problems_of(entry(comment)) == problems

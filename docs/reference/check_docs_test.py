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
    assert check_docs.problems_of(entry(comment), KIND["VEXA36_FAILS_BELOW_ZERO"]) == problems


KIND = check_docs.KIND_OF


def with_return(text: str) -> str:
    return COMPLETE.replace(" * @return 0, or -1 when refused.\n", f" * @return {text}\n")


@pytest.mark.parametrize("convention, returns, problem", [
    ("VEXA36_FAILS_BELOW_ZERO", "0, or -1 when refused.", None),
    ("VEXA36_FAILS_BELOW_ZERO", "0 in every case.", "a negative failure value"),
    ("VEXA36_FAILS_AT_OR_BELOW_ZERO", "the count; 0: no card; -1 on failure.", None),
    ("VEXA36_FAILS_UNLESS_ZERO", "0; -1 refused; the axis number when its stop failed.", None),
    ("VEXA36_FAILS_UNLESS_ZERO", "0, or -1 when refused.", "the number of the axis whose stop failed"),
    ("VEXA36_FAILS_AT_MINUS_THREE", "1, 0, -1 the negative limit, -3 refused.", None),
    ("VEXA36_FAILS_AT_MINUS_THREE", "1, 0, or -1 when refused.", "-3"),
    ("VEXA36_FAILS_AT_MINUS_TWO", "the direction; -2 when refused.", None),
    ("VEXA36_FAILS_NEVER", "the counter's value.", None),
    ("VEXA36_FAILS_NEVER", "0, or -1 when refused.", "no negative value"),
])
def test_return_paragraph_gives_the_convention(convention: str, returns: str, problem) -> None:
    problems = check_docs.problems_of(entry(with_return(returns)), KIND[convention])
    assert problems == ([] if problem is None else
                        [f"@return does not give {problem}, as its result convention says"])


@pytest.mark.parametrize("flag, returns, ok", [
    ("VEXA36_MINUS_TWO_KEPT", "0; -1 refused; -2 when moving (the speed is stored).", True),
    ("VEXA36_MINUS_TWO_KEPT", "0; -1 refused; -2 when moving.", False),
    ("VEXA36_MINUS_TWO_MOVING", "0; -1 refused; -2 when moving (nothing stored).", True),
])
def test_minus_two_of_a_setter_is_explained(flag: str, returns: str, ok: bool) -> None:
    convention = KIND["VEXA36_FAILS_BELOW_ZERO"] | KIND[flag]
    assert (check_docs.problems_of(entry(with_return(returns)), convention) == []) == ok


def test_an_export_without_a_convention_is_named() -> None:
    assert check_docs.problems_of(entry(COMPLETE), None) == [
        "no result convention (VEXA36_RESULT_...) in vexa36_results.h"]


def test_every_export_has_its_convention() -> None:
    conventions = check_docs.read_conventions()
    assert set(conventions) == set(c_header.read_functions(c_header.FUNCTIONS_HEADER))

# SPDX-License-Identifier: MIT
"""The binding's mirrors of the public helpers against the helpers
themselves, compiled from the headers: which results are failures
(vexa36_result_failed), how an error code is written
(vexa36_error_code_text) and what a VEXA36_DEVICE value names
(vexa36_device_kind_of, with the Linux and the Windows rule); and the
generated tables against the headers they copy."""

from __future__ import annotations

import shutil
import subprocess
from pathlib import Path
from typing import List, Optional, Sequence, Tuple

import c_header
import generate
import pytest

from vexa36 import _results, _system, device_kind_of, format_code
from vexa36._checked import failure_test, result_failed
from vexa36._declarations import DECLARATIONS

HELPERS_PROGRAM = r"""
#include <stdio.h>
#include <string.h>
#include "vexa36_results.h"
#include "vexa36_system.h"
int main(void) {
  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\n")] = '\0';
    if (!strncmp(line, "failed ", 7)) {
      int convention;
      double result;
      sscanf(line + 7, "%d %lf", &convention, &result);
      printf("%d\n", vexa36_result_failed(convention, result));
    } else if (!strncmp(line, "code ", 5)) {
      char text[12];
      int code;
      sscanf(line + 5, "%d", &code);
      printf("%s\n", vexa36_error_code_text(code, text));
    } else if (!strcmp(line, "device-unset")) {
      const char* rest;
      int kind = vexa36_device_kind_of(0, &rest);
      printf("%d [%s]\n", kind, rest);
    } else if (!strncmp(line, "device ", 7)) {
      const char* rest;
      int kind = vexa36_device_kind_of(line + 7, &rest);
      printf("%d [%s]\n", kind, rest);
    }
  }
  return 0;
}
"""


def run_helpers(tmp_path: Path, queries: Sequence[str], windows: bool = False) -> List[str]:
    """The answers of the headers' helpers to `queries`, one line each,
    compiled with the Windows rule when `windows` (the helpers read _WIN32)."""
    compiler = shutil.which("cc")
    if compiler is None:
        pytest.skip("no C compiler to run the headers' helpers with")
    source, program = tmp_path / "helpers.c", tmp_path / "helpers"
    source.write_text(HELPERS_PROGRAM)
    defines = ["-D_WIN32"] if windows else []
    subprocess.run([compiler, "-std=c99", *defines, "-I", str(c_header.INCLUDE_DIR), str(source),
                    "-o", str(program)], check=True)
    out = subprocess.run([str(program)], input="".join(q + "\n" for q in queries),
                         capture_output=True, text=True, check=True)
    answers = out.stdout.splitlines()
    assert len(answers) == len(queries)
    return answers


RESULTS = [-10.0, -3.0, -2.5, -2.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.0, 24.0]


def test_failures_are_told_as_the_header_tells_them(tmp_path: Path) -> None:
    conventions = sorted(set(_results.CONVENTIONS.values()) | {0, 0xFE})  # and kinds it lacks
    cases = [(c, r) for c in conventions for r in RESULTS]
    expected = run_helpers(tmp_path, [f"failed {c} {r!r}" for c, r in cases])
    assert [str(int(result_failed(c, r))) for c, r in cases] == expected
    # The one-comparison tests of the Pythonic layer, and those written into raw.py.
    assert [str(int(failure_test(c)(r))) for c, r in cases] == expected
    header = c_header.read_results()
    written = {c: generate._failure_expression(c, header) for c in set(_results.CONVENTIONS.values())}
    assert [
        str(int(bool(eval(written[c], {"result": r})) if written[c] else 0))
        for c, r in cases if c in written
    ] == [e for (c, _), e in zip(cases, expected) if c in written]


CODES = [0, 1, 5, 0x1F, 0x20, 0xFF, 0x100, 0x2000001, 0x200001E, 0x30000000, 2**31 - 1, -1, -5, -(2**31)]


def test_error_codes_are_written_as_the_header_writes_them(tmp_path: Path) -> None:
    assert [format_code(code) for code in CODES] == run_helpers(tmp_path, [f"code {c}" for c in CODES])
    assert (format_code(19), format_code(0x2000001)) == ("19", "0x2000001")


DEVICES: List[Optional[str]] = [
    None, "", "sim", "sim:", "sim:cards=2,loopback=1", "simd", "simd:/run/user/1/m.sock",
    "simd:", "/dev/vexa36-1", "/", "\\\\.\\Vexa36-0", "\\\\?\\PCI#Vexa36", "\\\\x\\y", "simulator",
    "sims", "SIM", "dev/vexa36-0", " sim",
]


@pytest.mark.parametrize("windows", [False, True], ids=["linux", "windows"])
def test_devices_are_told_apart_as_the_header_tells_them(tmp_path: Path, windows: bool) -> None:
    queries = ["device-unset" if d is None else f"device {d}" for d in DEVICES]
    answers = run_helpers(tmp_path, queries, windows=windows)
    mirrored = []
    for device in DEVICES:
        kind, rest = device_kind_of(device, windows=windows)
        mirrored.append(f"{int(kind)} [{rest}]")
    assert mirrored == answers


def test_an_empty_device_is_the_card_driver() -> None:
    # As in the library: set but empty is the default node, never "no device".
    assert device_kind_of("") == device_kind_of(None) == (_system.DeviceKind.CARD_DRIVER, "")


# ---- the generated tables against their headers ----


def test_every_function_has_its_convention() -> None:
    assert list(_results.CONVENTIONS) == [d.name for d in DECLARATIONS]
    assert _results.CONVENTIONS == c_header.read_results().functions


def test_system_facts_match_the_header() -> None:
    facts = c_header.read_system()
    assert facts.sizes == {
        "MAX_CARDS": _system.MAX_CARDS,
        "AXES_PER_CARD": _system.AXES_PER_CARD,
        "MAX_AXES": _system.MAX_AXES,
        "IO_CHANNELS": _system.IO_CHANNELS,
    }
    assert facts.default_device_node == _system.DEFAULT_DEVICE_NODE
    assert facts.device_kinds == {k.name: int(k) for k in _system.DeviceKind}


RESULTS_HEADER = c_header.RESULTS_HEADER.read_text()
SYSTEM_HEADER = c_header.SYSTEM_HEADER.read_text()

# Header changes that the copies must no longer match, or that the readers
# must refuse rather than misread.
CHANGED_RESULTS: List[Tuple[str, str, str, Optional[str]]] = [
    ("a function's kind", "#define VEXA36_RESULT_check_IC (VEXA36_FAILS_AT_OR_BELOW_ZERO)",
     "#define VEXA36_RESULT_check_IC (VEXA36_FAILS_BELOW_ZERO)", None),
    ("what -2 means", "(VEXA36_FAILS_BELOW_ZERO | VEXA36_MINUS_TWO_MOVING)",
     "(VEXA36_FAILS_BELOW_ZERO | VEXA36_MINUS_TWO_KEPT)", None),
    ("a kind's value", "#define VEXA36_FAILS_NEVER 7", "#define VEXA36_FAILS_NEVER 8", None),
    ("a kind that does not exist", "#define VEXA36_RESULT_reset_err (VEXA36_FAILS_NEVER)",
     "#define VEXA36_RESULT_reset_err (VEXA36_FAILS_SOMETIMES)", "not an integer macro"),
    ("a value that is no kind", "#define VEXA36_RESULT_reset_err (VEXA36_FAILS_NEVER)",
     "#define VEXA36_RESULT_reset_err (9)", "is no kind"),
    ("an expression the reader cannot take", "#define VEXA36_RESULT_reset_err (VEXA36_FAILS_NEVER)",
     "#define VEXA36_RESULT_reset_err (VEXA36_FAILS_NEVER - 1)", "cannot read"),
]


@pytest.mark.parametrize("old, new, refused", [c[1:] for c in CHANGED_RESULTS],
                         ids=[c[0] for c in CHANGED_RESULTS])
def test_a_changed_results_header_is_noticed(old: str, new: str, refused: Optional[str]) -> None:
    assert old in RESULTS_HEADER
    changed = RESULTS_HEADER.replace(old, new)
    if refused is not None:
        with pytest.raises(c_header.HeaderFormatError, match=refused):
            c_header.parse_results(changed)
        return
    parsed = c_header.parse_results(changed)
    assert (parsed.kinds, parsed.minus_two, parsed.functions) != (
        c_header.read_results().kinds, c_header.read_results().minus_two, _results.CONVENTIONS)


@pytest.mark.parametrize("old, new", [
    ("#define VEXA36_MAX_CARDS 6", "#define VEXA36_MAX_CARDS 8"),
    ('#define VEXA36_DEFAULT_DEVICE_NODE "/dev/vexa36-0"', '#define VEXA36_DEFAULT_DEVICE_NODE "/dev/vx0"'),
    ("VEXA36_DEVICE_UNKNOWN = 5", "VEXA36_DEVICE_UNKNOWN = 5,\n  VEXA36_DEVICE_NET = 6"),
], ids=["size", "default node", "device kind"])
def test_a_changed_system_header_is_noticed(old: str, new: str) -> None:
    assert old in SYSTEM_HEADER
    assert c_header.parse_system(SYSTEM_HEADER.replace(old, new)) != c_header.read_system()
    # MAX_AXES follows MAX_CARDS: it is read as the header computes it.
    if "MAX_CARDS" in old:
        assert c_header.parse_system(SYSTEM_HEADER.replace(old, new)).sizes["MAX_AXES"] == 32

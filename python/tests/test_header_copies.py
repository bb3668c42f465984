# SPDX-License-Identifier: MIT
"""The package's copies of the public headers against the headers: the 112
declarations, the error table and the speed arithmetic; every generated
file against what the tool writes today (the result conventions and the
system's facts are checked further in test_interface_facts.py).

The declarations are checked against a reference (name, result type,
parameter types). The reference is the header today; a machine-readable
export table can take its place by changing `reference_declarations` alone.
"""

from __future__ import annotations

import math
import shutil
import subprocess
from pathlib import Path
from typing import Dict, List, Optional, Tuple

import c_header
import generate
import pytest
from support import PYTHON_DIR

import vexa36
from vexa36 import _error_table, speed
from vexa36._declarations import DECLARATIONS

Signature = Tuple[str, Tuple[str, ...]]


def reference_declarations(header_text: Optional[str] = None) -> Dict[str, Signature]:
    """What the library exports, by name: (result type, parameter types)."""
    text = header_text if header_text is not None else c_header.FUNCTIONS_HEADER.read_text()
    return {f.name: (f.result, f.parameter_types) for f in c_header.parse_functions(text).values()}


def package_declarations() -> Dict[str, Signature]:
    """What the binding declares, in the same form."""
    return {d.name: (d.result, tuple(t for t, _ in d.parameters)) for d in DECLARATIONS}


def differences(reference: Dict[str, Signature], package: Dict[str, Signature]) -> List[str]:
    """Every way in which the package's declarations differ from the reference."""
    found = [f"{n}: not in the binding" for n in reference.keys() - package.keys()]
    found += [f"{n}: not exported by the library" for n in package.keys() - reference.keys()]
    for name in reference.keys() & package.keys():
        (ref_result, ref_params), (pkg_result, pkg_params) = reference[name], package[name]
        if ref_result != pkg_result:
            found.append(f"{name}: returns {ref_result}, the binding says {pkg_result}")
        if ref_params != pkg_params:
            found.append(f"{name}: takes ({', '.join(ref_params)}), the binding says ({', '.join(pkg_params)})")
    return sorted(found)


def test_declarations_match_the_library_interface() -> None:
    reference = reference_declarations()
    assert len(reference) == 112
    assert differences(reference, package_declarations()) == []


HEADER = c_header.FUNCTIONS_HEADER.read_text()

# Changes of the header that the check must report, with the name it must name.
HEADER_CHANGES = [
    ("a double parameter becomes int", "int VEXA36_CALL set_maxspeed(int axis, double speed)",
     "int VEXA36_CALL set_maxspeed(int axis, int speed)", "set_maxspeed"),
    ("an out-parameter becomes a value", "int VEXA36_CALL get_abs_pos(int axis, int* position)",
     "int VEXA36_CALL get_abs_pos(int axis, int position)", "get_abs_pos"),
    ("an int pointer becomes a double pointer", "int VEXA36_CALL get_profile(int axis, double* low_speed",
     "int VEXA36_CALL get_profile(int axis, int* low_speed", "get_profile"),
    ("the result type changes", "double VEXA36_CALL get_rate(int axis)", "int VEXA36_CALL get_rate(int axis)", "get_rate"),
    ("a parameter is added", "int VEXA36_CALL reset_pos(int axis)", "int VEXA36_CALL reset_pos(int axis, int flag)", "reset_pos"),
    ("a function is renamed", "int VEXA36_CALL reset_err(void)", "int VEXA36_CALL clear_err(void)", "reset_err"),
    ("a function is added", "VEXA36_API int VEXA36_CALL reset_err(void);",
     "VEXA36_API int VEXA36_CALL reset_err(void);\nVEXA36_API int VEXA36_CALL reset_all(void);", "reset_all"),
]


@pytest.mark.parametrize("old, new, name", [c[1:] for c in HEADER_CHANGES],
                         ids=[c[0] for c in HEADER_CHANGES])
def test_a_changed_declaration_is_reported(old: str, new: str, name: str) -> None:
    assert old in HEADER
    found = differences(reference_declarations(HEADER.replace(old, new)), package_declarations())
    assert any(line.startswith(f"{name}:") for line in found), found


def test_an_unknown_type_in_the_header_stops_the_check() -> None:
    with pytest.raises(c_header.HeaderFormatError, match="long"):
        reference_declarations(HEADER.replace("int VEXA36_CALL set_ramp_flag(int flag)", "int VEXA36_CALL set_ramp_flag(long flag)"))


def test_raw_functions_take_the_inputs_of_their_declarations() -> None:
    import inspect

    from vexa36 import raw

    assert sorted(raw.__all__) == sorted(d.name for d in DECLARATIONS)
    for d in DECLARATIONS:
        inputs = [n for t, n in d.parameters if not t.endswith("*")]
        assert list(inspect.signature(getattr(raw, d.name)).parameters) == inputs, d.name


# The generated files against what the tool writes from today's headers: a
# hand edit, or a header change without a run of the tool, fails here.
GENERATED = generate.sources()


def test_every_generated_file_is_checked() -> None:
    # A file that says it is generated but that the tool no longer writes would rot unseen.
    marked = {p.name for p in (PYTHON_DIR / "vexa36").glob("*.py")
              if "Written by python/tools/generate.py" in p.read_text(encoding="utf-8")}
    assert marked == set(GENERATED)


@pytest.mark.parametrize("name", sorted(GENERATED))
def test_generated_files_are_current(name: str) -> None:
    current = (PYTHON_DIR / "vexa36" / name).read_text(encoding="utf-8")
    assert current == GENERATED[name], f"run python3 python/tools/generate.py to update vexa36/{name}"


# ---- the error table ----


def test_error_table_matches_the_header() -> None:
    rows, no_error, unknown = c_header.read_errors()
    assert {e.code: (e.name, e.meaning) for e in rows.values()} == {
        int(code): (code.name, _error_table.MEANINGS[code]) for code in _error_table.ErrorCode
    }
    assert (_error_table.NO_ERROR, _error_table.UNKNOWN_ERROR) == (no_error, unknown)
    for code, row in rows.items():
        assert (vexa36.error_name(code), vexa36.error_meaning(code)) == (row.name, row.meaning)


ERRORS_HEADER = c_header.ERRORS_HEADER.read_text()


@pytest.mark.parametrize(
    "old, new",
    [
        ('"BUSY", "An axis of the request is still moving."', '"BUSY", "An axis is moving."'),
        ("#define VEXA36_ERR_BUSY 0x200001e", "#define VEXA36_ERR_BUSY 0x200001f"),
        ('{VEXA36_ERR_BUSY, "BUSY"', '{VEXA36_ERR_BUSY, "AXIS_BUSY"'),
    ],
    ids=["meaning", "code", "name"],
)
def test_a_changed_error_row_is_reported(old: str, new: str) -> None:
    assert old in ERRORS_HEADER
    rows, _, _ = c_header.parse_errors(ERRORS_HEADER.replace(old, new))
    package = {int(c): (c.name, _error_table.MEANINGS[c]) for c in _error_table.ErrorCode}
    assert {e.code: (e.name, e.meaning) for e in rows.values()} != package


def test_an_error_macro_without_a_row_stops_the_check() -> None:
    text = ERRORS_HEADER.replace("#define VEXA36_ERR_BUSY", "#define VEXA36_ERR_JAMMED 0x2000020\n#define VEXA36_ERR_BUSY")
    with pytest.raises(c_header.HeaderFormatError, match="without a table row"):
        c_header.parse_errors(text)


# ---- the speed arithmetic ----


def test_speed_constants_match_the_header() -> None:
    assert c_header.read_speed_macros() == {
        "VEXA36_MAX_SPEED_LOWEST": speed.MAX_SPEED_LOWEST,
        "VEXA36_MAX_SPEED_HIGHEST": speed.MAX_SPEED_HIGHEST,
        "VEXA36_SPEED_TOLERANCE": speed.SPEED_TOLERANCE,
    }


NAN, INF = float("nan"), float("inf")
MAX_SPEEDS = [0.0, -1.0, NAN, INF, 50.0, 81.9, 81.91, 100.0, 1000.0, 1234.5, 8191.0, 10000.0,
              99999.9, 1e6, 8.2e6, 9e6]
SPEEDS = [0.0, -5.0, NAN, INF, 0.1, 1.0, 12.3, 100.0, 1000.0, 8191.0, 1e5, 8.2e6, 1e9]
ACCELS = [0.0, -0.0, -10.0, NAN, INF, 1.0, 10.0, 1000.0, 1e5, 1e7, 1e9]

SPEED_PROGRAM = r"""
#include <stdio.h>
#include <string.h>
#include "vexa36_speed.h"
int main(void) {
  char f[16];
  double a, b;
  while (scanf("%15s %lf %lf", f, &a, &b) == 3) {
    if (!strcmp(f, "unit")) printf("%.17g\n", vexa36_speed_unit(a));
    if (!strcmp(f, "speed")) printf("%.17g\n", vexa36_speed_as_run(a, b));
    if (!strcmp(f, "accel")) printf("%.17g\n", vexa36_accel_as_run(a, b));
    if (!strcmp(f, "max")) printf("%.17g\n", vexa36_max_speed_for(a));
    if (!strcmp(f, "represented")) printf("%d\n", vexa36_speed_represented(a, b));
  }
  return 0;
}
"""


def _header_speed_functions(tmp_path: Path, queries: List[Tuple[str, float, float]]) -> List[float]:
    compiler = shutil.which("cc")
    if compiler is None:
        pytest.skip("no C compiler to evaluate the header's functions with")
    source, program = tmp_path / "speed.c", tmp_path / "speed"
    source.write_text(SPEED_PROGRAM)
    include = c_header.INCLUDE_DIR
    subprocess.run([compiler, "-std=c11", "-I", str(include), str(source), "-o", str(program)],
                   check=True)
    lines = "".join(f"{f} {a!r} {b!r}\n" for f, a, b in queries)
    out = subprocess.run([str(program)], input=lines, capture_output=True, text=True, check=True)
    return [float(v) for v in out.stdout.split()]


def _same(a: float, b: float) -> bool:
    return a == b or (math.isnan(a) and math.isnan(b))


def test_speed_mirror_computes_what_the_header_computes(tmp_path: Path) -> None:
    mirror = {
        "unit": lambda a, b: speed.speed_unit(a),
        "speed": speed.speed_as_run,
        "accel": speed.accel_as_run,
        "max": lambda a, b: speed.max_speed_for(a),
        "represented": lambda a, b: float(speed.speed_represented(a, b)),
    }
    queries = [("unit", m, 0.0) for m in MAX_SPEEDS]
    queries += [("speed", m, s) for m in MAX_SPEEDS for s in SPEEDS]
    queries += [("accel", m, a) for m in MAX_SPEEDS for a in ACCELS]
    queries += [("max", s, 0.0) for s in MAX_SPEEDS + SPEEDS]
    queries += [("represented", a, b) for a in SPEEDS for b in [x * 1.0099 for x in SPEEDS] + SPEEDS]
    expected = _header_speed_functions(tmp_path, queries)
    assert len(expected) == len(queries)
    wrong = [(q, e, mirror[q[0]](q[1], q[2])) for q, e in zip(queries, expected)
             if not _same(e, mirror[q[0]](q[1], q[2]))]
    assert wrong == []

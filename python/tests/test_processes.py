# SPDX-License-Identifier: MIT
"""What needs a process of its own: finding and loading the library, devices
that fail at start-up, and installing the package (pip offline, CMake)."""

from __future__ import annotations

import ctypes.util
import os
import shutil
import subprocess
import sys
from pathlib import Path
from typing import Optional

import pytest
from support import PYTHON_DIR, run_python

import vexa36

LIBRARY_DIR = os.environ.get("VEXA36_LIBRARY", "")

REPORT = """
import vexa36
try:
    machine = vexa36.Machine.open()
except vexa36.Vexa36Error as e:
    print("failed", e.function, e.code, e.name)
except vexa36.LibraryLoadError as e:
    print("not loaded:", e)
else:
    print("opened", len(machine.axes), machine.simulated, machine.library_path)
"""


def built_library() -> Path:
    path = Path(LIBRARY_DIR)
    library = path / vexa36.LIBRARY_FILE if path.is_dir() else path
    if not library.is_file():
        pytest.skip("VEXA36_LIBRARY does not name the built library")
    return library


@pytest.fixture
def package_copy(tmp_path: Path) -> Path:
    """A copy of the package in a folder of its own, without a library."""
    shutil.copytree(PYTHON_DIR / "vexa36", tmp_path / "vexa36")
    return tmp_path


def report(site: Path, **env: Optional[str]) -> str:
    env.setdefault("VEXA36_DEVICE", "sim")
    result = run_python(["-c", REPORT], PYTHONPATH=str(site), LD_LIBRARY_PATH=None, **env)
    assert result.returncode == 0, result.stderr
    return result.stdout.strip()


def test_the_library_next_to_the_package_is_found(package_copy: Path) -> None:
    shutil.copy(built_library(), package_copy / "vexa36" / vexa36.LIBRARY_FILE)
    out = report(package_copy, VEXA36_LIBRARY=None)
    assert out == f"opened 4 True {package_copy / 'vexa36' / vexa36.LIBRARY_FILE}"


@pytest.mark.parametrize("as_folder", [True, False], ids=["folder", "file"])
def test_vexa36_library_names_the_library(package_copy: Path, as_folder: bool) -> None:
    library = built_library()
    out = report(package_copy, VEXA36_LIBRARY=str(library.parent if as_folder else library))
    assert out.startswith("opened 4 True")


def test_a_missing_library_is_reported_with_every_place_tried(package_copy: Path) -> None:
    if ctypes.util.find_library("vexa36"):
        pytest.skip("a vexa36 library is installed on the system's library path")
    out = report(package_copy, VEXA36_LIBRARY=None)
    assert out.startswith("not loaded: cannot load the vexa36 library")
    assert f"next to the package: {package_copy / 'vexa36' / vexa36.LIBRARY_FILE}: no such file" in out
    assert f"the system's library path: {vexa36.LIBRARY_FILE}" in out
    assert "Set VEXA36_LIBRARY" in out


def test_a_library_chosen_by_hand_is_never_replaced_by_another(package_copy: Path, tmp_path: Path) -> None:
    shutil.copy(built_library(), package_copy / "vexa36" / vexa36.LIBRARY_FILE)
    missing = tmp_path / "elsewhere" / vexa36.LIBRARY_FILE
    out = report(package_copy, VEXA36_LIBRARY=str(missing))
    assert out.startswith("not loaded:") and f"VEXA36_LIBRARY: {missing}: no such file" in out
    assert "next to the package" not in out


def test_a_library_without_the_functions_is_refused(package_copy: Path) -> None:
    other = ctypes.util.find_library("m")
    if other is None:
        pytest.skip("no C maths library to stand in for a wrong library")
    out = report(package_copy, VEXA36_LIBRARY=other)
    assert "is not the library this binding was written for: it lacks auto_set" in out


@pytest.mark.parametrize(
    "vexa36_device, expected",
    [
        (None, "failed auto_set 5 NO_DEVICE"),  # the real driver, absent here
        ("/dev/null", "failed auto_set 6 TRANSFER"),  # a node that refuses the requests
        ("sim:cards=0", "failed auto_set 7 NO_CARD"),
        ("sim:axes=0", "failed auto_set 11 CARD_NO_AXES"),
        ("sim:cards=2,wheels=3", "failed auto_set 5 NO_DEVICE"),
        ("", "failed auto_set 5 NO_DEVICE"),  # set but empty: the real driver too
    ],
    ids=["unset", "/dev/null", "no cards", "no axes", "bad option", "empty"],
)
def test_a_device_that_cannot_start_raises_at_open(vexa36_device: Optional[str], expected: str) -> None:
    if not vexa36_device and os.path.exists(vexa36.DEFAULT_DEVICE_NODE):
        pytest.skip("a card driver is present")
    assert report(PYTHON_DIR, VEXA36_DEVICE=vexa36_device) == expected


UNOPENED_DEVICE = """
import vexa36
try:
    vexa36.Machine.open()
except vexa36.Vexa36Error as e:
    print(e.name)
    print(e.reason)
    print(e)
"""

NO_NODE = "/nonexistent/vexa36-9"


@pytest.mark.parametrize("vexa36_device, reason", [
    ("", f"{vexa36.DEFAULT_DEVICE_NODE} (VEXA36_DEVICE empty or unset): error 2, No such file or directory"),
    (NO_NODE, f"VEXA36_DEVICE='{NO_NODE}': error 2, No such file or directory"),
    ("simd:{socket}", "VEXA36_DEVICE='simd:{socket}': no simulated machine (vexa36-simd) accepts at {socket}: "
                      "No such file or directory"),
    ("simulator", "VEXA36_DEVICE='simulator': neither a device path nor sim[:options] nor simd[:socket]"),
    ("sim:cards=2,wheels=3", "VEXA36_DEVICE='sim:cards=2,wheels=3': "),
], ids=["empty", "missing node", "simd without a daemon", "unknown", "bad option"])
def test_a_device_that_cannot_open_raises_with_the_librarys_reason(
    vexa36_device: str, reason: str, tmp_path: Path
) -> None:
    if not vexa36_device and os.path.exists(vexa36.DEFAULT_DEVICE_NODE):
        pytest.skip("a card driver is present")
    socket = str(tmp_path / "no-daemon")
    vexa36_device, reason = vexa36_device.format(socket=socket), reason.format(socket=socket)
    result = run_python(["-c", UNOPENED_DEVICE], VEXA36_DEVICE=vexa36_device, VEXA36_TRACE=None)
    name, told, message = result.stdout.splitlines()
    assert name == "NO_DEVICE" and told.startswith(reason) and told.endswith("; no device opened")
    assert f"({told})" in message, message
    # Said once, in the error; not on standard error as well.
    assert result.stderr == ""


RAW_ON_UNOPENED_DEVICE = """
import vexa36
print(vexa36.raw.auto_set(), vexa36.raw.get_last_err())
print(vexa36.loaded_library().device_failure)
"""


def test_raw_alone_leaves_the_reason_on_standard_error_and_in_the_loaded_library(tmp_path: Path) -> None:
    device = f"simd:{tmp_path / 'no-daemon'}"
    result = run_python(["-c", RAW_ON_UNOPENED_DEVICE], VEXA36_DEVICE=device, VEXA36_TRACE=None)
    assert result.stdout.splitlines()[0] == "-1 5"
    line = result.stdout.splitlines()[1]
    assert line.startswith(f"VEXA36_DEVICE='{device}': no simulated machine") and line.endswith("no device opened")
    assert result.stderr == f"vexa36: {line}\n"


def test_other_output_on_standard_error_at_the_first_call_goes_on(tmp_path: Path) -> None:
    # The trace sent to standard error writes its first lines at that call.
    result = run_python(["-c", UNOPENED_DEVICE], VEXA36_DEVICE=NO_NODE, VEXA36_TRACE="stderr")
    assert result.stdout.splitlines()[0] == "NO_DEVICE"
    trace = result.stderr.splitlines()
    assert "library 3.1.4" in trace[0] and "not opened" in trace[0]
    assert any("auto_set() = -1" in t for t in trace)
    assert not any(t.endswith("; no device opened") and t.startswith("vexa36: ") for t in trace)


MIXED_CARDS = """
import vexa36
with vexa36.Machine.open("sim:cards=3,axes=2/4/1") as m:
    print(m.axis_count, m.card_count, [[a.number for a in c.axes] for c in m.cards],
          [m.axis(n).card for n in (2, 3, 6, 7)])
"""


def test_cards_of_different_sizes_number_their_axes_in_card_order() -> None:
    result = run_python(["-c", MIXED_CARDS], VEXA36_DEVICE=None)
    assert result.stdout.strip() == "7 3 [[1, 2], [3, 4, 5, 6], [7]] [1, 2, 2, 3]", result.stderr


PINNED_DEVICE = """
import os, vexa36
vexa36.load_library("sim:cards=2")
os.environ["VEXA36_DEVICE"] = "sim:cards=3"  # too late: the library has its device
with vexa36.Machine.open() as m:
    print(m.device, m.card_count)
"""


def test_the_device_is_the_one_the_library_was_loaded_with() -> None:
    result = run_python(["-c", PINNED_DEVICE], VEXA36_DEVICE=None)
    assert result.stdout.strip() == "sim:cards=2 2", result.stderr


RAW_AFTER_IMPORT = """
import vexa36
print(vexa36.raw.get_max_axe(), vexa36.raw.auto_set())
"""


def test_import_vexa36_gives_raw() -> None:
    result = run_python(["-c", RAW_AFTER_IMPORT], VEXA36_DEVICE="sim:cards=2")
    assert result.stdout.strip() == "0 8", result.stderr


USE_INSTALLED = """
import pathlib, vexa36
with vexa36.Machine.open("sim") as m:
    m.axis(1).move(100, speed=10000)
    m.axis(1).wait(timeout=5)
    typed = (pathlib.Path(vexa36.__file__).parent / "py.typed").exists()
    print(vexa36.__file__, m.library_path, m.axis(1).position, typed)
"""


def test_pip_installs_the_package_and_the_built_library_without_a_package_index(tmp_path: Path) -> None:
    # The system's pip serves the new environment; making one with a pip of
    # its own would only take longer.
    venv = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", "--system-site-packages", str(venv)],
                   check=True, capture_output=True)
    python = venv / "bin" / "python"
    install = subprocess.run(
        [str(python), "-m", "pip", "install", "--no-index", "--no-cache-dir", str(PYTHON_DIR)],
        capture_output=True, text=True, timeout=300,
        env=dict(os.environ, VEXA36_WHEEL_LIBRARY=str(built_library())),
    )
    assert install.returncode == 0, install.stdout + install.stderr
    # The environment works on its own: the library comes from the package.
    env = {k: v for k, v in os.environ.items()
           if k not in ("PYTHONPATH", "VEXA36_LIBRARY", "LD_LIBRARY_PATH")}
    used = subprocess.run([str(python), "-c", USE_INSTALLED], env=env, capture_output=True,
                          text=True, cwd=tmp_path, timeout=60)
    installed, library, position, typed = used.stdout.split()
    assert installed.startswith(str(venv)) and library.startswith(str(venv)), used.stderr
    assert (position, typed) == ("100", "True"), used.stderr


def test_cmake_install_puts_the_package_where_it_finds_the_library(tmp_path: Path) -> None:
    build = os.environ.get("VEXA36_BUILD_DIR")
    if not build:
        pytest.skip("VEXA36_BUILD_DIR names no build folder to install from")
    prefix = tmp_path / "prefix"
    subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], check=True,
                   capture_output=True, timeout=300)
    packages = list(prefix.rglob("vexa36/__init__.py"))
    assert len(packages) == 1
    site = packages[0].parent.parent
    result = run_python(["-c", USE_INSTALLED], PYTHONPATH=str(site), VEXA36_LIBRARY=None,
                        LD_LIBRARY_PATH=None)
    installed, library, position, typed = result.stdout.split()
    assert Path(installed).is_relative_to(prefix) and Path(library).resolve().is_relative_to(prefix)
    assert (position, typed) == ("100", "True"), result.stderr

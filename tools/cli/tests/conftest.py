# SPDX-License-Identifier: MIT
"""Runs the vexa36 tool for the tests, against each device of DEVICES."""

import json
import os
import shlex
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tests" / "support"))
import simd_daemon  # noqa: E402

TOOL = os.environ.get("VEXA36_CLI", "vexa36")
# The command line that runs the tool, shell-quoted: the Windows program runs
# under Wine (tests/windows/run_under_wine.sh), which exits with SKIPPED where
# this machine cannot run programs of its word size.
RUNNER = shlex.split(os.environ.get("VEXA36_CLI_RUNNER", ""))
SKIPPED = 77
# The Windows program: there the tests marked `windows` run, and the shared
# simulated machine does not exist.
WINDOWS = Path(TOOL).suffix.lower() == ".exe"
windows = pytest.mark.windows


def windows_row(*values):
    """A row of a parametrize table that also runs on the Windows program."""
    return pytest.param(*values, marks=windows)


def pytest_configure(config):
    config.addinivalue_line(
        "markers", "windows: runs on the Windows program too (each run starts Wine: a few)")


# The devices the tests run against, one VEXA36_DEVICE string a row. A `sim`
# device is a fresh private machine in every invocation; a machine shared
# between invocations keeps its positions, so the tests compare positions
# with where a move started rather than with 0.
DEVICES = {
    "sim": "sim:cards=2,loopback=1",
}
# The shared simulated machine, where the build's daemon is at hand: a fresh
# one for every test (the simd_machine fixture), shared by that test's runs of
# the tool.
if simd_daemon.DAEMON and not WINDOWS:
    DEVICES["simd"] = "simd"
# VEXA36_CLI_DEVICES="name=device;name=device" replaces the table, to try a
# device before it has a row (the machines need two cards with loopback).
if os.environ.get("VEXA36_CLI_DEVICES"):
    DEVICES = dict(row.split("=", 1) for row in os.environ["VEXA36_CLI_DEVICES"].split(";"))


@dataclass
class Run:
    returncode: int
    stdout: str
    stderr: str
    seconds: float

    @property
    def doc(self):
        """The JSON document on stdout."""
        return json.loads(self.stdout)


def tool_command(*args):
    """The command line that runs the tool with these arguments."""
    return [*RUNNER, TOOL, *args]


def tool_environment(device):
    """The environment of a run on `device`, untraced."""
    env = dict(os.environ)
    env.pop("VEXA36_TRACE", None)
    env["VEXA36_DEVICE"] = device
    return env


def end_unless_runnable(returncode):
    """Ends the session as skipped when the runner cannot run the program here."""
    if RUNNER and returncode == SKIPPED:
        pytest.exit(f"{shlex.join(RUNNER)} cannot run {TOOL} here; skipped", returncode=SKIPPED)


def run_tool(device, *args, timeout=60):
    start = time.monotonic()
    done = subprocess.run(tool_command(*args), env=tool_environment(device), capture_output=True,
                          text=True, timeout=timeout, check=False)
    end_unless_runnable(done.returncode)
    return Run(done.returncode, done.stdout, done.stderr, time.monotonic() - start)


@pytest.fixture
def simd_machine():
    with simd_daemon.simd_machine() as device:
        yield device


@pytest.fixture(params=sorted(DEVICES))
def device(request):
    if DEVICES[request.param] == "simd":
        return request.getfixturevalue("simd_machine")
    return DEVICES[request.param]


@pytest.fixture
def vexa36(device):
    """vexa36(*args) runs the tool on the device under test."""
    return lambda *args, timeout=60: run_tool(device, *args, timeout=timeout)


@pytest.fixture
def ok(vexa36):
    """ok(*args) runs the tool with --json and returns its document, asserting success."""

    def run(*args, timeout=60):
        result = vexa36(*args, "--json", timeout=timeout)
        assert result.returncode == 0, result.stderr
        doc = result.doc
        assert doc["ok"] is True
        return doc

    return run

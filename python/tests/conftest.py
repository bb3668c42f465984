# SPDX-License-Identifier: MIT
"""Fixtures of the binding's tests.

The library opens its device once per process, when it is loaded, so one
pytest process serves one device: `pytest --device NAME` picks a row of
DEVICES, and the `device` fixture carries it as a parameter into every test
that uses the machine; those tests are marked `device`. ctest runs
`pytest -m device --device NAME` once per row and `pytest -m "not device"`
once. Tests that need other devices or a fresh library run Python in a
subprocess (support.run_python).
"""

from __future__ import annotations

import os
from typing import Dict, Iterator, List

import sys

import pytest
from support import SOURCE_DIR

import vexa36

sys.path.insert(0, str(SOURCE_DIR / "tests" / "support"))
import simd_daemon  # noqa: E402

# The devices that the machine tests run on, by name: two cards whose
# outputs drive their inputs. A row is a VEXA36_DEVICE value.
DEVICES: Dict[str, str] = {
    "sim": "sim:cards=2,loopback=1",
    # The shared simulated machine: started for the session (pytest_configure)
    # from the daemon that VEXA36_SIMD names, on a socket of its own.
    "simd": "simd",
}


def _default_library() -> None:
    """Lets a developer run pytest by hand after `make build`."""
    if "VEXA36_LIBRARY" not in os.environ:
        built = SOURCE_DIR / "build" / "default" / "vexa36"
        if (built / vexa36.LIBRARY_FILE).exists():
            os.environ["VEXA36_LIBRARY"] = str(built)


_default_library()


def pytest_addoption(parser: pytest.Parser) -> None:
    parser.addoption(
        "--device", default="sim", choices=sorted(DEVICES), help="the DEVICES row to test on"
    )


_simd_session = None


def pytest_configure(config: pytest.Config) -> None:
    config.addinivalue_line("markers", "device: runs on the machine of the --device row")
    global _simd_session
    if config.getoption("--device") == "simd":
        _simd_session = simd_daemon.simd_machine()
        DEVICES["simd"] = _simd_session.__enter__()


def pytest_unconfigure(config: pytest.Config) -> None:
    if _simd_session is not None:
        _simd_session.__exit__(None, None, None)


def pytest_collection_modifyitems(items: List[pytest.Item]) -> None:
    # `-m device` selects what each device row runs; `-m "not device"` the rest.
    for item in items:
        if "device" in getattr(item, "fixturenames", ()):
            item.add_marker(pytest.mark.device)


def pytest_generate_tests(metafunc: pytest.Metafunc) -> None:
    if "device" in metafunc.fixturenames:
        row = metafunc.config.getoption("--device")
        metafunc.parametrize("device", [DEVICES[row]], ids=[row], scope="session")


_machines: Dict[str, vexa36.Machine] = {}


@pytest.fixture
def machine(device: str) -> Iterator[vexa36.Machine]:
    """The machine of this process (opened again when a test closed it),
    every axis idle at position 0 and every output off, left so afterwards."""
    current = _machines.get(device)
    if current is None or current.closed:
        current = _machines[device] = vexa36.Machine.open(device)
    settle(current)
    yield current
    if not current.closed:
        settle(current)


def settle(machine: vexa36.Machine) -> None:
    machine.stop_all(decelerate=False)
    machine.wait(timeout=5)
    for axis in machine.axes:
        axis.configure(origin_stop=True, limits=True)
        axis.reset_position()
    for card in machine.cards:
        card.write_outputs(())

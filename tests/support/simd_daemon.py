# SPDX-License-Identifier: MIT
"""A shared simulated machine (vexa36-simd) for a test session: started on a
socket in a temporary folder, stopped at the end. The test trees of the tools
and of the Python binding run their machine tests on it as on the in-process
simulator."""

from __future__ import annotations

import os
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path
from typing import Iterator, Optional

# The daemon of this build; set by the ctest entries that test on simd.
DAEMON = os.environ.get("VEXA36_SIMD")


@contextmanager
def simd_machine(options: str = "cards=2,loopback=1", daemon: Optional[str] = DAEMON) -> Iterator[str]:
    """Runs the daemon for the duration; yields the VEXA36_DEVICE value that selects it."""
    if not daemon:
        raise RuntimeError("VEXA36_SIMD names no vexa36-simd to start")
    with tempfile.TemporaryDirectory(prefix="vexa36-simd-") as folder:
        socket = Path(folder) / "machine.sock"
        # The daemon's log goes to a file, shown when the daemon does not
        # start: a pipe would have to be read all along.
        log = Path(folder) / "simd.log"
        with log.open("w") as log_file:
            process = subprocess.Popen([daemon, "--options", options, "--socket", str(socket)],
                                       stdout=subprocess.DEVNULL, stderr=log_file)
        try:
            deadline = time.monotonic() + 10
            while not socket.exists():
                if process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("vexa36-simd did not start: " + log.read_text())
                time.sleep(0.02)
            yield f"simd:{socket}"
        finally:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

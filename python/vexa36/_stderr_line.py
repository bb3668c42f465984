# SPDX-License-Identifier: MIT
"""Catching one line that C code writes on standard error during one call.

The library says why it opened no device in one line on standard error, at
its first call, and nowhere else that a program can read without a trace. To
put that reason into the binding's own error, the first call runs with file
descriptor 2 turned into a pipe. A thread drains the pipe as it fills, so a
writer never blocks on it however much it writes; every other line goes on
to the real standard error, in order. Descriptor 2 is restored however the
call ends.
"""

from __future__ import annotations

import os
import sys
import threading
from typing import Callable, List, Optional, Tuple, TypeVar

T = TypeVar("T")

# How long to wait, after the call, for the pipe's last bytes. The pipe ends
# at once unless a child process started during the call holds a copy of it;
# then what it writes later goes on to standard error all the same.
DRAIN_SECONDS = 2.0


class _Drain(threading.Thread):
    """Reads the pipe until it ends: keeps the lines that `wanted` accepts and
    writes every other byte to `forward` (a descriptor it closes at the end)."""

    def __init__(self, read_end: int, forward: int, wanted: Callable[[str], bool]) -> None:
        super().__init__(name="vexa36 stderr", daemon=True)
        self.read_end = read_end
        self.forward = forward
        self.wanted = wanted
        self.kept: List[str] = []

    def run(self) -> None:
        pending = b""
        try:
            while True:
                chunk = os.read(self.read_end, 4096)
                if not chunk:
                    break
                *lines, pending = (pending + chunk).split(b"\n")
                for line in lines:
                    self._take(line + b"\n")
            if pending:
                self._take(pending)
        finally:
            os.close(self.read_end)
            os.close(self.forward)

    def _take(self, line: bytes) -> None:
        text = line.decode("utf-8", "replace").rstrip("\n")
        if self.wanted(text):
            self.kept.append(text)
            return
        try:
            while line:
                line = line[os.write(self.forward, line) :]
        except OSError:
            pass  # standard error itself is gone: nothing to tell


def call_catching_line(call: Callable[[], T], wanted: Callable[[str], bool]) -> Tuple[T, Optional[str]]:
    """Runs `call` with standard error caught; returns its result and the
    last line written meanwhile that `wanted` accepts (None when none was).
    Where descriptor 2 cannot be caught (it is closed, or no pipe can be
    made), `call` runs as it is."""
    try:
        saved = os.dup(2)
    except OSError:
        return call(), None
    try:
        read_end, write_end = os.pipe()
    except OSError:
        os.close(saved)
        return call(), None
    for stream in (sys.stdout, sys.stderr):
        if stream is not None:
            stream.flush()  # what Python wrote before goes out first
    drain = _Drain(read_end, os.dup(saved), wanted)
    drain.start()
    try:
        try:
            os.dup2(write_end, 2)
        finally:
            os.close(write_end)  # the pipe ends when descriptor 2 is restored
        result = call()
    finally:
        os.dup2(saved, 2)
        os.close(saved)
        drain.join(DRAIN_SECONDS)
    return result, drain.kept[-1] if drain.kept else None

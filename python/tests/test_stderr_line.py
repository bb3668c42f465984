# SPDX-License-Identifier: MIT
"""Catching the library's line on standard error during its first call: the
line is kept, everything else goes on in order, however much is written,
and descriptor 2 is restored also when the call raises."""

from __future__ import annotations

from support import run_python

CATCHING = """
import os
from vexa36._stderr_line import call_catching_line

def noisy():
    for _ in range(4000):  # far more than a pipe holds
        os.write(2, b"x" * 99 + b"\\n")
    os.write(2, b"vexa36: the reason; no device opened\\n")
    os.write(2, b"a last line without its end")
    return 7

print(call_catching_line(noisy, lambda line: line.endswith("; no device opened")))

def failing():
    os.write(2, b"\\nbefore\\n")
    raise KeyError("the call's own error")

try:
    call_catching_line(failing, lambda line: False)
except KeyError as e:
    print("raised", e)
os.write(2, b"after\\n")  # descriptor 2 is standard error again
"""


def test_the_line_is_kept_and_everything_else_goes_on() -> None:
    result = run_python(["-c", CATCHING], timeout=20)
    assert result.stdout.splitlines() == [
        "(7, 'vexa36: the reason; no device opened')",
        "raised \"the call's own error\"",
    ], result.stderr[-500:]
    assert result.stderr == ("x" * 99 + "\n") * 4000 + "a last line without its end\nbefore\nafter\n"

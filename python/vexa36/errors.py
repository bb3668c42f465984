# SPDX-License-Identifier: MIT
"""The binding's exceptions and the library's error codes.

Every exception of the package derives from `Error`, so that
`except vexa36.Error` catches them all; those that are also a kind of the
standard library's derive from it too (LibraryLoadError is an OSError).
`Vexa36Error` is raised for every failed library call of the Pythonic layer;
it carries the call, its result and the code that the library recorded in
its error log, with the code's name and meaning from the library's one
error table (vexa36/include/vexa36_errors.h, copied into _error_table.py).
"""

from __future__ import annotations

from typing import Any, Sequence, Union

from ._error_table import MEANINGS, NO_ERROR, UNKNOWN_ERROR, ErrorCode
from ._system import ERROR_CODE_DECIMAL_BELOW

__all__ = [
    "ErrorCode",
    "Error",
    "Vexa36Error",
    "LibraryLoadError",
    "DeviceError",
    "MachineClosedError",
    "error_name",
    "error_meaning",
    "format_code",
]


def error_name(code: int) -> str:
    """The name of an error code ("NO_DEVICE"); "NONE" for 0 and "UNKNOWN" for
    a code that the library never records, as vexa36_error_name does."""
    if code in MEANINGS:
        return ErrorCode(code).name
    return NO_ERROR[0] if code == 0 else UNKNOWN_ERROR[0]


def error_meaning(code: int) -> str:
    """One sentence on what an error code means, as vexa36_error_meaning gives it."""
    if code in MEANINGS:
        return MEANINGS[code]
    return NO_ERROR[1] if code == 0 else UNKNOWN_ERROR[1]


def format_code(code: int) -> str:
    """A code as the library's trace and tools write it (vexa36_error_code_text):
    codes below ERROR_CODE_DECIMAL_BELOW in decimal, the others in hexadecimal
    with 0x, a negative code as its 32 bits."""
    return str(code) if 0 <= code < ERROR_CODE_DECIMAL_BELOW else f"{code & 0xFFFFFFFF:#x}"


class Error(Exception):
    """The root of every exception of the package."""


class Vexa36Error(Error):
    """A library call failed.

    Attributes: `function` and `arguments` of the call, its `result`, the
    `code` that the library recorded for it (0 when it recorded none; BUSY for
    the -2 of a setter whose axis moves, which records none), and the code's
    `name` and `meaning`. `reason` says what the result itself means
    when the library gives a failure without a code (for example -2 from
    set_maxspeed while the axis moves)."""

    def __init__(
        self,
        function: str,
        arguments: Sequence[Any],
        result: Union[int, float],
        code: int,
        reason: str = "",
    ) -> None:
        self.function = function
        self.arguments = tuple(arguments)
        self.result = result
        self.code = code
        self.name = error_name(code)
        self.meaning = error_meaning(code)
        self.reason = reason
        super().__init__(self._message())

    def _message(self) -> str:
        call = f"{self.function}({', '.join(repr(a) for a in self.arguments)})"
        text = f"{call} failed with {self.result}"
        if self.reason:
            text += f" ({self.reason})"
        if self.code == 0:
            return text + ": the library recorded no error code for it"
        return f"{text}: error {format_code(self.code)} {self.name}: {self.meaning}"


class LibraryLoadError(Error, OSError):
    """The library could not be found or loaded, or it is not the library that
    this binding was written for. The message names every place tried."""


class DeviceError(Error, RuntimeError):
    """A device was asked for that this process cannot have: the library opens
    its device once, at its first call, and keeps it for the process; and one
    Machine can be open at a time."""


class MachineClosedError(Error, RuntimeError):
    """A Machine, or one of its axes or cards, was used after close()."""

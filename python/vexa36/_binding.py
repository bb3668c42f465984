# SPDX-License-Identifier: MIT
"""Finding and loading libvexa36, and calling its functions as declared.

The library opens its device once, at its first call, from the environment
variable VEXA36_DEVICE, and keeps it for the life of the process: loading is
therefore done once, lazily, makes that first call at once, and remembers
the device it was made with, and why the library opened none when it could
not (the line that it writes on standard error then).

Everything that a call needs beyond its arguments is made here once, at the
load: each C function is looked up and given its result type, and vexa36.raw
calls it through `c_functions`. The functions get no argtypes: ctypes would
convert every argument through a Python-level step on each call, which costs
more than the call itself, while raw checks its arguments and passes only
plain ints, c_double values and out-buffers, which ctypes passes as the C
types of the declarations.
"""

from __future__ import annotations

import ctypes
import importlib
import operator
import os
import sys
import threading
from dataclasses import dataclass
from pathlib import Path
from typing import Any, Callable, Dict, List, Optional, Tuple

from ._declarations import DECLARATIONS, OUT_ARRAY_LENGTHS, Declaration
from ._stderr_line import call_catching_line
from ._system import DEFAULT_DEVICE_NODE, DeviceKind
from .errors import DeviceError, LibraryLoadError

ENV_LIBRARY = "VEXA36_LIBRARY"
ENV_DEVICE = "VEXA36_DEVICE"
LIBRARY_FILE = "vexa36.dll" if os.name == "nt" else "libvexa36.so.3"
PACKAGE_DIR = Path(__file__).resolve().parent

INT_MIN = -(2**31)
INT_MAX = 2**31 - 1

_C_TYPES: Dict[str, Any] = {"int": ctypes.c_int, "double": ctypes.c_double}

# What the fast path of a vexa36.raw function raises for an argument that it
# does not take as it is; the function then lets `call` check the arguments
# one by one.
REFUSED = (TypeError, OverflowError, ctypes.ArgumentError)

# The library's line on standard error when it opens no device:
# "vexa36: <device>: <why>; no device opened".
NOT_OPENED_PREFIX = "vexa36: "
NOT_OPENED_SUFFIX = "; no device opened"


@dataclass(frozen=True)
class CallingConvention:
    """How ctypes calls the library's functions: the class that loads the
    library and the factory of function prototypes, by their names in ctypes
    (the stdcall ones exist only in Windows Pythons)."""

    name: str
    loader: str
    prototype: str


CDECL = CallingConvention("cdecl", "CDLL", "CFUNCTYPE")
STDCALL = CallingConvention("stdcall", "WinDLL", "WINFUNCTYPE")


def calling_convention(os_name: str, pointer_size: int) -> CallingConvention:
    """The convention of the library for a Python of this platform (os.name)
    and word size (bytes of a pointer). The 32-bit Windows DLL uses stdcall,
    where the callee removes the arguments from the stack: called as cdecl,
    each call would leave the stack off by its arguments. Everywhere else,
    64-bit Windows included, there is one C convention."""
    return STDCALL if os_name == "nt" and pointer_size == 4 else CDECL


CONVENTION = calling_convention(os.name, ctypes.sizeof(ctypes.c_void_p))


@dataclass(frozen=True)
class LoadedLibrary:
    """The library of this process: where it was loaded from, the device
    (VEXA36_DEVICE at the load; None when unset or empty, which both mean the
    card driver) and, when the library could not open it, why: its line on
    standard error without the leading "vexa36: " (None when it opened the
    device, or on Windows, where the line is not caught)."""

    path: str
    device: Optional[str]
    device_failure: Optional[str] = None


class CFunctions:
    """The library's C functions by name, typed, in its calling convention:
    set at the load. Asking for one before the load loads the library."""

    def __getattr__(self, name: str) -> Any:
        if name.startswith("__") or name not in _DECLARED:
            raise AttributeError(f"the vexa36 library has no function {name!r}")
        load_library()
        return self.__dict__[name]


class ErrorLogState:
    """What the binding knows of the library's error log (one for the
    process): whether it may hold codes. The log gains codes only when a
    call fails, and later from the library's worker after a change of end
    point (change_pos), so every vexa36.raw call that fails, or changes an
    end point, marks it. The Pythonic layer empties the log before a call
    only while it is marked, so that the code it reads after a failure is
    the failing call's own. At the load nothing is known: marked."""

    __slots__ = ("may_hold_codes",)

    def __init__(self) -> None:
        self.may_hold_codes = True


_DECLARED = frozenset(d.name for d in DECLARATIONS)
c_functions = CFunctions()
error_log = ErrorLogState()

_lock = threading.Lock()
_loaded: Optional[LoadedLibrary] = None
_functions: Dict[str, "_Function"] = {}


def _installed_library_dir() -> Optional[Path]:
    """The library folder of the install prefix when CMake installed this
    package (it writes _install.py with the way there)."""
    try:
        installed = importlib.import_module("._install", __package__)
    except ImportError:
        return None
    return (PACKAGE_DIR / str(installed.LIBRARY_DIR)).resolve()


def library_candidates() -> List[Tuple[str, str]]:
    """The places where the library is looked for, in order, as (where, path
    or name). VEXA36_LIBRARY, when set, is the only one: a library chosen by
    hand is never silently replaced by another."""
    chosen = os.environ.get(ENV_LIBRARY)
    if chosen:
        path = Path(chosen)
        return [(f"{ENV_LIBRARY}", str(path / LIBRARY_FILE if path.is_dir() else path))]
    places = [("next to the package", str(PACKAGE_DIR / LIBRARY_FILE))]
    installed = _installed_library_dir()
    if installed is not None:
        places.append(("the install prefix's library folder", str(installed / LIBRARY_FILE)))
    places.append(("the system's library path", LIBRARY_FILE))
    return places


def _open(path: str) -> ctypes.CDLL:
    loader = getattr(ctypes, CONVENTION.loader)
    library: ctypes.CDLL = loader(path, winmode=0) if os.name == "nt" else loader(path)
    return library


def _find_library() -> Tuple[str, ctypes.CDLL]:
    tried: List[str] = []
    for where, path in library_candidates():
        is_path = os.sep in path or (os.altsep is not None and os.altsep in path)
        if is_path and not os.path.exists(path):
            tried.append(f"  {where}: {path}: no such file")
            continue
        try:
            return path, _open(path)
        except OSError as e:
            tried.append(f"  {where}: {path}: {e}")
    raise LibraryLoadError(
        f"cannot load the vexa36 library ({LIBRARY_FILE}). Tried:\n"
        + "\n".join(tried)
        + f"\nSet {ENV_LIBRARY} to the library file or its folder."
    )


def _argument_bytes(declaration: Declaration) -> int:
    sizes = {"int": 4, "double": 8}
    pointer = ctypes.sizeof(ctypes.c_void_p)
    return sum(pointer if t.endswith("*") else sizes[t] for t, _ in declaration.parameters)


def _c_function(library: ctypes.CDLL, declaration: Declaration) -> Any:
    """The library's function of a declaration with its result type, in the
    library's calling convention. A Windows build may export a function only
    under its decorated name (_change_accel@12)."""
    try:
        function = getattr(library, declaration.name)
    except AttributeError:
        if os.name != "nt":
            raise
        function = library[f"_{declaration.name}@{_argument_bytes(declaration)}"]
    function.restype = _C_TYPES[declaration.result]
    return function


def c_int(name: str, value: Any) -> int:
    """`value` as an int that fits a C int: TypeError naming `name` when it is
    not an integer, OverflowError when it does not fit."""
    try:
        number = operator.index(value)
    except TypeError:
        raise TypeError(f"{name} must be an int, not {type(value).__name__}") from None
    if not INT_MIN <= number <= INT_MAX:
        raise OverflowError(f"{name}={number} does not fit a C int")
    return number


def _to_int(function: str, name: str, value: Any) -> int:
    return c_int(f"{function}(): {name}", value)


def _to_double(function: str, name: str, value: Any) -> float:
    if not isinstance(value, (str, bytes, bytearray)):
        try:
            return float(value)
        except (TypeError, ValueError):
            pass
    raise TypeError(f"{function}(): {name} must be a number, not {type(value).__name__}")


class _Function:
    """A declared function called by name: checks each argument and converts
    it to what ctypes passes as its C type, makes the out-parameters, calls,
    and returns the result with the out values. vexa36.raw takes this way
    for arguments that its own fast path does not take."""

    def __init__(self, declaration: Declaration, c_function: Any) -> None:
        self.declaration = declaration
        self.c_function = c_function
        self.inputs = [(t, n) for t, n in declaration.parameters if not t.endswith("*")]
        self.out_types = {
            n: _C_TYPES[t[:-1]] * OUT_ARRAY_LENGTHS.get((declaration.name, n), 1)
            for t, n in declaration.parameters
            if t.endswith("*")
        }

    def __call__(self, *args: Any) -> Any:
        d = self.declaration
        if len(args) != len(self.inputs):
            names = ", ".join(n for _, n in self.inputs)
            raise TypeError(f"{d.name}({names}) takes {len(self.inputs)} arguments, got {len(args)}")
        given = iter(args)
        c_args: List[Any] = []
        outs: List[Any] = []
        for c_type, name in d.parameters:
            if c_type.endswith("*"):
                outs.append(self.out_types[name]())
                c_args.append(outs[-1])
            elif c_type == "int":
                c_args.append(_to_int(d.name, name, next(given)))
            else:
                c_args.append(ctypes.c_double(_to_double(d.name, name, next(given))))
        result = self.c_function(*c_args)
        error_log.may_hold_codes = True  # this rare way does not tell failures apart
        if not outs:
            return result
        values = [list(buffer) if len(buffer) > 1 else buffer[0] for buffer in outs]
        return (result, *values)


def _set_device(device: Optional[str]) -> None:
    if device is not None:
        os.environ[ENV_DEVICE] = device


def _device_from_environment() -> Optional[str]:
    # The library takes an empty value as unset: the card driver.
    return os.environ.get(ENV_DEVICE) or None


def _not_opened_line(text: str) -> bool:
    return text.startswith(NOT_OPENED_PREFIX) and text.endswith(NOT_OPENED_SUFFIX)


def _first_call(get_max_axe: Callable[[], int], announce: bool) -> Optional[str]:
    """Makes the library's first call, which opens the device, and returns
    why the library opened none: its line on standard error, caught, which
    goes on to standard error too when `announce` is true (whoever loads
    the library for vexa36.raw, whose calls raise nothing, learns it there;
    Machine.open raises with it instead). Windows: not caught (the library's
    C runtime may keep its own standard error)."""
    if os.name == "nt":
        get_max_axe()
        return None
    _, line = call_catching_line(get_max_axe, _not_opened_line)
    if line is None:
        return None
    if announce:
        print(line, file=sys.stderr, flush=True)
    return line[len(NOT_OPENED_PREFIX) :]


def load_library(device: Optional[str] = None) -> LoadedLibrary:
    """Loads the library once per process and returns what was loaded.

    `device`, when given, is the VEXA36_DEVICE to open (set in this process's
    environment before the load); otherwise VEXA36_DEVICE is used as it is.
    Asking for another device than the loaded library's raises DeviceError:
    a process keeps the device it loaded the library with. Raises
    LibraryLoadError, naming every place tried, when the library cannot be
    found or lacks a declared function. When the device cannot be opened the
    library's line that says why goes to standard error, as the library
    writes it, and into the result's `device_failure`."""
    return load(device, announce=True)


def load(device: Optional[str], announce: bool) -> LoadedLibrary:
    """load_library; `announce` false keeps the library's line on a device
    that it could not open from standard error, for a caller that raises
    with it."""
    global _loaded
    with _lock:
        if _loaded is not None:
            if device is not None and (device or None) != _loaded.device:
                raise DeviceError(
                    f"the library was loaded with VEXA36_DEVICE={_loaded.device!r} and keeps that "
                    f"device for the life of the process; {device!r} needs a new process"
                )
            return _loaded
        _set_device(device)
        path, library = _find_library()
        c_found: Dict[str, Any] = {}
        missing = []
        for declaration in DECLARATIONS:
            try:
                c_found[declaration.name] = _c_function(library, declaration)
            except AttributeError:
                missing.append(declaration.name)
        if missing:
            raise LibraryLoadError(
                f"{path} is not the library this binding was written for: it lacks "
                + ", ".join(missing)
            )
        chosen = _device_from_environment()
        # The library opens its device at its first call: make it now, so that
        # the device is the one recorded even if VEXA36_DEVICE changes later,
        # and before any other thread can reach the functions.
        failure = _first_call(c_found["get_max_axe"], announce)
        _functions.update({d.name: _Function(d, c_found[d.name]) for d in DECLARATIONS})
        c_functions.__dict__.update(c_found)
        _loaded = LoadedLibrary(path=path, device=chosen, device_failure=failure)
        return _loaded


def loaded_library() -> Optional[LoadedLibrary]:
    """The library of this process, or None before the first load."""
    return _loaded


def call(name: str, *args: Any) -> Any:
    """Calls a library function by name, checking each argument (TypeError or
    OverflowError naming the one that C cannot take), loading the library
    first if needed."""
    function = _functions.get(name)
    if function is None:
        load_library()
        function = _functions.get(name)
        if function is None:
            raise AttributeError(f"the vexa36 library has no function {name!r}")
    return function(*args)


def device_kind_of(device: Optional[str], windows: bool = os.name == "nt") -> Tuple[DeviceKind, str]:
    """What a VEXA36_DEVICE value names (None: unset), as the library reads it
    (vexa36_device_kind_of), and what follows the kind: the options of
    `sim:<options>`, the socket of `simd:<socket>` (empty when none is
    given), the whole path of a device path, "" otherwise. Device paths are
    the platform's: `/...` on Linux, `\\\\.\\...` or `\\\\?\\...` on
    Windows."""
    if not device:
        return DeviceKind.CARD_DRIVER, ""
    for name, kind in (("sim", DeviceKind.SIM), ("simd", DeviceKind.SIMD)):
        if device == name or device.startswith(name + ":"):
            return kind, device[len(name) + 1 :]
    if device.startswith(("\\\\.\\", "\\\\?\\") if windows else "/"):
        return DeviceKind.PATH, device
    return DeviceKind.UNKNOWN, ""


def is_simulated(device: Optional[str]) -> bool:
    """True for the simulated drivers: 'sim', 'sim:<options>', 'simd', 'simd:<socket>'."""
    return device_kind_of(device)[0] in (DeviceKind.SIM, DeviceKind.SIMD)


def describe_device(device: Optional[str]) -> str:
    """The device in words, for messages and reports."""
    kind, _ = device_kind_of(device)
    if kind == DeviceKind.CARD_DRIVER:
        return "the card driver" + ("" if os.name == "nt" else f" ({DEFAULT_DEVICE_NODE})")
    if kind in (DeviceKind.SIM, DeviceKind.SIMD):
        return f"a simulated driver ({device})"
    if kind == DeviceKind.PATH:
        return f"the card driver at {device}"
    return f"{device!r}, which names no device the library knows"

# SPDX-License-Identifier: MIT
"""Finding and loading libvexa36, and calling its functions as declared.

The library opens its device once, when it is loaded, from the environment
variable VEXA36_DEVICE, and keeps it for the life of the process: loading is
therefore done once, lazily, and remembers the device it was loaded with.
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
from .errors import DeviceError, LibraryLoadError

ENV_LIBRARY = "VEXA36_LIBRARY"
ENV_DEVICE = "VEXA36_DEVICE"
LIBRARY_FILE = "vexa36.dll" if os.name == "nt" else "libvexa36.so.3"
PACKAGE_DIR = Path(__file__).resolve().parent

INT_MIN = -(2**31)
INT_MAX = 2**31 - 1

_C_TYPES: Dict[str, Any] = {"int": ctypes.c_int, "double": ctypes.c_double}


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
    """The library of this process: where it was loaded from and the device
    (VEXA36_DEVICE at the load; None when unset, which means the real card
    driver)."""

    path: str
    device: Optional[str]


_lock = threading.Lock()
_loaded: Optional[LoadedLibrary] = None
_functions: Dict[str, Callable[..., Any]] = {}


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
    """The library's function of a declaration, typed, in the library's
    calling convention. A Windows build may export a function only under its
    decorated name (_change_accel@12)."""
    result = _C_TYPES[declaration.result]
    argtypes = [
        ctypes.POINTER(_C_TYPES[t[:-1]]) if t.endswith("*") else _C_TYPES[t]
        for t, _ in declaration.parameters
    ]
    try:
        function = getattr(library, declaration.name)
        function.restype = result
        function.argtypes = argtypes
        return function
    except AttributeError:
        if os.name != "nt":
            raise
    decorated = f"_{declaration.name}@{_argument_bytes(declaration)}"
    prototype = getattr(ctypes, CONVENTION.prototype)(result, *argtypes)
    return prototype((decorated, library))


def _to_int(function: str, name: str, value: Any) -> int:
    try:
        number = operator.index(value)
    except TypeError:
        raise TypeError(f"{function}(): {name} must be an int, not {type(value).__name__}") from None
    if not INT_MIN <= number <= INT_MAX:
        raise OverflowError(f"{function}(): {name}={number} does not fit a C int")
    return number


def _to_double(function: str, name: str, value: Any) -> float:
    if not isinstance(value, (str, bytes, bytearray)):
        try:
            return float(value)
        except (TypeError, ValueError):
            pass
    raise TypeError(f"{function}(): {name} must be a number, not {type(value).__name__}")


class _Function:
    """A declared function: checks and converts the arguments, makes the
    out-parameters, calls, and returns the result with the out values."""

    def __init__(self, declaration: Declaration, c_function: Any) -> None:
        self.declaration = declaration
        self.c_function = c_function
        self.inputs = [(t, n) for t, n in declaration.parameters if not t.endswith("*")]

    def __call__(self, *args: Any) -> Any:
        d = self.declaration
        if len(args) != len(self.inputs):
            names = ", ".join(n for _, n in self.inputs)
            raise TypeError(f"{d.name}({names}) takes {len(self.inputs)} arguments, got {len(args)}")
        given = iter(args)
        c_args: List[Any] = []
        outs: List[Tuple[Any, int]] = []
        for c_type, name in d.parameters:
            if c_type.endswith("*"):
                length = OUT_ARRAY_LENGTHS.get((d.name, name), 1)
                buffer = (_C_TYPES[c_type[:-1]] * length)()
                outs.append((buffer, length))
                c_args.append(buffer)
            elif c_type == "int":
                c_args.append(_to_int(d.name, name, next(given)))
            else:
                c_args.append(_to_double(d.name, name, next(given)))
        result = self.c_function(*c_args)
        if not outs:
            return result
        values = [list(buffer) if length > 1 else buffer[0] for buffer, length in outs]
        return (result, *values)


def _set_device(device: Optional[str]) -> None:
    if device is not None:
        os.environ[ENV_DEVICE] = device


def _device_from_environment() -> Optional[str]:
    # The library takes an empty value as unset.
    return os.environ.get(ENV_DEVICE) or None


def load_library(device: Optional[str] = None) -> LoadedLibrary:
    """Loads the library once per process and returns what was loaded.

    `device`, when given, is the VEXA36_DEVICE to open (set in this process's
    environment before the load); otherwise VEXA36_DEVICE is used as it is.
    Asking for another device than the loaded library's raises DeviceError:
    a process keeps the device it loaded the library with. Raises
    LibraryLoadError, naming every place tried, when the library cannot be
    found or lacks a declared function."""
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
        functions: Dict[str, Callable[..., Any]] = {}
        missing = []
        for declaration in DECLARATIONS:
            try:
                functions[declaration.name] = _Function(declaration, _c_function(library, declaration))
            except AttributeError:
                missing.append(declaration.name)
        if missing:
            raise LibraryLoadError(
                f"{path} is not the library this binding was written for: it lacks "
                + ", ".join(missing)
            )
        _functions.update(functions)
        _loaded = LoadedLibrary(path=path, device=_device_from_environment())
        return _loaded


def loaded_library() -> Optional[LoadedLibrary]:
    """The library of this process, or None before the first load."""
    return _loaded


def call(name: str, *args: Any) -> Any:
    """Calls a library function by name, loading the library first if needed."""
    function = _functions.get(name)
    if function is None:
        load_library()
        function = _functions.get(name)
        if function is None:
            raise AttributeError(f"the vexa36 library has no function {name!r}")
    return function(*args)


def is_simulated(device: Optional[str]) -> bool:
    """True for the simulated drivers: 'sim', 'sim:<options>', 'simd', 'simd:<...>'."""
    if device is None:
        return False
    return any(device == kind or device.startswith(kind + ":") for kind in ("sim", "simd"))


def describe_device(device: Optional[str]) -> str:
    """The device in words, for messages and reports."""
    if device is None:
        return "the card driver" + ("" if sys.platform == "win32" else " (/dev/vexa36-0)")
    if is_simulated(device):
        return f"a simulated driver ({device})"
    return f"the card driver at {device}"

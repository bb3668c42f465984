# SPDX-License-Identifier: MIT
"""Python binding of libvexa36, the library of the Vexa36 4-axis step-pulse
motion cards.

Two layers:

- `vexa36.raw`: the library's 112 C functions with their exact types,
  out-parameters returned as values, results as the library gives them.
- `Machine`, `Axis`, `Card`: start-up, moves, waits, status, I/O; every
  failure raises `Vexa36Error` with the library's error code, name and
  meaning. Every exception of the package derives from `vexa36.Error`.

    import vexa36

    with vexa36.Machine.open("sim:cards=2") as machine:
        x = machine.axis(1)
        x.move(2000, speed=4000, accel=20000)
        x.wait(timeout=5)
        print(x.position)

The library is found next to this package, through VEXA36_LIBRARY (the file
or its folder), in the install prefix's library folder, or on the system's
library path. It opens its device once per process, from VEXA36_DEVICE
(unset or empty: the card driver).
"""

from __future__ import annotations

from . import raw
from ._binding import (
    ENV_DEVICE,
    ENV_LIBRARY,
    LIBRARY_FILE,
    LoadedLibrary,
    device_kind_of,
    library_candidates,
    load_library,
    loaded_library,
)
from ._system import AXES_PER_CARD, DEFAULT_DEVICE_NODE, IO_CHANNELS, MAX_AXES, MAX_CARDS, DeviceKind
from .axis import NEGATIVE, POSITIVE, Axis, AxisStatus
from .errors import (
    DeviceError,
    Error,
    ErrorCode,
    LibraryLoadError,
    MachineClosedError,
    Vexa36Error,
    error_meaning,
    error_name,
    format_code,
)
from .machine import (
    Card,
    CardVersion,
    Machine,
    Version,
    Versions,
    bits_from_channels,
    channels_from_bits,
)
from .speed import SpeedWarning

__version__ = "3.1.4"

__all__ = [
    "AXES_PER_CARD",
    "Axis",
    "AxisStatus",
    "Card",
    "CardVersion",
    "DEFAULT_DEVICE_NODE",
    "DeviceError",
    "DeviceKind",
    "ENV_DEVICE",
    "ENV_LIBRARY",
    "Error",
    "ErrorCode",
    "IO_CHANNELS",
    "LIBRARY_FILE",
    "LibraryLoadError",
    "LoadedLibrary",
    "MAX_AXES",
    "MAX_CARDS",
    "Machine",
    "MachineClosedError",
    "NEGATIVE",
    "POSITIVE",
    "SpeedWarning",
    "Version",
    "Versions",
    "Vexa36Error",
    "bits_from_channels",
    "channels_from_bits",
    "device_kind_of",
    "error_meaning",
    "error_name",
    "format_code",
    "library_candidates",
    "load_library",
    "loaded_library",
    "raw",
]

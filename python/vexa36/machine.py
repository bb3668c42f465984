# SPDX-License-Identifier: MIT
"""The machine: the library's device, its cards and axes, started and
closed as one object.

    with vexa36.Machine.open() as machine:
        x = machine.axis(1)
        x.move(2000, speed=4000)
        x.wait(timeout=5)
"""

from __future__ import annotations

import threading
import time
from typing import Any, FrozenSet, Iterable, List, Mapping, NamedTuple, Optional, Sequence, Tuple, Union

from . import _binding
from ._arguments import numbered, whole
from ._checked import _functions as _checked_functions
from ._checked import checked, checked_function
from ._system import IO_CHANNELS
from .axis import Axis, LibraryCaller
from .errors import DeviceError, ErrorCode, MachineClosedError, Vexa36Error
from .speed import validate_profile, validate_speed

__all__ = [
    "Machine",
    "Card",
    "Version",
    "CardVersion",
    "Versions",
    "channels_from_bits",
    "bits_from_channels",
]

# The library takes lines of two to four axes.
LINE_AXES = (2, 3, 4)


class Version(NamedTuple):
    """A version number, shown as "3.1.4"."""

    major: int
    minor: int
    build: int

    def __str__(self) -> str:
        return f"{self.major}.{self.minor}.{self.build}"


class CardVersion(NamedTuple):
    """A card's type and firmware version."""

    type: int
    firmware: Version


class Versions(NamedTuple):
    """The versions of the library, the card driver and every card."""

    library: Version
    driver: Version
    cards: Tuple[CardVersion, ...]


def channels_from_bits(word: int) -> FrozenSet[int]:
    """The channel numbers (1..IO_CHANNELS, 16) whose bits (0..15) are set in `word`."""
    return frozenset(n for n in range(1, IO_CHANNELS + 1) if word >> (n - 1) & 1)


def bits_from_channels(channels: Iterable[int]) -> int:
    """The word with the bits (0..15) of the channel numbers (1..16) set."""
    word = 0
    for n in channels:
        word |= 1 << (_channel(n) - 1)
    return word


def _channel(n: int) -> int:
    if isinstance(n, bool) or not isinstance(n, int) or not 1 <= n <= IO_CHANNELS:
        raise ValueError(f"I/O channels are numbered 1..{IO_CHANNELS}, not {n!r}")
    return n


class Card:
    """One card: its axes, version and general I/O (16 inputs, 16 outputs),
    channels numbered 1..16 and given as sets of numbers."""

    def __init__(self, machine: LibraryCaller, number: int, axes: Tuple[Axis, ...]) -> None:
        self._machine = machine
        self.number = number
        self._axes = axes

    def __repr__(self) -> str:
        return f"<Card {self.number}>"

    def _call(self, name: str, *args: Any) -> Any:
        return self._machine.call(name, self.number, *args)

    @property
    def axes(self) -> Tuple[Axis, ...]:
        """The axes of this card."""
        return self._axes

    @property
    def version(self) -> CardVersion:
        """The card's type and firmware version."""
        _, card_type, major, minor, build = self._call("get_card_ver")
        return CardVersion(card_type, Version(major, minor, build))

    def read_inputs(self) -> FrozenSet[int]:
        """The numbers of the active general inputs."""
        return channels_from_bits(self._call("checkin_byte"))

    def input(self, n: int) -> bool:
        """Whether general input `n` is active."""
        return bool(self._call("checkin_bit", _channel(n)) == 1)

    def write_outputs(self, on: Iterable[int]) -> None:
        """Switches the general outputs in `on` on and every other one off."""
        self._call("outport_byte", bits_from_channels(on))

    def set_output(self, n: int, on: bool = True) -> None:
        """Switches general output `n` on or off; the others keep their state."""
        self._call("outport_bit", _channel(n), int(bool(on)))

    def dedicated_inputs(self) -> int:
        """The card's dedicated-input word (limit, origin, slow-down, alarm and
        encoder inputs of its axes), as the library returns it."""
        return int(self._call("check_SFR"))


def _started_nothing(e: Vexa36Error, library: _binding.LoadedLibrary) -> Vexa36Error:
    """The error of a start-up call, with the device it failed on: for a
    device that could not be opened, the library's own words on why."""
    if e.code == ErrorCode.NO_DEVICE and library.device_failure:
        where = library.device_failure
    else:
        where = f"on {_binding.describe_device(library.device)}"
    return Vexa36Error(e.function, e.arguments, e.result, e.code, "; ".join(filter(None, [e.reason, where])))


_open_lock = threading.Lock()
_open_machine: Optional["Machine"] = None


class Machine:
    """The cards and axes of this process's device. Open it with
    Machine.open(); close it (or use it as a context manager) when done.

    Every failed call raises Vexa36Error. One Machine can be open at a time
    in a process: the library and its device belong to the whole process."""

    def __init__(self, library: _binding.LoadedLibrary, axes_per_card: Sequence[int]) -> None:
        """Use Machine.open(). `axes_per_card`: each card's axis count, in card
        order; the axes are numbered from 1 over the cards in that order."""
        self._library = library
        self._closed = False
        axes: List[Axis] = []
        cards: List[Card] = []
        for card, count in enumerate(axes_per_card, start=1):
            own = tuple(Axis(self, len(axes) + n, card) for n in range(1, count + 1))
            axes += own
            cards.append(Card(self, card, own))
        self.axes: Tuple[Axis, ...] = tuple(axes)
        """Every axis, in number order."""
        self.cards: Tuple[Card, ...] = tuple(cards)
        """Every card, in number order."""

    @classmethod
    def open(cls, device: Optional[str] = None) -> "Machine":
        """Loads the library if needed and starts the cards: auto_set counts
        cards and axes, then init_board programs them.

        `device` sets VEXA36_DEVICE before the library is loaded ("sim",
        "sim:cards=2,loopback=1", a device path); by default VEXA36_DEVICE is
        used as it is, and unset or empty means the card driver. The library keeps
        its device for the life of the process: asking for another raises
        DeviceError."""
        global _open_machine
        # The library's reason for a device that it cannot open goes into the
        # error raised below, not to standard error as well.
        library = _binding.load(device, announce=False)
        with _open_lock:
            if _open_machine is not None:
                raise DeviceError("a Machine is already open in this process; close it first")
            try:
                checked("auto_set")
                card_count = checked("init_board")
                axes_per_card = [checked("get_axe", card) for card in range(1, card_count + 1)]
            except Vexa36Error as e:
                raise _started_nothing(e, library) from None
            machine = cls(library, axes_per_card)
            _open_machine = machine
        return machine

    def close(self) -> None:
        """Stops every moving axis along its ramp and closes the machine; its
        axes and cards can no longer be used. Closing twice does nothing."""
        global _open_machine
        if self._closed:
            return
        try:
            self.stop_all()
        finally:
            self._closed = True
            for axis in self.axes:
                axis.closed_with_machine()
            with _open_lock:
                if _open_machine is self:
                    _open_machine = None

    @property
    def closed(self) -> bool:
        """True once close() has been called."""
        return self._closed

    def __enter__(self) -> "Machine":
        return self

    def __exit__(self, *exc_info: Any) -> None:
        self.close()

    def __repr__(self) -> str:
        state = "closed" if self._closed else f"{len(self.cards)} cards, {len(self.axes)} axes"
        return f"<Machine on {self.device_description}: {state}>"

    def call(self, name: str, *args: Any) -> Any:
        """Calls any library function by name, as vexa36.raw does, but raises
        Vexa36Error when it fails (and MachineClosedError after close())."""
        if self._closed:
            raise MachineClosedError("the Machine is closed")
        return (_checked_functions.get(name) or checked_function(name))(*args)

    # ---- what the machine is ----

    @property
    def device(self) -> Optional[str]:
        """VEXA36_DEVICE as the library was loaded with it; None for the real
        card driver."""
        return self._library.device

    @property
    def simulated(self) -> bool:
        """True when the device is a simulated driver, not a machine."""
        return _binding.is_simulated(self._library.device)

    @property
    def device_description(self) -> str:
        """The device in words ("a simulated driver (sim:cards=2)")."""
        return _binding.describe_device(self._library.device)

    @property
    def library_path(self) -> str:
        """Where the library was loaded from."""
        return self._library.path

    @property
    def versions(self) -> Versions:
        """The versions of the library, the card driver and every card."""
        _, *library = self.call("get_lib_ver")
        _, *driver = self.call("get_sys_ver")
        return Versions(
            Version(*library), Version(*driver), tuple(card.version for card in self.cards)
        )

    @property
    def axis_count(self) -> int:
        """The number of axes of every card together."""
        return len(self.axes)

    @property
    def card_count(self) -> int:
        """The number of cards."""
        return len(self.cards)

    def axis(self, number: int) -> Axis:
        """Axis `number` (1..axis_count): TypeError when it is not an int,
        IndexError when it is outside."""
        return self.axes[numbered("axis", "axes", number, self.axis_count) - 1]

    def card(self, number: int) -> Card:
        """Card `number` (1..card_count): TypeError when it is not an int,
        IndexError when it is outside."""
        return self.cards[numbered("card", "cards", number, self.card_count) - 1]

    def _axis_of(self, axis: Union[Axis, int]) -> Axis:
        return axis if isinstance(axis, Axis) else self.axis(axis)

    # ---- several axes ----

    def line(
        self,
        distances: Mapping[Union[Axis, int], int],
        speed: float,
        *,
        accel: Optional[float] = None,
        start_speed: float = 0.0,
    ) -> None:
        """Starts a straight line over two to four axes, {axis: distance},
        at the path speed `speed` (pulses/s); with `accel`, ramped from
        `start_speed` as Axis.move(). Each axis runs its share of the path
        speed; the library chooses their speed units. Follow it with wait()."""
        axes = [self._axis_of(a) for a in distances]
        if len(axes) not in LINE_AXES:
            raise ValueError(f"a line takes 2 to 4 axes, not {len(axes)}")
        if len({a.number for a in axes}) != len(axes):
            raise ValueError("a line names an axis twice")
        arguments: List[int] = []
        for axis, distance in zip(axes, distances.values()):
            arguments += [axis.number, whole(f"the distance of axis {axis.number}", distance)]
        if accel is None:
            speed = validate_speed("speed", speed)
            if validate_speed("start_speed", start_speed, allow_zero=True):
                raise ValueError("start_speed needs accel: a constant-speed line has no ramp")
            self.call("set_vector_conspeed", speed)
        else:
            speed, start_speed, accel = validate_profile(speed, start_speed, accel)
            self.call("set_vector_profile", start_speed, speed, accel)
        starts = [axis.position for axis in axes]
        self.call(f"{'con' if accel is None else 'fast'}_line{len(axes)}", *arguments)
        for axis, start in zip(axes, starts):
            # The library chose the line's speed units itself.
            axis.move_record.started(start, None)

    def stop_all(self, *, decelerate: bool = True) -> None:
        """Stops every moving axis, along its ramp or (decelerate=False) at once."""
        for axis in self.axes:
            if axis.moving:
                axis.stop(decelerate=decelerate)

    def wait(self, *axes: Union[Axis, int], timeout: Optional[float] = None) -> None:
        """Waits until the given axes (all when none is given) stand still;
        TimeoutError after `timeout` seconds in all."""
        deadline = None if timeout is None else time.monotonic() + timeout
        for axis in [self._axis_of(a) for a in axes] or list(self.axes):
            left = None if deadline is None else max(0.0, deadline - time.monotonic())
            axis.wait(left)


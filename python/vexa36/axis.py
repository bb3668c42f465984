# SPDX-License-Identifier: MIT
"""One axis of the machine: moves, stops, waits, positions, status and its
configuration.

Speeds are pulses per second as meant: before every move the axis's maximum
speed is chosen from the highest speed asked for (speed.max_speed_for), so
that the card's speed unit is as fine as it can be, and a SpeedWarning says
when a speed or acceleration still cannot be run as asked.
"""

from __future__ import annotations

import logging
import time
from dataclasses import dataclass
from typing import Any, Callable, List, Optional, Protocol, Tuple

from . import speed as _speed
from ._arguments import flag, one_of, whole
from ._checked import checked_functions as _checked
from .errors import MachineClosedError, Vexa36Error

__all__ = ["Axis", "AxisStatus", "LibraryCaller", "POSITIVE", "NEGATIVE"]

POSITIVE = 1
NEGATIVE = -1

_log = logging.getLogger("vexa36")

# How often wait() asks the card, and how often it reports progress.
POLL_SECONDS = 0.005
PROGRESS_SECONDS = 2.0
# How long an axis may stand idle short of a changed end point before wait()
# concludes that the library's follow-up move will not come. The library's
# worker starts it within milliseconds of the stop.
FOLLOW_UP_SECONDS = 0.5


class LibraryCaller(Protocol):
    """What an axis or a card needs of its machine: library calls that raise
    Vexa36Error when they fail (Machine.call)."""

    def call(self, name: str, *args: Any) -> Any:
        """Calls a library function by name; raises Vexa36Error when it fails."""


class MoveRecord:
    """What the binding knows of an axis's current move: where its point move
    started, the absolute end point that a change of its distance asked for
    (None when no change is pending), and the maximum speed that the binding
    gave the axis for it (None when the library chose it, as for a line)."""

    def __init__(self) -> None:
        self.start: Optional[int] = None
        self.pending_end: Optional[int] = None
        self.max_speed: Optional[float] = None

    def started(self, start: Optional[int], max_speed: Optional[float]) -> None:
        """A move began: a point move or a line from `start`, or (None) a move
        without an end point."""
        self.start, self.pending_end, self.max_speed = start, None, max_speed

    def changed(self, distance: int) -> None:
        """The point move now ends `distance` pulses from its start."""
        if self.start is not None:
            self.pending_end = self.start + distance


@dataclass(frozen=True)
class AxisStatus:
    """The state of an axis's move and inputs at one moment."""

    moving: bool
    positive_limit: bool
    negative_limit: bool
    origin: bool
    slow_down: bool
    alarm: bool

    @property
    def at_limit(self) -> bool:
        """True when either limit input is active."""
        return self.positive_limit or self.negative_limit


@dataclass(frozen=True)
class _Speeds:
    """A move's speeds, checked: the maximum speed to give the axis, the
    speed, and for a ramp the start speed and acceleration."""

    max_speed: float
    speed: float
    start_speed: float
    accel: Optional[float]


def _direction(direction: Any) -> int:
    return one_of("direction", direction, (POSITIVE, NEGATIVE))


def _speeds(speed: Any, accel: Any, start_speed: Any, reserve: Any) -> _Speeds:
    """Checks a move's speeds, sending nothing: TypeError for what is not a
    number, ValueError for what makes no move."""
    if accel is None:
        speed = _speed.validate_speed("speed", speed)
        if _speed.validate_speed("start_speed", start_speed, allow_zero=True):
            raise ValueError("start_speed needs accel: a constant-speed move has no ramp")
        start_speed = 0.0
    else:
        speed, start_speed, accel = _speed.validate_profile(speed, start_speed, accel)
    highest = speed if reserve is None else max(speed, _speed.validate_speed("max_speed", reserve))
    return _Speeds(_speed.max_speed_for(highest), speed, start_speed, accel)


class Axis:
    """An axis, numbered from 1 over all cards. Get it from Machine.axis(n) or
    Machine.axes."""

    def __init__(self, machine: LibraryCaller, number: int, card: int) -> None:
        self._machine = machine
        self.number = number
        self._card = card
        self._record = MoveRecord()
        # Set by the machine's close(): the reads that programs poll (position,
        # moving, encoder, speed) call the library without going through the
        # machine.
        self._closed = False

    def _closed_error(self) -> MachineClosedError:
        return MachineClosedError("the Machine is closed")

    def closed_with_machine(self) -> None:
        """Called by the machine's close(): every later call raises
        MachineClosedError."""
        self._closed = True

    def __repr__(self) -> str:
        return f"<Axis {self.number} of card {self.card}>"

    @property
    def card(self) -> int:
        """The number of the card that the axis belongs to."""
        return self._card

    @property
    def move_record(self) -> MoveRecord:
        """The binding's record of the axis's current move (for the machine's
        lines, which start several axes at once)."""
        return self._record

    def _call(self, name: str, *args: Any) -> Any:
        return self._machine.call(name, self.number, *args)

    # ---- speeds ----

    def _apply(self, speeds: _Speeds) -> None:
        """Gives the axis the checked speeds, and warns of each that the card
        runs too far off what was asked."""
        self._call("set_maxspeed", speeds.max_speed)
        checks = [("speed", speeds.speed, _speed.speed_as_run(speeds.max_speed, speeds.speed))]
        if speeds.accel is None:
            self._call("set_conspeed", speeds.speed)
        else:
            self._call("set_profile", speeds.start_speed, speeds.speed, speeds.accel)
            checks.append(("acceleration", speeds.accel, _speed.accel_as_run(speeds.max_speed, speeds.accel)))
            # A start speed of 0 asks for the lowest speed the card runs.
            if speeds.start_speed > 0:
                as_run = _speed.speed_as_run(speeds.max_speed, speeds.start_speed)
                checks.append(("start speed", speeds.start_speed, as_run))
        for what, asked, as_run in checks:
            _speed.warn_unless_represented(f"axis {self.number}: {what}", asked, as_run)

    # ---- moves ----

    def move(
        self,
        distance: int,
        speed: float,
        *,
        accel: Optional[float] = None,
        start_speed: float = 0.0,
        max_speed: Optional[float] = None,
    ) -> None:
        """Starts a move by `distance` pulses (signed) at `speed` pulses/s.

        Without `accel` the axis runs at constant speed; with it, the move
        ramps from `start_speed` (0: the lowest speed the card runs) up to
        `speed` and down again at `accel` pulses/s^2. `max_speed` reserves
        room for change_speed() up to it (the card's speed unit is the
        maximum speed / 8191, so the default, `speed` itself, is the finest).
        Returns once the move has started: wait() follows it to its end.

        Every argument is checked before anything is sent (TypeError,
        ValueError, OverflowError); a moving axis raises Vexa36Error with
        code BUSY."""
        distance = whole("distance", distance)
        speeds = _speeds(speed, accel, start_speed, max_speed)
        self._apply(speeds)
        start = self.position
        self._call("con_pmove" if speeds.accel is None else "fast_pmove", distance)
        self._record.started(start, speeds.max_speed)

    def move_to(
        self,
        position: int,
        speed: float,
        *,
        accel: Optional[float] = None,
        start_speed: float = 0.0,
        max_speed: Optional[float] = None,
    ) -> None:
        """Starts a move to the absolute `position`; as move() otherwise."""
        position = whole("position", position)
        _speeds(speed, accel, start_speed, max_speed)
        distance = position - self.position
        self.move(distance, speed, accel=accel, start_speed=start_speed, max_speed=max_speed)

    def _open_move(self, kind: str, direction: Any, speeds: Tuple[Any, Any, Any, Any]) -> None:
        """Starts a move without an end point ("vmove", "hmove") in `direction`."""
        direction = _direction(direction)
        checked = _speeds(*speeds)
        self._apply(checked)
        self._call(f"{'con' if checked.accel is None else 'fast'}_{kind}", direction)
        self._record.started(None, checked.max_speed)

    def jog(
        self,
        direction: int,
        speed: float,
        *,
        accel: Optional[float] = None,
        start_speed: float = 0.0,
        max_speed: Optional[float] = None,
    ) -> None:
        """Runs the axis in `direction` (1 or -1) at `speed` until stop() or a
        limit input stops it; speeds and checks as move()."""
        self._open_move("vmove", direction, (speed, accel, start_speed, max_speed))

    def home(
        self,
        direction: int,
        speed: float,
        *,
        accel: Optional[float] = None,
        start_speed: float = 0.0,
        max_speed: Optional[float] = None,
    ) -> None:
        """Starts a homing move in `direction` (1 or -1): the axis stops at the
        origin input (when its origin stop is enabled, see configure()) or at
        a limit; speeds and checks as move(). Follow it with wait(), then
        zero the axis with reset_position()."""
        self._open_move("hmove", direction, (speed, accel, start_speed, max_speed))

    def stop(self, *, decelerate: bool = True) -> None:
        """Stops the axis along its deceleration ramp, or at once with
        decelerate=False. Also cancels a pending change of the move's end."""
        self._call("decel_stop" if decelerate else "sudden_stop")
        self._record.pending_end = None

    def change_distance(self, distance: int) -> None:
        """Moves the end point of the running point move: the move now ends
        `distance` pulses from where it started. When the axis has already
        passed that point the library stops it and brings it back; wait()
        waits for that too."""
        distance = whole("distance", distance)
        self._call("change_pos", distance)
        self._record.changed(distance)

    def change_speed(self, speed: float) -> None:
        """Sets the speed of the running accelerated move (pulses/s). The move
        keeps the speed unit chosen for it: a speed above its `max_speed`
        runs at that maximum, with a SpeedWarning."""
        speed = _speed.validate_speed("speed", speed)
        self._call("change_speed", speed)
        if self._record.max_speed is not None:
            as_run = _speed.speed_as_run(self._record.max_speed, speed)
            _speed.warn_unless_represented(f"axis {self.number}: speed", speed, as_run)

    def change_accel(self, accel: float) -> None:
        """Sets the acceleration and deceleration (pulses/s^2), on the card at once."""
        self._call("change_accel", _speed.validate_speed("accel", accel))

    def wait(
        self,
        timeout: Optional[float] = None,
        *,
        on_progress: Optional[Callable[["Axis"], None]] = None,
    ) -> None:
        """Waits until the axis stands still (and, after change_distance(),
        stands at the changed end point). Raises TimeoutError after `timeout`
        seconds (None: no limit) without stopping the axis.

        `on_progress(axis)` is called every two seconds of the wait; without
        it, progress goes to the "vexa36" logger. When the wait is
        interrupted (Ctrl-C), the axis is stopped along its ramp first."""
        deadline = None if timeout is None else time.monotonic() + timeout
        next_report = time.monotonic() + PROGRESS_SECONDS
        idle_since: Optional[float] = None
        try:
            while True:
                now = time.monotonic()
                if not self.moving:
                    if self._arrived():
                        return
                    idle_since = idle_since or now
                    if now - idle_since > FOLLOW_UP_SECONDS:
                        self._follow_up_failed()
                else:
                    idle_since = None
                if deadline is not None and now >= deadline:
                    raise TimeoutError(
                        f"axis {self.number} is still moving after {timeout:g} s "
                        f"(position {self.position})"
                    )
                if now >= next_report:
                    self._report_progress(on_progress)
                    next_report = now + PROGRESS_SECONDS
                time.sleep(POLL_SECONDS)
        except KeyboardInterrupt:
            self.stop()
            raise

    def _arrived(self) -> bool:
        if self._record.pending_end is None:
            return True
        if self.position == self._record.pending_end:
            self._record.pending_end = None
            return True
        return False

    def _follow_up_failed(self) -> None:
        end, start = self._record.pending_end, self._record.start
        self._record.pending_end = None
        raise Vexa36Error(
            "change_pos",
            (self.number, None if end is None or start is None else end - start),
            0,
            0,
            f"the axis stopped at {self.position}, not at the changed end point {end}",
        )

    def _report_progress(self, on_progress: Optional[Callable[["Axis"], None]]) -> None:
        if on_progress is not None:
            on_progress(self)
        else:
            _log.info("axis %d still moving: position %d, %g pulses/s", self.number, self.position, self.speed)

    # ---- state ----

    @property
    def moving(self) -> bool:
        """True while the axis moves."""
        if self._closed:
            raise self._closed_error()
        moving: bool = _checked.check_done(self.number) == 1
        return moving

    @property
    def position(self) -> int:
        """The absolute position in pulses. Setting it (on an idle axis) makes
        the current place that position."""
        if self._closed:
            raise self._closed_error()
        position: int = _checked.get_abs_pos(self.number)[1]
        return position

    @position.setter
    def position(self, value: int) -> None:
        self._call("set_abs_pos", whole("position", value))

    @property
    def relative_position(self) -> int:
        """The position relative to where the current (or last) move started."""
        if self._closed:
            raise self._closed_error()
        position: int = _checked.get_rel_pos(self.number)[1]
        return position

    @property
    def encoder(self) -> int:
        """The encoder count."""
        if self._closed:
            raise self._closed_error()
        count: int = _checked.get_encoder(self.number)[1]
        return count

    @property
    def speed(self) -> float:
        """The speed at which the axis is pulsing now, in pulses/s."""
        if self._closed:
            raise self._closed_error()
        speed: float = _checked.get_rate(self.number)
        return speed

    @property
    def direction(self) -> int:
        """The current direction as the driver reports it."""
        return int(self._call("get_cur_dir"))

    @property
    def status(self) -> AxisStatus:
        """The move and input flags of the axis."""
        limit = self._call("check_limit")
        return AxisStatus(
            moving=self.moving,
            positive_limit=limit in (1, 2),
            negative_limit=limit in (-1, 2),
            origin=self._call("check_home") == 1,
            slow_down=self._call("check_SD") == 1,
            alarm=self._call("check_alarm") == 1,
        )

    def reset_position(self) -> None:
        """Makes the current place of the idle axis position 0."""
        self._call("reset_pos")

    def reset_encoder(self) -> None:
        """Zeroes the encoder count, moving or not."""
        self._call("reset_enc_pos")

    # ---- configuration ----

    def configure(
        self,
        *,
        pulse_and_direction: Optional[bool] = None,
        home_mode: Optional[int] = None,
        limits: Optional[bool] = None,
        origin_stop: Optional[bool] = None,
        slow_down: Optional[bool] = None,
        limit_logic: Optional[int] = None,
        origin_logic: Optional[int] = None,
        slow_down_logic: Optional[int] = None,
        alarm_logic: Optional[int] = None,
        encoder_x4: Optional[bool] = None,
        position_from_encoder: Optional[bool] = None,
        backlash: Optional[int] = None,
        io_pos: Optional[Tuple[int, int]] = None,
    ) -> None:
        """Sets what is given, in this order, and leaves the rest as it is.

        pulse_and_direction: pulse and direction output (True) or the card's
        second output mode (False). home_mode: the homing mode (0 or 1).
        limits, origin_stop, slow_down: enable those inputs (origin_stop makes
        homing stop at the origin). *_logic: the active level of that input (0
        or 1; alarm_logic applies to every axis of the card). encoder_x4:
        count the encoder x4 (else x1). position_from_encoder: take the
        position from the encoder (else from the pulses); zeroes the position.
        backlash: compensate reversals by this many pulses (0: no
        compensation). io_pos: the two io_pos values of later moves."""
        level: Callable[[str, Any], int] = lambda name, v: one_of(name, v, (0, 1))
        # (name, value, check, what to call with the checked value)
        steps: List[Tuple[str, Any, Callable[[str, Any], Any], Callable[[Any], object]]] = [
            ("pulse_and_direction", pulse_and_direction, flag, lambda v: self._call("set_outmode", v, 0)),
            ("home_mode", home_mode, level, lambda v: self._call("set_home_mode", v)),
            ("limits", limits, flag, lambda v: self._call("enable_el", v)),
            ("origin_stop", origin_stop, flag, lambda v: self._call("enable_org", v)),
            ("slow_down", slow_down, flag, lambda v: self._call("enable_sd", v)),
            ("limit_logic", limit_logic, level, lambda v: self._call("set_el_logic", v)),
            ("origin_logic", origin_logic, level, lambda v: self._call("set_org_logic", v)),
            ("slow_down_logic", slow_down_logic, level, lambda v: self._call("set_sd_logic", v)),
            ("alarm_logic", alarm_logic, level, lambda v: self._call("set_alm_logic", v)),
            ("encoder_x4", encoder_x4, flag, lambda v: self._call("set_encoder_mode", 0, 4 if v else 1, 0)),
            ("position_from_encoder", position_from_encoder, flag, lambda v: self._call("set_getpos_mode", v)),
            ("backlash", backlash, _backlash, self._set_backlash),
            ("io_pos", io_pos, _io_pos, lambda v: self._call("set_io_pos", *v)),
        ]
        # Every value is checked before the first is set.
        checked = [(apply, check(name, value)) for name, value, check, apply in steps if value is not None]
        for apply, value in checked:
            apply(value)

    def _set_backlash(self, amount: int) -> None:
        if amount == 0:
            self._call("end_backlash")
            return
        self._call("set_backlash", amount)
        self._call("start_backlash")


def _backlash(name: str, value: Any) -> int:
    amount = whole(name, value)
    if amount < 0:
        raise ValueError(f"{name} must be 0 or more pulses, not {amount}")
    return amount


def _io_pos(name: str, value: Any) -> Tuple[int, int]:
    if isinstance(value, (str, bytes)) or not hasattr(value, "__len__") or len(value) != 2:
        raise TypeError(f"{name} must be a pair of ints, not {value!r}")
    return whole(f"{name}[0]", value[0]), whole(f"{name}[1]", value[1])

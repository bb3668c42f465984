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
from typing import TYPE_CHECKING, Any, Callable, List, Optional, Tuple

from . import speed as _speed
from .errors import Vexa36Error

if TYPE_CHECKING:  # pragma: no cover
    from .machine import Machine

__all__ = ["Axis", "AxisStatus", "POSITIVE", "NEGATIVE"]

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


def _direction(direction: int) -> int:
    if direction not in (POSITIVE, NEGATIVE):
        raise ValueError(f"direction must be 1 (positive) or -1 (negative), not {direction!r}")
    return direction


class Axis:
    """An axis, numbered from 1 over all cards (four per card). Get it from
    Machine.axis(n) or Machine.axes."""

    def __init__(self, machine: Machine, number: int) -> None:
        self._machine = machine
        self.number = number
        # Where the running point move started, and the absolute end point that
        # a change of its distance asked for (None when no change is pending).
        self._move_start: Optional[int] = None
        self._pending_end: Optional[int] = None
        # The maximum speed that this binding gave the axis for its move.
        self._max_speed: Optional[float] = None

    def __repr__(self) -> str:
        return f"<Axis {self.number} of card {self.card}>"

    @property
    def card(self) -> int:
        """The number of the card that the axis belongs to."""
        return (self.number - 1) // 4 + 1

    def _call(self, name: str, *args: Any) -> Any:
        return self._machine._call(name, self.number, *args)

    # ---- speeds ----

    def _choose_max_speed(self, highest: float, reserve: Optional[float]) -> float:
        if reserve is not None:
            highest = max(highest, _speed.validate_speed("max_speed", reserve))
        max_speed = _speed.max_speed_for(highest)
        self._call("set_maxspeed", max_speed)
        self._max_speed = max_speed
        return max_speed

    def _use_constant_speed(self, speed: float, reserve: Optional[float]) -> None:
        speed = _speed.validate_speed("speed", speed)
        max_speed = self._choose_max_speed(speed, reserve)
        self._call("set_conspeed", speed)
        self._warn_unless_represented([("speed", speed, _speed.speed_as_run(max_speed, speed))])

    def _use_profile(
        self, speed: float, start_speed: float, accel: float, reserve: Optional[float]
    ) -> None:
        speed, start_speed, accel = _speed.validate_profile(speed, start_speed, accel)
        max_speed = self._choose_max_speed(speed, reserve)
        self._call("set_profile", start_speed, speed, accel)
        checks = [
            ("speed", speed, _speed.speed_as_run(max_speed, speed)),
            ("acceleration", accel, _speed.accel_as_run(max_speed, accel)),
        ]
        # A start speed of 0 asks for the lowest speed the card runs.
        if start_speed > 0:
            checks.append(("start speed", start_speed, _speed.speed_as_run(max_speed, start_speed)))
        self._warn_unless_represented(checks)

    def _warn_unless_represented(self, checks: List[Tuple[str, float, float]]) -> None:
        """Warns of each (what, asked, as run) that the card runs too far off,
        pointing at the caller of move(), jog() or home()."""
        for what, asked, as_run in checks:
            _speed.warn_unless_represented(f"axis {self.number}: {what}", asked, as_run, 6)

    def _use_speeds(
        self, speed: float, accel: Optional[float], start_speed: float, reserve: Optional[float]
    ) -> bool:
        """Sets the axis's speeds for a move; True when the move is accelerated."""
        if accel is None:
            if start_speed:
                raise ValueError("start_speed needs accel: a constant-speed move has no ramp")
            self._use_constant_speed(speed, reserve)
            return False
        self._use_profile(speed, start_speed, accel, reserve)
        return True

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
        Returns once the move has started: wait() follows it to its end."""
        accelerated = self._use_speeds(speed, accel, start_speed, max_speed)
        start = self.position
        self._call("fast_pmove" if accelerated else "con_pmove", distance)
        self._move_start, self._pending_end = start, None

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
        distance = position - self.position
        self.move(distance, speed, accel=accel, start_speed=start_speed, max_speed=max_speed)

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
        limit input stops it; speeds as move()."""
        direction = _direction(direction)
        accelerated = self._use_speeds(speed, accel, start_speed, max_speed)
        self._call("fast_vmove" if accelerated else "con_vmove", direction)
        self._move_start, self._pending_end = None, None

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
        a limit; speeds as move(). Follow it with wait(), then zero the axis
        with reset_position()."""
        direction = _direction(direction)
        accelerated = self._use_speeds(speed, accel, start_speed, max_speed)
        self._call("fast_hmove" if accelerated else "con_hmove", direction)
        self._move_start, self._pending_end = None, None

    def stop(self, *, decelerate: bool = True) -> None:
        """Stops the axis along its deceleration ramp, or at once with
        decelerate=False. Also cancels a pending change of the move's end."""
        self._call("decel_stop" if decelerate else "sudden_stop")
        self._pending_end = None

    def change_distance(self, distance: int) -> None:
        """Moves the end point of the running point move: the move now ends
        `distance` pulses from where it started. When the axis has already
        passed that point the library stops it and brings it back; wait()
        waits for that too."""
        self._call("change_pos", distance)
        if self._move_start is not None:
            self._pending_end = self._move_start + distance

    def change_speed(self, speed: float) -> None:
        """Sets the speed of the running accelerated move (pulses/s). The move
        keeps the speed unit chosen for it: a speed above its `max_speed`
        runs at that maximum, with a SpeedWarning."""
        speed = _speed.validate_speed("speed", speed)
        self._call("change_speed", speed)
        if self._max_speed is not None:
            as_run = _speed.speed_as_run(self._max_speed, speed)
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

    def _line_started(self, start: int) -> None:
        # The library chose the line's speed units itself.
        self._move_start, self._pending_end, self._max_speed = start, None, None

    def _arrived(self) -> bool:
        if self._pending_end is None:
            return True
        if self.position == self._pending_end:
            self._pending_end = None
            return True
        return False

    def _follow_up_failed(self) -> None:
        end, self._pending_end = self._pending_end, None
        raise Vexa36Error(
            "change_pos",
            (self.number, None if end is None or self._move_start is None else end - self._move_start),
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
        return bool(self._call("check_done") == 1)

    @property
    def position(self) -> int:
        """The absolute position in pulses. Setting it (on an idle axis) makes
        the current place that position."""
        return int(self._call("get_abs_pos")[1])

    @position.setter
    def position(self, value: int) -> None:
        self._call("set_abs_pos", value)

    @property
    def relative_position(self) -> int:
        """The position relative to where the current (or last) move started."""
        return int(self._call("get_rel_pos")[1])

    @property
    def encoder(self) -> int:
        """The encoder count."""
        return int(self._call("get_encoder")[1])

    @property
    def speed(self) -> float:
        """The speed at which the axis is pulsing now, in pulses/s."""
        return float(self._call("get_rate"))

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
        steps: List[Tuple[Any, Callable[[Any], object]]] = [
            (pulse_and_direction, lambda v: self._call("set_outmode", 1 if v else 0, 0)),
            (home_mode, lambda v: self._call("set_home_mode", v)),
            (limits, lambda v: self._call("enable_el", int(v))),
            (origin_stop, lambda v: self._call("enable_org", int(v))),
            (slow_down, lambda v: self._call("enable_sd", int(v))),
            (limit_logic, lambda v: self._call("set_el_logic", v)),
            (origin_logic, lambda v: self._call("set_org_logic", v)),
            (slow_down_logic, lambda v: self._call("set_sd_logic", v)),
            (alarm_logic, lambda v: self._call("set_alm_logic", v)),
            (encoder_x4, lambda v: self._call("set_encoder_mode", 0, 4 if v else 1, 0)),
            (position_from_encoder, lambda v: self._call("set_getpos_mode", int(v))),
            (backlash, self._set_backlash),
            (io_pos, lambda v: self._call("set_io_pos", *v)),
        ]
        for value, apply in steps:
            if value is not None:
                apply(value)

    def _set_backlash(self, amount: int) -> None:
        if amount == 0:
            self._call("end_backlash")
            return
        self._call("set_backlash", amount)
        self._call("start_backlash")

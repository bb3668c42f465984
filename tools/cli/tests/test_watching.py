# SPDX-License-Identifier: MIT
"""The shared simulated machine with several programs: one moves, others
watch it with the read-only commands, which leave the move alone and show
its real speed; a move stopped short by another program fails its wait."""

import json
import signal
import subprocess
import time

import pytest

from conftest import WINDOWS, run_tool, simd_daemon, tool_command, tool_environment

pytestmark = pytest.mark.skipif(WINDOWS or not simd_daemon.DAEMON,
                                reason="the shared simulated machine is the build's daemon")

SPEED = 1500


def start(device, *args):
    """The tool in a process of its own, its JSON document on stdout."""
    return subprocess.Popen(tool_command(*args, "--json"), env=tool_environment(device),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def finish(process, timeout=30):
    stdout, stderr = process.communicate(timeout=timeout)
    return process.returncode, stdout, stderr


def status_of(device, axis, *options):
    result = run_tool(device, "status", str(axis), "--json", *options)
    assert result.returncode == 0, result.stderr
    return result.doc["axes"][0]


def wait_until_busy(device, axis):
    deadline = time.monotonic() + 10
    while not status_of(device, axis)["busy"]:
        assert time.monotonic() < deadline, "the move did not start"
        time.sleep(0.02)


def assert_speed_near(speed, expected=SPEED):
    assert abs(speed - expected) <= expected * 0.1, speed


def test_watchers_show_the_speed_and_leave_the_move_alone(simd_machine):
    # 3000 pulses at 1500 pulses/s: two seconds, long enough for every watcher.
    mover = start(simd_machine, "move", "1", "3000", "--speed", str(SPEED), "--wait")
    wait_until_busy(simd_machine, 1)

    axis = status_of(simd_machine, 1)
    assert axis["busy"] and axis["speed_measured"] and axis["position"] is None
    assert_speed_near(axis["speed"])
    assert axis["direction"] == "+" and 0 < axis["remaining"] < 3000

    watcher = start(simd_machine, "status", "1", "--watch", "--period", "100")
    for command in (["io", "1"], ["info"], ["errors"], ["reg", "read", "1", "40"],
                    ["card-reg", "read", "1", "256"], ["status", "all"]):
        result = run_tool(simd_machine, *command, "--json")
        assert result.returncode == 0, result.stderr
    time.sleep(0.5)
    watcher.send_signal(signal.SIGINT)
    returncode, stdout, stderr = finish(watcher)
    assert returncode == 130, stderr
    frames = [json.loads(line)["axes"][0] for line in stdout.splitlines()]
    moving = [frame["speed"] for frame in frames if frame["busy"]]
    assert len(moving) >= 3
    for speed in moving:
        assert_speed_near(speed)

    returncode, stdout, stderr = finish(mover)
    assert returncode == 0, stderr
    doc = json.loads(stdout)
    assert doc["warnings"] == []
    assert doc["axes"][0]["position"] == doc["axes"][0]["target"] == 3000
    assert status_of(simd_machine, 1, "--program")["position"] == 3000


# Moves that a wait follows, and how another program stops them short.
STOPPED_SHORT = {
    "move": (["move", "1", "100000", "--speed", "2000", "--wait"], "came to rest at"),
    "line": (["line", "1,2", "100000,50000", "--speed", "2000", "--wait"], "came to rest at"),
    "home": (["home", "1", "-", "--speed", "2000", "--wait"], "without finding the origin"),
    "wait": (["run", "move 1 100000 --speed 2000", "wait 1"], "came to rest at"),
}
STOPPERS = {
    "stop": ["stop", "1"],
    # A stop request written straight into the mode word, the cards not programmed.
    "mode word": ["reg", "write", "1", "56", "0x8"],
}


@pytest.mark.parametrize("command, stopper", [
    ("move", "stop"), ("move", "mode word"), ("line", "stop"), ("home", "stop"), ("wait", "stop")])
def test_a_wait_fails_when_another_program_stops_the_axis_short(simd_machine, command, stopper):
    args, said = STOPPED_SHORT[command]
    mover = start(simd_machine, *args)
    wait_until_busy(simd_machine, 1)
    time.sleep(0.2)
    assert run_tool(simd_machine, *STOPPERS[stopper]).returncode == 0
    returncode, stdout, stderr = finish(mover)
    assert returncode == 1, stdout
    [line] = stderr.splitlines()
    assert line.startswith("vexa36: axis 1 ") and said in line, line
    error = json.loads(stdout)["error"]
    if command == "home":
        return
    short = error["short_of_target"][0]
    assert short["axis"] == 1 and short["target"] == 100000
    assert 0 < short["position"] < 100000
    assert (f"axis 1 came to rest at {short['position']}, not at 100000 where it was sent "
            "(from 0)") in line

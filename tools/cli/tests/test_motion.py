# SPDX-License-Identifier: MIT
"""move, line, jog, home, stop and wait, their speeds and their failures."""

import json
import re
import signal
import subprocess
import time

import pytest
from conftest import end_unless_runnable, tool_command, tool_environment, windows, windows_row

SPEED_OPTIONS = {
    "constant": ["--speed", "4000"],
    "accelerated": ["--speed", "4000", "--accel", "40000"],
}


def final_moves(doc):
    """{axis: (distance travelled, distance asked)} of a waited move."""
    return {a["axis"]: (a["position"] - a["start"], a["distance"]) for a in doc["axes"]}


@pytest.mark.parametrize("kind", sorted(SPEED_OPTIONS))
@pytest.mark.parametrize("axes, distances", [
    ("1", "1200"),
    ("3", "-700"),
    ("1,6", "500,-900"),
    windows_row("1-4", "100,200,-300,400"),
])
def test_move_wait_reaches_each_target(ok, kind, axes, distances):
    doc = ok("move", axes, distances, *SPEED_OPTIONS[kind], "--wait")
    assert doc["profile"]["kind"] == kind
    assert doc["waited"] and doc["ended_by"] == "idle"
    for travelled, asked in final_moves(doc).values():
        assert travelled == asked


@pytest.mark.parametrize("distance, speed, seconds", [
    (1000, 2000, 0.5),
    # Below the default maximum speed's unit: without choosing the maximum
    # speed for it, 100 pulses/s would run at 1007.
    (50, 100, 0.5),
])
def test_move_runs_at_the_speed_asked(vexa36, distance, speed, seconds):
    result = vexa36("move", "1", str(distance), "--speed", str(speed), "--wait", "--json")
    assert result.returncode == 0, result.stderr
    assert seconds * 0.9 <= result.doc["elapsed_s"] <= seconds * 1.5
    assert result.doc["warnings"] == []
    assert seconds * 0.9 <= result.seconds


def test_move_text_names_the_end_and_the_speed(vexa36):
    out = vexa36("move", "2", "300", "--speed", "3000", "--wait").stdout.splitlines()
    assert re.fullmatch(r"axis 2: from -?\d+ to -?\d+", out[0])
    assert re.fullmatch(r"constant speed 3000 pulses/s; done in [\d.]+ s", out[1])


@pytest.mark.parametrize("options, quantity", [
    (["--speed", "9000000"], "speed"),
    (["--speed", "1000", "--accel", "100", "--start-speed", "0"], "start speed"),
    (["--speed", "100", "--accel", "0.001"], "acceleration"),
])
def test_speeds_the_card_cannot_run_are_warned_of(vexa36, options, quantity):
    result = vexa36("move", "1", "10", *options, "--json")
    assert result.returncode == 0, result.stderr
    warnings = [w for w in result.doc["warnings"] if w["quantity"] == quantity]
    assert len(warnings) == 1
    assert not (0.99 * warnings[0]["asked"] <= warnings[0]["as_run"] <= 1.01 * warnings[0]["asked"])
    assert f"vexa36: warning: axis 1: {quantity} " in result.stderr


def test_a_separate_deceleration_uses_the_gentler_ramp_for_both(vexa36):
    result = vexa36("move", "1", "10", "--accel", "5000", "--decel", "2000", "--json")
    assert result.doc["profile"]["accel"] == 2000
    assert "one rate" in result.stderr
    assert vexa36("move", "1", "10", "--decel", "3000", "--json").doc["profile"]["accel"] == 3000


BUSY_RUNS = [
    windows_row(["move 1 100000 --speed 10000", "move 1 10"],
                "con_pmove(1, 10)"),
    (["move 1 100000 --speed 10000 --accel 100000", "move 1 5000 --accel 1000"],
     "fast_pmove(1, 5000)"),
    (["jog 2 + --speed 500", "line 1,2 10,10"],
     "con_line2(1, 10, 2, 10)"),
]


@pytest.mark.parametrize("lines, call", BUSY_RUNS)
def test_a_move_of_a_moving_axis_is_refused_as_busy(vexa36, lines, call):
    result = vexa36("run", *lines)
    assert result.returncode == 1
    first = result.stderr.splitlines()[0]
    assert first == (f"vexa36: {call} = -1: error 0x200001e BUSY: "
                     "An axis of the request is still moving.")

    error = vexa36("run", *lines, "--json").doc["error"]
    assert (error["call"], error["result"], error["code"], error["name"]) == (
        call, -1, 0x200001e, "BUSY")
    assert len(error["steps"]) == 1


def test_line_ends_at_every_target_in_the_vector_time(ok):
    doc = ok("line", "1,2", "1000,-500", "--speed", "2000", "--wait")
    assert {a: t for a, (t, _) in final_moves(doc).items()} == {1: 1000, 2: -500}
    assert 0.5 <= doc["elapsed_s"] <= 0.9  # 1118 pulses of path at 2000 pulses/s


@pytest.mark.parametrize("stop", ["stop 1 --wait", "stop 1 --decel --wait", "stop all --wait"])
def test_stop_ends_a_move_short_of_its_target(ok, stop):
    doc = ok("run", "move 1 100000 --speed 5000 --accel 50000", "sleep 0.2", stop, "status 1")
    start = doc["steps"][0]["axes"][0]["start"]
    status = doc["steps"][3]["axes"][0]
    assert not status["busy"]
    assert 0 < status["position"] - start < 100000


@windows
def test_timeout_stops_the_axes_and_fails(vexa36):
    result = vexa36("move", "1", "100000", "--speed", "1000", "--timeout", "0.3", "--json")
    assert result.returncode == 1
    assert re.match(r"vexa36: timed out after 0\.\d s: stopped axis 1 at \d+$", result.stderr)
    error = result.doc["error"]
    assert error["timed_out"] and 0 < error["stopped"][0]["position"] < 100000


def run_and_interrupt(device, trace, *args):
    """Runs the tool, sends it Ctrl-C half a second after it began to start the cards;
    (status, stdout, stderr). The library's trace (in the file `trace`) shows
    when that was: the tool catches Ctrl-C before it starts them, and a
    program under Wine takes a while to get there."""
    env = tool_environment(device)
    env["VEXA36_TRACE"] = str(trace)
    tool = subprocess.Popen(tool_command(*args), env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 30
    while not (trace.exists() and "auto_set() =" in trace.read_text()):
        if tool.poll() is not None or time.monotonic() > deadline:
            break
        time.sleep(0.02)
    time.sleep(0.5)
    tool.send_signal(signal.SIGINT)
    stdout, stderr = tool.communicate(timeout=30)
    end_unless_runnable(tool.returncode)
    return tool.returncode, stdout, stderr


# Ctrl-C: what each command makes of it, by its exit status and its JSON.
INTERRUPTS = {
    # A wait for a move stops the axis and fails with 130, naming where it stopped.
    "move --wait": (["move", "1", "100000", "--speed", "1000", "--wait"], 130,
                    lambda doc: doc["error"]["interrupted"]
                    and 0 < doc["error"]["stopped"][0]["position"] < 100000),
    # A jog runs until Ctrl-C: its normal end, a success with the axis stopped.
    "jog --wait": (["jog", "1", "+", "--speed", "1000", "--wait"], 0,
                   lambda doc: doc["ok"] and doc["axes"][0]["position"] > doc["axes"][0]["start"]),
    "sleep": (["sleep", "30"], 130, lambda doc: doc["error"]["interrupted"]),
    # A recording ends early and keeps what it sampled.
    "record --for": (["record", "1", "--for", "30", "--out", "{tmp}/r.csv"], 0,
                     lambda doc: doc["interrupted"] and doc["samples"] > 0),
}


@pytest.mark.parametrize("case", [windows_row(case) if case == "move --wait" else case
                                  for case in sorted(INTERRUPTS)])
def test_ctrl_c(device, tmp_path, case):
    args, status, said = INTERRUPTS[case]
    args = [a.replace("{tmp}", str(tmp_path)) for a in args]
    returncode, stdout, stderr = run_and_interrupt(device, tmp_path / "trace", "--json", *args)
    assert returncode == status, stderr
    assert said(json.loads(stdout)), stdout


def test_status_watch_ends_on_ctrl_c_with_130(device, tmp_path):
    returncode, stdout, stderr = run_and_interrupt(device, tmp_path / "trace", "status", "1",
                                                   "--watch", "--json")
    assert returncode == 130, stderr
    assert stderr == ""
    assert json.loads(stdout.splitlines()[0])["axes"][0]["axis"] == 1


def test_jog_runs_for_the_time_asked_in_its_direction(ok):
    doc = ok("jog", "1", "-", "--speed", "1000", "--for", "0.3")
    axis = doc["axes"][0]
    assert doc["ended_by"] == "time"
    assert -600 < axis["position"] - axis["start"] < -200


def test_home_stops_at_the_origin(ok):
    doc = ok("home", "1", "+", "--speed", "2000", "--wait")
    assert doc["origin"] is True
    assert doc["ended_by"] == "idle"


@pytest.mark.parametrize("steps, limit", [
    # From the + side of the origin, homing towards + runs to the + limit.
    (["move 1 1000 --speed 200000 --wait", "home 1 + --speed 500000 --wait --timeout 10"], "+"),
    # From 0, below the origin, homing towards - runs to the - limit.
    (["home 1 - --speed 500000 --wait --timeout 10"], "-"),
])
def test_home_that_misses_the_origin_fails(vexa36, steps, limit):
    result = vexa36("--json", "run", *steps)
    assert result.returncode == 1
    error = json.loads(result.stdout)["error"]
    assert "without finding the origin" in error["message"], result.stdout
    assert error["limit"] == limit


def test_wait_follows_moves_started_without_it(ok):
    doc = ok("run", "move 1 400 --speed 2000", "move 2 -300 --speed 2000", "wait 1,2")
    assert [a["position"] for a in doc["steps"][2]["axes"]] == [
        doc["steps"][0]["axes"][0]["target"], doc["steps"][1]["axes"][0]["target"]]


def test_leaving_an_axis_moving_is_warned_of(vexa36):
    result = vexa36("move", "1", "100000", "--speed", "1000")
    assert result.returncode == 0
    assert "axis 1 still moving: the library stops every axis as vexa36 ends" in result.stderr
    assert "still moving" not in vexa36("move", "1", "10", "--speed", "1000", "--wait").stderr

# SPDX-License-Identifier: MIT
"""info, status, errors, argument handling and a missing device."""

import os
import re

import pytest

from conftest import WINDOWS, run_tool, windows, windows_row

AXES = 8  # the test devices have two cards of four axes


@windows
def test_info_names_the_device_versions_and_cards(vexa36, device):
    doc = vexa36("info", "--json").doc
    assert doc["device"] == {"name": device, "kind": doc["device"]["kind"], "simulated": True}
    assert doc["driver_version"] == "3.0.0"
    assert doc["library_version"] == "3.1.4"
    # Reading needs no programmed cards: info leaves them as they are.
    assert doc["startup"] == {"auto_set": 8, "init_board": None, "programmed": False,
                              "passed": True}
    assert vexa36("info", "--program", "--json").doc["startup"] == {
        "auto_set": 8, "init_board": 2, "programmed": True, "passed": True}
    assert [(c["card"], c["axes"], c["first_axis"], c["last_axis"]) for c in doc["cards"]] == [
        (1, 4, 1, 4), (2, 4, 5, 8)]
    assert all(c["firmware"] == "2.2.0" for c in doc["cards"])

    text = vexa36("info").stdout
    assert re.search(rf"^device\s+{re.escape(device)} \(simulated", text, re.M)
    assert re.search(r"^start-up\s+passed: auto_set\(\) = 8 axes, cards not programmed", text,
                     re.M)
    assert re.search(r"^start-up\s+passed: auto_set\(\) = 8 axes, init_board\(\) = 2 cards",
                     vexa36("info", "--program").stdout, re.M)
    assert re.search(r"^card 2\s+type 0, firmware 2.2.0, number \d+, axes 5-8$", text, re.M)


@pytest.mark.parametrize("axes, expected", [
    ("1", [1]),
    ("1,3", [1, 3]),
    ("1-4", [1, 2, 3, 4]),
    windows_row("2,5-6", [2, 5, 6]),
    windows_row("all", list(range(1, AXES + 1))),
])
def test_status_takes_every_form_of_axes(ok, axes, expected):
    doc = ok("status", axes)
    assert [a["axis"] for a in doc["axes"]] == expected


@windows
def test_status_reports_an_idle_axis(ok, vexa36):
    axis = ok("status", "1")["axes"][0]
    assert {k: axis[k] for k in ("speed", "busy", "limit", "origin", "slow_down", "alarm")} == {
        "speed": 0, "busy": False, "limit": "none", "origin": False, "slow_down": False,
        "alarm": False}
    # The position is the driver's: only programmed cards tell it.
    assert axis["position"] is None
    assert axis["speed_measured"] is True
    programmed = vexa36("status", "1", "--program", "--json")
    assert programmed.doc["axes"][0]["position"] == programmed.doc["axes"][0]["encoder"]
    assert "--program: the cards were programmed (init_board), which stops every running move" \
        in programmed.stderr
    assert [w["message"] for w in programmed.doc["warnings"]] == [
        "--program: the cards were programmed (init_board), which stops every running move, "
        "another program's too"]

    lines = vexa36("status").stdout.splitlines()
    assert lines[0].split() == ["axis", "position", "encoder", "speed", "(measured)", "busy", "dir",
                                "limit", "origin", "slow-down", "alarm", "status"]
    assert len(lines) == 1 + AXES + 1
    assert lines[1].split()[:2] == ["1", "-"]
    assert lines[1].split()[-1] == "0x00000000"
    assert lines[-1].startswith("position: the driver's, shown with --program")


@windows
def test_errors_of_a_clean_start_is_empty(ok, vexa36):
    assert ok("errors")["errors"] == []
    assert "empty" in vexa36("errors").stdout


BAD_ARGUMENTS = [
    (["move", "1"], "DISTANCES is required"),
    windows_row(["move", "1", "abc"], "'abc' is not a whole number"),
    (["move", "1", "99999999999"], "out of range"),
    (["move", "1", "+-5"], "'+-5' is not a whole number"),
    (["move", "1,2", "10"], "2 axes but 1 distances"),
    (["move", "1", "10", "--speed", "-5"], "--speed: -5 is not above 0"),
    # A short message, not the range of a double.
    windows_row(["move", "1", "100", "--speed", "0"], "--speed: 0 is not above 0"),
    (["sleep", "-1"], "SECONDS: -1 is not at least 0"),
    (["move", "1", "10", "--start-speed", "5"], "--start-speed needs --accel"),
    (["line", "1", "10"], "give 2 to 4 axes"),
    (["status", "0"], "axis 0 does not exist"),
    windows_row(["status", "9"], "axis 9 does not exist: the system has 8 axes"),
    (["status", "4-2"], "runs backwards"),
    (["jog", "1", "up"], "neither + nor -"),
    windows_row(["out", "1", "17", "on"], "OUTPUT"),
    (["out", "1", "3", "maybe"], "STATE"),
    (["out", "3", "1", "on"], "card 3 does not exist"),
    (["reg", "read", "1", "0xZZ"], "not a whole number"),
    (["reg", "write", "1", "8", "0x100000000"], "does not fit 32 bits"),
    (["reg", "write", "1", "8", "0x-5"], "not a whole number"),
    (["record", "1", "--out", "x.csv"], "Exactly 1 option from [--during,--for]"),
    (["record", "1", "--during", "run 'status'", "--out", "x.csv"], "cannot run inside record"),
    (["run", "status", "move 1 x"], "run: 'move 1 x'"),
    windows_row(["teleport"], "unknown command 'teleport'"),
    windows_row([], "a command is required"),
]


@pytest.mark.parametrize("args, message", BAD_ARGUMENTS, ids=lambda v: " ".join(v)
                         if isinstance(v, list) else None)
def test_bad_arguments_exit_2_with_a_message(vexa36, args, message):
    result = vexa36(*args)
    assert result.returncode == 2
    assert message in result.stderr
    # One line, the tool's, whoever found the mistake.
    [line] = result.stderr.splitlines()
    assert line.startswith("vexa36: ") and len(line) < 200, line
    assert result.stdout == ""


def test_a_bad_line_of_run_stops_it_before_anything_moves(vexa36):
    result = vexa36("run", "move 1 100000 --speed 10000", "move 1 x")
    assert result.returncode == 2
    assert "still moving" not in result.stderr


SUBCOMMANDS = ["info", "status", "errors", "move", "line", "jog", "home", "stop", "wait", "sleep",
               "io", "out", "reg read", "reg write", "card-reg read", "card-reg write", "record",
               "run"]


@pytest.mark.parametrize("command", SUBCOMMANDS)
def test_every_subcommand_has_help_and_json(vexa36, command):
    result = vexa36(*command.split(), "--help")
    assert result.returncode == 0
    assert "--json" in result.stdout


def test_errors_help_says_the_log_is_per_process(vexa36):
    assert "one log per process" in vexa36("errors", "--help").stdout


# A device path of the platform at which no device answers.
MISSING_DEVICE = r"\\.\Vexa36-none" if WINDOWS else "/nonexistent"


@windows
def test_a_missing_device_fails_start_up_saying_why():
    result = run_tool(MISSING_DEVICE, "info")
    assert result.returncode == 1
    assert result.stdout == ""
    # One line: the library's reason, in the tool's error.
    [line] = result.stderr.splitlines()
    assert line.startswith(f"vexa36: cannot open the device: VEXA36_DEVICE='{MISSING_DEVICE}': ")
    assert line.endswith(" (auto_set() = -1, error 5 NO_DEVICE)")

    error = run_tool(MISSING_DEVICE, "status", "--json").doc["error"]
    assert (error["call"], error["result"], error["code"], error["name"]) == (
        "auto_set()", -1, 5, "NO_DEVICE")
    assert error["reason"].startswith(f"VEXA36_DEVICE='{MISSING_DEVICE}': ")
    assert error["reason"] in error["message"]


@pytest.mark.skipif(WINDOWS, reason="the shared simulated machine exists on Linux")
def test_a_shared_machine_without_its_daemon_fails_saying_why(tmp_path):
    socket = tmp_path / "machine.sock"
    result = run_tool(f"simd:{socket}", "status", "--json")
    assert result.returncode == 1
    error = result.doc["error"]
    assert error["reason"] == (f"VEXA36_DEVICE='simd:{socket}': no simulated machine (vexa36-simd) "
                               f"accepts at {socket}: No such file or directory")
    assert result.stderr.splitlines() == [f"vexa36: {error['message']}"]


def test_errors_still_lists_the_log_when_start_up_failed():
    result = run_tool(MISSING_DEVICE, "errors")
    assert result.returncode == 1
    assert "NO_DEVICE" in result.stderr
    assert re.search(r"^1\s+5\s+NO_DEVICE\s+No card driver is open", result.stdout, re.M)


@pytest.mark.skipif(WINDOWS or os.path.exists("/dev/vexa36-0"),
                    reason="the default node is Linux's, and absent on a test machine")
def test_a_set_but_empty_device_is_the_default_node():
    result = run_tool("", "info")
    assert result.returncode == 1
    assert result.stderr.splitlines() == [
        "vexa36: cannot open the device: /dev/vexa36-0 (VEXA36_DEVICE empty or unset): error 2, "
        "No such file or directory (auto_set() = -1, error 5 NO_DEVICE)"]
    assert run_tool("", "info", "--json").doc["error"]["device"] == {
        "name": "/dev/vexa36-0", "kind": "card driver (VEXA36_DEVICE empty)", "simulated": False}


def test_bad_arguments_need_no_device():
    assert run_tool(MISSING_DEVICE, "move", "1").returncode == 2


@windows
@pytest.mark.skipif(not WINDOWS, reason="the shared simulated machine exists on Linux")
@pytest.mark.parametrize("choice", ["simd", "simd:C:/machine.sock"])
def test_the_shared_simulated_machine_is_refused_on_windows(choice):
    result = run_tool(choice, "info")
    assert result.returncode == 1
    assert result.stdout == ""
    assert (f"vexa36: VEXA36_DEVICE={choice}: the shared simulated machine (vexa36-simd) runs on "
            "Linux only; on Windows VEXA36_DEVICE=sim or sim:<options>") in result.stderr

    error = run_tool(choice, "status", "--json").doc["error"]
    assert error["device"]["name"] == choice

# SPDX-License-Identifier: MIT
"""record: the CSV file while a subcommand runs, or for a time."""

import csv
import re

import pytest

BUSY = 0x80  # status bit of an axis that is moving


def read_record(path):
    """(comment line, rows as dicts with numbers)."""
    lines = path.read_text().splitlines()
    rows = [{k: float(v) if k in ("time_s", "speed") else int(v) for k, v in row.items()}
            for row in csv.DictReader(line for line in lines if not line.startswith("#"))]
    return lines, rows


def samples_of(rows, axes):
    """Rows grouped by sample: every sample has one row an axis, in order."""
    assert len(rows) % len(axes) == 0
    samples = [rows[i:i + len(axes)] for i in range(0, len(rows), len(axes))]
    for sample in samples:
        assert [r["axis"] for r in sample] == axes
        assert len({r["time_s"] for r in sample}) == 1
    return samples


def test_record_during_a_move_follows_it_to_its_end(vexa36, device, tmp_path):
    out = tmp_path / "move.csv"
    result = vexa36("record", "1,2", "--during", "move 1 1000 --speed 2000 --wait",
                    "--period", "10", "--out", str(out), "--json")
    assert result.returncode == 0, result.stderr
    lines, rows = read_record(out)
    assert lines[0] == f"# vexa36 record: axes 1,2; period 10 ms; device {device}"
    assert lines[1] == "time_s,axis,position,encoder,speed,status"
    assert all(re.fullmatch(r"\d+\.\d{3},.*", line) for line in lines[2:])

    samples = samples_of(rows, [1, 2])
    times = [s[0]["time_s"] for s in samples]
    assert times[0] == 0 and all(a < b for a, b in zip(times, times[1:]))
    first, last = samples[0][0], samples[-1][0]
    assert last["position"] - first["position"] == 1000
    assert last["status"] == 0 and last["speed"] == 0
    assert any(s[0]["status"] != 0 and s[0]["speed"] > 1900 for s in samples)
    # About one sample each 10 ms over the half second, and it ends soon after.
    assert 0.5 <= times[-1] <= 0.7
    assert len(samples) >= 30

    doc = result.doc
    assert doc["samples"] == len(samples)
    assert doc["during"]["axes"][0]["position"] == last["position"]


def test_record_for_a_time_of_idle_axes(ok, tmp_path):
    out = tmp_path / "idle.csv"
    doc = ok("record", "3", "--for", "0.3", "--period", "50", "--out", str(out))
    samples = samples_of(read_record(out)[1], [3])
    assert 5 <= len(samples) <= 8 and doc["samples"] == len(samples)
    assert {s[0]["status"] for s in samples} == {0}


def test_record_text_names_the_file(vexa36, tmp_path):
    out = tmp_path / "text.csv"
    text = vexa36("record", "1", "--during", "move 1 100 --speed 1000", "--out", str(out)).stdout
    assert text.splitlines()[-1].startswith("recorded ")
    assert text.splitlines()[-1].endswith(f" to {out}")


def test_a_failing_subcommand_keeps_the_recording_and_fails(vexa36, tmp_path):
    out = tmp_path / "timeout.csv"
    result = vexa36("record", "1", "--during", "move 1 100000 --speed 1000 --timeout 0.2",
                    "--out", str(out))
    assert result.returncode == 1
    assert "timed out" in result.stderr and f"in {out}" in result.stderr
    rows = read_record(out)[1]
    # the axis ends at rest; where it stops (about 200) may be on the origin switch
    assert len(rows) >= 10 and rows[-1]["status"] & BUSY == 0 and rows[-1]["speed"] == 0


def test_an_unwritable_file_fails_before_anything_moves(vexa36, tmp_path):
    result = vexa36("record", "1", "--during", "move 1 100000 --speed 1000",
                    "--out", str(tmp_path / "no" / "such.csv"))
    assert result.returncode == 1
    assert "cannot write" in result.stderr and "still moving" not in result.stderr

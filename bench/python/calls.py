#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Figures 9a and 9b: a call of the Python binding against a bare ctypes call
of a trivial C function, in the same process, on the in-process simulated
driver.

    python3 bench/python/calls.py --library <folder of libvexa36.so.3>
                                  --trivial <trivial shared object> [--results DIR]

The reference is what any ctypes program pays for one call into C: a function
of a tiny shared object taking and returning an int, with its argtypes and
restype set. The two sides run batch after batch in turn (A B, B A, ...), and
each figure is the median of the rounds' own ratios, as for the C figures.
"""

from __future__ import annotations

import argparse
import ctypes
import gc
import os
import statistics
import sys
import time
from pathlib import Path
from typing import Callable, List, NamedTuple

SOURCE_DIR = Path(__file__).resolve().parents[2]

ROUNDS = 301
PER_BATCH = 200  # loop passes of a batch; each pass makes ten calls
CALLS_PER_PASS = 10


class Paired(NamedTuple):
    measured_ns: float
    reference_ns: float
    ratio: float


def interleave(measured: Callable[[int], None], reference: Callable[[int], None]) -> Paired:
    """Both sides in turn, ROUNDS rounds of one batch each, per call times
    and the median of the rounds' ratios."""

    def timed(side: Callable[[int], None]) -> float:
        start = time.perf_counter_ns()
        side(PER_BATCH)
        return (time.perf_counter_ns() - start) / (PER_BATCH * CALLS_PER_PASS)

    # One untimed round first, so that lazily built state is there for both.
    measured(PER_BATCH)
    reference(PER_BATCH)
    a: List[float] = []
    b: List[float] = []
    ratios: List[float] = []
    for r in range(ROUNDS):
        if r % 2 == 0:
            ta, tb = timed(measured), timed(reference)
        else:
            tb, ta = timed(reference), timed(measured)
        a.append(ta)
        b.append(tb)
        ratios.append(ta / tb)
    return Paired(statistics.median(a), statistics.median(b), statistics.median(ratios))


def load_average() -> float:
    try:
        return float(Path("/proc/loadavg").read_text().split()[0])
    except (OSError, ValueError, IndexError):
        return -1.0


def report(folder: str, figure: str, measure: str, value: float, target: float, context: str) -> None:
    """Prints the figure as the C benchmarks do and appends it to results.tsv."""
    verdict = "met" if value <= target else "MISSED"
    target_text = f"<= {target:.2f}"
    print(f"figure {figure:<3} {measure:<58} {value:10.3f}  target {target_text:<9} {verdict}")
    print(f"           {context}", flush=True)
    if folder:
        with open(os.path.join(folder, "results.tsv"), "a", encoding="utf-8") as out:
            out.write(f"{figure}\t{measure}\t{value:.6g}\t{target_text}\t{verdict}\t{context}\n")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--library", required=True, help="the folder of the vexa36 library")
    parser.add_argument("--trivial", required=True, help="the trivial shared object")
    parser.add_argument("--results", default="", help="the folder of results.tsv")
    args = parser.parse_args()

    os.environ["VEXA36_LIBRARY"] = args.library
    os.environ.pop("VEXA36_TRACE", None)
    sys.path.insert(0, str(SOURCE_DIR / "python"))
    import vexa36
    from vexa36 import raw

    trivial = ctypes.CDLL(args.trivial).vexa36bench_trivial
    trivial.argtypes = [ctypes.c_int]
    trivial.restype = ctypes.c_int
    machine = vexa36.Machine.open("sim")
    axis = machine.axis(1)
    read_reg = raw.read_reg

    def bare_ctypes(passes: int) -> None:
        f = trivial
        for _ in range(passes):
            f(1); f(1); f(1); f(1); f(1); f(1); f(1); f(1); f(1); f(1)  # noqa: E702

    def raw_read_reg(passes: int) -> None:
        f = read_reg
        for _ in range(passes):
            f(1, 60); f(1, 60); f(1, 60); f(1, 60); f(1, 60)  # noqa: E702
            f(1, 60); f(1, 60); f(1, 60); f(1, 60); f(1, 60)  # noqa: E702

    def axis_position(passes: int) -> None:
        a = axis
        for _ in range(passes):
            a.position; a.position; a.position; a.position; a.position  # noqa: E702,B018
            a.position; a.position; a.position; a.position; a.position  # noqa: E702,B018

    gc.disable()  # a collection would fall on one side only
    figures = [
        ("9a", "Python raw.read_reg(1, 60) / bare ctypes call of trivial C", raw_read_reg,
         "raw.read_reg", 3.0),
        ("9b", "Python axis.position / bare ctypes call of trivial C", axis_position,
         "axis.position", 5.0),
    ]
    for figure, measure, side, name, target in figures:
        before = load_average()
        p = interleave(side, bare_ctypes)
        context = (f"{name} {p.measured_ns:.1f} ns, ctypes call {p.reference_ns:.1f} ns "
                   f"(medians of {ROUNDS} interleaved rounds); load average {before:.2f} -> "
                   f"{load_average():.2f}")
        report(args.results, figure, measure, p.ratio, target, context)
    machine.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

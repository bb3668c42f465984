#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the demo core's golden sequence with the library's trace written to a
file, and compares the file, normalised, with the golden calls.

    check_trace.py CORE_TEST_PROGRAM GOLDEN
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import normalise_calls  # noqa: E402


def main(program, golden):
    with tempfile.TemporaryDirectory() as folder:
        trace = os.path.join(folder, "trace.txt")
        env = dict(os.environ, VEXA36_GOLDEN_TRACE=trace)
        run = subprocess.run([program, "--gtest_filter=GoldenSequence.*"], env=env)
        if run.returncode != 0:
            print("the golden sequence failed", file=sys.stderr)
            return 1
        return normalise_calls.main(["normalise_calls.py", trace, golden])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

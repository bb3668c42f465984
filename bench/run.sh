#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark of a built release tree, then the demo's CPU share,
# then prints the summary table; exits 1 when a figure missed its target.
#
#   bench/run.sh <build folder>     (make bench: build/release)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: run.sh <build folder>}
results="$build/bench/results"
rm -rf "$results"
mkdir -p "$results"

# A figure whose program was not built is a missed target, not a silent gap.
left_out() {  # <figure> <what was not built>
  echo "== $2 was not built: figure $1 left out"
  printf '%s\t%s\t0\tbuilt\tMISSED\t%s\n' "$1" "left out: $2 not built" \
    "build it (make bench builds every benchmark)" >>"$results/results.tsv"
}

echo "== Requests and allocations per export (figures 3, 4)"
"$build/bench/vexa36_bench_calls" --results "$results"
echo
echo "== Times (figures 1, 2, 5)"
"$build/bench/vexa36_bench" --results "$results"
echo
echo "== Start-up (figure 6)"
"$build/bench/vexa36_bench_startup" --results "$results"
echo
if [ -x "$build/bench/vexa36_bench_simd" ]; then
  echo "== The shared simulated machine (figure 8)"
  "$build/bench/vexa36_bench_simd" --results "$results"
  echo
else
  left_out 8 "vexa36_bench_simd"
fi
# The system's Python, as the binding's tests use it.
python=$(command -v /usr/bin/python3 || command -v python3 || true)
trivial="$build/bench/libvexa36bench_trivial.so"
if [ -n "$python" ] && [ -f "$trivial" ]; then
  echo "== The Python binding (figures 9a, 9b)"
  "$python" "$here/python/calls.py" --library "$build/vexa36" --trivial "$trivial" --results "$results"
  echo
else
  left_out 9 "python3 or $trivial"
fi
if [ -x "$build/bench/vexa36_bench_scope_redraw" ]; then
  echo "== The scope's redraw and memory (figure 10)"
  QT_QPA_PLATFORM=offscreen "$build/bench/vexa36_bench_scope_redraw" --results "$results"
  echo
else
  left_out 10 "vexa36_bench_scope_redraw"
fi
if [ -x "$build/bench/vexa36_bench_scope_sampling" ]; then
  echo "== The scope's sampling on the shared simulated machine (figure 11)"
  "$build/bench/vexa36_bench_scope_sampling" --results "$results"
  echo
else
  left_out 11 "vexa36_bench_scope_sampling"
fi
if [ -x "$build/bench/vexa36_bench_tool" ]; then
  echo "== The command-line tool (figure 12)"
  "$build/bench/vexa36_bench_tool" --results "$results"
  echo
else
  left_out 12 "vexa36_bench_tool"
fi
if [ -x "$build/bench/vexa36demo_load" ]; then
  echo "== The demo program (figure 7)"
  "$here/demo_cpu.sh" "$build/bench/vexa36demo_load" "$results"
else
  left_out 7 "vexa36demo_load"
fi
"$here/summary.sh" "$results"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Figure 7: the CPU share of the demo program over 10 s, offscreen on two
# simulated cards, at rest (every page's timers running) and during a
# reciprocating run. Three runs each; the median is the figure.
#
#   bench/demo_cpu.sh <vexa36demo_load program> [results folder]
set -euo pipefail

program=${1:?usage: demo_cpu.sh <vexa36demo_load> [results folder]}
results=${2:-}
seconds=${DEMO_CPU_SECONDS:-10}
settle=2  # start-up and the first page layouts are not what is measured
runs=3

export QT_QPA_PLATFORM=offscreen
export VEXA36_DEVICE="sim:cards=2,loopback=1"
unset VEXA36_TRACE
# A lock folder of our own, so that a demo running elsewhere does not refuse us.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
demo_pid=""
# An interrupted measurement leaves no demo behind.
trap '[ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT

ticks_per_second=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (fields 14 and 15 of its stat;
# the command name in field 2 is in parentheses and may hold spaces).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  set -- $stat
  echo $(( ${12} + ${13} ))
}

load_average() { cut -d' ' -f1 /proc/loadavg; }

# One measurement: starts the program, lets it settle, measures, ends it.
# Leaves the CPU share in percent of one core in $share (no subshell, so that
# the exit trap knows the demo's process).
measure() {
  "$program" "$@" >/dev/null 2>&1 &
  demo_pid=$!
  sleep "$settle"
  if ! kill -0 "$demo_pid" 2>/dev/null; then
    echo "demo_cpu.sh: the demo ended early" >&2
    return 1
  fi
  local before after
  before=$(cpu_ticks "$demo_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$demo_pid")
  kill "$demo_pid"
  wait "$demo_pid" 2>/dev/null || true
  demo_pid=""
  share=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%.2f\n", 100 * t / hz / s }')
}

median_of() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

figure() {  # id, what, target percent, arguments of the program
  local id=$1 what=$2 target=$3
  shift 3
  local load_before shares=()
  load_before=$(load_average)
  for _ in $(seq "$runs"); do
    measure "$@"
    shares+=("$share")
  done
  local verdict
  share=$(median_of "${shares[@]}")
  verdict=$(awk -v s="$share" -v t="$target" 'BEGIN { print (s < t) ? "met" : "MISSED" }')
  local context="runs ${shares[*]} % of one core over ${seconds} s; load average ${load_before} -> $(load_average)"
  printf 'figure %-3s %-58s %10.3f  target %-9s %s\n           %s\n' \
    "$id" "$what" "$share" "< $target %" "$verdict" "$context"
  if [ -n "$results" ]; then
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$id" "$what" "$share" "< $target %" \
      "$([ "$verdict" = met ] && echo met || echo missed)" "$context" >>"$results/results.tsv"
  fi
}

figure 7a "demo CPU % of one core at rest, all page timers" 2
figure 7b "demo CPU % of one core during a reciprocating run" 5 --reciprocate

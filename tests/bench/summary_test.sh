#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmark summary's verdict: a missed target, whatever the case of the
# word, fails the summary and is named; a table of met and informational
# figures passes.
#
#   summary_test.sh <bench/summary.sh>
set -euo pipefail

summary=${1:?usage: summary_test.sh <summary.sh>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect <case> <exit status> <text the output must hold> <tsv rows...>
expect() {
  local name=$1 status=$2 text=$3
  shift 3
  mkdir -p "$work/$name"
  printf '%s\n' "$@" >"$work/$name/results.tsv"
  local got=0
  "$summary" "$work/$name" >"$work/$name/out" 2>&1 || got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" "$work/$name/out"; then
    echo "FAIL: $name: exit $got (expected $status), output:" >&2
    cat "$work/$name/out" >&2
    exit 1
  fi
}

tab=$'\t'
met="1a${tab}read_reg / getppid${tab}0.5${tab}<= 1.0${tab}met${tab}"
info="5d${tab}growth${tab}1.0${tab}-${tab}info${tab}"
upper="5c${tab}busy / idle${tab}1.3${tab}<= 1.10${tab}MISSED${tab}"
lower="2${tab}check_done / 3 read_reg${tab}1.2${tab}<= 1.10${tab}missed${tab}"

expect all_met 0 "2 figures, 0 targets missed" "$met" "$info"
expect upper_case_miss 1 "1 targets missed: 5c" "$met" "$upper"
expect both_cases 1 "2 targets missed: 5c 2" "$upper" "$lower" "$met"
[ -s "$work/both_cases/results.json" ] || { echo "FAIL: no results.json" >&2; exit 1; }
echo "bench summary: 3 cases passed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The closing table of `make bench`: every figure of <results folder>/results.tsv
# with its target, and the same as <results folder>/results.json. Exits 1 when
# a figure missed its target, naming each one.
set -euo pipefail

results=${1:?usage: summary.sh <results folder>}
table="$results/results.tsv"
[ -s "$table" ] || { echo "summary.sh: no figures in $table" >&2; exit 1; }

echo
echo "Summary (ratios and counts are the figures; absolute times in the results are context)"
awk -F'\t' '
  BEGIN { printf "%-6s %-60s %12s  %-10s %s\n", "figure", "measure", "value", "target", "verdict" }
  { printf "%-6s %-60s %12.3f  %-10s %s\n", $1, $2, $3, $4, $5 }
  tolower($5) == "missed" { missed++; names = names " " $1 }
  END {
    printf "%d figures, %d targets missed%s\n", NR, missed, (missed ? ":" names : "")
  }' "$table"

awk -F'\t' -v cores="$(nproc)" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
  function quoted(s) { gsub(/\\/, "\\\\", s); gsub(/"/, "\\\"", s); return "\"" s "\"" }
  BEGIN { printf "{\n  \"cores\": %d,\n  \"load_average_at_end\": %s,\n  \"figures\": [", cores, quoted(load) }
  {
    printf "%s\n    {\"id\": %s, \"measure\": %s, \"value\": %s, \"target\": %s, \"verdict\": %s, \"context\": %s}",
      (NR > 1 ? "," : ""), quoted($1), quoted($2), $3 + 0, quoted($4), quoted($5), quoted($6)
  }
  END { printf "\n  ]\n}\n" }' "$table" >"$results/results.json"
echo "Written: $results/results.json"

# The verdict decides the exit status, whatever the case of the word.
if awk -F'\t' 'tolower($5) == "missed" { found = 1 } END { exit !found }' "$table"; then
  echo "summary.sh: targets missed; see the table above" >&2
  exit 1
fi

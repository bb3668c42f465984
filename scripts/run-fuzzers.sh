#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every libFuzzer target of build/fuzz for the given number of seconds
# each, starting from the seed corpus in fuzz/corpus. New inputs go to
# build/fuzz/corpus; a crash leaves its input in build/fuzz/artifacts and
# fails the run.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
mkdir -p "$build/artifacts"
status=0
for fuzzer in "$build"/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  echo "== $name: ${seconds}s"
  if ! "$fuzzer" "$corpus" "$root/fuzz/corpus/$name" -max_total_time="$seconds" \
      -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 2>"$build/$name.log"; then
    tail -40 "$build/$name.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/$name.log" || true
done
exit $status

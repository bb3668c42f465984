#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the demo driver against one demo program under Wine on a display of
# its own (Xvfb), in a prefix made afresh for this run:
#
#   run_demo_gui.sh <run_under_wine.sh> <wine> <prefix> <driver.exe> <demo.exe> <en|zh> <mode> [args...]
#
# mode script [<trace> <golden> <normaliser>]: the driven sessions; with a
#   trace file the first session's library calls are recorded there and
#   compared, normalised, with the golden file.
# mode screenshots <folder>: every page as a BMP file in <folder>.
# Exits 77 (ctest: skipped) where Wine cannot run programs of this word size.
set -euo pipefail

run_under_wine=$1 wine=$2 prefix=$3 driver=$4 demo=$5 language=$6 mode=$7
shift 7

if ! "$wine" --version >/dev/null 2>&1; then
  echo "run_demo_gui: $wine cannot run on this machine; skipped" >&2
  exit 77
fi
wineserver=$(dirname "$(realpath "$(command -v "$wine")")")/wineserver

# A fresh prefix for every run, so that nothing of an earlier run (a window
# setting, a stale session) changes what this one sees.
if [ -d "$prefix" ]; then WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true; fi
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"

# A display of its own: Xvfb picks a free number itself and writes it to the
# file, so that runs in parallel never race for one.
display_file=$(mktemp "$(dirname "$prefix")/display.XXXXXX")
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$display_file" >/dev/null 2>&1 &
xvfb=$!
stop_display() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap stop_display EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
if ! [ -s "$display_file" ]; then
  echo "run_demo_gui: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$(head -n1 "$display_file")

# A path as the Windows programs name it: every prefix maps / to drive Z:.
windows_path() {
  local path
  path=$(realpath -m "$1")
  echo "Z:${path//\//\\}"
}

trace= golden= normaliser=
driver_args=()
case "$mode" in
  script)
    if [ $# -eq 3 ]; then
      trace=$1 golden=$2 normaliser=$3
      rm -f "$trace"
      mkdir -p "$(dirname "$trace")"
    fi
    ;;
  screenshots)
    mkdir -p "$1"
    driver_args=("$(windows_path "$1")")
    ;;
esac

# Wine's own errors in loading and starting programs, should one fail.
export WINEDEBUG=${WINEDEBUG:--all,err+module,err+process}
status=0
if [ -n "$trace" ]; then
  VEXA36_TRACE=$(windows_path "$trace") \
    "$run_under_wine" "$wine" "$prefix" "$driver" "$demo" "$language" "$mode" || status=$?
else
  "$run_under_wine" "$wine" "$prefix" "$driver" "$demo" "$language" "$mode" \
    "${driver_args[@]}" || status=$?
fi
if [ "$status" -ne 0 ]; then echo "run_demo_gui: the driver ended with status $status" >&2; fi
WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true

if [ "$status" -eq 0 ] && [ -n "$trace" ]; then
  if python3 "$normaliser" "$trace" "$golden"; then
    echo "run_demo_gui: the scripted session's library calls are the golden file's"
  else
    echo "run_demo_gui: the scripted session's library calls differ from $golden" >&2
    status=1
  fi
fi
exit "$status"

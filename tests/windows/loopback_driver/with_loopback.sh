#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with the loopback test driver installed in a Wine prefix:
#
#   with_loopback.sh <prefix> <build-folder> <command> [arguments...]
#
# Creates the 64-bit prefix when it does not exist yet, installs the driver
# from <build-folder> (loopback_install.exe, vexa36_loopback.sys and
# vexa36_loopback.inf), runs the command, and removes the driver again, also
# when the command fails or the run is interrupted. A Windows program
# (*.exe) runs under wine64; any other command runs as it is, with WINEPREFIX
# and WINE64 exported, so that it can start several Windows programs in turn:
# they share one Wine session, and with it the driver and its state.
#
# Exits with the command's status, or 125 when the driver could not be set up
# or removed. WINE64 names wine64 (default /usr/lib/wine/wine64); WINEDEBUG is
# -all unless set (WINEDEBUG=err+module shows why a program fails to load).
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 <prefix> <build-folder> <command> [arguments...]" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
build=$(realpath -m "$2")
shift 2

export WINE64=${WINE64:-/usr/lib/wine/wine64}
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
installer=$build/loopback_install.exe

say() { echo "with_loopback: $*" >&2; }
now_ms() { date +%s%3N; }

if ! wine64_path=$(command -v "$WINE64"); then
  say "$WINE64 not found: install Wine (Debian packages wine and wine64)"
  exit 125
fi
wineserver=$(dirname "$(realpath "$wine64_path")")/wineserver

for file in "$installer" "$build/vexa36_loopback.sys" "$build/vexa36_loopback.inf"; do
  if [ ! -f "$file" ]; then
    say "$file is missing: build the loopback_driver and loopback_install targets first"
    exit 125
  fi
done
if [ ! -x "$wineserver" ]; then
  say "no wineserver beside $WINE64 (is Wine installed?)"
  exit 125
fi

# One run at a time in a prefix: the driver and its state are the prefix's.
# Every program started from here gets the lock's descriptor closed
# ({lock}>&-), so that nothing left running keeps the prefix locked.
mkdir -p "$(dirname "$prefix")"
exec {lock}>"$prefix.lock"
if ! flock -n "$lock"; then
  say "waiting for another run in $prefix"
  flock "$lock"
fi

# Ends the prefix's Wine session, if one runs, and waits until its registry is
# saved.
end_session() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}

create_prefix() {
  say "creating the Wine prefix $prefix (once; 10 to 30 s)"
  local start output
  start=$(now_ms)
  # Without Mono and Gecko, which nothing here needs and cannot be fetched.
  if ! output=$(WINEDLLOVERRIDES="mscoree,mshtml=" "$WINE64" wineboot -i 2>&1 {lock}>&-); then
    say "wineboot failed:"
    echo "$output" >&2
    exit 125
  fi
  # A driver service created in the session that made the prefix is not found
  # by the installation service; a fresh session is needed for the install.
  end_session
  if [ ! -f "$prefix/system.reg" ]; then
    say "wineboot left no registry in $prefix"
    exit 125
  fi
  say "prefix created in $(($(now_ms) - start)) ms"
}

[ -f "$prefix/system.reg" ] || create_prefix

# One persistent Wine session from the install to the removal, so that the
# driver stays loaded between the programs of a command. A session left by an
# interrupted run is ended first: the lock says nobody else uses it.
end_session
"$wineserver" -p {lock}>&-

status=0
child=
cleanup() {
  trap - EXIT INT TERM
  if [ -n "$child" ]; then
    kill -TERM -- "-$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  if ! "$WINE64" "$installer" remove >&2 {lock}>&-; then
    say "removing the driver failed"
    [ "$status" -ne 0 ] || status=125
  fi
  end_session
  exit "$status"
}
trap cleanup EXIT
trap 'say "interrupted: removing the driver"; status=130; exit' INT TERM

start=$(now_ms)
if ! "$WINE64" "$installer" install >&2 {lock}>&-; then
  say "installing the driver failed"
  status=125
  exit
fi
say "driver installed, $(($(now_ms) - start)) ms with the start of the Wine session"

run_command() {
  shopt -s nocasematch
  if [[ $1 == *.exe ]]; then
    "$WINE64" "$@"
  else
    "$@"
  fi
}

# In the background, so that an interruption is handled at once rather than
# when the command ends, and in a process group of its own (job control), so
# that the interruption reaches everything the command started.
set -m
run_command "$@" {lock}>&- &
child=$!
set +e
wait "$child"
status=$?
set -e
child=

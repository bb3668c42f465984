#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of the tests under Wine, in the test prefix of the
# build folder:
#
#   run_under_wine.sh <wine> <prefix> <program.exe> [arguments...]
#
# Creates the prefix on first use (once; 10 to 30 s), with the settings that
# window tests need, and keeps a Wine session
# running for a minute after the last program, which cuts each program's start
# from seconds to well under one. Exits 77 (ctest: skipped) when this machine
# cannot run programs of that word size under Wine: the 32-bit programs need
# a kernel that executes 32-bit code and the i386 Wine packages.
set -euo pipefail

wine=$1
prefix=$(realpath -m "$2")
shift 2

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}

if ! "$wine" --version >/dev/null 2>&1; then
  echo "run_under_wine: $wine cannot run on this machine; skipped" >&2
  exit 77
fi
wineserver=$(dirname "$(realpath "$(command -v "$wine")")")/wineserver

mkdir -p "$(dirname "$prefix")"
exec {lock}>"$prefix.lock"
flock "$lock"
if [ ! -f "$prefix/system.reg" ]; then
  echo "run_under_wine: creating the Wine prefix $prefix" >&2
  # Without Mono and Gecko, which nothing here needs and which cannot be fetched.
  WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i >/dev/null 2>&1 {lock}>&-
  "$wineserver" -w
fi
# Settings for the window tests (the demo under Xvfb), made once per prefix:
# without a window manager Wine waits 2 s for every window that hides or
# closes unless it manages none itself; the dialog fonts show Chinese only
# when linked to a CJK font, which must lie in the prefix's font folder.
settings_done=$prefix/.vexa36-window-settings
if [ ! -f "$settings_done" ]; then
  cjk_font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    </dev/null >/dev/null 2>&1 {lock}>&-
  for face in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d "$(basename "$cjk_font"),Noto Sans CJK SC" /f \
      </dev/null >/dev/null 2>&1 {lock}>&-
  done
  if [ -f "$cjk_font" ]; then
    mkdir -p "$prefix/drive_c/windows/Fonts"
    ln -sf "$cjk_font" "$prefix/drive_c/windows/Fonts/"
  fi
  "$wineserver" -w
  touch "$settings_done"
fi
# The session's own processes (services, device host) start with the first
# program and outlive it: started here with no terminal, they hold none of
# the caller's output open, so ctest sees each test end when its program does.
"$wineserver" -p60 </dev/null >/dev/null 2>&1 {lock}>&- || true
"$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 {lock}>&- || true
flock -u "$lock"
exec {lock}>&-

exec "$wine" "$@"

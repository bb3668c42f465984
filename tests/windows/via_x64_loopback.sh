#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a 32-bit test program with the x64 build's loopback test driver
# installed. On 64-bit Windows a 32-bit program reaches the same x64 driver
# through WOW64, and so it does under Wine; this checks the 32-bit DLL's own
# half of the device path (its interface detail structure, its buffers).
#
#   via_x64_loopback.sh <x64 loopback folder> <wine> <program.exe> [arguments...]
#
# Exits 77 (ctest: skipped) when this machine cannot run 32-bit programs under
# Wine, or when the x64 build has not made the driver yet (make test-windows
# builds x64 first).
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 <x64 loopback folder> <wine> <program.exe> [arguments...]" >&2
  exit 2
fi
folder=$1
wine=$2
shift 2

if ! "$wine" --version >/dev/null 2>&1; then
  echo "via_x64_loopback: $wine cannot run on this machine; skipped" >&2
  exit 77
fi
if [ ! -f "$folder/loopback_install.exe" ]; then
  echo "via_x64_loopback: no loopback driver in $folder (build the windows-x64 preset first); skipped" >&2
  exit 77
fi
exec "$(dirname "$0")/loopback_driver/with_loopback.sh" "$folder/wineprefix" "$folder" "$wine" "$@"

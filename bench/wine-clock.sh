#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# For information, not a target of `make bench`: one read_reg of the library
# on the in-process simulated driver against a trivial export of a tiny
# library, as a ratio, once for the Windows DLL under Wine and once for the
# Linux shared object on this machine. Most of a simulated request on Windows
# used to be the clock read; the two ratios show what it costs there now.
#
#   bench/wine-clock.sh [<windows-x64 build>] [<release build>]
#   (defaults: build/windows-x64 and build/release, both built beforehand)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
windows=$(realpath "${1:-build/windows-x64}")
linux=$(realpath "${2:-build/release}")
out="$windows/bench-wine"
mkdir -p "$out"

x86_64-w64-mingw32-gcc -O2 -shared -o "$out/trivial.dll" "$here/wine/trivial_export.c"
x86_64-w64-mingw32-gcc -O2 -o "$out/export_cost.exe" "$here/wine/export_cost.c"
cp "$windows/vexa36/vexa36.dll" "$out/"
gcc -O2 -shared -fPIC -o "$out/libtrivial.so" "$here/wine/trivial_export.c" \
  -D__declspec\(x\)=
gcc -O2 -o "$out/export_cost" "$here/wine/export_cost.c" -ldl

echo "Linux: $("$out/export_cost" "$linux/vexa36/libvexa36.so" "$out/libtrivial.so")"
# The libraries sit beside the program, where LoadLibrary finds them by name.
cd "$out"
echo "Wine:  $("$here/../tests/windows/run_under_wine.sh" wine "$windows/wineprefix" \
  ./export_cost.exe vexa36.dll trivial.dll)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian packages of `make package` as a user gets them: unpacks
# them into a scratch root (dpkg-deb -x), then builds the README's minimal
# program against the development package with pkg-config and with CMake,
# runs it, the tools and the Python binding from there.
#
#   tests/package/check_packages.sh <folder of .deb files>
set -euo pipefail
packages=$(realpath "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
say() { echo "check_packages: $*"; }
fail() { echo "check_packages: $*" >&2; exit 1; }

summaries=
for name in libvexa36-3 libvexa36-dev vexa36-demo vexa36-tools python3-vexa36; do
  # Filters that read their whole input (sed -n 1p, grep >/dev/null): one that
  # stops early (head, grep -q) can kill the writer with SIGPIPE, which
  # pipefail then takes for a failure.
  deb=$(ls "$packages"/${name}_*.deb 2>/dev/null | sed -n 1p)
  [ -n "$deb" ] || fail "no package $name in $packages"
  dpkg-deb -x "$deb" "$root"
  say "$name: $(dpkg-deb -f "$deb" Version) depends on: $(dpkg-deb -f "$deb" Depends)"
  # Each package's own one-line summary (what apt search shows), and a body
  # indented by exactly one space, as Debian wraps it.
  summary=$(dpkg-deb -f "$deb" Description | sed -n 1p)
  case "$summaries" in *"|$summary|"*) fail "$name repeats the summary '$summary'" ;; esac
  summaries="$summaries|$summary|"
  if dpkg-deb -f "$deb" Description | tail -n +2 | grep '^  ' >/dev/null; then
    fail "$name: its description's body is indented by more than one space"
  fi
done

libdir=$(dirname "$(find "$root" -name 'libvexa36.so.3' | sed -n 1p)")
for file in usr/include/vexa36.h usr/include/vexa36_errors.h usr/include/vexa36_speed.h \
            usr/include/vexa36_results.h usr/include/vexa36_system.h \
            usr/bin/vexa36 usr/bin/vexa36-scope usr/bin/vexa36-simd usr/bin/Vexa36DEMO \
            usr/bin/Vexa36DEMO_zh usr/share/applications/vexa36-demo.desktop \
            usr/share/doc/vexa36/html/index.html usr/share/doc/vexa36/LICENSE \
            usr/share/doc/vexa36/examples/point_move.c \
            usr/lib/python3/dist-packages/vexa36/__init__.py; do
  [ -e "$root/$file" ] || fail "$file is in no package"
done
[ -e "$libdir/pkgconfig/vexa36.pc" ] || fail "no pkg-config file beside the library"

# The README's minimal program, exactly as the README gives it.
awk '/^A minimal program:/ {found=1} found && /^```c$/ {copy=1; next} copy && /^```$/ {exit} copy' \
  "$source_dir/README.md" > "$scratch/app.c"
[ -s "$scratch/app.c" ] || fail "no minimal program found in the README"

export VEXA36_DEVICE=sim:cards=2
export PKG_CONFIG_PATH=$libdir/pkgconfig
cc "$scratch/app.c" -o "$scratch/app_pkgconfig" $(pkg-config --cflags --libs vexa36)
LD_LIBRARY_PATH=$libdir "$scratch/app_pkgconfig" || fail "the pkg-config build does not run"
say "the README's program builds with pkg-config and runs"

mkdir -p "$scratch/consumer"
cp "$scratch/app.c" "$scratch/consumer/app.c"
cat > "$scratch/consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app C)
find_package(vexa36 3 REQUIRED)
add_executable(app app.c)
target_link_libraries(app PRIVATE vexa36::vexa36)
CMAKE
cmake -S "$scratch/consumer" -B "$scratch/consumer/build" -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$scratch/consumer/build" >/dev/null
LD_LIBRARY_PATH=$libdir "$scratch/consumer/build/app" || fail "the CMake build does not run"
say "the README's program builds with find_package(vexa36) and runs"

# The programs find the library beside them without help.
"$root/usr/bin/vexa36" info >/dev/null || fail "vexa36 info does not run from the package"
say "vexa36 runs from the package"
PYTHONPATH=$root/usr/lib/python3/dist-packages python3 -c '
import vexa36
with vexa36.Machine.open() as machine:
    assert len(machine.axes) == 8, len(machine.axes)
' || fail "the Python package does not find the library"
say "the Python package finds the library of its package"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every example as its README tells a user to, against the library
# installed into a scratch prefix and found through pkg-config, with strict
# ISO C11 and every warning an error (all but the Windows ones); then runs
# one of them.
#
#   check_standalone.sh <build folder>
set -euo pipefail
build_dir=$1
examples_dir=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
libdir=$(dirname "$(find "$scratch/prefix" -name 'libvexa36.so.3' | head -1)")
export PKG_CONFIG_PATH=$libdir/pkgconfig

# Only the installed headers: the example and its helper, alone in a folder.
for example in "$examples_dir"/*.c; do
  name=$(basename "$example" .c)
  # The Windows examples say so in their first comment; they build on Windows.
  if head -3 "$example" | grep -q '(Windows)'; then continue; fi
  mkdir "$scratch/$name"
  cp "$example" "$examples_dir/example_util.h" "$scratch/$name/"
  (cd "$scratch/$name" &&
     cc -std=c11 -Wall -Wextra -Wpedantic -Werror "$name.c" -o "$name" \
        $(pkg-config --cflags --libs vexa36))
done
VEXA36_DEVICE=sim LD_LIBRARY_PATH=$libdir "$scratch/startup/startup"
echo "every example builds alone against the installed library"

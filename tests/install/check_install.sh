#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the library into a scratch prefix and builds an application
# against it twice: with find_package(vexa36) and with pkg-config.
set -euo pipefail
build_dir=$1
source_dir=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
libdir=$(dirname "$(find "$scratch/prefix" -name 'libvexa36.so.3' | head -1)")

cmake -S "$source_dir/consumer" -B "$scratch/cmake" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
LD_LIBRARY_PATH=$libdir "$scratch/cmake/consumer"

export PKG_CONFIG_PATH=$libdir/pkgconfig
cc "$source_dir/consumer.c" -o "$scratch/pkg_consumer" $(pkg-config --cflags --libs vexa36)
LD_LIBRARY_PATH=$libdir "$scratch/pkg_consumer"
echo "installed library found by find_package and pkg-config"

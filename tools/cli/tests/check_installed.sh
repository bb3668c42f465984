#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and runs the installed tool
# without LD_LIBRARY_PATH: it must find the installed library by itself.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
env -u LD_LIBRARY_PATH VEXA36_DEVICE=sim "$scratch/prefix/bin/vexa36" info --json \
  | grep -q '"passed": true'
echo "installed vexa36 starts the cards"

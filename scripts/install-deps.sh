#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing.
# Quiet and quick when everything is there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config binutils
  # The fuzz targets: clang with its libFuzzer runtime.
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The demo program: Qt 6 Widgets, its translation tools and Qt Test, a CJK
  # font for the Chinese build, and a virtual display for machines without one.
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6
  qt6-translations-l10n fonts-noto-cjk xvfb xauth
  # The scope (tools/scope): Qt Charts for its plots, which need Qt's OpenGL
  # development files, and Qt SVG for the SVG export.
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get update && sudo ${cmd[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${cmd[@]}" >/tmp/vexa36-apt.log 2>&1; then
  apt-get update -q >/tmp/vexa36-apt.log 2>&1
  "${cmd[@]}" >>/tmp/vexa36-apt.log 2>&1 || { cat /tmp/vexa36-apt.log >&2; exit 1; }
fi

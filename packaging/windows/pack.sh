#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the Windows build into a zip and an NSIS installer:
#
#   packaging/windows/pack.sh [BUILD_DIR] [OUT_DIR]   (default: build, build/windows-package)
#
# Takes the x64 and x86 cross-builds (BUILD_DIR/windows-<arch>/vexa36/) and the
# API reference (BUILD_DIR/docs/html), and writes OUT_DIR/vexa36-<version>-windows.zip
# and OUT_DIR/vexa36-<version>-setup.exe. Every expected file is checked first;
# a missing one is named and nothing is written. The same inputs give the same
# zip and installer: fixed file order, fixed times, no owners.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out=$(realpath -m "${2:-$build/windows-package}")

ARCHS=(x86 x64)
# What each architecture's folder holds, as the cross-build leaves it beside the DLL.
ARCH_FILES=(vexa36.dll vexa36.lib libvexa36.dll.a vexa36.def vexa36.exe
            Vexa36DEMO.exe Vexa36DEMO_zh.exe)
# The public headers: every header of the library's include folder.
mapfile -t HEADERS < <(cd "$root/vexa36/include" && ls -- *.h)
declare -A TRIPLE=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)

fail() { echo "windows-package: $*" >&2; exit 1; }

# ---- Inputs: all there, or say what is missing ----
cache=$build/windows-x64/CMakeCache.txt
[ -f "$cache" ] || fail "no x64 build in $build/windows-x64 (make windows configures it)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$cache")
[ -n "$version" ] || fail "no project version in $cache"

missing=()
for arch in "${ARCHS[@]}"; do
  for file in "${ARCH_FILES[@]}"; do
    [ -f "$build/windows-$arch/vexa36/$file" ] || missing+=("$build/windows-$arch/vexa36/$file")
  done
done
for header in "${HEADERS[@]}"; do
  [ -f "$root/vexa36/include/$header" ] || missing+=("$root/vexa36/include/$header")
done
[ -f "$build/docs/html/index.html" ] || missing+=("$build/docs/html/index.html (make docs)")
for tool in makensis zip mcs "${TRIPLE[x86]}-objcopy" "${TRIPLE[x64]}-objcopy"; do
  command -v "$tool" >/dev/null || missing+=("the program $tool (scripts/install-deps.sh windows)")
done
if [ ${#missing[@]} -gt 0 ]; then
  printf 'windows-package: missing %s\n' "${missing[@]}" >&2
  fail "${#missing[@]} input(s) missing; nothing written (make windows builds the programs)"
fi

name=vexa36-$version-windows
zip_file=$out/$name.zip
setup_file=$out/vexa36-$version-setup.exe
stage=$out/stage
top=$stage/$name
rm -rf "$stage" "$out/nsis" "$zip_file" "$setup_file"
mkdir -p "$top/include" "$top/docs" "$top/examples"

# ---- The tree ----
# One time for every file: the last commit's (objcopy also writes it into the
# stripped programs' headers instead of the time of packing).
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 315532800)}
export SOURCE_DATE_EPOCH=$epoch
for arch in "${ARCHS[@]}"; do
  from=$build/windows-$arch/vexa36
  to=$top/$arch
  mkdir -p "$to"
  for file in "${ARCH_FILES[@]}"; do cp "$from/$file" "$to/"; done
  objcopy=${TRIPLE[$arch]}-objcopy
  # The DLL's debug information goes into a file of its own, which the
  # stripped DLL names (with its checksum) for debuggers to find beside it.
  (cd "$to" &&
     "$objcopy" --only-keep-debug vexa36.dll vexa36.dll.debug &&
     "$objcopy" --strip-all --add-gnu-debuglink=vexa36.dll.debug vexa36.dll)
  for program in "$to"/*.exe; do "$objcopy" --strip-all "$program"; done
done
cp "${HEADERS[@]/#/$root/vexa36/include/}" "$top/include/"
cp -R "$build/docs/html/." "$top/docs/"
cp "$root"/examples/c/*.c "$root/examples/c/example_util.h" "$root/examples/c/README.md" \
   "$top/examples/"
cp "$root/LICENSE" "$top/LICENSE"
# The .NET binding's assembly with its documentation, at the top: it loads the
# DLL of the process's word size from x86\ or x64\ beside it.
sed "s/@PROJECT_VERSION@/$version/g" "$root/dotnet/AssemblyInfo.cs.in" >"$stage/AssemblyInfo.cs"
mcs -langversion:7.2 -sdk:4.5 -warnaserror -nologo -deterministic -target:library \
  -r:System.Core.dll -doc:"$top/Vexa36.Net.xml" -out:"$top/Vexa36.Net.dll" \
  "$root"/dotnet/src/*.cs "$stage/AssemblyInfo.cs"
rm "$stage/AssemblyInfo.cs"
# Notepad before Windows 10 shows only CRLF line ends.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$here/README-windows.txt.in" \
  >"$top/README-windows.txt"

# Fixed modes and times: the package's bytes depend on its contents only.
find "$top" -type d -exec chmod 755 {} +
find "$top" -type f -exec chmod 644 {} +
find "$top" -type f \( -name '*.exe' -o -name '*.dll' \) -exec chmod 755 {} +
find "$top" -exec touch -h -d "@$epoch" {} +

# ---- The zip: one top folder, files in byte order, no extra attributes ----
(cd "$stage" && find "$name" -type f | LC_ALL=C sort |
   TZ=UTC zip -q -X -D -9 "$zip_file" -@)

# ---- The installer: the same tree, listed file by file for the uninstaller ----
mkdir -p "$out/nsis"
install_list=$out/nsis/install_files.nsh
uninstall_list=$out/nsis/uninstall_files.nsh
: >"$install_list"
: >"$uninstall_list"
(cd "$top" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort) >"$out/nsis/dirs"
(cd "$top" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort) >"$out/nsis/top_files"
windows_path() { printf '%s' "${1//\//\\}"; }
{
  # shellcheck disable=SC2016 # $INSTDIR is NSIS's
  echo 'SetOutPath "$INSTDIR"'
  while read -r file; do echo "File \"$top/$file\""; done <"$out/nsis/top_files"
  while read -r dir; do
    echo "SetOutPath \"\$INSTDIR\\$(windows_path "$dir")\""
    (cd "$top/$dir" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort) |
      while read -r file; do echo "File \"$top/$dir/$file\""; done
  done <"$out/nsis/dirs"
} >"$install_list"
{
  (cd "$top" && find . -type f -printf '%P\n' | LC_ALL=C sort) |
    while read -r file; do echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""; done
  # Deepest folders first; a folder that holds files of the user's stays.
  LC_ALL=C sort -r "$out/nsis/dirs" |
    while read -r dir; do echo "RMDir \"\$INSTDIR\\$(windows_path "$dir")\""; done
} >"$uninstall_list"
makensis -V2 -NOCD -INPUTCHARSET UTF8 \
  "-DVERSION=$version" "-DOUTFILE=$setup_file" "-DLICENSE_FILE=$top/LICENSE" \
  "-DINSTALL_FILES=$install_list" "-DUNINSTALL_FILES=$uninstall_list" \
  "$here/vexa36.nsi"
touch -d "@$epoch" "$zip_file" "$setup_file"

echo "Windows package: $zip_file"
echo "Windows installer: $setup_file"

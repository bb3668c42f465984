#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tests the Windows package as a user gets it, under Wine in a fresh prefix
# of its own:
#
#   tests/windows/package/test_package.sh [BUILD_DIR]    (default: build)
#
# The zip: its tree, stripped programs with their debug information apart, a
# program built from its headers and import libraries alone (MinGW, and clang
# in Visual C++ mode) and run from its x64 and x86 folders on the simulated
# cards. The installer, on 64-bit Windows: silent into the default folder,
# where the installed tool runs; silent again with /D= into a folder with
# spaces; on 32-bit Windows (a prefix of its own): the default folder, with the
# x86 tool. Each uninstalled silently: the files, Start-menu entries and
# Add/Remove entry gone, a file of the user's left alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
package_dir=$build/windows-package
started=$SECONDS

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $* ($((SECONDS - started)) s)"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/windows-x64/CMakeCache.txt")
name=vexa36-$version-windows
zip_file=$package_dir/$name.zip
setup_file=$package_dir/vexa36-$version-setup.exe
for file in "$zip_file" "$setup_file"; do
  [ -f "$file" ] || fail "no $file (make windows-package writes it)"
done

work=$package_dir/test
rm -rf "$work"
mkdir -p "$work"

# ---- The zip's tree ----
step "unpacking $name.zip"
unzip -q "$zip_file" -d "$work/unzipped"
[ "$(ls "$work/unzipped")" = "$name" ] || fail "the zip's top level is not one folder $name/"
tree=$work/unzipped/$name
arch_files="Vexa36DEMO.exe Vexa36DEMO_zh.exe libvexa36.dll.a vexa36.def vexa36.dll vexa36.dll.debug
            vexa36.exe vexa36.lib"
expected=$( {
  echo LICENSE; echo README-windows.txt; echo docs/index.html
  echo Vexa36.Net.dll; echo Vexa36.Net.xml
  for header in "$root"/vexa36/include/*.h; do echo "include/$(basename "$header")"; done
  for file in "$root"/examples/c/*.c "$root"/examples/c/example_util.h "$root"/examples/c/README.md; do
    echo "examples/$(basename "$file")"
  done
  for arch in x86 x64; do for file in $arch_files; do echo "$arch/$file"; done; done
} | LC_ALL=C sort)
actual=$( {
  (cd "$tree" && find . -type f -printf '%P\n' | grep -v '^docs/')
  if [ -f "$tree/docs/index.html" ]; then echo docs/index.html; fi
} | LC_ALL=C sort)
diff <(echo "$expected") <(echo "$actual") >&2 ||
  fail "the zip's files differ from the expected ones (< expected, > in the zip)"
cmp -s "$root/vexa36/include/vexa36.h" "$tree/include/vexa36.h" || fail "include/vexa36.h is not the project's"

declare -A TRIPLE=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)
for arch in x86 x64; do
  objdump=${TRIPLE[$arch]}-objdump
  for program in vexa36.dll vexa36.exe Vexa36DEMO.exe Vexa36DEMO_zh.exe; do
    if "$objdump" -h "$tree/$arch/$program" | grep -q ' \.debug_'; then
      fail "$arch/$program still carries debug information"
    fi
  done
  "$objdump" -h "$tree/$arch/vexa36.dll" | grep -q ' \.gnu_debuglink ' ||
    fail "$arch/vexa36.dll does not name its debug file"
  "$objdump" -h "$tree/$arch/vexa36.dll.debug" | grep -q ' \.debug_info ' ||
    fail "$arch/vexa36.dll.debug holds no debug information"
done

# ---- A fresh Wine prefix: nothing of the tests' own prefixes ----
export WINEPREFIX=$work/wineprefix
export WINEDEBUG=-all
# No Mono and Gecko (nothing here needs them), and no desktop menu entries
# for the installer's shortcuts outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset VEXA36_DEVICE VEXA36_TRACE
wine64=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
wineserver=/usr/lib/wine/wineserver
step "creating the Wine prefix"
timeout 120 "$wine64" wineboot -i >/dev/null 2>&1 || fail "wineboot could not create $WINEPREFIX"
# Ends the Wine session of the test's prefix (only programs that the test
# started run there), at once rather than after the session's idle time.
end_wine() { "$wineserver" -k 2>/dev/null || true; timeout 30 "$wineserver" -w 2>/dev/null || true; }
trap end_wine EXIT
runs_32_bit=yes
timeout 60 "$wine32" cmd.exe /c exit >/dev/null 2>&1 || runs_32_bit=no

# run <wine> <program> [arguments...]: the program's output, 60 s at most.
# Through a file, not a pipe: a process that the program leaves behind (the
# uninstaller's copy of itself, a Wine helper) would hold a pipe open.
run() {
  local status=0
  timeout 60 "$@" >"$work/run.out" 2>&1 </dev/null || status=$?
  tr -d '\r' <"$work/run.out"
  return "$status"
}

# ---- A program built from the zip alone, run from its x64 and x86 folders ----
for arch in x64 x86; do
  if [ "$arch" = x86 ] && [ "$runs_32_bit" = no ]; then
    echo "-- x86: this machine runs no 32-bit Windows programs; the x86 link test is skipped"
    continue
  fi
  step "$arch: linking a program against the zip's include/ and $arch/libvexa36.dll.a"
  "${TRIPLE[$arch]}-gcc" -std=c11 -Wall -Wextra -Werror -I"$tree/include" "$here/package_link.c" \
    "$tree/$arch/libvexa36.dll.a" -o "$tree/$arch/package_link.exe" ||
    fail "$arch: the program does not link against the zip's files"
  wine=$wine64
  [ "$arch" = x86 ] && wine=$wine32
  output=$(VEXA36_DEVICE=sim:cards=2 run "$wine" "$tree/$arch/package_link.exe") ||
    fail "$arch: the program failed on sim:cards=2: $output"
  expected_output=$(printf 'auto_set 8\ninit_board 2\nget_lib_ver 0 %s\nchange_accel 0' "$version")
  [ "$output" = "$expected_output" ] ||
    fail "$arch: the program printed"$'\n'"$output"$'\n'"instead of"$'\n'"$expected_output"

  # The same with clang in Visual C++ mode and lld-link, through vexa36.lib
  # (x86: with /SAFESEH), entered at its own entry point: no Visual C++ C
  # runtime here, only kernel32's ExitProcess.
  step "$arch: linking a Visual C++ mode program against the zip's $arch/vexa36.lib"
  msvc=$work/msvc-$arch
  mkdir -p "$msvc"
  if [ "$arch" = x86 ]; then
    clang_target=i686-pc-windows-msvc machine=i386 exit_process=ExitProcess@4 safeseh=/safeseh
  else
    clang_target=x86_64-pc-windows-msvc machine=i386:x86-64 exit_process=ExitProcess safeseh=
  fi
  printf 'LIBRARY kernel32.dll\nEXPORTS\n    %s\n' "$exit_process" >"$msvc/kernel32.def"
  llvm-dlltool -m "$machine" -k -d "$msvc/kernel32.def" -l "$msvc/kernel32.lib"
  clang --driver-mode=cl --target="$clang_target" /nologo /W4 /WX /GS- /c \
    "/DVEXA36_TEST_MAJOR=${version%%.*}" "/I$tree/include" "/Fo$msvc/package_link_msvc.obj" \
    -- "$here/package_link_msvc.c" || fail "$arch: the Visual C++ mode program does not compile"
  lld-link /nologo "/out:$tree/$arch/package_link_msvc.exe" /subsystem:console /nodefaultlib \
    /entry:program_start $safeseh "$msvc/package_link_msvc.obj" "$tree/$arch/vexa36.lib" \
    "$msvc/kernel32.lib" || fail "$arch: the Visual C++ mode program does not link with vexa36.lib"
  status=0
  VEXA36_DEVICE=sim:cards=2 run "$wine" "$tree/$arch/package_link_msvc.exe" || status=$?
  [ "$status" -eq 0 ] || fail "$arch: the Visual C++ mode program failed at its step $status"
done

# ---- The installer ----
if [ "$runs_32_bit" = no ]; then
  # NSIS installers are 32-bit programs.
  echo "-- this machine runs no 32-bit Windows programs: the installer test is skipped"
  echo "package test: passed, installer skipped ($((SECONDS - started)) s)"
  exit 0
fi
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexa36'
setup_windows_path=$(run "$wine64" winepath -w "$setup_file")

# use_prefix <prefix> <Windows' word size: x64 or x86>: the prefix that the
# steps below install into, and the programs its Start menu runs.
use_prefix() {
  export WINEPREFIX=$1
  drive_c=$WINEPREFIX/drive_c
  menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vexa36"
  menu_arch=$2
  if [ "$menu_arch" = x86 ]; then system_wine=$wine32; else system_wine=$wine64; fi
}

windows_path() { printf 'C:\\%s' "${1//\//\\}"; }  # of a folder under drive_c

# install <folder under drive_c> [options]: installs silently and checks the
# tree. The command line goes through cmd as typed, since NSIS reads /D=
# only unquoted, and Wine would quote an argument with spaces.
install() {
  local folder=$1
  local command_line="$setup_windows_path /S${2:+ $2}"
  step "installing silently: $command_line"
  run "$wine32" cmd.exe /c "$command_line" || fail "the installer failed"
  [ -d "$drive_c/$folder" ] || fail "nothing installed in $(windows_path "$folder")"
  diff -r "$tree" "$drive_c/$folder" -x 'package_link*.exe' -x uninstall.exe >&2 ||
    fail "the installed tree in $(windows_path "$folder") differs from the zip's"
  [ -f "$drive_c/$folder/uninstall.exe" ] || fail "no uninstaller in $(windows_path "$folder")"
  local shortcuts
  shortcuts=$(ls "$menu")
  [ "$shortcuts" = "$(printf '%s\n' 'Vexa36 API reference.lnk' 'Vexa36 command-line tool.lnk' \
                        'Vexa36 read me.lnk' 'Vexa36DEMO (中文).lnk' 'Vexa36DEMO.lnk')" ] ||
    fail "the Start menu holds"$'\n'"$shortcuts"
  # The tool's entry: its help, in a command prompt in the folder of
  # Windows' own word size.
  python3 - "$menu/Vexa36 command-line tool.lnk" "$(windows_path "$folder")\\$menu_arch" <<'PY' ||
import sys
data = open(sys.argv[1], "rb").read()
texts = [data[start:].decode("utf-16-le", "replace") for start in (0, 1)]
sys.exit(0 if any("/k vexa36.exe --help" in t for t in texts)
         and any(sys.argv[2] in t for t in texts) else 1)
PY
    fail "the tool's Start-menu entry does not run 'cmd /k vexa36.exe --help' in the $menu_arch folder"
  run "$system_wine" reg query "$uninstall_key" /v UninstallString |
    grep -qF "$(windows_path "$folder")\\uninstall.exe" ||
    fail "no Add/Remove Programs entry naming $(windows_path "$folder")\\uninstall.exe"
}

# run_installed_tool <folder under drive_c>: its vexa36.exe info of Windows'
# word size, on two simulated cards.
run_installed_tool() {
  local program
  program="$(windows_path "$1")\\$menu_arch\\vexa36.exe"
  step "running the installed $program info on sim:cards=2"
  info=$(VEXA36_DEVICE=sim:cards=2 run "$system_wine" "$program" info) ||
    fail "the installed vexa36.exe info failed: $info"
  grep -Eq "^library +$version\$" <<<"$info" || fail "vexa36.exe info names no library $version:"$'\n'"$info"
  grep -Eq '^start-up +passed: auto_set\(\) = 8 axes, cards not programmed' <<<"$info" ||
    fail "vexa36.exe info shows no successful start of two cards:"$'\n'"$info"
}

# uninstall <folder under drive_c> [files that stay...]: the uninstaller
# returns at once and works on from a copy of itself: wait for it, 30 s at most.
uninstall() {
  local folder=$1
  shift
  step "uninstalling silently: uninstall.exe /S"
  run "$wine32" "$(windows_path "$folder")\\uninstall.exe" /S || fail "the uninstaller failed"
  local left waited=0
  while :; do
    left=$(cd "$drive_c/$folder" 2>/dev/null && find . -type f -printf '%P\n' | LC_ALL=C sort) || left=
    [ "$left" = "$(printf '%s\n' "$@" | grep . || true)" ] && [ ! -d "$menu" ] && break
    [ $waited -ge 300 ] &&
      fail "30 s after the uninstaller started, $(windows_path "$folder") still holds"$'\n'"$left"
    sleep 0.1
    waited=$((waited + 1))
  done
  echo "   the uninstaller finished $((waited / 10)).$((waited % 10)) s after it returned"
  if [ $# -eq 0 ] && [ -d "$drive_c/$folder" ]; then fail "$(windows_path "$folder") is still there, empty"; fi
  if run "$system_wine" reg query "$uninstall_key" >/dev/null; then
    fail "the Add/Remove Programs entry is still there"
  fi
}

# 64-bit Windows: the default folder, and the tool that runs there.
use_prefix "$WINEPREFIX" x64
install "Program Files/Vexa36"
run_installed_tool "Program Files/Vexa36"
uninstall "Program Files/Vexa36"

# A folder chosen with /D= (last, unquoted, with spaces), holding a file of the user's.
install "Motion cards/Vexa36 $version" "/D=C:\\Motion cards\\Vexa36 $version"
echo "axis 1 tuned" >"$drive_c/Motion cards/Vexa36 $version/x64/my settings.txt"
uninstall "Motion cards/Vexa36 $version" "x64/my settings.txt"
end_wine
rm -rf "$WINEPREFIX"

# 32-bit Windows: the same default folder; the Start menu and the tool are
# the x86 ones.
step "creating a 32-bit Windows prefix"
use_prefix "$work/wineprefix-win32" x86
WINEARCH=win32 timeout 120 "$wine32" wineboot -i >/dev/null 2>&1 ||
  fail "wineboot could not create $WINEPREFIX"
install "Program Files/Vexa36"
run_installed_tool "Program Files/Vexa36"
uninstall "Program Files/Vexa36"
end_wine
trap - EXIT
rm -rf "$WINEPREFIX"
echo "package test: passed ($((SECONDS - started)) s)"

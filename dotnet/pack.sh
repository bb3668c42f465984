#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gathers the .NET binding into build/dotnet and packs it as a NuGet package, then checks the
# package as a user gets it: installed offline from that folder with nuget, an example built
# against the installed assembly and run on the simulated driver with the package's Linux
# library.
#
#   dotnet/pack.sh <build folder>      (the project's build/: default/dotnet and default/vexa36
#                                       from the Linux build, windows-x64/vexa36 and
#                                       windows-x86/vexa36 from `make windows`)
set -euo pipefail

build=$(cd "${1:?usage: pack.sh <build folder>}" && pwd)
source=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$source/.." && pwd)
managed=$build/default/dotnet
out=$build/dotnet
version=$(sed -n 's/^project(vexa36 VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "pack.sh: no version in CMakeLists.txt" >&2; exit 1; }

need() { [ -f "$1" ] || { echo "pack.sh: $1 is missing ($2)" >&2; exit 1; }; }
need "$managed/Vexa36.Net.dll" "cmake --build --preset default --target vexa36_dotnet"
need "$build/default/vexa36/libvexa36.so.3" "cmake --build --preset default --target vexa36"
need "$build/windows-x86/vexa36/vexa36.dll" "make windows"
need "$build/windows-x64/vexa36/vexa36.dll" "make windows"

rm -rf "$out"
mkdir -p "$out"
cp "$managed"/Vexa36.Net.{dll,xml,dll.config} "$out/"

stage=$out/package
mkdir -p "$stage"/{lib,native/win-x86,native/win-x64,native/linux-x64}
cp "$managed"/Vexa36.Net.{dll,xml,dll.config} "$stage/lib/"
cp "$build/windows-x86/vexa36/vexa36.dll" "$stage/native/win-x86/"
cp "$build/windows-x64/vexa36/vexa36.dll" "$stage/native/win-x64/"
# The Linux library without its debug information, as the Debian package installs it.
strip --strip-debug -o "$stage/native/linux-x64/libvexa36.so.3" "$build/default/vexa36/libvexa36.so.3"
cp "$source/package/Vexa36.Net.targets" "$stage/"
cp "$root/LICENSE" "$stage/LICENSE.txt"
sed "s/@VERSION@/$version/" "$source/package/Vexa36.Net.manifest.xml.in" > "$stage/Vexa36.Net.nuspec"
export HOME=${HOME:-$out}
nuget pack "$stage/Vexa36.Net.nuspec" -BasePath "$stage" -OutputDirectory "$out" -NoPackageAnalysis \
  -NonInteractive >"$out/pack.log" 2>&1 || { cat "$out/pack.log" >&2; exit 1; }
package=$out/Vexa36.Net.$version.nupkg
need "$package" "nuget pack"
rm -rf "$stage" "$out/pack.log"

# What the package holds.
expected="Vexa36.Net.nuspec
build/Vexa36.Net.targets
lib/net45/Vexa36.Net.dll
lib/net45/Vexa36.Net.dll.config
lib/net45/Vexa36.Net.xml
runtimes/linux-x64/native/libvexa36.so.3
runtimes/win-x64/native/vexa36.dll
runtimes/win-x86/native/vexa36.dll"
held=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith(("lib/", "runtimes/", "build/")) or n.endswith(".nuspec"))))' "$package")
if [ "$held" != "$expected" ]; then
  echo "pack.sh: the package holds" >&2; echo "$held" >&2; echo "instead of" >&2; echo "$expected" >&2
  exit 1
fi

# Installed offline from the folder, as a user installs it, and an example built against it.
check=$out/check
rm -rf "$check"
mkdir -p "$check/app"
nuget install Vexa36.Net -Version "$version" -Source "$out" -OutputDirectory "$check/packages" -NoCache \
  -NonInteractive >"$check/install.log" 2>&1 || { cat "$check/install.log" >&2; exit 1; }
installed=$check/packages/Vexa36.Net.$version
mcs -langversion:7.2 -sdk:4.5 -warnaserror -nologo -r:"$installed/lib/net45/Vexa36.Net.dll" \
  -out:"$check/app/StartAndMove.exe" "$root/examples/dotnet/StartAndMove.cs"
# What the package's build/Vexa36.Net.targets copies beside a program on Linux, with the
# assembly and its .dll.config that the reference brings.
cp "$installed"/lib/net45/Vexa36.Net.{dll,dll.config} "$installed/runtimes/linux-x64/native/libvexa36.so.3" \
  "$check/app/"
(cd "$check/app" && env -u VEXA36_DEVICE LD_LIBRARY_PATH= mono StartAndMove.exe sim:cards=2) \
  >"$check/run.log" 2>&1 || { cat "$check/run.log" >&2; exit 1; }
rm -rf "$check"
echo "built $out/Vexa36.Net.dll and $(basename "$package"); installed offline and an example ran against it"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An application in the installed tree, linked as a Visual C++ user links it
# after making the import library from the installed module definition:
#
#   link_installed.sh <cmake> <build folder> <prefix> <llvm-dlltool> <machine> <import library>
#                     --link <linker command...> --run <runner...> <program.exe>
#
# installs the build into the prefix (afresh), checks that the DLL is in bin/
# and its import libraries and module definition in lib/, makes the import
# library from lib/vexa36.def as `lib /def:vexa36.def /machine:...` does
# (llvm-dlltool -k stands in for Microsoft's lib, which cannot run here), links
# the program with it into bin/, beside the installed DLL, and runs it.
set -euo pipefail

cmake=$1 build=$2 prefix=$3 dlltool=$4 machine=$5 import_library=$6
shift 6
[ "$1" = "--link" ] || { echo "link_installed: --link expected" >&2; exit 2; }
shift
link=()
while [ $# -gt 0 ] && [ "$1" != "--run" ]; do link+=("$1"); shift; done
[ $# -gt 0 ] || { echo "link_installed: --run expected" >&2; exit 2; }
shift

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" --component runtime >/dev/null
"$cmake" --install "$build" --prefix "$prefix" --component dev >/dev/null
for file in bin/vexa36.dll lib/vexa36.lib lib/libvexa36.dll.a lib/vexa36.def; do
  if [ ! -f "$prefix/$file" ]; then
    echo "link_installed: $file is not installed" >&2
    exit 1
  fi
done
mkdir -p "$(dirname "$import_library")"
"$dlltool" -m "$machine" -k -d "$prefix/lib/vexa36.def" -l "$import_library"
"${link[@]}"
exec "$@"

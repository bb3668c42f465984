#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the API reference of libvexa36 with Doxygen:
#
#   docs/reference/build.sh [OUTPUT_DIR]     (default: build/docs)
#
# The HTML lands in OUTPUT_DIR/html. Fails when an export's entry is
# incomplete (check_docs.py) or Doxygen warns about anything.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-$root/build/docs}")

python3 "$here/check_docs.py"
mkdir -p "$out/pages"
python3 "$here/error_page.py" "$out/pages/errors.md"
rm -rf "$out/html"
VEXA36_SOURCE="$root" VEXA36_DOCS_OUT="$out" VEXA36_PAGES="$out/pages" \
  doxygen "$here/Doxyfile"
echo "API reference: $out/html/index.html"

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source file of the project names its licence in its first comment.

    scripts/spdx.py          lists the tracked source files without the line; fails if any
    scripts/spdx.py --add    adds the line to them (after a #! line)

Source files are the tracked C, C++, Python, shell and CMake files, the
Makefile, the CI script and the templates the build fills in.
"""

import subprocess
import sys
from pathlib import Path

TAG = "SPDX-License-Identifier: MIT"
ROOT = Path(__file__).resolve().parents[1]
SKIPPED = 77  # the exit code ctest shows as a skipped test

SLASHES = {".c", ".cpp", ".h"}
HASHES = {".py", ".sh", ".cmake", ".toml"}
BY_NAME = {
    "CMakeLists.txt": "#",
    "Makefile": "#",
    "run": "#",  # .ci/run
    "vexa36.pc.in": "#",
    "vexa36Config.cmake.in": "#",
    "version.rc.in": "//",
    "vexa36_loopback.inf": ";",
}


class NotACheckout(Exception):
    """The sources are not a git checkout: which files are tracked is unknown."""


def comment_mark(path: Path):
    if path.name in BY_NAME:
        return BY_NAME[path.name]
    if path.suffix in SLASHES:
        return "//"
    if path.suffix in HASHES:
        return "#"
    return None


def source_files():
    listing = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True)
    if listing.returncode != 0:
        raise NotACheckout()
    names = listing.stdout.splitlines()
    for name in names:
        path = ROOT / name
        if name.startswith("fuzz/corpus/") or not path.is_file():
            continue
        mark = comment_mark(path)
        if mark is not None:
            yield path, mark


def has_tag(text: str) -> bool:
    return any(TAG in line for line in text.splitlines()[:3])


def add_tag(path: Path, mark: str) -> None:
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    at = 1 if lines and lines[0].startswith("#!") else 0
    lines.insert(at, f"{mark} {TAG}\n")
    path.write_text("".join(lines), encoding="utf-8")


def main(argv) -> int:
    try:
        missing = [(p, m) for p, m in source_files() if not has_tag(p.read_text(encoding="utf-8"))]
    except NotACheckout:
        print("spdx: not a git checkout, nothing checked")
        return SKIPPED
    if "--add" in argv:
        for path, mark in missing:
            add_tag(path, mark)
        print(f"added the licence line to {len(missing)} files")
        return 0
    for path, _ in missing:
        print(f"{path.relative_to(ROOT)}: no '{TAG}' line in its first lines")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

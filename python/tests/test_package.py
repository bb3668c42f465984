# SPDX-License-Identifier: MIT
"""The package as its users meet it: documented public names, the project's
version, and what its build backend makes."""

from __future__ import annotations

import inspect
import re
import subprocess
import sys
import tarfile
import zipfile
from pathlib import Path
from types import ModuleType
from typing import Dict, Iterator, Tuple

from support import PYTHON_DIR, SOURCE_DIR

import vexa36
from vexa36 import errors, raw, speed


def public_names(module: ModuleType) -> Iterator[Tuple[str, object]]:
    """Every public name of a module, and of its public classes."""
    for name in module.__all__:
        value = getattr(module, name)
        yield f"{module.__name__}.{name}", value
        if inspect.isclass(value) and value.__module__.startswith("vexa36"):
            for member, attribute in vars(value).items():
                if not member.startswith("_") and (callable(attribute) or isinstance(attribute, property)):
                    yield f"{module.__name__}.{name}.{member}", attribute


def test_every_public_name_has_a_docstring() -> None:
    undocumented = [
        name
        for module in (vexa36, raw, speed, errors)
        for name, value in public_names(module)
        if (callable(value) or isinstance(value, property)) and not (inspect.getdoc(value) or "").strip()
    ]
    assert undocumented == []


def test_package_version_is_the_project_version() -> None:
    cmake = (SOURCE_DIR / "CMakeLists.txt").read_text()
    match = re.search(r"project\(vexa36 VERSION (\S+)", cmake)
    assert match and vexa36.__version__ == match.group(1)


def _wheel_contents(backend_dir: Path, out: Path) -> Dict[str, bytes]:
    """The files of the wheel that the backend in `backend_dir` builds."""
    code = f"import vexa36_build; print(vexa36_build.build_wheel({str(out)!r}))"
    built = subprocess.run([sys.executable, "-c", code], cwd=backend_dir, capture_output=True,
                           text=True, check=True).stdout.strip()
    with zipfile.ZipFile(out / built) as wheel:
        return {name: wheel.read(name) for name in wheel.namelist()}


def test_the_source_archive_builds_the_same_wheel(tmp_path: Path) -> None:
    sys.path.insert(0, str(PYTHON_DIR / "backend"))
    try:
        import vexa36_build
    finally:
        sys.path.remove(str(PYTHON_DIR / "backend"))
    name = vexa36_build.build_sdist(str(tmp_path))
    with tarfile.open(tmp_path / name) as sdist:
        sdist.extractall(tmp_path / "unpacked")
    unpacked = tmp_path / "unpacked" / name[: -len(".tar.gz")]
    (tmp_path / "a").mkdir()
    (tmp_path / "b").mkdir()
    from_tree = _wheel_contents(PYTHON_DIR / "backend", tmp_path / "a")
    assert _wheel_contents(unpacked / "backend", tmp_path / "b") == from_tree
    assert {"vexa36/__init__.py", "vexa36/raw.py", "vexa36/py.typed"} <= from_tree.keys()

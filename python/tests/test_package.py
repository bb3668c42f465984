# SPDX-License-Identifier: MIT
"""The package as its users meet it: documented public names, one root of
its exceptions, the project's version, and what its build backend makes."""

from __future__ import annotations

import importlib
import inspect
import os
import pkgutil
import re
import subprocess
import sys
import tarfile
import zipfile
from pathlib import Path
from types import ModuleType
from typing import Dict, Iterator, Tuple

import pytest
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


def _built_wheel(backend_dir: Path, out: Path, carried_library: str) -> Tuple[str, Dict[str, bytes]]:
    """The name and files of the wheel that the backend in `backend_dir` builds
    (VEXA36_WHEEL_LIBRARY=carried_library)."""
    out.mkdir()
    code = f"import vexa36_build; print(vexa36_build.build_wheel({str(out)!r}))"
    env = dict(os.environ, VEXA36_WHEEL_LIBRARY=carried_library)
    built = subprocess.run([sys.executable, "-c", code], cwd=backend_dir, capture_output=True,
                           text=True, check=True, env=env).stdout.strip()
    with zipfile.ZipFile(out / built) as wheel:
        return built, {name: wheel.read(name) for name in wheel.namelist()}


def _wheel_contents(backend_dir: Path, out: Path) -> Dict[str, bytes]:
    """The files of the pure wheel that the backend in `backend_dir` builds."""
    return _built_wheel(backend_dir, out, "none")[1]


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
    from_tree = _wheel_contents(PYTHON_DIR / "backend", tmp_path / "a")
    assert _wheel_contents(unpacked / "backend", tmp_path / "b") == from_tree
    assert {"vexa36/__init__.py", "vexa36/raw.py", "vexa36/py.typed"} <= from_tree.keys()


def test_a_wheel_that_carries_the_library_is_tagged_for_the_platform(tmp_path: Path) -> None:
    library = tmp_path / "built.so"
    library.write_bytes(b"not really a library")
    name, files = _built_wheel(PYTHON_DIR / "backend", tmp_path / "wheel", str(library))
    assert files[f"vexa36/{vexa36.LIBRARY_FILE}"] == library.read_bytes()
    assert not name.endswith("-any.whl")
    assert b"Root-Is-Purelib: false" in files["vexa36-" + vexa36.__version__ + ".dist-info/WHEEL"]
    pure_name, pure = _built_wheel(PYTHON_DIR / "backend", tmp_path / "pure", "none")
    assert pure_name.endswith("-py3-none-any.whl") and f"vexa36/{vexa36.LIBRARY_FILE}" not in pure


def _package_exceptions() -> Iterator[type]:
    """Every exception class that a module of the package defines (warnings aside)."""
    for module_info in pkgutil.iter_modules(vexa36.__path__, "vexa36."):
        module = importlib.import_module(module_info.name)
        for value in vars(module).values():
            if (inspect.isclass(value) and issubclass(value, BaseException)
                    and not issubclass(value, Warning) and value.__module__ == module.__name__):
                yield value


def test_every_exception_of_the_package_derives_from_its_root() -> None:
    found = set(_package_exceptions())
    assert {vexa36.Vexa36Error, vexa36.LibraryLoadError, vexa36.DeviceError} <= found
    assert [e.__name__ for e in found if not issubclass(e, vexa36.Error)] == []


@pytest.mark.parametrize("exception, standard", [
    (vexa36.LibraryLoadError, OSError),  # what a failed load of a library is in Python
    (vexa36.DeviceError, RuntimeError),
    (vexa36.MachineClosedError, RuntimeError),
])
def test_exceptions_are_also_their_standard_kind(exception: type, standard: type) -> None:
    assert issubclass(exception, vexa36.Error) and issubclass(exception, standard)
    with pytest.raises(standard):
        raise exception("message")

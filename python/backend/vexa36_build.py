# SPDX-License-Identifier: MIT
"""The build backend of the vexa36 Python package (PEP 517, with PEP 660
editable installs), written with the standard library alone.

It ships inside the source tree and needs nothing to be installed first, so
that `pip install ./python` works on a machine without a package index: pip
builds in an isolated environment, and with no build requirement there is
nothing to download.

The package is pure Python. A wheel built in a source tree where the library
has been built (`make`, build/default) also carries that library, next to the
package where the binding looks first, so that `pip install ./python` after
`make` gives an environment that works on its own; such a wheel is tagged for
this platform. VEXA36_WHEEL_LIBRARY names another library file to carry, or
is `none` for a pure py3-none-any wheel.
"""

from __future__ import annotations

import base64
import hashlib
import io
import os
import re
import stat
import sys
import sysconfig
import tarfile
import time
import zipfile
from pathlib import Path
from typing import Any, Dict, List, Optional, Set, Tuple

ROOT = Path(__file__).resolve().parent.parent
PACKAGE = "vexa36"
PURE_TAG = "py3-none-any"
# The file the binding looks for next to the package, and where `make` builds it.
LIBRARY_FILE = "vexa36.dll" if os.name == "nt" else "libvexa36.so.3"
BUILT_LIBRARY = ROOT.parent / "build" / "default" / "vexa36" / LIBRARY_FILE
ENV_WHEEL_LIBRARY = "VEXA36_WHEEL_LIBRARY"
# The files a wheel carries: the package's modules and its type marker.
PACKAGE_FILES = ("*.py", "py.typed")
# Written by the CMake install only; a wheel finds the library otherwise.
EXCLUDED = ("_install.py",)


def _version() -> str:
    text = (ROOT / PACKAGE / "__init__.py").read_text(encoding="utf-8")
    match = re.search(r'^__version__ = "([^"]+)"$', text, re.MULTILINE)
    if not match:
        raise RuntimeError(f"no __version__ in {PACKAGE}/__init__.py")
    return match.group(1)


def _metadata() -> str:
    return (
        "Metadata-Version: 2.1\n"
        f"Name: {PACKAGE}\n"
        f"Version: {_version()}\n"
        "Summary: Python binding of libvexa36, the Vexa36 motion card library (ctypes)\n"
        "Requires-Python: >=3.9\n"
        "Classifier: Programming Language :: Python :: 3\n"
        "Classifier: Typing :: Typed\n"
    )


def _dist_info() -> str:
    return f"{PACKAGE}-{_version()}.dist-info"


def _timestamp() -> Tuple[int, int, int, int, int, int]:
    # Reproducible archives: the time of SOURCE_DATE_EPOCH, else a fixed one.
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    return time.gmtime(max(epoch, 315532800))[:6]


def _package_files() -> List[Path]:
    files: Set[Path] = set()
    for pattern in PACKAGE_FILES:
        files.update((ROOT / PACKAGE).glob(pattern))
    return sorted(f for f in files if f.name not in EXCLUDED)


def _record_line(name: str, data: bytes) -> str:
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{name},sha256={digest},{len(data)}"


def _library_to_carry() -> Optional[Path]:
    """The built library a wheel carries, or None for a pure wheel."""
    chosen = os.environ.get(ENV_WHEEL_LIBRARY)
    if chosen == "none":
        return None
    if chosen:
        path = Path(chosen)
        if not path.is_file():
            raise RuntimeError(f"{ENV_WHEEL_LIBRARY}={chosen}: no such library file")
        return path
    if BUILT_LIBRARY.is_file():
        return BUILT_LIBRARY
    # pip shows this with -v; the package then finds the library at run time
    # (VEXA36_LIBRARY, an install, or the system's library path).
    print(f"vexa36_build: no {BUILT_LIBRARY} (run make first to carry it): "
          "a pure-Python wheel", file=sys.stderr)
    return None


def _platform_tag() -> str:
    return "py3-none-" + sysconfig.get_platform().replace("-", "_").replace(".", "_")


def _write_wheel(directory: str, entries: List[Tuple[str, bytes]], pure: bool = True) -> str:
    tag = PURE_TAG if pure else _platform_tag()
    name = f"{PACKAGE}-{_version()}-{tag}.whl"
    info = _dist_info()
    wheel_info = (
        f"Wheel-Version: 1.0\nGenerator: vexa36_build\nRoot-Is-Purelib: {str(pure).lower()}\n"
        f"Tag: {tag}\n"
    )
    entries = entries + [
        (f"{info}/METADATA", _metadata().encode()),
        (f"{info}/WHEEL", wheel_info.encode()),
        (f"{info}/top_level.txt", f"{PACKAGE}\n".encode()),
    ]
    record = [_record_line(n, d) for n, d in entries] + [f"{info}/RECORD,,"]
    entries.append((f"{info}/RECORD", ("\n".join(record) + "\n").encode()))
    stamp = _timestamp()
    with zipfile.ZipFile(Path(directory) / name, "w", zipfile.ZIP_DEFLATED) as wheel:
        for entry_name, data in entries:
            member = zipfile.ZipInfo(entry_name, stamp)
            # A regular file's type bits, without which pip ignores the mode.
            is_library = entry_name == f"{PACKAGE}/{LIBRARY_FILE}"
            member.external_attr = (stat.S_IFREG | (0o755 if is_library else 0o644)) << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(member, data)
    return name


def get_requires_for_build_wheel(config_settings: Optional[Dict[str, Any]] = None) -> List[str]:
    """Nothing: the backend needs the standard library alone."""
    return []


def get_requires_for_build_sdist(config_settings: Optional[Dict[str, Any]] = None) -> List[str]:
    """Nothing: the backend needs the standard library alone."""
    return []


def get_requires_for_build_editable(config_settings: Optional[Dict[str, Any]] = None) -> List[str]:
    """Nothing: the backend needs the standard library alone."""
    return []


def prepare_metadata_for_build_wheel(
    metadata_directory: str, config_settings: Optional[Dict[str, Any]] = None
) -> str:
    """Writes the wheel's .dist-info folder (METADATA alone) for pip to read."""
    info = Path(metadata_directory) / _dist_info()
    info.mkdir(parents=True, exist_ok=True)
    (info / "METADATA").write_text(_metadata(), encoding="utf-8")
    return info.name


prepare_metadata_for_build_editable = prepare_metadata_for_build_wheel


def build_wheel(
    wheel_directory: str,
    config_settings: Optional[Dict[str, Any]] = None,
    metadata_directory: Optional[str] = None,
) -> str:
    """Builds the wheel: the package's modules and py.typed, and the built
    library when there is one (see the module's text)."""
    entries = [(f"{PACKAGE}/{f.name}", f.read_bytes()) for f in _package_files()]
    library = _library_to_carry()
    if library is not None:
        entries.append((f"{PACKAGE}/{LIBRARY_FILE}", library.read_bytes()))
    return _write_wheel(wheel_directory, entries, pure=library is None)


def build_editable(
    wheel_directory: str,
    config_settings: Optional[Dict[str, Any]] = None,
    metadata_directory: Optional[str] = None,
) -> str:
    """Builds an editable wheel: a .pth file that puts the source folder on
    the import path, so that edits take effect without reinstalling."""
    return _write_wheel(wheel_directory, [(f"{PACKAGE}_editable.pth", f"{ROOT}\n".encode())])


def build_sdist(sdist_directory: str, config_settings: Optional[Dict[str, Any]] = None) -> str:
    """Builds the source archive: pyproject.toml, the backend and the package."""
    base = f"{PACKAGE}-{_version()}"
    files = [ROOT / "pyproject.toml", Path(__file__).resolve()] + _package_files()
    name = f"{base}.tar.gz"
    mtime = time.mktime(_timestamp() + (0, 0, -1))
    with tarfile.open(Path(sdist_directory) / name, "w:gz", format=tarfile.PAX_FORMAT) as sdist:
        members = [(f"{base}/{f.relative_to(ROOT).as_posix()}", f.read_bytes()) for f in files]
        members.append((f"{base}/PKG-INFO", _metadata().encode()))
        for member_name, data in members:
            member = tarfile.TarInfo(member_name)
            member.size, member.mode, member.mtime = len(data), 0o644, int(mtime)
            sdist.addfile(member, io.BytesIO(data))
    return name

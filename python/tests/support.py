# SPDX-License-Identifier: MIT
"""Paths and subprocess helpers shared by the binding's tests."""

from __future__ import annotations

import os
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import Dict, List, Optional

PYTHON_DIR = Path(__file__).resolve().parents[1]
SOURCE_DIR = PYTHON_DIR.parent
EXAMPLES_DIR = SOURCE_DIR / "examples" / "python"
# The package of this source tree and the header readers of its tools.
for _path in (PYTHON_DIR / "tools", PYTHON_DIR):
    if str(_path) not in sys.path:
        sys.path.insert(0, str(_path))


def python_env(**changes: Optional[str]) -> Dict[str, str]:
    """This process's environment for a child Python that imports this
    source tree's package; a None value removes the variable."""
    env = dict(os.environ)
    env["PYTHONPATH"] = str(PYTHON_DIR)
    for key, value in changes.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


def run_python(
    args: List[str], timeout: float = 60, **env: Optional[str]
) -> "subprocess.CompletedProcess[str]":
    """Runs `python3 args...` (this interpreter) with python_env(**env), in a
    folder where no other copy of the package can be imported by accident."""
    return subprocess.run(
        [sys.executable, *args],
        env=python_env(**env),
        capture_output=True,
        text=True,
        timeout=timeout,
        cwd=tempfile.gettempdir(),
    )

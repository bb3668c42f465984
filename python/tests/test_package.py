"""The package as its users meet it: documented public names and the
project's version."""

from __future__ import annotations

import inspect
import re
from types import ModuleType
from typing import Iterator, Tuple

from support import SOURCE_DIR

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

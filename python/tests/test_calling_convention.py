# SPDX-License-Identifier: MIT
"""Which calling convention the binding calls the library with: stdcall for
the 32-bit Windows DLL, cdecl everywhere else. There is no Windows Python on
the build machine, so the choice itself is tested for each platform and word
size, and the convention actually used only on this one."""

from __future__ import annotations

import ctypes

import pytest

from vexa36 import _binding
from vexa36._binding import STDCALL, calling_convention


@pytest.mark.parametrize("os_name, pointer_size, loader, prototype", [
    ("nt", 4, "WinDLL", "WINFUNCTYPE"),  # 32-bit Windows: the DLL's stdcall
    ("nt", 8, "CDLL", "CFUNCTYPE"),  # 64-bit Windows has one convention
    ("posix", 8, "CDLL", "CFUNCTYPE"),
    ("posix", 4, "CDLL", "CFUNCTYPE"),  # 32-bit Linux
])
def test_stdcall_only_for_32_bit_windows(os_name: str, pointer_size: int, loader: str,
                                         prototype: str) -> None:
    convention = calling_convention(os_name, pointer_size)
    assert (convention.loader, convention.prototype) == (loader, prototype)


@pytest.mark.usefixtures("machine")
def test_every_function_is_called_in_the_convention_of_this_platform() -> None:
    cdecl = ctypes._FUNCFLAG_CDECL  # type: ignore[attr-defined]
    expected = 0 if _binding.CONVENTION == STDCALL else cdecl  # stdcall has no flag of cdecl
    flags = {function.c_function._flags_ & cdecl for function in _binding._functions.values()}
    assert flags == {expected}
    assert len(_binding._functions) == 112

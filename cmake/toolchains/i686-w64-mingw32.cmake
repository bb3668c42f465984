# SPDX-License-Identifier: MIT
# Cross-build for 32-bit Windows with mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VEXA36_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# Windows programs built here run under Wine, where the machine runs 32-bit code.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine)
# Floating point in SSE2 registers, not on the x87 stack: conversions of
# speeds to register values then round exactly as the 64-bit and Linux builds do.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

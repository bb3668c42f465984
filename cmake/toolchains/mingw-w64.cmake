# SPDX-License-Identifier: MIT
# What both Windows cross-builds share; the toolchain file of an architecture
# sets VEXA36_MINGW_TRIPLE and CMAKE_SYSTEM_PROCESSOR, then includes this.
# The -posix compilers carry the threads of standard C++ (std::thread,
# std::mutex); the -win32 ones do not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VEXA36_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXA36_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXA36_MINGW_TRIPLE}-windres)
set(CMAKE_DLLTOOL ${VEXA36_MINGW_TRIPLE}-dlltool)
set(CMAKE_FIND_ROOT_PATH /usr/${VEXA36_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

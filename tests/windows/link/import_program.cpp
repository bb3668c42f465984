// SPDX-License-Identifier: MIT
// The import program as a C++ program: the same calls, with the header read
// as C++ reads it (extern "C" linkage, C++'s rules for its declarations).
#include "import_program.c"

// SPDX-License-Identifier: MIT
// The few services of the host system that the library's start-up and its
// trace need besides the driver: the process's environment and the channel
// that debuggers read.
#pragma once

#include <string>

namespace vexa36 {

// The value of an environment variable of the process; empty when it is
// unset or empty. On Windows it is read from the process's environment block
// (GetEnvironmentVariableA), which sees what the host set at run time with
// SetEnvironmentVariable; the C runtime's copy does not.
std::string environment_variable(const char* name);

// Writes text (a whole line, with its newline) where a debugger shows it:
// OutputDebugStringA on Windows (a debugger, DebugView), standard error
// elsewhere.
void write_to_debugger(const char* text);

}  // namespace vexa36

// SPDX-License-Identifier: MIT
#include "platform/system_services.h"

#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace vexa36 {

#if defined(_WIN32)

std::string environment_variable(const char* name) {
  std::string value(256, '\0');
  for (;;) {
    // The size returned counts the terminating null when the buffer was too
    // small, and does not when the value fitted.
    const DWORD size =
        GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    if (size == 0) return {};
    if (size < value.size()) {
      value.resize(size);
      return value;
    }
    // The variable may change between the calls: asked again with its size.
    value.assign(size, '\0');
  }
}

void write_to_debugger(const char* text) {
  OutputDebugStringA(text);
}

#else

std::string environment_variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

void write_to_debugger(const char* text) {
  std::fputs(text, stderr);
  std::fflush(stderr);
}

#endif

}  // namespace vexa36

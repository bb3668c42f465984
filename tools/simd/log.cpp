// SPDX-License-Identifier: MIT
#include "log.h"

#include <sys/time.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace vexa36simd {

void log_line(const char* format, ...) {
  timeval now{};
  gettimeofday(&now, nullptr);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char line[512];
  int used = std::snprintf(line, sizeof line, "vexa36-simd %02d:%02d:%02d.%03ld ", local.tm_hour,
                           local.tm_min, local.tm_sec, static_cast<long>(now.tv_usec / 1000));
  va_list args;
  va_start(args, format);
  std::vsnprintf(line + used, sizeof line - static_cast<std::size_t>(used), format, args);
  va_end(args);
  // One write per line, so that lines of a shared stderr never interleave.
  std::fprintf(stderr, "%s\n", line);
  std::fflush(stderr);
}

}  // namespace vexa36simd

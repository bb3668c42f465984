// SPDX-License-Identifier: MIT
// The system's number of the calling thread, as debuggers and process
// listings show it.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vexa36 {

inline std::uint64_t current_thread_id() {
#if defined(_WIN32)
  return GetCurrentThreadId();
#else
  return static_cast<std::uint64_t>(::syscall(SYS_gettid));
#endif
}

inline std::uint64_t current_process_id() {
#if defined(_WIN32)
  return GetCurrentProcessId();
#else
  return static_cast<std::uint64_t>(::getpid());
#endif
}

}  // namespace vexa36

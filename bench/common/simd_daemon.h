// SPDX-License-Identifier: MIT
// The shared simulated machine for the figures that measure through it: a
// socket folder in the build tree (never /tmp), the daemon started quietly
// and waited for, and stopped again.
#pragma once

#include <sys/types.h>

#include <string>

namespace vexa36bench {

// A fresh folder beside the running program, for sockets; empty on failure.
std::string socket_folder();

// Waits until something accepts at the path (five seconds at most).
bool wait_until_listening(const std::string& path);

// Starts `program` (vexa36-simd) on `socket` with one card, its log sent to
// /dev/null; the child's process id, or -1.
pid_t start_simd_daemon(const char* program, const std::string& socket);

// Ends a process started here (SIGTERM) and reaps it; nothing for pid <= 0.
void stop_process(pid_t pid);

}  // namespace vexa36bench

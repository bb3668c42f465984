// SPDX-License-Identifier: MIT
#include "common/simd_daemon.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "vexa36sim/unix_socket.h"

namespace vexa36bench {

std::string socket_folder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string pattern =
      ((ec ? std::filesystem::current_path() : exe.parent_path()) / "simd-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in pattern itself, so pattern is the result.
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

bool wait_until_listening(const std::string& path) {
  for (int tries = 0; tries < 500; ++tries) {
    // The connection is only a probe, closed at once to free a server that takes one client at a
    // time.
    const int fd = vexa36sim::unix_socket::connect_to(path);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// When execl fails the child exits with 127, but the caller still gets a positive pid;
// wait_until_listening then runs out.
pid_t start_simd_daemon(const char* program, const std::string& socket) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDERR_FILENO);
    ::execl(program, program, "--socket", socket.c_str(), "--options", "cards=1",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

void stop_process(pid_t pid) {
  // kill would take 0 as the caller's process group and -1, a failed fork, as every process it may
  // signal.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

}  // namespace vexa36bench

// SPDX-License-Identifier: MIT
// Figure 8: one request round trip through the shared simulated machine (the
// library's transport, the socket, the daemon, the simulated driver and back;
// 8a the transport called directly, 8b the read_reg export of a library
// opened on VEXA36_DEVICE=simd:<socket>) against a bare echo of a frame of
// the same size over a Unix-domain socket, measured in turn in the same run.
// Wall time: the cost lies in two processes.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "api/library.h"
#include "common/interleave.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "common/simd_daemon.h"
#include "platform/simd_transport.h"
#include "vexa36.h"
#include "vexa36contract/driver_protocol.h"
#include "vexa36sim/unix_socket.h"
#include "vexa36sim/wire.h"

namespace vexa36bench {
namespace {

namespace wire = vexa36sim::wire;

// Forks two servers, the simulator daemon and a plain echo, each listening on its own socket in a
// fresh temporary folder. Once both accept connections, Google Benchmark drives them in turn, one
// blocking exchange at a time over a connection held open for the whole loop. The reporter keeps
// each side's median, and their ratio becomes the reported figure. The paths must be set before
// the forks, and both children are stopped before the folder is removed.
constexpr int kStatusRegister = 60;
// A device command's frame, the request's size and the answer's alike.
constexpr std::size_t kFrameSize = wire::kHeaderSize + sizeof(vexa36::DeviceCommand);

struct Paths {
  std::string folder;
  std::string daemon_socket;
  std::string echo_socket;
};
// Global because the benchmark functions are plain function pointers that receive only the
// benchmark state.
Paths g_paths;

// The floor: a process that sends every frame straight back, one connection
// at a time, with one blocking read and one write per frame.
[[noreturn]] void echo_forever(int listen_fd) {
  while (true) {
    const int fd = ::accept(listen_fd, nullptr, nullptr);
    if (fd < 0) continue;
    std::uint8_t frame[kFrameSize];
    // MSG_WAITALL gathers a whole frame even if it arrives in pieces. When the client closes, the
    // count falls short, which ends this loop and leads back to accept.
    while (::recv(fd, frame, sizeof frame, MSG_WAITALL) == static_cast<ssize_t>(sizeof frame)) {
      if (::send(fd, frame, sizeof frame, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof frame)) {
        break;
      }
    }
    ::close(fd);
  }
}

pid_t start_echo() {
  // The socket listens before the fork, so the child inherits a ready descriptor and the parent
  // can drop its own copy. A failure gives -1, which stop() ignores.
  const int listen_fd = vexa36sim::unix_socket::listen_at(g_paths.echo_socket);
  if (listen_fd < 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) echo_forever(listen_fd);
  ::close(listen_fd);
  return pid;
}

std::int64_t wall_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string load_context(double before) {
  char text[64];
  std::snprintf(text, sizeof text, "load average %.2f -> %.2f", before, load_average());
  return text;
}

// Both sides of figures 8a and 8b, measured in turn against the echo.
void measure(const std::string& folder, int cpu) {
  std::string why;
  auto transport = vexa36::open_simd_transport(g_paths.daemon_socket, why);
  const int echo_fd = vexa36sim::unix_socket::connect_to(g_paths.echo_socket);
  ::setenv("VEXA36_DEVICE", ("simd:" + g_paths.daemon_socket).c_str(), 1);
  vexa36::library_load_from_environment();
  int value = 0;
  if (!transport || echo_fd < 0 || ::read_reg(1, kStatusRegister, &value) != 0) {
    std::fprintf(stderr, "bench: the daemon or the echo cannot be reached\n");
    report(folder, {"8a", "vexa36-simd request (transport) / socket echo of its frame", 0,
                    "<= 1.30", false, "the daemon or the echo cannot be reached"});
    return;
  }
  bool failed = false;
  auto raw = [&](int n) {
    for (int i = 0; i < n; ++i) {
      vexa36::DeviceCommand block =
          vexa36::make_command(vexa36::DriverCommand::kReadAxisRegister, 1, kStatusRegister);
      failed |= !transport->device_command(block).succeeded();
    }
  };
  auto exported = [&](int n) {
    for (int i = 0; i < n; ++i) failed |= ::read_reg(1, kStatusRegister, &value) != 0;
  };
  std::uint8_t frame[kFrameSize] = {};
  auto echo = [&](int n) {
    for (int i = 0; i < n; ++i) {
      failed |=
          ::send(echo_fd, frame, sizeof frame, MSG_NOSIGNAL) !=
              static_cast<ssize_t>(sizeof frame) ||
          ::recv(echo_fd, frame, sizeof frame, MSG_WAITALL) != static_cast<ssize_t>(sizeof frame);
    }
  };
  constexpr int kRounds = 101;
  constexpr int kPerBatch = 200;
  const double load = load_average();
  const Paired a = interleave(raw, echo, kRounds, kPerBatch, wall_ns);
  const Paired b = interleave(exported, echo, kRounds, kPerBatch, wall_ns);
  const std::string pinned = "client, daemon and echo on CPU " + std::to_string(cpu) + "; ";
  const std::string broken = failed ? "a request failed; " : "";
  report(folder, {"8a", "vexa36-simd request (transport) / socket echo of its frame", a.ratio,
                  "<= 1.30", !failed && a.ratio <= 1.30,
                  broken + pinned + describe(a, "round trip", "echo") + "; " + load_context(load)});
  report(folder, {"8b", "read_reg on simd:<socket> / socket echo of its frame", b.ratio, "<= 1.30",
                  !failed && b.ratio <= 1.30,
                  broken + pinned + describe(b, "read_reg", "echo") + "; " + load_context(load)});
  vexa36::library_unload();
  ::close(echo_fd);
}

// Client, daemon and echo share one CPU (the children inherit the mask): a
// round trip then costs the work and two switches, not the wake-up of a
// sleeping CPU, which varies with what the rest of the machine does.
int pin_to_one_cpu() {
  const int cpu = ::sched_getcpu();
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return ::sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

}  // namespace
}  // namespace vexa36bench

int main(int argc, char** argv) {
  using namespace vexa36bench;
  const std::string folder = take_results_folder(argc, argv);
  if (argc > 1) {
    std::fprintf(stderr, "usage: %s [--results DIR]\n", argv[0]);
    return 2;
  }
  const int cpu = pin_to_one_cpu();
  const std::string sockets = socket_folder();
  if (sockets.empty() || cpu < 0) {
    std::fprintf(stderr, "bench: no socket folder or no CPU to pin to\n");
    return 1;
  }
  g_paths = {sockets, sockets + "/sim.sock", sockets + "/echo.sock"};
  const pid_t daemon = start_simd_daemon(VEXA36_SIMD_PROGRAM, g_paths.daemon_socket);
  const pid_t echo = start_echo();
  if (!wait_until_listening(g_paths.daemon_socket) || !wait_until_listening(g_paths.echo_socket)) {
    std::fprintf(stderr, "bench: the daemon or the echo did not listen\n");
  } else {
    measure(folder, cpu);
  }
  stop_process(daemon);
  stop_process(echo);
  std::filesystem::remove_all(g_paths.folder);
  return 0;
}

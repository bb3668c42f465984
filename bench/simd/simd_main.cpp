// SPDX-License-Identifier: MIT
// Figure 8: one request round trip through the shared simulated machine (the
// library's transport, the socket, the daemon, the simulated driver and back)
// against a bare echo of a frame of the same size over a Unix-domain socket,
// both measured in the same run. Wall time: the cost lies in two processes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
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

#include "common/results.h"
#include "common/sim_system.h"
#include "platform/simd_transport.h"
#include "timing/medians.h"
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

// Waits until something accepts at the path (five seconds at most).
bool wait_until_listening(const std::string& path) {
  for (int tries = 0; tries < 500; ++tries) {
    const int fd = vexa36sim::unix_socket::connect_to(path);
    if (fd >= 0) {
      ::close(fd);
      // The probe connection is closed before returning; the echo serves one connection at a time,
      // so an open probe would keep the benchmark's own connection waiting.
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

pid_t start_daemon() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDERR_FILENO);
    ::execl(VEXA36_SIMD_PROGRAM, VEXA36_SIMD_PROGRAM, "--socket", g_paths.daemon_socket.c_str(),
            "--options", "cards=1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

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

void simd_round_trip(benchmark::State& state) {
  std::string why;
  auto transport = vexa36::open_simd_transport(g_paths.daemon_socket, why);
  if (!transport) {
    state.SkipWithError("no daemon");
    return;
  }
  for (auto _ : state) {
    // Rebuilt for each request because the answer overwrites the block in place. Here words 0 to 3
    // start as 8, 2, 1 and 60: code, argument count, axis and register.
    vexa36::DeviceCommand block =
        vexa36::make_command(vexa36::DriverCommand::kReadAxisRegister, 1, kStatusRegister);
    if (!transport->device_command(block).succeeded()) {
      state.SkipWithError("request failed");
      return;
    }
    benchmark::DoNotOptimize(block);
  }
}

void unix_echo(benchmark::State& state) {
  const int fd = vexa36sim::unix_socket::connect_to(g_paths.echo_socket);
  if (fd < 0) {
    state.SkipWithError("no echo");
    return;
  }
  std::uint8_t frame[kFrameSize] = {};
  for (auto _ : state) {
    if (::send(fd, frame, sizeof frame, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof frame) ||
        ::recv(fd, frame, sizeof frame, MSG_WAITALL) != static_cast<ssize_t>(sizeof frame)) {
      state.SkipWithError("echo failed");
      // Leaves by break, not return, so that the descriptor is still closed below.
      break;
    }
    benchmark::DoNotOptimize(frame);
  }
  ::close(fd);
}

void report_round_trip(const std::string& folder, const MedianReporter& medians, double load) {
  const Median* simd = medians.find("simd_round_trip");
  const Median* echo = medians.find("unix_echo");
  // A benchmark filter or a skipped side can leave a median missing, and then no ratio is formed.
  if (!simd || !echo) return;
  char context[160];
  std::snprintf(context, sizeof context,
                "round trip %.0f ns, echo of %zu bytes %.0f ns; load average %.2f -> %.2f",
                simd->real_ns, kFrameSize, echo->real_ns, load, load_average());
  // For example, 12000 ns against 10000 ns gives 1.20, which meets the 1.30 bound.
  const double ratio = simd->real_ns / echo->real_ns;
  report(folder, {"8", "request through vexa36-simd / Unix-socket echo of its frame", ratio,
                  "<= 1.30", ratio <= 1.30, context});
}

void stop(pid_t pid) {
  // kill() treats 0 as the caller's process group and -1 as every process it may signal, so a
  // failed start must not get that far.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace vexa36bench

int main(int argc, char** argv) {
  using namespace vexa36bench;
  const std::string folder = take_results_folder(argc, argv);
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Goes right after the program name, ahead of the user's own arguments. The string must outlive
  // args, which holds a pointer into it.
  args.insert(args.begin() + 1, interleave.data());
  // Counted before the terminating null is added, as argc does not include it.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  std::string pattern = (std::filesystem::temp_directory_path() / "vexa36-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name from here on.
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  g_paths = {pattern, pattern + "/sim.sock", pattern + "/echo.sock"};
  const pid_t daemon = start_daemon();
  const pid_t echo = start_echo();
  if (!wait_until_listening(g_paths.daemon_socket) || !wait_until_listening(g_paths.echo_socket)) {
    std::fprintf(stderr, "bench: the daemon or the echo did not listen\n");
  } else {
    using Benchmark = void (*)(benchmark::State&);
    const std::pair<const char*, Benchmark> sides[] = {{"simd_round_trip", simd_round_trip},
                                                       {"unix_echo", unix_echo}};
    for (const auto& [name, fn] : sides) {
      benchmark::RegisterBenchmark(name, fn)
          ->Unit(benchmark::kNanosecond)
          ->UseRealTime()
          ->Repetitions(5)
          ->ReportAggregatesOnly(true);
    }
    MedianReporter medians;
    const double load = load_average();
    benchmark::RunSpecifiedBenchmarks(&medians);
    report_round_trip(folder, medians, load);
  }
  stop(daemon);
  stop(echo);
  std::filesystem::remove_all(g_paths.folder);
  benchmark::Shutdown();
  return 0;
}

// SPDX-License-Identifier: MIT
// Figure 6: a program's start-up with the library, as a program meets it:
// dlopen of the built libvexa36.so with VEXA36_DEVICE=sim:cards=6, then
// auto_set and init_board through the symbols it exports; against the floor
// of the same work without the library: dlopen of a trivial shared object,
// a fresh simulated driver of six cards and the very requests that start-up
// makes, sent to it raw. Each sample runs in a fresh child process (a library
// loads once per process); the child times itself in its own CPU time and
// leaves without unloading. The two sides alternate, sample by sample.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "api/library.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "platform/sim_transport.h"
#include "vexa36.h"
#include "vexa36sim/driver.h"

namespace vexa36bench {
namespace {

constexpr const char* kOptions = "cards=6";
// One process per sample makes each sample's ratio noisy (page faults, the
// other CPU's load at that moment): enough of them that the median settles.
constexpr int kSamples = 241;

using Requests = std::vector<vexa36sim::LoggedRequest>;

// The requests that auto_set and init_board make on six fresh cards.
Requests startup_requests() {
  auto driver = make_driver(kOptions);
  driver->enable_log(true);
  vexa36::library_load(vexa36::make_sim_transport(driver));
  ::auto_set();
  ::init_board();
  Requests log = driver->log();
  vexa36::library_unload();
  return log;
}

void replay(vexa36sim::Driver& driver, const Requests& requests) {
  for (const auto& r : requests) {
    switch (r.kind) {
      case vexa36sim::RequestKind::kDeviceCommand: {
        vexa36::DeviceCommand block{};
        std::memcpy(&block, r.bytes.data(), sizeof block);
        driver.device_command(block);
        break;
      }
      case vexa36sim::RequestKind::kMotionCommand: {
        std::uint32_t status = 0;
        driver.motion_command(r.motion(), status);
        break;
      }
      case vexa36sim::RequestKind::kBoardInformation: {
        vexa36::BoardInformation info{};
        driver.board_information(static_cast<std::uint32_t>(r.word(0)), info);
        break;
      }
    }
  }
}

// In the child: the library's start-up. -1 when something failed.
std::int64_t library_startup() {
  const std::int64_t start = thread_cpu_ns();
  void* so = ::dlopen(VEXA36_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  if (!so) return -1;
  using Call = int (*)();
  auto auto_set = reinterpret_cast<Call>(::dlsym(so, "auto_set"));
  auto init_board = reinterpret_cast<Call>(::dlsym(so, "init_board"));
  if (!auto_set || !init_board || auto_set() != 24 || init_board() <= 0) return -1;
  return thread_cpu_ns() - start;
}

// In the child: the same without the library.
std::int64_t floor_startup(const Requests& requests) {
  const std::int64_t start = thread_cpu_ns();
  void* so = ::dlopen(VEXA36_TRIVIAL_FILE, RTLD_NOW | RTLD_LOCAL);
  if (!so) return -1;
  auto trivial = reinterpret_cast<int (*)(int)>(::dlsym(so, "vexa36bench_trivial"));
  if (!trivial || trivial(1) != 2) return -1;
  auto driver = std::make_shared<vexa36sim::Driver>(parse_or_die(kOptions));
  replay(*driver, requests);
  return thread_cpu_ns() - start;
}

// One sample in a fresh child; -1 on failure.
std::int64_t sample(bool library, const Requests& requests) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const std::int64_t ns = library ? library_startup() : floor_startup(requests);
    const bool written = ::write(fds[1], &ns, sizeof ns) == static_cast<ssize_t>(sizeof ns);
    ::_exit(written ? 0 : 1);
  }
  ::close(fds[1]);
  std::int64_t ns = -1;
  if (pid < 0 || ::read(fds[0], &ns, sizeof ns) != static_cast<ssize_t>(sizeof ns)) ns = -1;
  ::close(fds[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return ns;
}

}  // namespace
}  // namespace vexa36bench

int main(int argc, char** argv) {
  using namespace vexa36bench;
  const std::string folder = take_results_folder(argc, argv);
  const double load = load_average();
  const Requests requests = startup_requests();
  ::setenv("VEXA36_DEVICE", (std::string("sim:") + kOptions).c_str(), 1);
  ::unsetenv("VEXA36_TRACE");
  std::vector<double> lib, floor, ratios;
  for (int i = 0; i < kSamples; ++i) {
    std::int64_t a = 0, b = 0;
    if (i % 2 == 0) {
      a = sample(true, requests);
      b = sample(false, requests);
    } else {
      b = sample(false, requests);
      a = sample(true, requests);
    }
    if (a <= 0 || b <= 0) {
      std::fprintf(stderr, "bench: a start-up sample failed\n");
      report(folder, {"6", "dlopen+auto_set+init_board / trivial dlopen+requests raw", 0, "<= 1.20",
                      false, "a sample failed"});
      return 0;
    }
    lib.push_back(static_cast<double>(a));
    floor.push_back(static_cast<double>(b));
    ratios.push_back(static_cast<double>(a) / static_cast<double>(b));
  }
  const double ratio = median(ratios);
  char context[320];
  std::snprintf(context, sizeof context,
                "dlopen libvexa36.so + auto_set + init_board %.1f us; dlopen of a trivial object + "
                "a fresh driver + the same %zu requests raw %.1f us (medians of %d samples each, "
                "in turn, each in a fresh process); load average %.2f -> %.2f",
                median(lib) * 1e-3, requests.size(), median(floor) * 1e-3, kSamples, load,
                load_average());
  report(folder, {"6", "dlopen+auto_set+init_board / trivial dlopen+requests raw", ratio, "<= 1.20",
                  ratio <= 1.20, context});
  return 0;
}

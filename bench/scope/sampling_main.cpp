// SPDX-License-Identifier: MIT
// Figure 11: the scope's sampling on the shared simulated machine, as the
// scope on its own samples (raw register reads): four axes that another
// process moves, every millisecond. 11a: the period achieved against the
// 1 ms asked for; 11b: driver round trips a tick for each moving axis
// (status, encoder, remaining pulses: the least that position, speed and
// status take; the mode and configuration words now and then).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "api/library.h"
#include "api/trace.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "common/simd_daemon.h"
#include "vexa36.h"
#include "vexa36rec/sampler.h"
#include "vexa36sim/unix_socket.h"

namespace {

using Clock = std::chrono::steady_clock;
using vexa36bench::report;

constexpr int kStatusRegister = 60;
constexpr unsigned kBusy = 1u << 7;
const std::vector<int> kAxes{1, 2, 3, 4};

// Another program: starts the cards and long moves of the four axes, then
// waits to be ended.
pid_t start_mover() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    vexa36::library_load_from_environment();
    if (auto_set() <= 0 || init_board() <= 0) ::_exit(1);
    for (const int axis : kAxes) {
      if (con_pmove(axis, 100'000'000) != 0) ::_exit(1);
    }
    for (;;) ::pause();
  }
  return pid;
}

void stop(pid_t pid, int signal) {
  if (pid <= 0) return;
  ::kill(pid, signal);
  ::waitpid(pid, nullptr, 0);
}

bool axes_busy() {
  for (const int axis : kAxes) {
    int status = 0;
    if (read_reg(axis, kStatusRegister, &status) != 0 ||
        (static_cast<unsigned>(status) & kBusy) == 0) {
      return false;
    }
  }
  return true;
}

// read_reg calls a tick for each axis, over a thousand ticks.
double round_trips_per_axis() {
  vexa36rec::BatchReader reader(kAxes, vexa36rec::Access::kRaw);
  long calls = 0;
  vexa36::trace::set_sink([&calls](std::string_view line) {
    if (line.find("read_reg(") != std::string_view::npos) ++calls;
  });
  constexpr int kTicks = 1000;
  std::vector<vexa36rec::Sample> batch;
  vexa36rec::CallFailure failure{};
  bool failed = false;
  for (int tick = 0; tick < kTicks && !failed; ++tick) {
    batch.clear();
    failed = !reader.read(tick, batch, failure);
  }
  vexa36::trace::set_sink({});
  return failed ? 0 : static_cast<double>(calls) / kTicks / static_cast<double>(kAxes.size());
}

struct Period {
  double achieved_ms = 0;
  long batches = 0;
  bool failed = false;
};

Period sampled_period() {
  std::atomic<long> batches{0};
  Clock::time_point first, last;
  std::atomic<bool> failed{false};
  vexa36rec::Sampler sampler(
      [&](std::vector<vexa36rec::Sample>&&) {
        last = Clock::now();
        if (batches++ == 0) first = last;
      },
      [&](const vexa36rec::CallFailure&) { failed = true; });
  sampler.start(kAxes, std::chrono::milliseconds(1), vexa36rec::Sampler::First::kOnThread,
                vexa36rec::Access::kRaw);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  sampler.stop();
  Period period;
  period.batches = batches;
  period.failed = failed;
  if (period.batches > 1) {
    period.achieved_ms =
        std::chrono::duration<double, std::milli>(last - first).count() / (period.batches - 1);
  }
  return period;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = vexa36bench::take_results_folder(argc, argv);
  const std::string sockets = vexa36bench::socket_folder();
  if (sockets.empty()) {
    std::fprintf(stderr, "bench: no socket folder\n");
    return 1;
  }
  const std::string socket = sockets + "/sim.sock";
  const pid_t daemon = vexa36bench::start_simd_daemon(VEXA36_SIMD_PROGRAM, socket);
  ::setenv("VEXA36_DEVICE", ("simd:" + socket).c_str(), 1);
  pid_t mover = -1;
  bool ready = vexa36bench::wait_until_listening(socket);
  if (ready) {
    mover = start_mover();
    vexa36::library_load_from_environment();
    // The watcher counts the cards and programs nothing.
    ready = auto_set() == 4;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (ready && !axes_busy()) {
      ready = Clock::now() < deadline;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  if (!ready) {
    std::fprintf(stderr, "bench: the daemon or the moves did not start\n");
    report(folder, {"11a", "scope sampling of 4 moving axes on simd: period / 1 ms", 0, "<= 1.05",
                    false, "the daemon or the moves did not start"});
  } else {
    const double load = vexa36bench::load_average();
    const double trips = round_trips_per_axis();
    const Period period = sampled_period();
    char context[200];
    std::snprintf(context, sizeof context,
                  "%ld batches in 3 s, %.3f ms apart; %.2f read_reg a tick for each axis%s; load "
                  "average %.2f -> %.2f",
                  period.batches, period.achieved_ms, trips, period.failed ? "; a read failed" : "",
                  load, vexa36bench::load_average());
    const double ratio = period.achieved_ms / 1.0;
    report(folder, {"11a", "scope sampling of 4 moving axes on simd: period / 1 ms", ratio,
                    "<= 1.05", !period.failed && period.batches > 1 && ratio <= 1.05, context});
    report(folder, {"11b", "scope sampling on simd: round trips a tick for a moving axis", trips,
                    "<= 3.10", trips > 0 && trips <= 3.10, context});
    vexa36::library_unload();
  }
  stop(mover, SIGKILL);
  stop(daemon, SIGTERM);
  std::filesystem::remove_all(sockets);
  return 0;
}

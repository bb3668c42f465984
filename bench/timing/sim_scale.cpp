// SPDX-License-Identifier: MIT
#include "timing/sim_scale.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/results.h"
#include "common/sim_system.h"
#include "vexa36.h"
#include "vexa36contract/driver_protocol.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"

namespace vexa36bench {
namespace {

namespace reg = vexa36::reg;
using std::chrono::milliseconds;

// Limits at +-30000 with slow-down zones of 3000 in front of them, the origin
// switch at 200: every kind of move meets a sensor within a few seconds.
constexpr const char* kScaleSystem = "cards=6,limit=30000,slowdown=3000,origin=200";
constexpr int kAxes = 24;
constexpr milliseconds kPollPeriod{1};
constexpr int kPollsPerSecond = 1000;
constexpr int kScaleSeconds = 10;
constexpr int kLateSeconds = 1000;
constexpr int kBurstRequests = 2400000;
constexpr int kWindowSeconds = 10;
constexpr int kRuns = 3;

// Who polls: the status word straight from the driver (one request per axis
// and poll), or the library's check_done (the guard's two requests and the
// status word).
enum class Client { kRawStatusRead, kCheckDone };

bool raw_busy(vexa36sim::Driver& driver, int axis) {
  vexa36::DeviceCommand block =
      vexa36::make_command(vexa36::DriverCommand::kReadAxisRegister, axis, reg::kStatus);
  driver.device_command(block);
  return (static_cast<std::uint32_t>(block.word[2]) & reg::kStatusBusy) != 0;
}

// The 24 axes, each running its own cycle of moves: the client starts the
// next move of an axis when a poll finds it idle.
class Machine {
 public:
  explicit Machine(Client client)
      : system_(kScaleSystem, Startup::kInitialised, /*manual_clock=*/true), client_(client) {
    for (int axis = 1; axis <= kAxes; ++axis) {
      // Slightly different speeds per card, so that the axes do not keep step.
      const double card_speed = 1000.0 * ((axis - 1) / 4);
      ::set_conspeed(axis, 4000.0 + card_speed);
      ::set_profile(axis, 500.0, 9000.0 + card_speed, 20000.0);
      start_next_move(axis);
    }
  }

  // One poll period: the card moves on, the client polls every axis.
  void step() {
    driver().advance(kPollPeriod);
    for (int axis = 1; axis <= kAxes; ++axis) {
      if (!idle(axis)) continue;
      note_how_it_stopped(axis);
      start_next_move(axis);
    }
  }

  void run_for(int seconds) {
    for (int i = 0; i < seconds * kPollsPerSecond; ++i) step();
  }

  vexa36sim::Driver& driver() { return system_.driver(); }
  std::uint64_t moves_started() const { return moves_; }
  // Moves that a switch ended: evidence that the sensors were in play.
  std::uint64_t sensor_stops() const { return sensor_stops_; }

 private:
  bool idle(int axis) {
    if (client_ == Client::kRawStatusRead) return !raw_busy(driver(), axis);
    return ::check_done(axis) == 0;
  }

  void note_how_it_stopped(int axis) {
    const vexa36sim::StopCause cause = driver().model()->move_state(axis).cause;
    sensor_stops_ +=
        cause == vexa36sim::StopCause::kLimit || cause == vexa36sim::StopCause::kOrigin;
  }

  // By the axis's place on its card: constant-speed point moves back and
  // forth, accelerated ones, homing onto the origin switch from 8000 pulses
  // below it, velocity moves from limit to limit through the slow-down zones.
  void start_next_move(int axis) {
    const int n = next_[axis]++;
    const int sign = n % 2 == 0 ? 1 : -1;
    switch ((axis - 1) % 4) {
      case 0:
        ::con_pmove(axis, sign * 20000);
        break;
      case 1:
        ::fast_pmove(axis, sign * 25000);
        break;
      case 2:
        if (sign > 0) {
          ::con_hmove(axis, 1);
        } else {
          ::con_pmove(axis, -8000);
        }
        break;
      default:
        ::fast_vmove(axis, sign);
        break;
    }
    ++moves_;
  }

  SimSystem system_;
  Client client_;
  std::array<int, kAxes + 1> next_{};
  std::uint64_t moves_ = 0;
  std::uint64_t sensor_stops_ = 0;
};

struct ScaleRun {
  double cpu_seconds = 0;
  double requests = 0;
  double moves = 0;
  double sensor_stops = 0;
};

ScaleRun run_scale(Client client) {
  Machine machine(client);
  const std::size_t requests = machine.driver().request_count();
  const std::uint64_t moves = machine.moves_started();
  const std::int64_t start = thread_cpu_ns();
  machine.run_for(kScaleSeconds);
  const double cpu = static_cast<double>(thread_cpu_ns() - start) * 1e-9;
  return {cpu, static_cast<double>(machine.driver().request_count() - requests),
          static_cast<double>(machine.moves_started() - moves),
          static_cast<double>(machine.sensor_stops())};
}

// The median of three runs, by CPU time.
ScaleRun median_scale(Client client) {
  std::vector<ScaleRun> runs;
  std::vector<double> cpu;
  for (int i = 0; i < kRuns; ++i) {
    runs.push_back(run_scale(client));
    cpu.push_back(runs.back().cpu_seconds);
  }
  const double m = median(cpu);
  for (const ScaleRun& r : runs) {
    if (r.cpu_seconds == m) return r;
  }
  return runs[kRuns / 2];
}

// CPU time of one status read, the clock standing still: the median of three
// bursts over all axes.
double ns_per_request(vexa36sim::Driver& driver) {
  std::vector<double> bursts;
  for (int b = 0; b < kRuns; ++b) {
    const std::int64_t start = thread_cpu_ns();
    for (int i = 0; i < kBurstRequests; ++i) raw_busy(driver, i % kAxes + 1);
    bursts.push_back(static_cast<double>(thread_cpu_ns() - start) / kBurstRequests);
  }
  return median(bursts);
}

// CPU time of one simulated second over the next ten at this point of the run.
double ns_per_second(Machine& machine) {
  const std::int64_t start = thread_cpu_ns();
  machine.run_for(kWindowSeconds);
  return static_cast<double>(thread_cpu_ns() - start) / kWindowSeconds;
}

std::string describe(const char* client, const ScaleRun& r, double load) {
  char text[256];
  std::snprintf(text, sizeof text,
                "%s: %.1f ms CPU for %d simulated s, %.0f requests (%.1f ns each), %.0f moves "
                "started, %.0f ended by a limit or the origin; load average %.2f -> %.2f",
                client, r.cpu_seconds * 1e3, kScaleSeconds, r.requests,
                r.cpu_seconds * 1e9 / r.requests, r.moves, r.sensor_stops, load, load_average());
  return text;
}

}  // namespace

void run_sim_scale(const std::string& folder) {
  double load = load_average();
  const ScaleRun raw = median_scale(Client::kRawStatusRead);
  const double raw_factor = kScaleSeconds / raw.cpu_seconds;
  report(folder, {"5a", "real-time factor, 24 moving axes, raw status poll", raw_factor, ">= 1000",
                  raw_factor >= 1000, describe("raw status read", raw, load)});
  load = load_average();
  const ScaleRun lib = median_scale(Client::kCheckDone);
  report(folder, {"5b", "real-time factor, 24 moving axes, check_done poll",
                  kScaleSeconds / lib.cpu_seconds, "", true, describe("check_done", lib, load)});

  load = load_average();
  Machine machine(Client::kRawStatusRead);
  machine.run_for(1);
  const double early_request = ns_per_request(machine.driver());
  const double early_second = ns_per_second(machine);
  machine.run_for(kLateSeconds - 1 - kWindowSeconds);
  const double late_request = ns_per_request(machine.driver());
  const double late_second = ns_per_second(machine);
  char context[256];
  std::snprintf(context, sizeof context,
                "one status read %.1f ns at 1 s, %.1f ns at %d s after %llu moves; one simulated "
                "second %.2f ms then %.2f ms; load average %.2f -> %.2f",
                early_request, late_request, kLateSeconds,
                static_cast<unsigned long long>(machine.moves_started()), early_second * 1e-6,
                late_second * 1e-6, load, load_average());
  report(folder, {"5c", "cost of a request at 1000 s / at 1 s", late_request / early_request,
                  "<= 1.10", late_request <= 1.10 * early_request, context});
  report(folder, {"5d", "cost of a simulated second at 1000 s / at 1 s", late_second / early_second,
                  "", true, ""});
}

}  // namespace vexa36bench

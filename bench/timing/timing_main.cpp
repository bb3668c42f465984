// SPDX-License-Identifier: MIT
// Figures 1, 2 and 5: what one exchange with the simulated driver costs
// against the kernel's cheapest round trip, what the library's frame adds to
// a guarded query against the same three requests sent raw, and how the
// simulated cards scale. Every time is the CPU time of the measuring thread,
// and every figure is a ratio of two sides measured in turn in the same run
// (common/interleave.h). Absolute times are printed for context only.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/interleave.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "platform/sim_transport.h"
#include "timing/sim_scale.h"
#include "vexa36.h"
#include "vexa36contract/driver_protocol.h"
#include "vexa36contract/register_map.h"

namespace vexa36bench {
namespace {

namespace reg = vexa36::reg;
using vexa36::DeviceCommand;
using vexa36::DriverCommand;

constexpr int kRounds = 201;
constexpr int kPerBatch = 2000;

std::string load_context(double before) {
  char text[64];
  std::snprintf(text, sizeof text, "load average %.2f -> %.2f", before, load_average());
  return text;
}

// ---- Figure 1: one exchange against a null system call ----

void figure_1(const std::string& folder) {
  const double load = load_average();
  SimSystem system("cards=1");
  int value = 0;
  const Paired p = interleave(
      [&](int n) {
        for (int i = 0; i < n; ++i) ::read_reg(1, reg::kStatus, &value);
      },
      [](int n) {
        for (int i = 0; i < n; ++i) syscall(SYS_getppid);
      },
      kRounds, kPerBatch, thread_cpu_ns);
  report(folder, {"1a", "read_reg / null system call (getppid)", p.ratio, "<= 1.00",
                  p.ratio <= 1.00, describe(p, "read_reg", "getppid") + "; " + load_context(load)});
}

// ---- Figure 2: a guarded query against its three requests sent raw ----

// The three requests check_done makes: the driver version and card 1's
// version register (the guard), then the axis's status word.
struct GuardedQueryRequests {
  DeviceCommand version = vexa36::make_command(DriverCommand::kDriverVersion);
  DeviceCommand card_version =
      vexa36::make_command(DriverCommand::kReadCardRegister, 1, reg::kCardVersion);
  DeviceCommand status = vexa36::make_command(DriverCommand::kReadAxisRegister, 1, reg::kStatus);
};

void send_raw(vexa36::Transport& t) {
  GuardedQueryRequests r;
  t.device_command(r.version);
  t.device_command(r.card_version);
  t.device_command(r.status);
}

// The log of one call, as bytes: the raw side must send exactly what
// check_done sends, or the figure compares different work.
std::vector<std::vector<std::uint8_t>> logged(vexa36sim::Driver& driver, auto&& call) {
  driver.enable_log(true);
  driver.clear_log();
  call();
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& r : driver.log()) out.emplace_back(r.bytes.begin(), r.bytes.begin() + r.size);
  driver.enable_log(false);
  return out;
}

void figure_2(const std::string& folder) {
  const double load = load_average();
  SimSystem system("cards=1");
  auto raw = vexa36::make_sim_transport(system.shared_driver());
  const bool same = logged(system.driver(), [] { ::check_done(1); }) ==
                    logged(system.driver(), [&] { send_raw(*raw); });
  const Paired p = interleave(
      [](int n) {
        for (int i = 0; i < n; ++i) ::check_done(1);
      },
      [&](int n) {
        for (int i = 0; i < n; ++i) send_raw(*raw);
      },
      kRounds, kPerBatch, thread_cpu_ns);
  std::string context = describe(p, "check_done", "3 raw requests");
  if (!same) context = "the raw side does not send check_done's requests; " + context;
  report(folder, {"2", "check_done / its 3 requests sent raw to the transport", p.ratio, "<= 1.10",
                  same && p.ratio <= 1.10, context + "; " + load_context(load)});
}

// "--no-sim-scale" leaves figure 5 out; it is removed from argv.
bool take_flag(int& argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) != 0) continue;
    for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return true;
  }
  return false;
}

}  // namespace
}  // namespace vexa36bench

int main(int argc, char** argv) {
  using namespace vexa36bench;
  const std::string folder = take_results_folder(argc, argv);
  const bool sim_scale = !take_flag(argc, argv, "--no-sim-scale");
  if (argc > 1) {
    std::fprintf(stderr, "usage: %s [--results DIR] [--no-sim-scale]\n", argv[0]);
    return 2;
  }
  figure_1(folder);
  figure_2(folder);
  if (sim_scale) run_sim_scale(folder);
  return 0;
}

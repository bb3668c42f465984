// SPDX-License-Identifier: MIT
// Figures 1, 2, 5 and 6: what one exchange with the simulated driver costs
// against the kernel's cheapest round trips, what the library adds to a
// guarded query, how the simulated cards scale, and what start-up costs.
// Every time is the CPU time of the measuring thread, and every figure is a
// ratio of two things measured in the same run, so that a busy machine moves
// both sides alike. Absolute times are printed for context only.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "api/library.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "platform/sim_transport.h"
#include "timing/medians.h"
#include "timing/sim_scale.h"
#include "vexa36.h"

namespace vexa36bench {
namespace {

constexpr int kStatusRegister = 60;
constexpr const char* kOneCard = "cards=1";
constexpr const char* kSixCards = "cards=6";

// ---- Figure 1: one exchange against the kernel's round trips ----

void null_syscall(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(syscall(SYS_getppid));
}

void pipe_ioctl(benchmark::State& state) {
  int fds[2];
  if (pipe(fds) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  int pending = 0;
  for (auto _ : state) {
    ioctl(fds[0], FIONREAD, &pending);
    benchmark::DoNotOptimize(pending);
  }
  close(fds[0]);
  close(fds[1]);
}

void read_reg(benchmark::State& state) {
  SimSystem system(kOneCard);
  int value = 0;
  for (auto _ : state) {
    ::read_reg(1, kStatusRegister, &value);
    benchmark::DoNotOptimize(value);
  }
}

// ---- Figure 2: a guarded query against its three exchanges made raw ----

void read_reg_three_times(benchmark::State& state) {
  SimSystem system(kOneCard);
  int value = 0;
  for (auto _ : state) {
    ::read_reg(1, kStatusRegister, &value);
    ::read_reg(1, kStatusRegister, &value);
    ::read_reg(1, kStatusRegister, &value);
    benchmark::DoNotOptimize(value);
  }
}

void check_done(benchmark::State& state) {
  SimSystem system(kOneCard);
  for (auto _ : state) benchmark::DoNotOptimize(::check_done(1));
}

// ---- Figure 6: start-up against as many raw exchanges ----

// The requests that load, auto_set and init_board make on six cards.
int startup_requests() {
  auto driver = make_driver(kSixCards);
  vexa36::library_load(vexa36::make_sim_transport(driver));
  ::auto_set();
  ::init_board();
  const auto requests = static_cast<int>(driver->request_count());
  vexa36::library_unload();
  return requests;
}

// Library load (the transport included, the card itself not), auto_set and
// init_board; the unload and the fresh card for the next round are not timed.
void startup(benchmark::State& state) {
  for (auto _ : state) {
    auto driver = make_driver(kSixCards);
    const std::int64_t start = thread_cpu_ns();
    vexa36::library_load(vexa36::make_sim_transport(driver));
    ::auto_set();
    ::init_board();
    state.SetIterationTime(static_cast<double>(thread_cpu_ns() - start) * 1e-9);
    vexa36::library_unload();
  }
}

void startup_exchanges(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  SimSystem system(kSixCards);
  int value = 0;
  for (auto _ : state) {
    const std::int64_t start = thread_cpu_ns();
    for (int i = 0; i < count; ++i) ::read_reg(1, kStatusRegister, &value);
    benchmark::DoNotOptimize(value);
    state.SetIterationTime(static_cast<double>(thread_cpu_ns() - start) * 1e-9);
  }
}

void register_benchmarks(int startup_request_count) {
  auto timed = [](const char* name, void (*fn)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, fn)
        ->Unit(benchmark::kNanosecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
  };
  timed("null_syscall", null_syscall);
  timed("pipe_ioctl", pipe_ioctl);
  timed("read_reg", read_reg);
  timed("read_reg_three_times", read_reg_three_times);
  timed("check_done", check_done);
  timed("startup", startup)->UseManualTime();
  timed("startup_exchanges", startup_exchanges)->Arg(startup_request_count)->UseManualTime();
}

std::string ns(const char* label, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %.1f ns", label, value);
  return text;
}

std::string load_context(double before) {
  char text[64];
  std::snprintf(text, sizeof text, "load average %.2f -> %.2f", before, load_average());
  return text;
}

// Each figure is formed only when both of its sides ran (a filter may leave
// some out).
void report_exchange_figures(const std::string& folder, const MedianReporter& m, double load,
                             int startup_request_count) {
  const std::string load_text = load_context(load);
  const Median* read = m.find("read_reg");
  const Median* syscall_ns = m.find("null_syscall");
  const Median* ioctl_ns = m.find("pipe_ioctl");
  if (read && syscall_ns) {
    report(folder,
           {"1a", "read_reg / null system call (getppid)", read->cpu_ns / syscall_ns->cpu_ns,
            "<= 1.00", read->cpu_ns <= syscall_ns->cpu_ns,
            ns("read_reg", read->cpu_ns) + ", " + ns("getppid", syscall_ns->cpu_ns) + "; " +
                load_text});
  }
  if (read && ioctl_ns) {
    report(folder, {"1b", "read_reg / ioctl on a pipe (FIONREAD)", read->cpu_ns / ioctl_ns->cpu_ns,
                    "", true, ns("FIONREAD", ioctl_ns->cpu_ns)});
  }
  const Median* guarded = m.find("check_done");
  const Median* raw3 = m.find("read_reg_three_times");
  if (guarded && raw3) {
    report(folder, {"2", "check_done / three read_reg", guarded->cpu_ns / raw3->cpu_ns, "<= 1.10",
                    guarded->cpu_ns <= 1.10 * raw3->cpu_ns,
                    ns("check_done", guarded->cpu_ns) + ", " + ns("3 x read_reg", raw3->cpu_ns) +
                        "; " + load_text});
  }
  const Median* start = m.find("startup");
  const Median* raw = m.find("startup_exchanges");
  if (start && raw) {
    report(folder,
           {"6", "load+auto_set+init_board (6x4 axes) / as many read_reg",
            start->real_ns / raw->real_ns, "<= 1.20", start->real_ns <= 1.20 * raw->real_ns,
            std::to_string(startup_request_count) + " requests; " + ns("start-up", start->real_ns) +
                ", " + ns("raw", raw->real_ns) + "; " + load_text});
  }
}

// Random interleaving spreads each benchmark's repetitions over the run, so
// that a burst of load elsewhere does not fall on one side of a ratio.
std::vector<char*> with_defaults(int argc, char** argv, const std::string& folder,
                                 std::vector<std::string>& storage) {
  storage = {"--benchmark_enable_random_interleaving=true"};
  if (!folder.empty()) {
    storage.push_back("--benchmark_out=" + folder + "/timings.json");
    storage.push_back("--benchmark_out_format=json");
  }
  std::vector<char*> args(argv, argv + argc);
  for (std::string& s : storage) args.insert(args.begin() + 1, s.data());
  args.push_back(nullptr);
  return args;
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
  std::vector<std::string> storage;
  std::vector<char*> args = with_defaults(argc, argv, folder, storage);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  const int startup_request_count = startup_requests();
  register_benchmarks(startup_request_count);
  MedianReporter medians;
  const double load = load_average();
  benchmark::RunSpecifiedBenchmarks(&medians);
  report_exchange_figures(folder, medians, load, startup_request_count);
  if (sim_scale) run_sim_scale(folder);
  benchmark::Shutdown();
  return 0;
}

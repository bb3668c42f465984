// SPDX-License-Identifier: MIT
// Figure 12a: `vexa36 status 1` on the in-process simulator against
// `/bin/true`, each run as a shell runs a command: spawned, its output to
// /dev/null, waited for. What the user waits for is the whole of it (exec,
// dynamic loading, the runtime's start, the arguments, the start-up calls,
// the reading, exit), so the figure is wall time. The two commands alternate
// batch by batch, and the figure is the median of the rounds' ratios. 12b,
// for information: a program that links the shared library and does
// nothing, against the same, the floor of every program on the library.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/interleave.h"
#include "common/results.h"
#include "common/sim_system.h"

extern char** environ;

namespace vexa36bench {
namespace {

constexpr int kRounds = 101;
constexpr int kPerBatch = 5;
constexpr const char* kTrue = "/bin/true";

std::int64_t wall_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool g_failed = false;

// Runs the program with the arguments, output to /dev/null; false unless it
// exited with 0.
bool run(const std::vector<const char*>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  std::vector<char*> args;
  for (const char* a : argv) args.push_back(const_cast<char*>(a));
  args.push_back(nullptr);
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void run_times(const std::vector<const char*>& argv, int times) {
  for (int i = 0; i < times; ++i) {
    if (!run(argv)) g_failed = true;
  }
}

}  // namespace
}  // namespace vexa36bench

int main(int argc, char** argv) {
  using namespace vexa36bench;
  const std::string folder = take_results_folder(argc, argv);
  const double load = load_average();
  ::setenv("VEXA36_DEVICE", "sim", 1);
  ::unsetenv("VEXA36_TRACE");
  const std::vector<const char*> tool = {VEXA36_TOOL_FILE, "status", "1"};
  const std::vector<const char*> trivial = {kTrue};
  const Paired p = interleave([&](int n) { run_times(tool, n); },
                              [&](int n) { run_times(trivial, n); }, kRounds, kPerBatch, wall_ns);
  const char* measure = "vexa36 status 1 (sim) / /bin/true, wall time of a run";
  if (g_failed) {
    std::fprintf(stderr, "bench: a run of vexa36 status 1 or /bin/true failed\n");
    report(folder, {"12a", measure, 0, "<= 2.00", false, "a run failed"});
    return 0;
  }
  char context[320];
  std::snprintf(context, sizeof context,
                "vexa36 status 1 %.0f us, /bin/true %.0f us (medians of %d interleaved rounds of "
                "%d runs each, spawned and waited for); load average %.2f -> %.2f",
                p.measured_ns * 1e-3, p.reference_ns * 1e-3, p.rounds, kPerBatch, load,
                load_average());
  report(folder, {"12a", measure, p.ratio, "<= 2.00", p.ratio <= 2.0, context});

  // What any program on the shared library pays before it does anything:
  // loading the library and the C++ runtime it needs.
  const std::vector<const char*> linked = {VEXA36_LINKED_PROGRAM_FILE};
  const Paired floor =
      interleave([&](int n) { run_times(linked, n); }, [&](int n) { run_times(trivial, n); },
                 kRounds, kPerBatch, wall_ns);
  const char* floor_measure = "a program that only links libvexa36.so / /bin/true";
  std::snprintf(context, sizeof context,
                "the program %.0f us, /bin/true %.0f us (medians of %d interleaved rounds of %d "
                "runs each): the part of figure 12a that the tool cannot change",
                floor.measured_ns * 1e-3, floor.reference_ns * 1e-3, floor.rounds, kPerBatch);
  report(folder, {"12b", floor_measure, g_failed ? 0 : floor.ratio, "", false, context});
  return 0;
}

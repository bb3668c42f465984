// SPDX-License-Identifier: MIT
// Figures 3 and 4: the driver requests that each export makes on its main
// path against the count its algorithm implies, and the heap allocations of
// 10000 calls of each export.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "api/library.h"
#include "calls/counting_allocator.h"
#include "calls/export_cases.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "vexa36.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"

namespace vexa36bench {
namespace {

constexpr int kAllocationCalls = 10000;

// Builds the system a case needs and brings axes 1..4 into its state. The
// manual clock keeps moves running until a case or this stops them.
class CaseStage {
 public:
  void prepare(Needs needs) {
    switch (needs) {
      case Needs::kFreshLibrary:
        rebuild(Startup::kLoadOnly);
        return;
      case Needs::kAfterAutoSet:
        rebuild(Startup::kAutoSet);
        return;
      case Needs::kIdle:
      case Needs::kMoving:
        if (startup_ != Startup::kInitialised) rebuild(Startup::kInitialised);
        set_axes_moving(needs == Needs::kMoving);
        return;
    }
  }

  vexa36sim::Driver& driver() { return system_->driver(); }

 private:
  void rebuild(Startup startup) {
    system_.reset();
    system_ = std::make_unique<SimSystem>(kCallsSystem, startup, /*manual_clock=*/true);
    startup_ = startup;
  }

  // Moving on its own: not idle, and not braking after a stop of an earlier case.
  bool running(int axis) {
    const vexa36sim::MoveState s = driver().model()->move_state(axis);
    return s.moving && !s.stopping;
  }

  bool busy(int axis) {
    return (driver().axis_register(axis, vexa36::reg::kStatus) & vexa36::reg::kStatusBusy) != 0;
  }

  void set_axes_moving(bool moving) {
    for (int axis = 1; axis <= kCaseAxes; ++axis) {
      if (moving) {
        if (running(axis)) continue;
        if (busy(axis)) ::sudden_stop(axis);
        ::fast_pmove(axis, kLongMove);
      } else if (busy(axis)) {
        ::sudden_stop(axis);
      }
    }
  }

  std::unique_ptr<SimSystem> system_;
  Startup startup_ = Startup::kLoadOnly;
};

// "8:60" is a read of axis register 60, "M" a motion block, "B" the board
// information request.
std::string describe(const std::vector<vexa36sim::LoggedRequest>& log) {
  std::string text;
  for (const auto& r : log) {
    if (!text.empty()) text += ' ';
    if (r.kind == vexa36sim::RequestKind::kMotionCommand) {
      text += 'M';
    } else if (r.kind == vexa36sim::RequestKind::kBoardInformation) {
      text += 'B';
    } else {
      text += std::to_string(r.command());
      const int code = r.command();
      if (code >= 8 && code <= 11) text += ':' + std::to_string(r.word(3));
    }
  }
  return text;
}

// Figure 3.
int count_requests(CaseStage& stage) {
  std::printf("\nDriver requests per call, main path (expected: from the algorithms)\n");
  std::printf("%-20s %8s %8s  %s\n", "export", "expected", "measured", "how the count comes about");
  int differing = 0, total = 0;
  for (const ExportCase& c : export_cases()) {
    stage.prepare(c.needs);
    vexa36sim::Driver& driver = stage.driver();
    driver.enable_log(true);
    driver.clear_log();
    // Records made, not kept: a failure repeating the newest code folds into it.
    const std::uint32_t records_before = vexa36::lib().card.errors.records_made();
    c.call();
    const auto log = driver.log();
    driver.enable_log(false);
    // A call that failed did not run its main path, whatever it sent.
    const bool failed = vexa36::lib().card.errors.records_made() != records_before;
    const int measured = static_cast<int>(log.size());
    const bool same = measured == c.expected_requests && !failed;
    differing += !same;
    ++total;
    std::string why = describe(log);
    if (failed) why = "failed with error " + std::to_string(::get_last_err()) + ": " + why;
    std::printf("%-20s %8d %8d  %s%s\n", c.name, c.expected_requests, measured,
                same ? "" : "DIFFERS: ", same ? c.note : why.c_str());
  }
  std::printf("%d of %d exports make the expected number of requests\n", total - differing, total);
  return differing;
}

// Figure 4: repeated calls run on an initialised library, so auto_set and
// init_board return at once there; their first calls are shown apart.
int count_allocations(CaseStage& stage) {
  std::printf("\nHeap allocations in %d calls of each export\n", kAllocationCalls);
  int allocating = 0;
  for (const ExportCase& c : export_cases()) {
    const bool first_call_case = c.needs == Needs::kFreshLibrary || c.needs == Needs::kAfterAutoSet;
    if (first_call_case) {
      stage.prepare(c.needs);
      const std::uint64_t before = allocation_count();
      c.call();
      std::printf("%-20s first call: %llu (start-up, once per process)\n", c.name,
                  static_cast<unsigned long long>(allocation_count() - before));
    }
    const Needs needs = first_call_case ? Needs::kIdle : c.needs;
    std::uint64_t allocations = 0;
    for (int i = 0; i < kAllocationCalls; ++i) {
      stage.prepare(needs);
      const std::uint64_t before = allocation_count();
      c.call();
      allocations += allocation_count() - before;
    }
    if (allocations != 0) {
      ++allocating;
      std::printf("%-20s %llu allocations\n", c.name, static_cast<unsigned long long>(allocations));
    }
  }
  std::printf("%d exports allocate\n", allocating);
  return allocating;
}

std::string load_context(double before) {
  char text[96];
  std::snprintf(text, sizeof text, "load average %.2f -> %.2f", before, load_average());
  return text;
}

}  // namespace
}  // namespace vexa36bench

int main(int argc, char** argv) {
  using namespace vexa36bench;
  const std::string results = take_results_folder(argc, argv);
  CaseStage stage;
  const double load = load_average();
  const int differing = count_requests(stage);
  report(results, {"3", "exports whose requests differ from the algorithm (of 112)",
                   static_cast<double>(differing), "0", differing == 0, load_context(load)});
  const double load4 = load_average();
  const int allocating = count_allocations(stage);
  report(results, {"4", "exports that allocate in 10000 calls (of 112)",
                   static_cast<double>(allocating), "0", allocating == 0, load_context(load4)});
  return 0;
}

// SPDX-License-Identifier: MIT
// A long run of random calls with random driver faults on the manual clock,
// each step checked (the error log's readers, the positions of finished
// moves), with the library unloaded and loaded again onto a new system every
// so often. Under AddressSanitizer it must end without a crash or a leak.
// VEXA36_SOAK_CALLS sets the number of calls, VEXA36_SOAK_SEED the seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "call_checks.h"
#include "random_calls.h"

namespace vexa36::testing {
namespace {

constexpr std::int64_t kCallsPerLoad = 20000;

TEST(Soak, RandomCallsWithDriverFaults) {
  const std::int64_t calls = number_from_environment("VEXA36_SOAK_CALLS", 50000);
  Choices choices(static_cast<std::uint64_t>(number_from_environment("VEXA36_SOAK_SEED", 36)));
  std::int64_t made = 0, faults = 0, loads = 0;
  while (made < calls) {
    CheckedRun run(choices);
    ++loads;
    for (std::int64_t here = 0; here < kCallsPerLoad && made < calls;) {
      const std::string broken = run.step(choices);
      ASSERT_TRUE(broken.empty()) << "after call " << made << ":\n" << run.history() << broken;
      if (run.last().kind == Step::Kind::kCall) ++here, ++made;
      if (run.last().kind == Step::Kind::kFault) ++faults;
    }
    const std::string broken = run.run_out();
    ASSERT_TRUE(broken.empty()) << run.history() << broken;
  }
  std::printf("%lld calls, %lld driver faults, %lld loads of the library\n",
              static_cast<long long>(made), static_cast<long long>(faults),
              static_cast<long long>(loads));
}

}  // namespace
}  // namespace vexa36::testing

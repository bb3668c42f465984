// SPDX-License-Identifier: MIT
#include "common/interleave.h"

#include <cstdio>
#include <vector>

#include "common/sim_system.h"

namespace vexa36bench {

// The ratio is the median of the rounds' own quotients, so it need not equal measured_ns /
// reference_ns.
Paired interleave(const std::function<void(int)>& measured,
                  const std::function<void(int)>& reference, int rounds, int per_batch,
                  std::int64_t (*clock)()) {
  auto timed = [&](const std::function<void(int)>& side) {
    const std::int64_t start = clock();
    side(per_batch);
    // Time per operation: a batch of 200 that takes 1,000,000 ns gives 5000. per_batch must not be
    // zero.
    return static_cast<double>(clock() - start) / per_batch;
  };
  // One untimed round first: caches, branch predictors and lazily built
  // state warm up on both sides.
  measured(per_batch);
  reference(per_batch);
  std::vector<double> a, b, ratios;
  for (int r = 0; r < rounds; ++r) {
    double ta = 0, tb = 0;
    // With 21 rounds the measured side goes first in 11 and second in 10.
    if (r % 2 == 0) {
      ta = timed(measured);
      tb = timed(reference);
    } else {
      tb = timed(reference);
      ta = timed(measured);
    }
    a.push_back(ta);
    b.push_back(tb);
    // A round whose reference shows no elapsed time has no quotient, yet its times still count in
    // the two medians.
    if (tb > 0) ratios.push_back(ta / tb);
  }
  return {median(a), median(b), median(ratios), rounds};
}

std::string describe(const Paired& p, const char* measured, const char* reference) {
  char text[200];
  std::snprintf(text, sizeof text, "%s %.1f ns, %s %.1f ns (medians of %d interleaved rounds)",
                measured, p.measured_ns, reference, p.reference_ns, p.rounds);
  return text;
}

}  // namespace vexa36bench

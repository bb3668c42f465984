// SPDX-License-Identifier: MIT
// Sequences of export calls decoded from the input, with faults of the
// simulated driver and steps of its manual clock between them, against a
// freshly loaded library. After every step the error log's readers must agree
// and every axis must stand where its finished moves took it; at the end the
// clock runs long enough for the moves to run out and the same checks apply.
// The sanitizers catch the rest (an axis index outside its table, overflow,
// conversions of NaN and infinities, leaks).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "call_checks.h"
#include "random_calls.h"

namespace {

void check(const vexa36::testing::CheckedRun& run, const std::string& broken) {
  if (broken.empty()) return;
  std::fprintf(stderr, "== last steps:\n%s== broken: %s\n", run.history().c_str(), broken.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vexa36::testing::Choices choices(data, size);
  vexa36::testing::CheckedRun run(choices);
  while (!choices.exhausted()) check(run, run.step(choices));
  check(run, run.run_out());
  return 0;
}

// SPDX-License-Identifier: MIT
// A console reporter that also keeps the median of every benchmark's
// repetitions, so that the figures can be formed from one run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace vexa36bench {

struct Median {
  double real_ns = 0;  // wall time, or the benchmark's own (manual) time
  double cpu_ns = 0;   // CPU time of the benchmark's thread
};

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // The median of the named benchmark; null when it did not run (filtered out).
  const Median* find(const std::string& name) const;

 private:
  std::map<std::string, Median> medians_;
};

}  // namespace vexa36bench

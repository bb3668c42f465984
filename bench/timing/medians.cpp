// SPDX-License-Identifier: MIT
#include "timing/medians.h"

namespace vexa36bench {

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    // Times per iteration in the benchmark's unit, which is nanoseconds here.
    medians_[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
  }
  ConsoleReporter::ReportRuns(runs);
}

const Median* MedianReporter::find(const std::string& name) const {
  auto it = medians_.find(name);
  return it == medians_.end() ? nullptr : &it->second;
}

}  // namespace vexa36bench

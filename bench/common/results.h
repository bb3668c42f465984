// SPDX-License-Identifier: MIT
// One line per figure in <results folder>/results.tsv, which summary.sh turns
// into the closing table and results.json.
#pragma once

#include <string>

namespace vexa36bench {

struct Figure {
  std::string id;       // "1a", "2", ...
  std::string measure;  // what is compared with what
  double value = 0;
  std::string target;  // e.g. "<= 1.10"; empty for a figure shown for information
  bool met = false;
  std::string context;  // absolute figures and the machine's load, for reading only
};

// Prints the figure and appends it to the results file (when a folder was given).
void report(const std::string& folder, const Figure& figure);

// "--results DIR" from the command line, removed from argv; "" when absent.
std::string take_results_folder(int& argc, char** argv);

}  // namespace vexa36bench

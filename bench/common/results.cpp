// SPDX-License-Identifier: MIT
#include "common/results.h"

#include <cstdio>
#include <cstring>

namespace vexa36bench {
namespace {

// Tabs and line ends would break the file's columns.
std::string one_field(std::string text) {
  // Works on the by-value copy, so the caller's figure keeps its text.
  for (char& c : text) {
    if (c == '\t' || c == '\n') c = ' ';
  }
  return text;
}

const char* verdict(const Figure& f) {
  // Without a target, met is ignored.
  if (f.target.empty()) return "info";
  return f.met ? "met" : "MISSED";
}

}  // namespace

void report(const std::string& folder, const Figure& f) {
  std::printf("figure %-3s %-58s %10.3f  target %-9s %s\n", f.id.c_str(), f.measure.c_str(),
              f.value, f.target.empty() ? "-" : f.target.c_str(), verdict(f));
  if (!f.context.empty()) std::printf("           %s\n", f.context.c_str());
  std::fflush(stdout);
  if (folder.empty()) return;
  const std::string path = folder + "/results.tsv";
  // Append mode lets successive reports, also from separate runs, collect in one file.
  std::FILE* out = std::fopen(path.c_str(), "a");
  if (!out) {
    std::fprintf(stderr, "bench: cannot append to %s\n", path.c_str());
    return;
  }
  std::fprintf(out, "%s\t%s\t%.6g\t%s\t%s\t%s\n", one_field(f.id).c_str(),
               one_field(f.measure).c_str(), f.value,
               one_field(f.target.empty() ? "-" : f.target).c_str(), verdict(f),
               one_field(f.context).c_str());
  std::fclose(out);
}

std::string take_results_folder(int& argc, char** argv) {
  std::string folder;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    // A last "--results" with no folder after it stays in argv as an ordinary argument.
    if (std::strcmp(argv[i], "--results") == 0 && i + 1 < argc) {
      folder = argv[++i];
    } else {
      // kept never passes i, so no unread argument is overwritten. "prog --results out x" becomes
      // "prog x" with argc 2.
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // Restores the null that ends argv; the slot exists because kept is at most the old argc.
  argv[argc] = nullptr;
  return folder;
}

}  // namespace vexa36bench

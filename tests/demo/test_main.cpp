// SPDX-License-Identifier: MIT
// Runs the demo's Qt Test classes: all of them, or the one named as the first
// argument (each has its own ctest entry), with Qt Test's own options after it.
#include <QTest>
#include <cstring>
#include <vector>

#include "demo_app.h"
#include "test_registry.h"

int main(int argc, char** argv) {
  CVexa36DEMOApp app(argc, argv);
  const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  std::vector<char*> args{argv[0]};
  for (int i = only ? 2 : 1; i < argc; ++i) args.push_back(argv[i]);
  int failures = 0;
  bool found = false;
  for (const auto& [name, make] : demo_testing::testClasses()) {
    if (only != nullptr && std::strcmp(only, name) != 0) continue;
    found = true;
    const auto test = make();
    failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
  }
  if (!found) {
    std::fprintf(stderr, "no test class named %s\n", only);
    return 2;
  }
  return failures == 0 ? 0 : 1;
}

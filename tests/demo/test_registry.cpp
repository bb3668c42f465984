// SPDX-License-Identifier: MIT
#include "test_registry.h"

namespace demo_testing {

// Keeps the list in a function-local static, built on the first call, so registrations made during
// static initialisation find it ready in whatever order files are initialised.
std::vector<std::pair<const char*, TestFactory>>& testClasses() {
  static std::vector<std::pair<const char*, TestFactory>> classes;
  return classes;
}

}  // namespace demo_testing

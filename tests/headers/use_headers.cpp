// SPDX-License-Identifier: MIT
// An application's C++ file that includes the three public headers (before
// or after windows.h, as the build asks) and uses a little of each. It must
// compile without a warning in C++98 and in C++17.
#if defined(VEXA36_TEST_WINDOWS_FIRST)
#include <windows.h>
#endif

#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36_speed.h"

#if defined(VEXA36_TEST_WINDOWS_AFTER)
#include <windows.h>
#endif

namespace {

// A pointer of an export's type, as a program that binds at run time holds it.
typedef int(VEXA36_CALL* StartFunction)(void);

}  // namespace

int application_start() {
  const StartFunction start = &auto_set;
  const int axes = start();
  if (axes < 0) return static_cast<int>(vexa36_error_meaning(get_last_err())[0]);
  const double top = vexa36_max_speed_for(5000.0);
  return vexa36_speed_represented(100.0, vexa36_speed_as_run(top, 100.0)) +
         static_cast<int>(vexa36_speed_unit(top));
}

// SPDX-License-Identifier: MIT
/* An application built against the installed library. */
#include <vexa36.h>

int main(void) {
  int major = 0, minor = 0, build = 0;
  get_lib_ver(&major, &minor, &build);
  return major == 3 && minor == 1 && build == 4 ? 0 : 1;
}

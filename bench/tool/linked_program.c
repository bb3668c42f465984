// SPDX-License-Identifier: MIT
// Figure 12b's floor: a program that links libvexa36.so and does nothing,
// so that it pays only for loading the library and what the library loads.
#include <stddef.h>

#include "vexa36.h"

int main(void) {
  // Referenced, not called: the library stays a dependency of the program
  // but is never started.
  int (*volatile start)(void) = auto_set;
  return start == NULL;
}

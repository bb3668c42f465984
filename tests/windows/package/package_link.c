// SPDX-License-Identifier: MIT
/* An application built from the Windows package alone: its headers and its
 * import library. It starts the cards, reads the library's version and calls
 * change_accel (exported under a decorated name only), then says what it got
 * on one line each. */
#include <stdio.h>
#include <vexa36.h>

int main(void) {
  int major = 0;
  int minor = 0;
  int build = 0;
  const int axes = auto_set();
  const int cards = init_board();
  const int version = get_lib_ver(&major, &minor, &build);
  printf("auto_set %d\ninit_board %d\n", axes, cards);
  printf("get_lib_ver %d %d.%d.%d\n", version, major, minor, build);
  printf("change_accel %d\n", change_accel(1, 20000));
  return axes > 0 && cards > 0 && version == 0 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
/* Starts the library as an application does and checks auto_set, the card
 * count and the last error against the expected values given as arguments. */
#include <stdio.h>
#include <stdlib.h>

#include "vexa36.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s <auto_set> <board_num> <last_err>\n", argv[0]);
    return 2;
  }
  int want_axes = atoi(argv[1]);
  int want_cards = atoi(argv[2]);
  int want_err = atoi(argv[3]);

  int axes = auto_set();
  int cards = get_board_num();
  int err = get_last_err();
  printf("auto_set=%d get_board_num=%d get_last_err=%d\n", axes, cards, err);
  return axes == want_axes && cards == want_cards && err == want_err ? 0 : 1;
}

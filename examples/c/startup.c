// SPDX-License-Identifier: MIT
/* startup: starts the cards and shows what was found, or says why nothing was.
 *
 * Every program begins like this. auto_set asks the driver how many cards
 * there are and how many axes each has; init_board then programs every axis
 * with its defaults. Until both have worked, every axis or card call fails
 * with error NOT_INITIALISED.
 *
 *   VEXA36_DEVICE=sim:cards=2 ./startup     (two simulated cards)
 *   ./startup                               (the card driver)
 */
#include "example_util.h"

int main(void) {
  /* auto_set returns the number of axes over all cards (axes are numbered
   * 1..axes in card order); 0 means the driver answered but has no card; a
   * negative result is a failure whose cause is in the error log. */
  const int axes = auto_set();
  if (axes < 0 && get_last_err() == VEXA36_ERR_NO_DEVICE) {
    /* The error codes have names (vexa36_errors.h): test for the ones that
     * need a particular answer, such as this one. */
    return wrong(
        "auto_set returned %d: error %s: %s Install the card driver, or run on "
        "simulated cards with VEXA36_DEVICE=sim.",
        axes, vexa36_error_name(VEXA36_ERR_NO_DEVICE), vexa36_error_meaning(VEXA36_ERR_NO_DEVICE));
  }
  if (axes < 0) return call_failed("auto_set", axes); /* code, name, meaning */
  if (axes == 0) return wrong("auto_set: the driver reports no card");

  /* init_board returns the number of cards, or 0 or less as auto_set. */
  const int cards = init_board();
  if (cards < 0) return call_failed("init_board", cards);
  if (cards == 0) return wrong("init_board: the driver reports no card");

  int major = 0, minor = 0, build = 0;
  get_lib_ver(&major, &minor, &build);
  printf("library %d.%d.%d", major, minor, build);
  if (get_sys_ver(&major, &minor, &build) == 0) printf(", driver %d.%d.%d", major, minor, build);
  printf("\n%d card(s), %d axes\n", cards, axes);

  int axes_counted = 0;
  for (int card = 1; card <= cards; ++card) {
    const int card_axes = get_axe(card);
    int type = 0;
    if (get_card_ver(card, &type, &major, &minor, &build) != 0) {
      return call_failed("get_card_ver", -1);
    }
    printf("card %d: axes %d..%d, type %d, firmware %d.%d.%d\n", card, axes_counted + 1,
           axes_counted + card_axes, type, major, minor, build);
    axes_counted += card_axes;
  }

  /* The cards' axes add up to auto_set's count, and start-up left nothing in
   * the error log (get_last_err is 0, named NONE, while the log is empty). */
  if (axes_counted != axes) {
    return wrong("the cards have %d axes, auto_set said %d", axes_counted, axes);
  }
  if (get_last_err() != 0) return call_failed("start-up", 0);
  printf("ready: error log %s\n", vexa36_error_name(get_last_err()));
  return 0;
}

// SPDX-License-Identifier: MIT
/* error_log: provokes three failures on purpose, then reads the library's
 * error log: the newest code, the last ten records with their names and
 * meanings, and empties it.
 *
 * Every failed call returns a negative value and leaves a code in the log:
 * get_last_err gives the newest, get_err(n) the n-th newest (n = 1..10).
 * A failure with the same code as the newest record is counted in that record
 * rather than added again.
 *
 *   VEXA36_DEVICE=sim ./error_log
 */
#include "example_util.h"

int main(void) {
  if (start_cards() != 0) return 1;
  reset_err(); /* start from an empty log, so that what follows is ours */

  /* Three mistakes, one after the other. */
  int r = fast_pmove(get_max_axe() + 1, 100); /* an axis that does not exist */
  if (r >= 0) return wrong("fast_pmove of a missing axis returned %d", r);
  r = set_profile(1, 5000, 1000, 10000); /* start speed above the running speed */
  if (r >= 0) return wrong("set_profile with start above running speed returned %d", r);
  r = outport_bit(get_board_num() + 1, 1, 1); /* a card that does not exist */
  if (r >= 0) return wrong("outport_bit on a missing card returned %d", r);

  /* The codes they leave, newest first. */
  const int expected[] = {VEXA36_ERR_CARD_NUMBER, VEXA36_ERR_PROFILE, VEXA36_ERR_AXIS_NUMBER};
  const int expected_count = (int)(sizeof expected / sizeof expected[0]);

  const int last = get_last_err();
  printf("newest error: %#x %s\n", (unsigned)last, vexa36_error_name(last));
  if (last != expected[0]) {
    return wrong("newest error %#x, expected %#x", (unsigned)last, (unsigned)expected[0]);
  }

  /* get_err returns -1 past the oldest record. */
  int found = 0;
  for (int n = 1; n <= 10; ++n) {
    int code = 0;
    if (get_err(n, &code) != 0) break;
    printf("%2d: %#x %s: %s\n", n, (unsigned)code, vexa36_error_name(code),
           vexa36_error_meaning(code));
    if (n > expected_count || code != expected[n - 1]) {
      return wrong("record %d is %#x, not ours", n, (unsigned)code);
    }
    found = n;
  }
  if (found != expected_count) {
    return wrong("the log holds %d records, expected %d", found, expected_count);
  }

  /* reset_err empties the log: get_last_err is 0 again, get_err finds nothing. */
  reset_err();
  int code = 0;
  if (get_last_err() != 0 || get_err(1, &code) != -1) {
    return wrong("the log is not empty after reset_err");
  }
  printf("after reset_err: %s\n", vexa36_error_name(get_last_err()));
  return 0;
}

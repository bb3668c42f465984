// SPDX-License-Identifier: MIT
/* io: switches the general outputs of every card and reads the general
 * inputs back. Each card has 16 of each, numbered 1..16.
 *
 * It needs outputs wired to inputs: output k to input k of the same card, as
 * a test plug does, or the simulated cards' loopback option. Do not run it
 * on a machine whose outputs drive anything.
 *
 *   VEXA36_DEVICE=sim:cards=2,loopback=1 ./io
 */
#include "example_util.h"

enum { kOutput = 3 };

/* Sets one output, and reads its input back, and checks it. */
static int check_one(int card, int state) {
  int r = outport_bit(card, kOutput, state);
  if (r != 0) return call_failed("outport_bit", r);
  const int input = checkin_bit(card, kOutput); /* 1 = active, 0 = not, -1 = failure */
  if (input < 0) return call_failed("checkin_bit", input);
  if (input != state) {
    return wrong("card %d: output %d %s, input %d reads %d", card, kOutput, state ? "on" : "off",
                 kOutput, input);
  }
  return 0;
}

/* Writes all 16 outputs at once (bit 0 is output 1) and reads all inputs. */
static int check_all(int card, int pattern) {
  int r = outport_byte(card, pattern);
  if (r != 0) return call_failed("outport_byte", r);
  const int inputs = checkin_byte(card); /* bit 0 is input 1; -1 on failure */
  if (inputs < 0) return call_failed("checkin_byte", inputs);
  if (inputs != pattern) {
    return wrong("card %d: outputs 0x%04x, inputs read 0x%04x", card, pattern, inputs);
  }
  return 0;
}

int main(void) {
  if (start_cards() != 0) return 1;

  const int cards = get_board_num();
  for (int card = 1; card <= cards; ++card) {
    /* All off first, then one output on and off again, then two patterns
     * that between them turn every output on and off once. */
    if (check_all(card, 0x0000) != 0) return 1;
    if (check_one(card, 1) != 0 || check_one(card, 0) != 0) return 1;
    if (check_all(card, 0xA5A5) != 0 || check_all(card, 0x5A5A) != 0) return 1;
    if (check_all(card, 0x0000) != 0) return 1; /* leave every output off */
    printf("card %d: 16 outputs read back on their inputs\n", card);
  }
  return 0;
}

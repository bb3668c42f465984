// SPDX-License-Identifier: MIT
/* The library's Windows backend against the loopback test driver, through
 * the whole device path (the device installation service finds the
 * interface, CreateFileA opens it, DeviceIoControl carries each request).
 * The driver refuses any request whose buffers are not exactly the sizes of
 * its kind, so each request that succeeds here crossed with the right sizes.
 * Linked through the import library, as an application links the DLL. */
#include <stdio.h>

#include "vexa36.h"
#include "vexa36_errors.h"

static int failures = 0;

#define CHECK(condition, what)                                                   \
  do {                                                                           \
    if (!(condition)) {                                                          \
      fprintf(stderr, "loopback_backend: %s (%s, error %d)\n", what, #condition, \
              get_last_err());                                                   \
      ++failures;                                                                \
    }                                                                            \
  } while (0)

int main(void) {
  int value = 0;
  int info[10] = {0};

  /* Discovery and the device commands of start-up. */
  CHECK(auto_set() == 4, "auto_set through the installed driver");
  CHECK(init_board() == 1, "init_board");
  CHECK(DmcGetBoardDBInfo(2, info) == 0, "resetting the driver's statistics");

  /* Device command: 48 bytes in and out, in place. */
  CHECK(write_reg(2, 16, 1234) == 0, "write_reg");
  CHECK(read_reg(2, 16, &value) == 0 && value == 1234, "read_reg gives back what was written");

  /* Motion command: 104 bytes in, a status word out. */
  CHECK(set_maxspeed(3, 5000.0) == 0 && set_profile(3, 100.0, 5000.0, 50000.0) == 0, "profile");
  CHECK(fast_pmove(3, 500) == 0, "fast_pmove accepted by the driver");
  CHECK(check_done(3) == 1, "the driver marks the axis busy");

  /* Board information: 4 bytes in, ten words out. */
  CHECK(DmcGetBoardDBInfo(1, info) == 0, "board information");
  CHECK(info[1] == 1 && info[2] == 3 && info[3] == 500, "the driver saw the motion block");

  CHECK(sudden_stop(3) == 0 && check_done(3) == 0, "sudden_stop");
  CHECK(reset_err() == 0, "reset_err");

  /* A request that the driver fails: error 6. */
  CHECK(read_reg(1, 4096, &value) == -1, "read_reg of an offset the driver refuses");
  CHECK(get_last_err() == VEXA36_ERR_TRANSFER, "a refused request records TRANSFER");

  if (failures == 0) printf("loopback_backend: every request kind through the driver\n");
  return failures == 0 ? 0 : 1;
}

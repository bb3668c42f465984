/* vexa36_errors: the name and meaning of every error code that the vexa36
 * library records in its error log (get_last_err, get_err).
 *
 * One table serves the library, its tools, the demo and the reference. The
 * text functions are static inline, so that using them adds nothing to the
 * library's exports.
 *
 * Codes below 0x20 come from start-up, the guard and the driver channel;
 * 0x02000000 plus a small number marks a call refused for its arguments or an
 * axis's state; 0x30000000 is a refusal by the driver.
 */
#ifndef VEXA36_ERRORS_H
#define VEXA36_ERRORS_H

#define VEXA36_ERR_INIT_BEFORE_AUTO_SET 4
#define VEXA36_ERR_NO_DEVICE 5
#define VEXA36_ERR_TRANSFER 6
#define VEXA36_ERR_NO_CARD 7
#define VEXA36_ERR_INIT_NO_AXES 8
#define VEXA36_ERR_NOT_INITIALISED 9
#define VEXA36_ERR_CARD_NO_AXES 11
#define VEXA36_ERR_BOARD_CHECK_4 13
#define VEXA36_ERR_BOARD_CHECK_1 14
#define VEXA36_ERR_BOARD_CHECK_2 15
#define VEXA36_ERR_BOARD_CHECK_3 16
#define VEXA36_ERR_DRIVER_VERSION 18
#define VEXA36_ERR_CARD_TYPE 19
#define VEXA36_ERR_AXIS_NUMBER 0x2000001
#define VEXA36_ERR_PROFILE 0x2000002
#define VEXA36_ERR_CARD_NUMBER 0x2000005
#define VEXA36_ERR_SAME_AXIS 0x2000017
#define VEXA36_ERR_BAD_ARGUMENT 0x2000019
#define VEXA36_ERR_BUSY 0x200001e
#define VEXA36_ERR_BLOCK_REJECTED 0x30000000

#ifdef __cplusplus
extern "C" {
#endif

/* One row of the table: the code, its macro's name without the VEXA36_ERR_
 * prefix, and one sentence on what it means. */
typedef struct vexa36_error_info {
  int code;
  const char* name;
  const char* meaning;
} vexa36_error_info;

/* The row of a code; null for a code that the library never records (0, the
 * code of an empty log, included). */
static inline const vexa36_error_info* vexa36_error_lookup(int code) {
  static const vexa36_error_info table[] = {
      {VEXA36_ERR_INIT_BEFORE_AUTO_SET, "INIT_BEFORE_AUTO_SET",
       "init_board was called before auto_set had counted the cards."},
      {VEXA36_ERR_NO_DEVICE, "NO_DEVICE",
       "No card driver is open: the device could not be found or opened when the library was "
       "loaded (see VEXA36_DEVICE)."},
      {VEXA36_ERR_TRANSFER, "TRANSFER",
       "The card driver refused or failed a request, or could not be reached any more."},
      {VEXA36_ERR_NO_CARD, "NO_CARD",
       "The driver reports no card, or a card count that the library cannot take (above six)."},
      {VEXA36_ERR_INIT_NO_AXES, "INIT_NO_AXES", "init_board found a card that reports no axes."},
      {VEXA36_ERR_NOT_INITIALISED, "NOT_INITIALISED",
       "The cards are not started: call auto_set, then init_board, before any axis or card call."},
      {VEXA36_ERR_CARD_NO_AXES, "CARD_NO_AXES",
       "auto_set found a card that reports no axes, or more than four."},
      {VEXA36_ERR_BOARD_CHECK_4, "BOARD_CHECK_4", "The driver's board check failed with status 4."},
      {VEXA36_ERR_BOARD_CHECK_1, "BOARD_CHECK_1", "The driver's board check failed with status 1."},
      {VEXA36_ERR_BOARD_CHECK_2, "BOARD_CHECK_2", "The driver's board check failed with status 2."},
      {VEXA36_ERR_BOARD_CHECK_3, "BOARD_CHECK_3", "The driver's board check failed with status 3."},
      {VEXA36_ERR_DRIVER_VERSION, "DRIVER_VERSION",
       "The card driver is not the version that the library needs (3.0.0)."},
      {VEXA36_ERR_CARD_TYPE, "CARD_TYPE",
       "Card 1 is not of the card type that the library needs (0)."},
      {VEXA36_ERR_AXIS_NUMBER, "AXIS_NUMBER",
       "The axis number is outside 1..get_max_axe(), or the axis's move does not allow the call "
       "(change_speed on a constant-speed move, change_pos without a point move)."},
      {VEXA36_ERR_PROFILE, "PROFILE",
       "A speed profile was refused: a negative speed or acceleration, or a start speed above the "
       "running speed."},
      {VEXA36_ERR_CARD_NUMBER, "CARD_NUMBER", "The card number is outside 1..get_board_num()."},
      {VEXA36_ERR_SAME_AXIS, "SAME_AXIS", "A move of several axes names one axis twice."},
      {VEXA36_ERR_BAD_ARGUMENT, "BAD_ARGUMENT",
       "An argument is outside its allowed values, an out-parameter is a null pointer, or the "
       "request has no defined result."},
      {VEXA36_ERR_BUSY, "BUSY", "An axis of the request is still moving."},
      {VEXA36_ERR_BLOCK_REJECTED, "BLOCK_REJECTED", "The card driver refused a motion block."},
  };
  unsigned i;
  for (i = 0; i < sizeof table / sizeof table[0]; ++i) {
    if (table[i].code == code) return &table[i];
  }
  return 0;
}

/* The name of a code ("NO_DEVICE"); "NONE" for 0, "UNKNOWN" for a code that
 * the library never records. */
static inline const char* vexa36_error_name(int code) {
  const vexa36_error_info* row = vexa36_error_lookup(code);
  if (row) return row->name;
  return code == 0 ? "NONE" : "UNKNOWN";
}

/* One sentence on what the code means. */
static inline const char* vexa36_error_meaning(int code) {
  const vexa36_error_info* row = vexa36_error_lookup(code);
  if (row) return row->meaning;
  return code == 0 ? "No error has been recorded." : "The library does not record this code.";
}

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_ERRORS_H */

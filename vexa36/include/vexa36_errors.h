/* SPDX-License-Identifier: MIT */
/**
 * @file vexa36_errors.h
 * @brief The name and meaning of every error code that libvexa36 records in
 * its error log (get_last_err(), get_err()).
 *
 * One table serves the library, its tools, the demo and this reference: the
 * @ref error_codes page is written from it. The text functions are static
 * inline, so that using them adds nothing to the library's exports; the
 * header needs nothing else of the library.
 *
 * Codes below 0x20 come from start-up, the guard and the driver channel;
 * 0x02000000 plus a small number marks a call refused for its arguments or an
 * axis's state; 0x30000000 is a refusal by the driver. Each function's entry
 * in vexa36.h names the codes that it records and when.
 *
 * @code
 * if (fast_pmove(1, 5000) < 0) {
 *   int code = get_last_err();
 *   printf("error %#x %s: %s\n", code, vexa36_error_name(code), vexa36_error_meaning(code));
 * }
 * @endcode
 */
#ifndef VEXA36_ERRORS_H
#define VEXA36_ERRORS_H

/** @cond */
/* static inline where the language has it (C99 and later, C++); C89 has no
 * inline, and the compilers that build C89 code know __inline. */
#ifndef VEXA36_INLINE
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define VEXA36_INLINE static inline
#else
#define VEXA36_INLINE static __inline
#endif
#endif
/** @endcond */

/**
 * @name Error codes
 * The codes that the library records; the @ref error_codes page gives each
 * one's name and meaning, and vexa36_error_name() and vexa36_error_meaning()
 * return them.
 * @{
 */
/** @brief Recorded by init_board() when it is called before auto_set(). */
#define VEXA36_ERR_INIT_BEFORE_AUTO_SET 4
/** @brief Recorded by any call whose driver request finds no device open. */
#define VEXA36_ERR_NO_DEVICE 5
/** @brief Recorded by any call whose driver request fails. */
#define VEXA36_ERR_TRANSFER 6
/**
 * @brief Recorded by auto_set() and init_board() when the driver reports no
 * card, or a count that auto_set() cannot take.
 */
#define VEXA36_ERR_NO_CARD 7
/** @brief Recorded by init_board() for a card that reports no axes. */
#define VEXA36_ERR_INIT_NO_AXES 8
/** @brief Recorded by the guard of every axis and card call before init_board(). */
#define VEXA36_ERR_NOT_INITIALISED 9
/** @brief Recorded by auto_set() for a card that reports no axes or more than four. */
#define VEXA36_ERR_CARD_NO_AXES 11
/** @brief Recorded by auto_set() and init_board(): board check status 4. */
#define VEXA36_ERR_BOARD_CHECK_4 13
/** @brief Recorded by auto_set() and init_board(): board check status 1. */
#define VEXA36_ERR_BOARD_CHECK_1 14
/** @brief Recorded by auto_set() and init_board(): board check status 2. */
#define VEXA36_ERR_BOARD_CHECK_2 15
/** @brief Recorded by auto_set() and init_board(): board check status 3. */
#define VEXA36_ERR_BOARD_CHECK_3 16
/** @brief Recorded by the guard while the driver is not version 3.0.0. */
#define VEXA36_ERR_DRIVER_VERSION 18
/** @brief Recorded by the guard while card 1 is not of type 0. */
#define VEXA36_ERR_CARD_TYPE 19
/**
 * @brief Recorded by the guard for an axis outside 1..get_max_axe(), by
 * change_speed() on a constant-speed move and by change_pos() without a
 * recorded point move.
 */
#define VEXA36_ERR_AXIS_NUMBER 0x2000001
/** @brief Recorded by set_profile() and set_vector_profile() for a refused profile. */
#define VEXA36_ERR_PROFILE 0x2000002
/** @brief Recorded by the card calls (and change_pos()) for a card outside 1..get_board_num(). */
#define VEXA36_ERR_CARD_NUMBER 0x2000005
/** @brief Recorded by a move or line of several axes that names one axis twice. */
#define VEXA36_ERR_SAME_AXIS 0x2000017
/** @brief Recorded for a null out-parameter, and by the calls that check their arguments. */
#define VEXA36_ERR_BAD_ARGUMENT 0x2000019
/**
 * @brief Recorded by the moves and lines, set_dir(), set_abs_pos(),
 * reset_pos() and set_getpos_mode() for a moving axis.
 */
#define VEXA36_ERR_BUSY 0x200001e
/** @brief Recorded by a move or line whose motion block the driver refuses. */
#define VEXA36_ERR_BLOCK_REJECTED 0x30000000
/** @} */

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @brief One row of the error table: a code, its name and its meaning.
 */
typedef struct vexa36_error_info {
  int code;            /**< The error code, as get_last_err() returns it. */
  const char* name;    /**< Its macro's name without the VEXA36_ERR_ prefix ("NO_DEVICE"). */
  const char* meaning; /**< One sentence on what it means. */
} vexa36_error_info;

/**
 * @brief Finds the table row of an error code.
 *
 * @param code an error code, as get_last_err() or get_err() give it.
 * @return the code's row, which lives as long as the program; a null pointer
 *         for a code that the library never records (0, the code of an empty
 *         log, included).
 */
VEXA36_INLINE const vexa36_error_info* vexa36_error_lookup(int code) {
  static const vexa36_error_info table[] = {
      {VEXA36_ERR_INIT_BEFORE_AUTO_SET, "INIT_BEFORE_AUTO_SET",
       "init_board was called before auto_set had counted the cards."},
      {VEXA36_ERR_NO_DEVICE, "NO_DEVICE",
       "No card driver is open: the device could not be found or opened at the library's first "
       "call (see VEXA36_DEVICE)."},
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

/**
 * @brief Returns the name of an error code: its macro's name without the
 * VEXA36_ERR_ prefix.
 *
 * @param code an error code, as get_last_err() or get_err() give it.
 * @return the name, such as "NO_DEVICE"; "NONE" for 0 (an empty log),
 *         "UNKNOWN" for a code that the library never records. A string that
 *         lives as long as the program.
 */
VEXA36_INLINE const char* vexa36_error_name(int code) {
  const vexa36_error_info* row = vexa36_error_lookup(code);
  if (row) return row->name;
  return code == 0 ? "NONE" : "UNKNOWN";
}

/**
 * @brief Returns one sentence on what an error code means.
 *
 * @param code an error code, as get_last_err() or get_err() give it.
 * @return the meaning, as the @ref error_codes page shows it; for 0 a
 *         sentence saying that nothing was recorded, for a code that the
 *         library never records a sentence saying so. A string that lives as
 *         long as the program.
 */
VEXA36_INLINE const char* vexa36_error_meaning(int code) {
  const vexa36_error_info* row = vexa36_error_lookup(code);
  if (row) return row->meaning;
  return code == 0 ? "No error has been recorded." : "The library does not record this code.";
}

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_ERRORS_H */

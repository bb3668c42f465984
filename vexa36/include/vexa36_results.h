/* SPDX-License-Identifier: MIT */
/**
 * @file vexa36_results.h
 * @brief Which results of each libvexa36 function are failures, and which are
 * answers.
 *
 * Most functions fail with a negative result and answer 0, a count or a
 * value otherwise. A few answer with negative values too (check_limit()
 * answers -1 for the negative limit), a few never fail, and the stops answer
 * the number of an axis whose stop request could not be written. Each
 * function's convention is one macro, `VEXA36_RESULT_<function>`, whose low
 * bits are one of the `VEXA36_FAILS_...` kinds and whose high bits may add
 * what -2 means for a setter that can be called while its axis moves.
 *
 * The library's build checks that every exported function has its macro;
 * the tools, the scope and the bindings read them, so that none keeps a
 * list of its own.
 *
 * @code
 * int result = check_limit(1);
 * if (vexa36_result_failed(VEXA36_RESULT_check_limit, result)) {
 *   printf("check_limit failed: error %d\n", get_last_err());
 * }
 * @endcode
 */
#ifndef VEXA36_RESULTS_H
#define VEXA36_RESULTS_H

/**
 * @name Failure kinds
 * The low byte of a `VEXA36_RESULT_...` macro: which results are failures.
 * @{
 */
/** @brief A negative result is a failure; 0 or more is the answer. */
#define VEXA36_FAILS_BELOW_ZERO 1
/**
 * @brief 0 or a negative result is a failure: auto_set() and init_board()
 * (0: no card), check_IC() (0: the register could not be read).
 */
#define VEXA36_FAILS_AT_OR_BELOW_ZERO 2
/**
 * @brief Every result but 0 is a failure: the stops (a positive result is the
 * number of the axis whose stop request could not be written).
 */
#define VEXA36_FAILS_UNLESS_ZERO 3
/**
 * @brief Only -3 is a failure: check_limit() (whose -1 means the negative
 * limit), check_home(), check_SD(), check_alarm().
 */
#define VEXA36_FAILS_AT_MINUS_THREE 4
/** @brief Only -2 is a failure: get_cur_dir(), whose other values are the driver's. */
#define VEXA36_FAILS_AT_MINUS_TWO 5
/**
 * @brief Only -1 is a failure: words whose every other value is an answer
 * (check_status(), Inport(); a port value of -1 reads as a failure).
 */
#define VEXA36_FAILS_AT_MINUS_ONE 6
/** @brief The function never fails. */
#define VEXA36_FAILS_NEVER 7
/** @brief The bits of a convention that give the failure kind. */
#define VEXA36_FAILS_MASK 0xFF
/** @} */

/**
 * @name What -2 means
 * The high bits of a setter's convention. -2 records no error code: the
 * convention tells what it means.
 * @{
 */
/**
 * @brief -2: the axis is moving (or its state could not be read); the value
 * is kept, and the axis's next move converts it (set_conspeed(), set_profile()).
 */
#define VEXA36_MINUS_TWO_KEPT 0x100
/** @brief -2: the axis is moving; nothing was stored (set_maxspeed()). */
#define VEXA36_MINUS_TWO_MOVING 0x200
/** @} */

/**
 * @name Each function's convention
 * `VEXA36_RESULT_<function>`: a failure kind, with what -2 means for the
 * setters that can be called while their axis moves.
 * @{
 */
/* clang-format off */
#define VEXA36_RESULT_auto_set (VEXA36_FAILS_AT_OR_BELOW_ZERO) /**< auto_set() */
#define VEXA36_RESULT_get_max_axe (VEXA36_FAILS_NEVER) /**< get_max_axe() */
#define VEXA36_RESULT_get_board_num (VEXA36_FAILS_NEVER) /**< get_board_num() */
#define VEXA36_RESULT_get_axe (VEXA36_FAILS_BELOW_ZERO) /**< get_axe() */
#define VEXA36_RESULT_get_cardno (VEXA36_FAILS_BELOW_ZERO) /**< get_cardno() */
#define VEXA36_RESULT_check_IC (VEXA36_FAILS_AT_OR_BELOW_ZERO) /**< check_IC() */
#define VEXA36_RESULT_get_lib_ver (VEXA36_FAILS_BELOW_ZERO) /**< get_lib_ver() */
#define VEXA36_RESULT_get_sys_ver (VEXA36_FAILS_BELOW_ZERO) /**< get_sys_ver() */
#define VEXA36_RESULT_get_card_ver (VEXA36_FAILS_BELOW_ZERO) /**< get_card_ver() */
#define VEXA36_RESULT_get_last_err (VEXA36_FAILS_NEVER) /**< get_last_err() */
#define VEXA36_RESULT_get_err (VEXA36_FAILS_BELOW_ZERO) /**< get_err() */
#define VEXA36_RESULT_reset_err (VEXA36_FAILS_NEVER) /**< reset_err() */
#define VEXA36_RESULT_read_reg (VEXA36_FAILS_BELOW_ZERO) /**< read_reg() */
#define VEXA36_RESULT_write_reg (VEXA36_FAILS_BELOW_ZERO) /**< write_reg() */
#define VEXA36_RESULT_write_com (VEXA36_FAILS_BELOW_ZERO) /**< write_com() */
#define VEXA36_RESULT_read_card_reg (VEXA36_FAILS_BELOW_ZERO) /**< read_card_reg() */
#define VEXA36_RESULT_write_card_reg (VEXA36_FAILS_BELOW_ZERO) /**< write_card_reg() */
#define VEXA36_RESULT_Inport (VEXA36_FAILS_AT_MINUS_ONE) /**< Inport() */
#define VEXA36_RESULT_Outport (VEXA36_FAILS_BELOW_ZERO) /**< Outport() */
#define VEXA36_RESULT_DmcGetBoardDBInfo (VEXA36_FAILS_BELOW_ZERO) /**< DmcGetBoardDBInfo() */
#define VEXA36_RESULT_DmcGetDllInfo (VEXA36_FAILS_BELOW_ZERO) /**< DmcGetDllInfo() */
#define VEXA36_RESULT_init_board (VEXA36_FAILS_AT_OR_BELOW_ZERO) /**< init_board() */
#define VEXA36_RESULT_set_maxspeed (VEXA36_FAILS_BELOW_ZERO | VEXA36_MINUS_TWO_MOVING) /**< set_maxspeed() */
#define VEXA36_RESULT_set_conspeed (VEXA36_FAILS_BELOW_ZERO | VEXA36_MINUS_TWO_KEPT) /**< set_conspeed() */
#define VEXA36_RESULT_get_conspeed (VEXA36_FAILS_BELOW_ZERO) /**< get_conspeed() */
#define VEXA36_RESULT_set_profile (VEXA36_FAILS_BELOW_ZERO | VEXA36_MINUS_TWO_KEPT) /**< set_profile() */
#define VEXA36_RESULT_get_profile (VEXA36_FAILS_BELOW_ZERO) /**< get_profile() */
#define VEXA36_RESULT_set_vector_conspeed (VEXA36_FAILS_BELOW_ZERO) /**< set_vector_conspeed() */
#define VEXA36_RESULT_set_vector_profile (VEXA36_FAILS_BELOW_ZERO) /**< set_vector_profile() */
#define VEXA36_RESULT_get_vector_conspeed (VEXA36_FAILS_BELOW_ZERO) /**< get_vector_conspeed() */
#define VEXA36_RESULT_get_vector_profile (VEXA36_FAILS_BELOW_ZERO) /**< get_vector_profile() */
#define VEXA36_RESULT_get_rate (VEXA36_FAILS_BELOW_ZERO) /**< get_rate() */
#define VEXA36_RESULT_set_ramp_flag (VEXA36_FAILS_BELOW_ZERO) /**< set_ramp_flag() */
#define VEXA36_RESULT_con_pmove (VEXA36_FAILS_BELOW_ZERO) /**< con_pmove() */
#define VEXA36_RESULT_fast_pmove (VEXA36_FAILS_BELOW_ZERO) /**< fast_pmove() */
#define VEXA36_RESULT_con_pmove2 (VEXA36_FAILS_BELOW_ZERO) /**< con_pmove2() */
#define VEXA36_RESULT_fast_pmove2 (VEXA36_FAILS_BELOW_ZERO) /**< fast_pmove2() */
#define VEXA36_RESULT_con_pmove3 (VEXA36_FAILS_BELOW_ZERO) /**< con_pmove3() */
#define VEXA36_RESULT_fast_pmove3 (VEXA36_FAILS_BELOW_ZERO) /**< fast_pmove3() */
#define VEXA36_RESULT_con_pmove4 (VEXA36_FAILS_BELOW_ZERO) /**< con_pmove4() */
#define VEXA36_RESULT_fast_pmove4 (VEXA36_FAILS_BELOW_ZERO) /**< fast_pmove4() */
#define VEXA36_RESULT_con_vmove (VEXA36_FAILS_BELOW_ZERO) /**< con_vmove() */
#define VEXA36_RESULT_fast_vmove (VEXA36_FAILS_BELOW_ZERO) /**< fast_vmove() */
#define VEXA36_RESULT_con_vmove2 (VEXA36_FAILS_BELOW_ZERO) /**< con_vmove2() */
#define VEXA36_RESULT_fast_vmove2 (VEXA36_FAILS_BELOW_ZERO) /**< fast_vmove2() */
#define VEXA36_RESULT_con_vmove3 (VEXA36_FAILS_BELOW_ZERO) /**< con_vmove3() */
#define VEXA36_RESULT_fast_vmove3 (VEXA36_FAILS_BELOW_ZERO) /**< fast_vmove3() */
#define VEXA36_RESULT_con_vmove4 (VEXA36_FAILS_BELOW_ZERO) /**< con_vmove4() */
#define VEXA36_RESULT_fast_vmove4 (VEXA36_FAILS_BELOW_ZERO) /**< fast_vmove4() */
#define VEXA36_RESULT_con_hmove (VEXA36_FAILS_BELOW_ZERO) /**< con_hmove() */
#define VEXA36_RESULT_fast_hmove (VEXA36_FAILS_BELOW_ZERO) /**< fast_hmove() */
#define VEXA36_RESULT_con_hmove2 (VEXA36_FAILS_BELOW_ZERO) /**< con_hmove2() */
#define VEXA36_RESULT_fast_hmove2 (VEXA36_FAILS_BELOW_ZERO) /**< fast_hmove2() */
#define VEXA36_RESULT_con_hmove3 (VEXA36_FAILS_BELOW_ZERO) /**< con_hmove3() */
#define VEXA36_RESULT_fast_hmove3 (VEXA36_FAILS_BELOW_ZERO) /**< fast_hmove3() */
#define VEXA36_RESULT_con_hmove4 (VEXA36_FAILS_BELOW_ZERO) /**< con_hmove4() */
#define VEXA36_RESULT_fast_hmove4 (VEXA36_FAILS_BELOW_ZERO) /**< fast_hmove4() */
#define VEXA36_RESULT_con_line2 (VEXA36_FAILS_BELOW_ZERO) /**< con_line2() */
#define VEXA36_RESULT_con_line3 (VEXA36_FAILS_BELOW_ZERO) /**< con_line3() */
#define VEXA36_RESULT_con_line4 (VEXA36_FAILS_BELOW_ZERO) /**< con_line4() */
#define VEXA36_RESULT_fast_line2 (VEXA36_FAILS_BELOW_ZERO) /**< fast_line2() */
#define VEXA36_RESULT_fast_line3 (VEXA36_FAILS_BELOW_ZERO) /**< fast_line3() */
#define VEXA36_RESULT_fast_line4 (VEXA36_FAILS_BELOW_ZERO) /**< fast_line4() */
#define VEXA36_RESULT_sudden_stop (VEXA36_FAILS_UNLESS_ZERO) /**< sudden_stop() */
#define VEXA36_RESULT_sudden_stop2 (VEXA36_FAILS_UNLESS_ZERO) /**< sudden_stop2() */
#define VEXA36_RESULT_sudden_stop3 (VEXA36_FAILS_UNLESS_ZERO) /**< sudden_stop3() */
#define VEXA36_RESULT_sudden_stop4 (VEXA36_FAILS_UNLESS_ZERO) /**< sudden_stop4() */
#define VEXA36_RESULT_decel_stop (VEXA36_FAILS_UNLESS_ZERO) /**< decel_stop() */
#define VEXA36_RESULT_decel_stop2 (VEXA36_FAILS_UNLESS_ZERO) /**< decel_stop2() */
#define VEXA36_RESULT_decel_stop3 (VEXA36_FAILS_UNLESS_ZERO) /**< decel_stop3() */
#define VEXA36_RESULT_decel_stop4 (VEXA36_FAILS_UNLESS_ZERO) /**< decel_stop4() */
#define VEXA36_RESULT_change_pos (VEXA36_FAILS_BELOW_ZERO) /**< change_pos() */
#define VEXA36_RESULT_change_speed (VEXA36_FAILS_BELOW_ZERO) /**< change_speed() */
#define VEXA36_RESULT_change_accel (VEXA36_FAILS_BELOW_ZERO) /**< change_accel() */
#define VEXA36_RESULT_set_outmode (VEXA36_FAILS_BELOW_ZERO) /**< set_outmode() */
#define VEXA36_RESULT_set_home_mode (VEXA36_FAILS_BELOW_ZERO) /**< set_home_mode() */
#define VEXA36_RESULT_set_dir (VEXA36_FAILS_BELOW_ZERO) /**< set_dir() */
#define VEXA36_RESULT_enable_sd (VEXA36_FAILS_BELOW_ZERO) /**< enable_sd() */
#define VEXA36_RESULT_enable_el (VEXA36_FAILS_BELOW_ZERO) /**< enable_el() */
#define VEXA36_RESULT_enable_org (VEXA36_FAILS_BELOW_ZERO) /**< enable_org() */
#define VEXA36_RESULT_set_sd_logic (VEXA36_FAILS_BELOW_ZERO) /**< set_sd_logic() */
#define VEXA36_RESULT_set_el_logic (VEXA36_FAILS_BELOW_ZERO) /**< set_el_logic() */
#define VEXA36_RESULT_set_org_logic (VEXA36_FAILS_BELOW_ZERO) /**< set_org_logic() */
#define VEXA36_RESULT_set_alm_logic (VEXA36_FAILS_BELOW_ZERO) /**< set_alm_logic() */
#define VEXA36_RESULT_set_encoder_mode (VEXA36_FAILS_BELOW_ZERO) /**< set_encoder_mode() */
#define VEXA36_RESULT_set_getpos_mode (VEXA36_FAILS_BELOW_ZERO) /**< set_getpos_mode() */
#define VEXA36_RESULT_enable_io_pos (VEXA36_FAILS_BELOW_ZERO) /**< enable_io_pos() */
#define VEXA36_RESULT_set_backlash (VEXA36_FAILS_BELOW_ZERO) /**< set_backlash() */
#define VEXA36_RESULT_start_backlash (VEXA36_FAILS_BELOW_ZERO) /**< start_backlash() */
#define VEXA36_RESULT_end_backlash (VEXA36_FAILS_BELOW_ZERO) /**< end_backlash() */
#define VEXA36_RESULT_set_abs_pos (VEXA36_FAILS_BELOW_ZERO) /**< set_abs_pos() */
#define VEXA36_RESULT_reset_pos (VEXA36_FAILS_BELOW_ZERO) /**< reset_pos() */
#define VEXA36_RESULT_reset_enc_pos (VEXA36_FAILS_BELOW_ZERO) /**< reset_enc_pos() */
#define VEXA36_RESULT_get_abs_pos (VEXA36_FAILS_BELOW_ZERO) /**< get_abs_pos() */
#define VEXA36_RESULT_get_rel_pos (VEXA36_FAILS_BELOW_ZERO) /**< get_rel_pos() */
#define VEXA36_RESULT_get_encoder (VEXA36_FAILS_BELOW_ZERO) /**< get_encoder() */
#define VEXA36_RESULT_get_cur_dir (VEXA36_FAILS_AT_MINUS_TWO) /**< get_cur_dir() */
#define VEXA36_RESULT_check_status (VEXA36_FAILS_AT_MINUS_ONE) /**< check_status() */
#define VEXA36_RESULT_check_done (VEXA36_FAILS_BELOW_ZERO) /**< check_done() */
#define VEXA36_RESULT_check_limit (VEXA36_FAILS_AT_MINUS_THREE) /**< check_limit() */
#define VEXA36_RESULT_check_home (VEXA36_FAILS_AT_MINUS_THREE) /**< check_home() */
#define VEXA36_RESULT_check_SD (VEXA36_FAILS_AT_MINUS_THREE) /**< check_SD() */
#define VEXA36_RESULT_check_alarm (VEXA36_FAILS_AT_MINUS_THREE) /**< check_alarm() */
#define VEXA36_RESULT_get_cmd_counter (VEXA36_FAILS_NEVER) /**< get_cmd_counter() */
#define VEXA36_RESULT_set_cmd_counter (VEXA36_FAILS_NEVER) /**< set_cmd_counter() */
#define VEXA36_RESULT_reset_cmd_counter (VEXA36_FAILS_NEVER) /**< reset_cmd_counter() */
#define VEXA36_RESULT_checkin_byte (VEXA36_FAILS_BELOW_ZERO) /**< checkin_byte() */
#define VEXA36_RESULT_checkin_bit (VEXA36_FAILS_BELOW_ZERO) /**< checkin_bit() */
#define VEXA36_RESULT_outport_byte (VEXA36_FAILS_BELOW_ZERO) /**< outport_byte() */
#define VEXA36_RESULT_outport_bit (VEXA36_FAILS_BELOW_ZERO) /**< outport_bit() */
#define VEXA36_RESULT_check_SFR (VEXA36_FAILS_BELOW_ZERO) /**< check_SFR() */
#define VEXA36_RESULT_set_io_pos (VEXA36_FAILS_BELOW_ZERO) /**< set_io_pos() */
/* clang-format on */
/** @} */

#ifndef VEXA36_INLINE
/**
 * @def VEXA36_INLINE
 * @brief How the public headers define their helper functions: inline where
 * the language has it (C99, C++), with the compiler's own keyword in C89,
 * and static, so that nothing is added to a program's symbols.
 */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define VEXA36_INLINE static inline
#elif defined(__GNUC__) || defined(_MSC_VER)
#define VEXA36_INLINE static __inline
#else
#define VEXA36_INLINE static
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @brief Tells whether a result is a failure under a function's convention.
 *
 * @param convention the function's `VEXA36_RESULT_...` macro.
 * @param result the function's result (a double result as it is).
 * @return 1 for a failure, 0 for an answer.
 */
VEXA36_INLINE int vexa36_result_failed(int convention, double result) {
  switch (convention & VEXA36_FAILS_MASK) {
    case VEXA36_FAILS_AT_OR_BELOW_ZERO:
      return result <= 0;
    case VEXA36_FAILS_UNLESS_ZERO:
      return result != 0;
    case VEXA36_FAILS_AT_MINUS_THREE:
      return result == -3;
    case VEXA36_FAILS_AT_MINUS_TWO:
      return result == -2;
    case VEXA36_FAILS_AT_MINUS_ONE:
      return result == -1;
    case VEXA36_FAILS_NEVER:
      return 0;
    default:
      return result < 0;
  }
}

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_RESULTS_H */

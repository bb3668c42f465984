/* vexa36: C interface of the Vexa36 4-axis step-pulse motion card library.
 *
 * Axes are numbered from 1 over all cards in card order (four per card),
 * cards from 1. Distances and positions are signed pulse counts, speeds are
 * pulses per second, accelerations pulses per second squared. Results: 0 (or
 * a count or value) on success, a negative value on failure; the cause of a
 * failure is kept in the error log (get_last_err, get_err).
 */
#ifndef VEXA36_H
#define VEXA36_H

/* VEXA36_API marks the library's functions; VEXA36_CALL is their calling
 * convention. On Windows applications import the functions from vexa36.dll;
 * the DLL names its exports (and their fixed ordinals) in its module
 * definition, so its own build marks nothing. VEXA36_STATIC is defined by the
 * library's own build and by programs that link its code statically. The
 * 32-bit DLL uses the stdcall convention (the callee removes the arguments);
 * everywhere else VEXA36_CALL is empty. */
#if defined(_WIN32)
#if defined(VEXA36_STATIC)
#define VEXA36_API
#else
#define VEXA36_API __declspec(dllimport)
#endif
#if defined(_M_IX86) || defined(__i386__)
#define VEXA36_CALL __stdcall
#else
#define VEXA36_CALL
#endif
#elif defined(__GNUC__)
#define VEXA36_API __attribute__((visibility("default")))
#define VEXA36_CALL
#else
#define VEXA36_API
#define VEXA36_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* One line of documentation a function. */
/* clang-format off */

/* ---- Start-up and queries ---- */
/* Counts cards and axes through the driver; returns the total axis count (0: no card, <0: failure). */
VEXA36_API int VEXA36_CALL auto_set(void);
/* Returns the total number of axes found by auto_set. */
VEXA36_API int VEXA36_CALL get_max_axe(void);
/* Returns the number of cards found by auto_set. */
VEXA36_API int VEXA36_CALL get_board_num(void);
/* Returns the number of axes of a card, or -1 for a card number out of range. */
VEXA36_API int VEXA36_CALL get_axe(int card);
/* Writes the card number register of every present card (up to four); returns 1. */
VEXA36_API int VEXA36_CALL get_cardno(int* card1, int* card2, int* card3, int* card4);
/* Returns card register 500 (card number) of a card; -1 out of range, 0 when unreadable. */
VEXA36_API int VEXA36_CALL check_IC(int card);
/* Writes the library version 3.1.4; returns 0. */
VEXA36_API int VEXA36_CALL get_lib_ver(int* major, int* minor, int* build);
/* Writes the driver version; returns 0, or -1 with the outputs untouched. */
VEXA36_API int VEXA36_CALL get_sys_ver(int* major, int* minor, int* build);
/* Writes a card's type and firmware version; returns 0 or -1. */
VEXA36_API int VEXA36_CALL get_card_ver(int card, int* type, int* major, int* minor, int* build);

/* ---- Error log ---- */
/* Returns the code of the newest error record, 0 when the log is empty. */
VEXA36_API int VEXA36_CALL get_last_err(void);
/* Writes the code of the n-th newest record (n = 1..10); returns 0, or -1 with code -1. */
VEXA36_API int VEXA36_CALL get_err(int n, int* code);
/* Empties the error log; returns 0. */
VEXA36_API int VEXA36_CALL reset_err(void);

/* ---- Raw register access, ports and board information ---- */
/* Reads an axis register (byte offset); returns 0 or -1 (value untouched). */
VEXA36_API int VEXA36_CALL read_reg(int axis, int offset, int* value);
/* Writes an axis register (byte offset); returns 0 or -1. */
VEXA36_API int VEXA36_CALL write_reg(int axis, int offset, int value);
/* Writes an axis's mode word (axis register 56); returns 0 or -1. */
VEXA36_API int VEXA36_CALL write_com(int axis, int value);
/* Reads a card register (byte offset); returns 0 or -1 (value untouched). */
VEXA36_API int VEXA36_CALL read_card_reg(int card, int offset, int* value);
/* Writes a card register (byte offset); returns 0 or -1. */
VEXA36_API int VEXA36_CALL write_card_reg(int card, int offset, int value);
/* Returns the value of a driver I/O port, or -1 when the exchange failed. */
VEXA36_API int VEXA36_CALL Inport(int port);
/* Writes the low 8 bits of value to a driver I/O port; returns 0 or -1. */
VEXA36_API int VEXA36_CALL Outport(int port, int value);
/* Fetches the driver's board information block (ten words); returns 0, -1 no device, -2 failed. */
VEXA36_API int VEXA36_CALL DmcGetBoardDBInfo(int selector, int* info);
/* Copies the library's diagnostic table (ten doubles); returns 0. */
VEXA36_API int VEXA36_CALL DmcGetDllInfo(int unused, double* info);

/* ---- Board initialisation ---- */
/* Recounts the cards and programs every axis; returns the card count (0: no card, <0: failure). */
VEXA36_API int VEXA36_CALL init_board(void);

/* ---- Speed profiles ---- */
/* Sets the speed that fixes the axis's speed unit (81.91..8200000); 0, -1, or -2 while moving. */
VEXA36_API int VEXA36_CALL set_maxspeed(int axis, double speed);
/* Sets the constant speed of con_ moves (0..8200000); 0, -1, or -2 stored but not converted. */
VEXA36_API int VEXA36_CALL set_conspeed(int axis, double speed);
/* Returns the constant speed of an axis, or -1.0. */
VEXA36_API double VEXA36_CALL get_conspeed(int axis);
/* Sets start speed, running speed, acceleration of fast_ moves; 0, -1, -2 stored unconverted. */
VEXA36_API int VEXA36_CALL set_profile(int axis, double low_speed, double high_speed, double accel);
/* Writes start speed, running speed and acceleration of an axis; returns 0 or -1. */
VEXA36_API int VEXA36_CALL get_profile(int axis, double* low_speed, double* high_speed, double* accel);
/* Sets the path speed of constant-speed lines; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_vector_conspeed(double speed);
/* Sets the path profile of accelerated lines; returns 0 or -1 (refused). */
VEXA36_API int VEXA36_CALL set_vector_profile(double low_speed, double high_speed, double accel);
/* Returns the path speed of constant-speed lines, or -1.0. */
VEXA36_API double VEXA36_CALL get_vector_conspeed(void);
/* Writes the path profile of accelerated lines; returns 0 or -1. */
VEXA36_API int VEXA36_CALL get_vector_profile(double* low_speed, double* high_speed, double* accel);
/* Returns the speed at which the axis is pulsing now, or -1.0. */
VEXA36_API double VEXA36_CALL get_rate(int axis);
/* Selects the ramp of point moves (0 as the card has it, 1, 2); returns 0, or -1 outside 0..2. */
VEXA36_API int VEXA36_CALL set_ramp_flag(int flag);

/* ---- Point-to-point moves ---- */
/* Moves an axis by a relative distance at its constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_pmove(int axis, int distance);
/* Moves an axis by a relative distance through its accelerated profile; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_pmove(int axis, int distance);
/* Moves two axes by relative distances at constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_pmove2(int axis1, int distance1, int axis2, int distance2);
/* Moves two axes by relative distances through their profiles; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_pmove2(int axis1, int distance1, int axis2, int distance2);
/* Moves three axes by relative distances at constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3);
/* Moves three axes by relative distances through their profiles; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3,
                           int distance3);
/* Moves four axes by relative distances at constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3, int axis4, int distance4);
/* Moves four axes by relative distances through their profiles; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3,
                           int distance3, int axis4, int distance4);

/* ---- Velocity and homing moves ---- */
/* Runs an axis at constant speed until stopped (dir > 0 positive, else negative); 0 or -1. */
VEXA36_API int VEXA36_CALL con_vmove(int axis, int dir);
/* Runs an axis through its profile until stopped (dir > 0 positive); returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_vmove(int axis, int dir);
/* Runs two axes at constant speed until stopped; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_vmove2(int axis1, int dir1, int axis2, int dir2);
/* Runs two axes through their profiles until stopped; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_vmove2(int axis1, int dir1, int axis2, int dir2);
/* Runs three axes at constant speed until stopped; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/* Runs three axes through their profiles until stopped; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/* Runs four axes at constant speed until stopped; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                          int dir4);
/* Runs four axes through their profiles until stopped; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                           int dir4);
/* Homes an axis at constant speed, stopping at the origin input when enabled; 0 or -1. */
VEXA36_API int VEXA36_CALL con_hmove(int axis, int dir);
/* Homes an axis through its profile; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_hmove(int axis, int dir);
/* Homes two axes at constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_hmove2(int axis1, int dir1, int axis2, int dir2);
/* Homes two axes through their profiles; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_hmove2(int axis1, int dir1, int axis2, int dir2);
/* Homes three axes at constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/* Homes three axes through their profiles; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/* Homes four axes at constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                          int dir4);
/* Homes four axes through their profiles; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                           int dir4);

/* ---- Linear interpolation ---- */
/* Moves two axes along a straight line at the vector constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_line2(int axis1, int distance1, int axis2, int distance2);
/* Moves three axes along a straight line at the vector constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_line3(int axis1, int distance1, int axis2, int distance2, int axis3,
                         int distance3);
/* Moves four axes along a straight line at the vector constant speed; returns 0 or -1. */
VEXA36_API int VEXA36_CALL con_line4(int axis1, int distance1, int axis2, int distance2, int axis3,
                         int distance3, int axis4, int distance4);
/* Moves two axes along a straight line through the vector profile; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_line2(int axis1, int distance1, int axis2, int distance2);
/* Moves three axes along a straight line through the vector profile; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_line3(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3);
/* Moves four axes along a straight line through the vector profile; returns 0 or -1. */
VEXA36_API int VEXA36_CALL fast_line4(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3, int axis4, int distance4);

/* ---- Stops and on-the-fly changes ---- */
/* Stops a moving axis at once; returns 0, -1, or the axis number whose stop request could not be written. */
VEXA36_API int VEXA36_CALL sudden_stop(int axis);
/* Stops two axes at once, in argument order; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL sudden_stop2(int axis1, int axis2);
/* Stops three axes at once, in argument order; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL sudden_stop3(int axis1, int axis2, int axis3);
/* Stops four axes at once, in argument order; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL sudden_stop4(int axis1, int axis2, int axis3, int axis4);
/* Stops a moving axis along its deceleration ramp; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL decel_stop(int axis);
/* Stops two axes along their ramps, in argument order; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL decel_stop2(int axis1, int axis2);
/* Stops three axes along their ramps, in argument order; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL decel_stop3(int axis1, int axis2, int axis3);
/* Stops four axes along their ramps, in argument order; returns as sudden_stop. */
VEXA36_API int VEXA36_CALL decel_stop4(int axis1, int axis2, int axis3, int axis4);
/* Moves the end point of a running point move to target pulses from its start; returns 0 or -1. */
VEXA36_API int VEXA36_CALL change_pos(int axis, int target);
/* Sets the speed of a running accelerated move (pulses/s); returns 0 or -1. */
VEXA36_API int VEXA36_CALL change_speed(int axis, double speed);
/* Sets the acceleration and deceleration of an axis (pulses/s^2), on the card at once; returns 0 or -1. */
VEXA36_API int VEXA36_CALL change_accel(int axis, double accel);

/* ---- Axis configuration ---- */
/* Selects the pulse output mode: 1 pulse and direction, any other value the second mode; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_outmode(int axis, int mode, int unused);
/* Selects the homing mode (0 or non-zero); returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_home_mode(int axis, int mode);
/* Sets the direction line of an idle axis (1 or -1) until its next move; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_dir(int axis, int direction);
/* Enables (flag non-zero) or disables the slow-down input; returns 0 or -1. */
VEXA36_API int VEXA36_CALL enable_sd(int axis, int flag);
/* Enables (flag non-zero) or disables the limit inputs; returns 0 or -1. */
VEXA36_API int VEXA36_CALL enable_el(int axis, int flag);
/* Enables (flag non-zero) or disables the origin input; returns 0 or -1. */
VEXA36_API int VEXA36_CALL enable_org(int axis, int flag);
/* Sets the active level of the slow-down input (0 or non-zero); returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_sd_logic(int axis, int logic);
/* Sets the active level of the limit inputs (0 or non-zero); returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_el_logic(int axis, int logic);
/* Sets the active level of the origin input (0 or non-zero); returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_org_logic(int axis, int logic);
/* Sets the active level of the alarm input on every axis of the axis's card; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_alm_logic(int axis, int logic);
/* Counts the encoder x4 (multiplication 4 or more) or x1; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_encoder_mode(int axis, int unused1, int multiplication, int unused2);
/* Zeroes the position of an idle axis, then takes it from the encoder (mode non-zero) or the pulses; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_getpos_mode(int axis, int mode);
/* Switches a card's io_pos function on (flag non-zero) or off; returns 0 or -1. */
VEXA36_API int VEXA36_CALL enable_io_pos(int card, int flag);
/* Sets the backlash compensation of an axis in pulses; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_backlash(int axis, int amount);
/* Arms the backlash compensation: the next point move is compensated, later ones on reversal; returns 0 or -1. */
VEXA36_API int VEXA36_CALL start_backlash(int axis);
/* Ends the backlash compensation; returns 0 or -1. */
VEXA36_API int VEXA36_CALL end_backlash(int axis);

/* ---- Positions, status and digital I/O ---- */
/* Sets the absolute position of an idle axis; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_abs_pos(int axis, int position);
/* Zeroes the position of an idle axis; returns 0 or -1. */
VEXA36_API int VEXA36_CALL reset_pos(int axis);
/* Zeroes the encoder count of an axis, moving or not; returns 0 or -1. */
VEXA36_API int VEXA36_CALL reset_enc_pos(int axis);
/* Writes the absolute position; returns 0, or -1 with 0 written. */
VEXA36_API int VEXA36_CALL get_abs_pos(int axis, int* position);
/* Writes the position relative to the start of the current move; returns 0, or -1 with 0 written. */
VEXA36_API int VEXA36_CALL get_rel_pos(int axis, int* position);
/* Writes the encoder count; returns 0, or -1 with 0 written. */
VEXA36_API int VEXA36_CALL get_encoder(int axis, int* count);
/* Returns the current direction as the driver reports it, or -2. */
VEXA36_API int VEXA36_CALL get_cur_dir(int axis);
/* Returns the axis status word, or -1. */
VEXA36_API int VEXA36_CALL check_status(int axis);
/* Returns 1 while the axis moves, 0 when it is idle, -1 on failure. */
VEXA36_API int VEXA36_CALL check_done(int axis);
/* Returns 2 both limits, 1 positive limit, -1 negative limit, 0 none; -3 on failure. */
VEXA36_API int VEXA36_CALL check_limit(int axis);
/* Returns 1 when the origin input is active, else 0; -3 on failure. */
VEXA36_API int VEXA36_CALL check_home(int axis);
/* Returns 1 when the slow-down input is active, else 0; -3 on failure. */
VEXA36_API int VEXA36_CALL check_SD(int axis);
/* Returns 1 when the alarm input is active, else 0; -3 on failure. */
VEXA36_API int VEXA36_CALL check_alarm(int axis);
/* Returns the number of motion commands handed to the driver. */
VEXA36_API int VEXA36_CALL get_cmd_counter(void);
/* Sets the motion command counter; returns 0. */
VEXA36_API int VEXA36_CALL set_cmd_counter(int value);
/* Clears the motion command counter; returns 0. */
VEXA36_API int VEXA36_CALL reset_cmd_counter(void);
/* Returns a card's 16 general inputs in bits 0..15 (1 = active), or -1. */
VEXA36_API int VEXA36_CALL checkin_byte(int card);
/* Returns general input 1..16 of a card as 1 or 0, or -1. */
VEXA36_API int VEXA36_CALL checkin_bit(int card, int input);
/* Writes a card's 16 general outputs (0..0xFFFF); returns 0 or -1. */
VEXA36_API int VEXA36_CALL outport_byte(int card, int value);
/* Sets general output 1..16 of a card on (state non-zero) or off; returns 0 or -1. */
VEXA36_API int VEXA36_CALL outport_bit(int card, int output, int state);
/* Returns a card's dedicated-input word (bits 0..30), or -1. */
VEXA36_API int VEXA36_CALL check_SFR(int card);
/* Stores the two io_pos values that every later motion block of the axis carries; returns 0 or -1. */
VEXA36_API int VEXA36_CALL set_io_pos(int axis, int first, int second);

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_H */

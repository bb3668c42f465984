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

#if defined(_WIN32)
#define VEXA36_API __declspec(dllexport)
#elif defined(__GNUC__)
#define VEXA36_API __attribute__((visibility("default")))
#else
#define VEXA36_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Start-up and queries ---- */
/* Counts cards and axes through the driver; returns the total axis count (0: no card, <0: failure). */
VEXA36_API int auto_set(void);
/* Returns the total number of axes found by auto_set. */
VEXA36_API int get_max_axe(void);
/* Returns the number of cards found by auto_set. */
VEXA36_API int get_board_num(void);
/* Returns the number of axes of a card, or -1 for a card number out of range. */
VEXA36_API int get_axe(int card);
/* Writes the card number register of every present card (up to four); returns 1. */
VEXA36_API int get_cardno(int* card1, int* card2, int* card3, int* card4);
/* Returns card register 500 (card number) of a card; -1 out of range, 0 when unreadable. */
VEXA36_API int check_IC(int card);
/* Writes the library version 3.1.4; returns 0. */
VEXA36_API int get_lib_ver(int* major, int* minor, int* build);
/* Writes the driver version; returns 0, or -1 with the outputs untouched. */
VEXA36_API int get_sys_ver(int* major, int* minor, int* build);
/* Writes a card's type and firmware version; returns 0 or -1. */
VEXA36_API int get_card_ver(int card, int* type, int* major, int* minor, int* build);

/* ---- Error log ---- */
/* Returns the code of the newest error record, 0 when the log is empty. */
VEXA36_API int get_last_err(void);
/* Writes the code of the n-th newest record (n = 1..10); returns 0, or -1 with code -1. */
VEXA36_API int get_err(int n, int* code);
/* Empties the error log; returns 0. */
VEXA36_API int reset_err(void);

/* ---- Raw register access, ports and board information ---- */
/* Reads an axis register (byte offset); returns 0 or -1 (value untouched). */
VEXA36_API int read_reg(int axis, int offset, int* value);
/* Writes an axis register (byte offset); returns 0 or -1. */
VEXA36_API int write_reg(int axis, int offset, int value);
/* Writes an axis's mode word (axis register 56); returns 0 or -1. */
VEXA36_API int write_com(int axis, int value);
/* Reads a card register (byte offset); returns 0 or -1 (value untouched). */
VEXA36_API int read_card_reg(int card, int offset, int* value);
/* Writes a card register (byte offset); returns 0 or -1. */
VEXA36_API int write_card_reg(int card, int offset, int value);
/* Returns the value of a driver I/O port, or -1 when the exchange failed. */
VEXA36_API int Inport(int port);
/* Writes the low 8 bits of value to a driver I/O port; returns 0 or -1. */
VEXA36_API int Outport(int port, int value);
/* Fetches the driver's board information block (ten words); returns 0, -1 no device, -2 failed. */
VEXA36_API int DmcGetBoardDBInfo(int selector, int* info);
/* Copies the library's diagnostic table (ten doubles); returns 0. */
VEXA36_API int DmcGetDllInfo(int unused, double* info);

/* ---- Board initialisation ---- */

/* ---- Speed profiles ---- */

/* ---- Point-to-point moves ---- */

/* ---- Velocity and homing moves ---- */

/* ---- Linear interpolation ---- */

/* ---- Stops and on-the-fly changes ---- */

/* ---- Axis configuration ---- */
/* Selects the pulse output mode: 1 pulse and direction, any other value the second mode; returns 0 or -1. */
VEXA36_API int set_outmode(int axis, int mode, int unused);
/* Selects the homing mode (0 or non-zero); returns 0 or -1. */
VEXA36_API int set_home_mode(int axis, int mode);
/* Sets the direction line of an idle axis (1 or -1) until its next move; returns 0 or -1. */
VEXA36_API int set_dir(int axis, int direction);
/* Enables (flag non-zero) or disables the slow-down input; returns 0 or -1. */
VEXA36_API int enable_sd(int axis, int flag);
/* Enables (flag non-zero) or disables the limit inputs; returns 0 or -1. */
VEXA36_API int enable_el(int axis, int flag);
/* Enables (flag non-zero) or disables the origin input; returns 0 or -1. */
VEXA36_API int enable_org(int axis, int flag);
/* Sets the active level of the slow-down input (0 or non-zero); returns 0 or -1. */
VEXA36_API int set_sd_logic(int axis, int logic);
/* Sets the active level of the limit inputs (0 or non-zero); returns 0 or -1. */
VEXA36_API int set_el_logic(int axis, int logic);
/* Sets the active level of the origin input (0 or non-zero); returns 0 or -1. */
VEXA36_API int set_org_logic(int axis, int logic);
/* Sets the active level of the alarm input on every axis of the axis's card; returns 0 or -1. */
VEXA36_API int set_alm_logic(int axis, int logic);
/* Counts the encoder x4 (multiplication 4 or more) or x1; returns 0 or -1. */
VEXA36_API int set_encoder_mode(int axis, int unused1, int multiplication, int unused2);
/* Zeroes the position of an idle axis, then takes it from the encoder (mode non-zero) or the pulses; returns 0 or -1. */
VEXA36_API int set_getpos_mode(int axis, int mode);
/* Switches a card's io_pos function on (flag non-zero) or off; returns 0 or -1. */
VEXA36_API int enable_io_pos(int card, int flag);
/* Sets the backlash compensation of an axis in pulses; returns 0 or -1. */
VEXA36_API int set_backlash(int axis, int amount);
/* Arms the backlash compensation: the next point move is compensated, later ones on reversal; returns 0 or -1. */
VEXA36_API int start_backlash(int axis);
/* Ends the backlash compensation; returns 0 or -1. */
VEXA36_API int end_backlash(int axis);

/* ---- Positions, status and digital I/O ---- */
/* Sets the absolute position of an idle axis; returns 0 or -1. */
VEXA36_API int set_abs_pos(int axis, int position);
/* Zeroes the position of an idle axis; returns 0 or -1. */
VEXA36_API int reset_pos(int axis);
/* Zeroes the encoder count of an axis, moving or not; returns 0 or -1. */
VEXA36_API int reset_enc_pos(int axis);
/* Writes the absolute position; returns 0, or -1 with 0 written. */
VEXA36_API int get_abs_pos(int axis, int* position);
/* Writes the position relative to the start of the current move; returns 0, or -1 with 0 written. */
VEXA36_API int get_rel_pos(int axis, int* position);
/* Writes the encoder count; returns 0, or -1 with 0 written. */
VEXA36_API int get_encoder(int axis, int* count);
/* Returns the current direction as the driver reports it, or -2. */
VEXA36_API int get_cur_dir(int axis);
/* Returns the axis status word, or -1. */
VEXA36_API int check_status(int axis);
/* Returns 1 while the axis moves, 0 when it is idle, -1 on failure. */
VEXA36_API int check_done(int axis);
/* Returns 2 both limits, 1 positive limit, -1 negative limit, 0 none; -3 on failure. */
VEXA36_API int check_limit(int axis);
/* Returns 1 when the origin input is active, else 0; -3 on failure. */
VEXA36_API int check_home(int axis);
/* Returns 1 when the slow-down input is active, else 0; -3 on failure. */
VEXA36_API int check_SD(int axis);
/* Returns 1 when the alarm input is active, else 0; -3 on failure. */
VEXA36_API int check_alarm(int axis);
/* Returns the number of motion commands handed to the driver. */
VEXA36_API int get_cmd_counter(void);
/* Sets the motion command counter; returns 0. */
VEXA36_API int set_cmd_counter(int value);
/* Clears the motion command counter; returns 0. */
VEXA36_API int reset_cmd_counter(void);
/* Returns a card's 16 general inputs in bits 0..15 (1 = active), or -1. */
VEXA36_API int checkin_byte(int card);
/* Returns general input 1..16 of a card as 1 or 0, or -1. */
VEXA36_API int checkin_bit(int card, int input);
/* Writes a card's 16 general outputs (0..0xFFFF); returns 0 or -1. */
VEXA36_API int outport_byte(int card, int value);
/* Sets general output 1..16 of a card on (state non-zero) or off; returns 0 or -1. */
VEXA36_API int outport_bit(int card, int output, int state);
/* Returns a card's dedicated-input word (bits 0..30), or -1. */
VEXA36_API int check_SFR(int card);
/* Stores the two io_pos values that every later motion block of the axis carries; returns 0 or -1. */
VEXA36_API int set_io_pos(int axis, int first, int second);

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_H */

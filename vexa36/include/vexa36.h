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

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_H */

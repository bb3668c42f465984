/* SPDX-License-Identifier: MIT */
/**
 * @file vexa36.h
 * @brief The C interface of libvexa36: the 112 functions that drive the
 * Vexa36 4-axis step-pulse motion cards.
 *
 * Axes are numbered from 1 over all cards in card order, cards from 1.
 * Distances and positions are signed pulse counts, speeds are pulses per
 * second, accelerations pulses per second squared. Results: 0 (or a count or
 * value) on success, a negative value on failure; the cause of a failure is
 * kept in the error log (get_last_err(), get_err()).
 *
 * Start the cards with auto_set(), then init_board(); every axis or card call
 * fails before that. The @ref index "main page" explains start-up, axis
 * numbering, speed resolution, the error log and threads; the functions are
 * grouped by family under "Modules".
 */
#ifndef VEXA36_H
#define VEXA36_H

/**
 * @def VEXA36_API
 * @brief Marks the library's functions for export and import.
 *
 * On Linux (and with any GCC-compatible compiler outside Windows) it gives
 * the functions default visibility, so that libvexa36.so exports exactly
 * them. On Windows applications import the functions from vexa36.dll: it is
 * `__declspec(dllimport)` there, unless @c VEXA36_STATIC is defined. The DLL
 * names its exports (and their fixed ordinals) in its module definition, so
 * its own build marks nothing.
 *
 * @par VEXA36_STATIC
 * A macro that the program defines, not the header: the library's own build
 * defines it, and so do programs that link the library's code statically
 * rather than through vexa36.dll. With it, VEXA36_API is empty on Windows.
 * Applications that use the DLL leave it undefined; elsewhere it changes
 * nothing.
 *
 * @see VEXA36_CALL
 */
/**
 * @def VEXA36_CALL
 * @brief The calling convention of the library's functions.
 *
 * `__stdcall` in the 32-bit Windows DLL (the callee removes the arguments from
 * the stack), empty everywhere else. Every declaration carries it, and a
 * program that takes a function's address (GetProcAddress, dlsym) must use it
 * in its function pointer type:
 * @code
 * int (VEXA36_CALL* start)(void) = (int (VEXA36_CALL*)(void))GetProcAddress(dll, "auto_set");
 * @endcode
 *
 * @see VEXA36_API
 */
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

/* clang-format off */

/**
 * @defgroup startup Start-up and queries
 * @brief Counting the cards and axes (auto_set), and what they are: counts,
 * card numbers, versions.
 *
 * auto_set() is the first of the two start-up calls; init_board() (board
 * initialisation) is the second. None of these calls passes the guard.
 * @{
 */
/**
 * @brief Counts the cards and their axes: the first of the two start-up calls.
 *
 * Asks the driver for the number of cards, then each card for its number of
 * axes, then runs the driver's board check. Axes are numbered from 1 over the
 * cards in card order (see @ref axis_numbering). It also gives the error log
 * its storage. Call it once, then init_board(); no axis or card call works
 * before init_board() has run.
 *
 * Only the first call does this; every later call returns at once the axis
 * count that the first one left (0 when it failed before every card's axes
 * were counted), whatever that call returned.
 *
 * @return
 * - the total number of axes, 1..24: the cards are counted;
 * - 0: the driver reports no card;
 * - -1: the card count could not be read, or is negative or above six;
 * - -2: a card's axis count could not be read;
 * - -3: a card reports no axes or more than four;
 * - -10: the board check failed (the axes are counted all the same).
 *
 * @par Errors recorded
 * - VEXA36_ERR_NO_CARD (7): the driver reports no card, more than six cards,
 *   or a negative count (but -1, which a failed count request also gives, is
 *   recorded as that failure or not at all).
 * - VEXA36_ERR_CARD_NO_AXES (11): a card reports no axes, or more than four.
 * - VEXA36_ERR_BOARD_CHECK_1, _2, _3, _4 (14, 15, 16, 13): the board check
 *   answered status 1, 2, 3 or 4. A board check that could not be run passes.
 * - VEXA36_ERR_NO_DEVICE (5): no device is open (VEXA36_DEVICE, see
 *   @ref device); VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * First call: 1 (card count) + 1 per card (its axes) + 1 (board check), so 4
 * with two cards; fewer when it stops early. Later calls: none.
 *
 * @see init_board(), get_max_axe(), get_board_num(), get_axe()
 */
VEXA36_API int VEXA36_CALL auto_set(void);
/**
 * @brief Returns the total number of axes that auto_set() counted.
 *
 * Axes are numbered 1..get_max_axe() over all cards, in card order. Needs no
 * initialisation and asks the driver nothing.
 *
 * @return the axis count, 0..24; 0 before auto_set() and after an auto_set()
 *         that failed before counting every card's axes.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see auto_set(), get_axe()
 */
VEXA36_API int VEXA36_CALL get_max_axe(void);
/**
 * @brief Returns the number of cards that auto_set() found.
 *
 * Cards are numbered 1..get_board_num(). Needs no initialisation and asks the
 * driver nothing.
 *
 * @return the card count, 0..6; 0 before auto_set() and when the driver
 *         reported no card or a count that auto_set() refused.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see auto_set(), get_axe()
 */
VEXA36_API int VEXA36_CALL get_board_num(void);
/**
 * @brief Returns the number of axes of one card, as auto_set() counted them.
 *
 * @param card the card number, 1..get_board_num().
 *
 * @return the card's axis count, 1..4; -1 for a card number outside
 *         1..get_board_num() (also before auto_set()).
 *
 * @par Errors recorded
 * None; a bad card number is not recorded.
 *
 * @par Driver requests
 * None.
 *
 * @see get_max_axe(), get_board_num()
 */
VEXA36_API int VEXA36_CALL get_axe(int card);
/**
 * @brief Writes the card number (card register 500) of each of the first four
 * cards.
 *
 * Asks the driver for the number of cards n. When n is 1..4, the card number
 * of cards 1..n goes to the first n outputs and 0 to the remaining ones; an
 * output whose card register could not be read is left as it was. With no
 * card, more than four cards, or a failed count, nothing is written. Needs no
 * initialisation and passes no guard.
 *
 * @param[out] card1 card 1's number.
 * @param[out] card2 card 2's number, or 0 when there is one card.
 * @param[out] card3 card 3's number, or 0 when there are fewer than three.
 * @param[out] card4 card 4's number, or 0 when there are fewer than four.
 *
 * @return 1 in every case, but -1 when an out-parameter is a null pointer
 *         (then nothing is asked or written).
 *
 * @par Errors recorded
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed; the result is still 1.
 *
 * @par Driver requests
 * 1 (card count) + 1 per card up to four (its register 500): 3 with two cards.
 *
 * @see check_IC()
 */
VEXA36_API int VEXA36_CALL get_cardno(int* card1, int* card2, int* card3, int* card4);
/**
 * @brief Returns the card number (card register 500) of one card.
 *
 * Passes no guard, but the card number is checked against the cards that
 * auto_set() found.
 *
 * @param card the card number, 1..get_board_num().
 *
 * @return the value of the card's register 500; -1 for a card number outside
 *         1..get_board_num() (also before auto_set()); 0 when the register
 *         could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): the register read
 *   failed (the call returns 0).
 * - A card number out of range is not recorded.
 *
 * @par Driver requests
 * 1 (the register read); none for a card number out of range.
 *
 * @pre auto_set().
 * @see get_cardno()
 */
VEXA36_API int VEXA36_CALL check_IC(int card);
/**
 * @brief Writes the library's version, 3.1.4.
 *
 * Needs no initialisation and asks the driver nothing.
 *
 * @param[out] major the major number, 3.
 * @param[out] minor the minor number, 1.
 * @param[out] build the build number, 4.
 *
 * @return 0; -1 when an out-parameter is a null pointer (nothing written).
 *
 * @par Errors recorded
 * VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.
 *
 * @par Driver requests
 * None.
 *
 * @see get_sys_ver(), get_card_ver()
 */
VEXA36_API int VEXA36_CALL get_lib_ver(int* major, int* minor, int* build);
/**
 * @brief Writes the card driver's version.
 *
 * The library needs driver 3.0.0: with any other version every guarded call
 * fails (VEXA36_ERR_DRIVER_VERSION). Needs no initialisation and passes no
 * guard. The simulated driver reports 3.0.0 unless its @c driver option says
 * otherwise.
 *
 * @param[out] major the driver's major version number.
 * @param[out] minor the driver's minor version number.
 * @param[out] build the driver's build number.
 *
 * @return 0 with the version written; -1 when the driver could not be asked
 *         (outputs untouched) or an out-parameter is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): the request failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.
 *
 * @par Driver requests
 * 1 (the driver version).
 *
 * @see get_lib_ver(), get_card_ver()
 */
VEXA36_API int VEXA36_CALL get_sys_ver(int* major, int* minor, int* build);
/**
 * @brief Writes a card's type and firmware version (card register 508).
 *
 * The register holds, from its most significant byte down, the card type and
 * the firmware's major, minor and build numbers, each 0..255. The library
 * needs card type 0 on card 1 (else every guarded call fails with
 * VEXA36_ERR_CARD_TYPE), and firmware 2.2 or later for change_pos(). Passes no
 * guard, but the card number is checked against the cards that auto_set()
 * found.
 *
 * @param card the card number, 1..get_board_num().
 * @param[out] type the card type, 0..255.
 * @param[out] major the firmware's major number, 0..255.
 * @param[out] minor the firmware's minor number, 0..255.
 * @param[out] build the firmware's build number, 0..255.
 *
 * @return 0 with the four values written; -1 when the card number is out of
 *         range, the register could not be read (outputs untouched) or an
 *         out-parameter is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num() (also before auto_set()).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): the register read failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.
 *
 * @par Driver requests
 * 1 (the register read); none when the card number is refused.
 *
 * @pre auto_set().
 * @see get_sys_ver(), change_pos()
 */
VEXA36_API int VEXA36_CALL get_card_ver(int card, int* type, int* major, int* minor, int* build);

/** @} */

/**
 * @defgroup errors Error log
 * @brief Reading and emptying the log of failures' causes.
 *
 * Most failures leave a record of their cause, an error code, in a ring of
 * the 100 newest records (see @ref error_log "the error log" and
 * @ref error_codes). These calls pass no guard and work at any time.
 * @{
 */
/**
 * @brief Returns the code of the newest record in the error log.
 *
 * A call that succeeds leaves the log as it was, so the code may be that of
 * an older failure: call reset_err() before a call whose cause you want to
 * read. Needs no initialisation and asks the driver nothing.
 *
 * @return the newest record's error code (see @ref error_codes); 0 when the
 *         log is empty (nothing recorded since the library was loaded or
 *         since reset_err()).
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see get_err(), reset_err(), vexa36_error_name(), vexa36_error_meaning()
 */
VEXA36_API int VEXA36_CALL get_last_err(void);
/**
 * @brief Writes the code of the n-th newest record in the error log.
 *
 * The log keeps the 100 newest records; the ten newest can be read, newest
 * first. An immediate repeat of the newest code does not add a record: it
 * replaces the newest one, so a failure repeated in a loop takes one place.
 * Needs no initialisation and asks the driver nothing.
 *
 * @param n which record: 1 the newest, up to 10.
 * @param[out] code the record's error code (see @ref error_codes), or -1
 *             when there is no such record.
 *
 * @return 0 with the code written; -1 with -1 written as the code when n is
 *         outside 1..10 or fewer than n records were made since the library
 *         was loaded or since reset_err(); -1 when @p code is a null pointer.
 *
 * @par Errors recorded
 * VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p code is a null pointer (this adds a
 * record to the log). A position without a record is not recorded.
 *
 * @par Driver requests
 * None.
 *
 * @see get_last_err(), reset_err()
 */
VEXA36_API int VEXA36_CALL get_err(int n, int* code);
/**
 * @brief Empties the error log.
 *
 * Afterwards get_last_err() returns 0 and get_err() finds no record until
 * the next failure. Needs no initialisation and asks the driver nothing.
 *
 * @return 0.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see get_last_err(), get_err()
 */
VEXA36_API int VEXA36_CALL reset_err(void);

/** @} */

/**
 * @defgroup raw Raw register access, ports and board information
 * @brief The unchecked door to the card: registers, I/O ports, the driver's
 * board information block.
 *
 * For diagnostics and for features that the library does not wrap. These
 * calls pass no guard and check no range: the numbers go to the driver as
 * given, and they work from the library's first call on (which opens the
 * device, see @ref device), before auto_set() too. The library does not learn of what they write.
 * @{
 */
/**
 * @brief Reads an axis register of the card, as it stands.
 *
 * The unchecked door to the card: no guard and no range check, the numbers
 * go to the driver as given. Works from the library's first call on (which
 * opens the device), before auto_set() too. The axis registers that the library uses
 * (byte offsets of 32-bit words):
 *
 * | Offset | Register |
 * |---:|---|
 * | 0 | pulses of the current move not yet output |
 * | 8 | speed register of the running move (change_speed()) |
 * | 12 | end-point correction of the running move (change_pos()) |
 * | 16, 20 | acceleration and deceleration registers (change_accel()) |
 * | 24 | cleared before every accelerated move |
 * | 40 | encoder count (get_encoder()) |
 * | 44 | bits 0..12: the speed count being output now (get_rate()) |
 * | 48 | configuration word: encoder x4 (bit 6), position from the encoder (7), position change (8), limit, slow-down, alarm and origin logic (16..19), limits disabled (21 and 22) |
 * | 52 | bit 21: homing mode (set_home_mode()) |
 * | 56 | mode word (write_com()) |
 * | 60 | status word (check_status()) |
 *
 * The simulated driver refuses an axis it does not have and an offset other
 * than 0..60 in steps of 4 (error 6).
 *
 * @param axis the axis number, 1..get_max_axe() on the cards (not checked).
 * @param offset the register's byte offset, 0..60 in steps of 4 (not checked).
 * @param[out] value the register's 32-bit word.
 *
 * @return 0 with the value written; -1 when the request failed (value
 *         untouched) or @p value is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 *   driver refused or failed the request.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p value is a null pointer.
 *
 * @par Driver requests
 * 1 (the register read).
 *
 * @see write_reg(), read_card_reg()
 */
VEXA36_API int VEXA36_CALL read_reg(int axis, int offset, int* value);
/**
 * @brief Writes an axis register of the card.
 *
 * No guard and no range check: the numbers go to the driver as given (see
 * read_reg() for the registers). The library keeps its own copies of what it
 * programs (speeds, the mode word it last sent) and does not learn of this
 * write: a later move may overwrite the register with the library's own
 * value.
 *
 * @param axis the axis number, 1..get_max_axe() on the cards (not checked).
 * @param offset the register's byte offset, 0..60 in steps of 4 (not checked).
 * @param value the 32-bit word to write.
 *
 * @return 0 when the driver took the write; -1 when the request failed.
 *
 * @par Errors recorded
 * VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 * driver refused or failed the request.
 *
 * @par Driver requests
 * 1 (the register write).
 *
 * @see read_reg(), write_com()
 */
VEXA36_API int VEXA36_CALL write_reg(int axis, int offset, int value);
/**
 * @brief Writes an axis's mode word (axis register 56), as write_reg() with
 * offset 56.
 *
 * The mode word holds the axis's stop request (bits 3 and 4: 01 stop at once,
 * 11 stop along the ramp), the profile and ramp bits, the origin stop (bit 8),
 * the slow-down enable (bit 9), the direction (bit 11, 1 negative) and the
 * pulse output mode (bit 17). init_board() programs 0x202608. Every move
 * reads the word from the card and sends its own version with its motion
 * block. No guard and no range check.
 *
 * @param axis the axis number, 1..get_max_axe() on the cards (not checked).
 * @param value the mode word.
 *
 * @return 0 when the driver took the write; -1 when the request failed.
 *
 * @par Errors recorded
 * VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 * driver refused or failed the request.
 *
 * @par Driver requests
 * 1 (the register write).
 *
 * @see write_reg(), sudden_stop(), decel_stop()
 */
VEXA36_API int VEXA36_CALL write_com(int axis, int value);
/**
 * @brief Reads a card register, as it stands.
 *
 * No guard and no range check: the numbers go to the driver as given. Works
 * before auto_set() too. The card registers that the library uses (byte
 * offsets of 32-bit words):
 *
 * | Offset | Register |
 * |---:|---|
 * | 256 | general inputs 1..16 in bits 0..15, active low (checkin_byte() inverts them) |
 * | 260 | general outputs 1..16 in bits 0..15 (outport_byte()) |
 * | 264 | dedicated-input word (check_SFR()) |
 * | 268 | io_pos switch, 1 on (enable_io_pos()) |
 * | 500 | card number (check_IC()) |
 * | 508 | card type and firmware version, one byte each from the top (get_card_ver()) |
 *
 * The simulated driver refuses a card it does not have and an offset other
 * than 256..508 in steps of 4 (error 6).
 *
 * @param card the card number, 1..get_board_num() (not checked).
 * @param offset the register's byte offset, 256..508 in steps of 4 (not checked).
 * @param[out] value the register's 32-bit word.
 *
 * @return 0 with the value written; -1 when the request failed (value
 *         untouched) or @p value is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 *   driver refused or failed the request.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p value is a null pointer.
 *
 * @par Driver requests
 * 1 (the register read).
 *
 * @see write_card_reg(), read_reg()
 */
VEXA36_API int VEXA36_CALL read_card_reg(int card, int offset, int* value);
/**
 * @brief Writes a card register.
 *
 * No guard and no range check: the numbers go to the driver as given (see
 * read_card_reg() for the registers). The simulated driver ignores writes to
 * its read-only registers (256, 264, 500 and 508).
 *
 * @param card the card number, 1..get_board_num() (not checked).
 * @param offset the register's byte offset, 256..508 in steps of 4 (not checked).
 * @param value the 32-bit word to write.
 *
 * @return 0 when the driver took the write; -1 when the request failed.
 *
 * @par Errors recorded
 * VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 * driver refused or failed the request.
 *
 * @par Driver requests
 * 1 (the register write).
 *
 * @see read_card_reg()
 */
VEXA36_API int VEXA36_CALL write_card_reg(int card, int offset, int value);
/**
 * @brief Reads an I/O port through the driver.
 *
 * No guard and no range check; what a port holds is the driver's business.
 * The simulated driver has ports 0..255, which read back what Outport()
 * wrote (0 at first).
 *
 * @param port the port number (not checked).
 *
 * @return the port's value; -1 when the request failed. A port value of -1
 *         cannot be told from a failure: look at get_last_err().
 *
 * @par Errors recorded
 * VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 * driver refused or failed the request.
 *
 * @par Driver requests
 * 1 (the port read).
 *
 * @see Outport()
 */
VEXA36_API int VEXA36_CALL Inport(int port);
/**
 * @brief Writes the low 8 bits of a value to an I/O port through the driver.
 *
 * No guard and no range check; the higher bits of @p value are dropped (0x155
 * writes 0x55).
 *
 * @param port the port number (not checked; the simulated driver has 0..255).
 * @param value the byte to write, in its low 8 bits.
 *
 * @return 0 when the driver took the write; -1 when the request failed.
 *
 * @par Errors recorded
 * VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the
 * driver refused or failed the request.
 *
 * @par Driver requests
 * 1 (the port write).
 *
 * @see Inport()
 */
VEXA36_API int VEXA36_CALL Outport(int port, int value);
/**
 * @brief Fetches the driver's board information block: ten 32-bit words.
 *
 * The driver's third request kind (I/O control 0x222028): the selector goes
 * in, ten words come back unchanged; what they mean is the driver's. No guard.
 * The simulated driver answers ten zeros.
 *
 * @param selector the 32-bit selector handed to the driver.
 * @param[out] info an array of ten ints that receives the block.
 *
 * @return 0 with the block written; -1 when no device is open or @p info is
 *         a null pointer; -2 when the request failed. The array is untouched
 *         on failure.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NO_DEVICE (5): no device is open (result -1).
 * - VEXA36_ERR_TRANSFER (6): the request failed (result -2).
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p info is a null pointer.
 *
 * @par Driver requests
 * 1 (the board information request).
 */
VEXA36_API int VEXA36_CALL DmcGetBoardDBInfo(int selector, int* info);
/**
 * @brief Copies the library's diagnostic table: ten doubles, all 0.0.
 *
 * The table exists for compatibility; nothing in the library writes it, so
 * it holds ten zeros for the life of the process.
 *
 * @param unused not used.
 * @param[out] info an array of ten doubles that receives the table.
 *
 * @return 0; -1 when @p info is a null pointer.
 *
 * @par Errors recorded
 * VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p info is a null pointer.
 *
 * @par Driver requests
 * None.
 */
VEXA36_API int VEXA36_CALL DmcGetDllInfo(int unused, double* info);

/** @} */

/**
 * @defgroup board Board initialisation
 * @brief The second start-up call, init_board(): the axes programmed with
 * their defaults.
 * @{
 */
/**
 * @brief Programs every axis with its defaults: the second of the two
 * start-up calls, after auto_set().
 *
 * Counts the cards and their axes again and requires exactly what auto_set()
 * found; then the axes are ready, and every axis and card call passes the
 * guard from here on. It prepares the cards and programs every axis: the mode
 * word 0x202608 (which also stops a move still running), registers 0, 4, 8,
 * 12, 32, 36, 40, 48 and 52 cleared (the encoder count, the configuration
 * word and the homing mode among them; positions survive), and in the
 * library the defaults below. Last it checks the driver version, card 1's
 * type and the board.
 *
 * | Default | Value |
 * |---|---|
 * | maximum speed (set_maxspeed()) | 8200000 pulses/s: speed unit 1007 pulses/s |
 * | constant speed (set_conspeed()) | 2000 pulses/s (runs at 2014) |
 * | profile (set_profile()) | start 2000, running 8000 pulses/s, acceleration 80000 pulses/s^2 |
 * | vector constant speed, vector profile | 2000; 2000, 8000, 80000 |
 * | ramp flag (set_ramp_flag()) | 2 |
 * | backlash | 20 pulses, compensation off |
 * | limit and origin stop, slow-down input | enabled |
 * | io_pos values (set_io_pos()) | 0, 0 |
 *
 * The command counter is not reset. Only the first call after auto_set()
 * does this; every later call returns the card count at once.
 *
 * @return
 * - the number of cards, 1..6: the cards are programmed;
 * - 0: the driver now reports no card;
 * - -1: called before auto_set(), or the card count, a card's axis count or
 *   the preparation of the cards could not be had from the driver;
 * - -2: a card now reports no axes;
 * - -3: the card count or a card's axis count differs from auto_set()'s;
 * - -5: the driver is not version 3.0.0 (the axes are programmed);
 * - -6: card 1 is not of type 0 (the axes are programmed);
 * - -10: the board check failed (the axes are programmed).
 *
 * After -5, -6 or -10 the axes are ready all the same: the guard repeats the
 * version checks on every call and refuses the calls while they fail.
 *
 * @par Errors recorded
 * - VEXA36_ERR_INIT_BEFORE_AUTO_SET (4): called before auto_set().
 * - VEXA36_ERR_NO_CARD (7): the driver reports no card.
 * - VEXA36_ERR_INIT_NO_AXES (8): a card reports no axes.
 * - VEXA36_ERR_BOARD_CHECK_1, _2, _3, _4 (14, 15, 16, 13): the board check
 *   answered status 1, 2, 3 or 4. A board check that could not be run passes.
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 * - The mismatches (-3) and the version and type checks (-5, -6) record
 *   nothing.
 *
 * @par Driver requests
 * First call after auto_set(): 1 (card count) + 1 per card (its axes) + 1
 * (prepare the cards) + 16 per axis (mode word, nine cleared registers, two
 * busy tests of 3) + 1 (group sequence) + 2 (driver version, card 1's
 * version) + 1 (board check): 136 with two cards of four axes. Later calls,
 * and a call before auto_set(): none.
 *
 * @pre auto_set() returned a positive axis count.
 * @see auto_set(), @ref start_up
 */
VEXA36_API int VEXA36_CALL init_board(void);

/** @} */

/**
 * @defgroup profiles Speed profiles
 * @brief The speeds of moves and lines, and the speed resolution that the
 * maximum speed fixes.
 *
 * Per axis: the maximum speed (set_maxspeed(), which fixes the speed unit:
 * call it first, see @ref speed_resolution), the constant speed of con_ moves
 * (set_conspeed()) and the accelerated profile of fast_ moves (set_profile()).
 * For lines: the path speed and the path profile (set_vector_conspeed(),
 * set_vector_profile()). The values are stored in the library; moves carry
 * them to the card.
 * @{
 */
/**
 * @brief Sets an axis's maximum speed, which fixes its speed unit: call it
 * before the other speed setters.
 *
 * The card runs an axis at a whole number of speed units, 1..8191 of them;
 * the unit is 1007 / trunc(1007 / (max_speed / 8191)) pulses/s, about
 * max_speed / 8191. The default, 8200000 pulses/s, gives a unit of 1007
 * pulses/s, so until this call chooses a finer one a speed of 100 pulses/s
 * runs at 1007 (see @ref speed_resolution). Choose the highest speed that the
 * axis will be asked for (vexa36_max_speed_for()); vexa36_speed_as_run() gives
 * the speed that the card will run.
 *
 * The call converts the axis's stored profile (set_profile()) with the new
 * unit at once; every later move converts its stored speeds with it too.
 * Lines do not use it: each of their axes takes its unit from its own speed.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param speed the maximum speed in pulses/s; below 81.91 (or NaN) counts as
 *        81.91, above 8200000 as 8200000.
 *
 * @return 0 with the maximum speed stored; -1 when the guard refused the
 *         call; -2 when the axis is moving (nothing stored).
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed. A busy test that fails does not stop the call.
 * - A moving axis (-2) is not recorded.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done(): the guard again and
 * the status word) = 5.
 *
 * @pre auto_set(), then init_board(). The axis is idle.
 * @see set_conspeed(), set_profile(), vexa36_speed_unit(), @ref speed_resolution
 */
VEXA36_API int VEXA36_CALL set_maxspeed(int axis, double speed);
/**
 * @brief Sets the constant speed at which an axis runs its con_ moves.
 *
 * con_pmove(), con_vmove(), con_hmove() and their multi-axis forms run the
 * axis at this speed from start to stop. The card runs it as a whole number
 * of speed units, trunc(speed / unit + 0.5) and at least 1: set the axis's
 * maximum speed first (set_maxspeed(); see @ref speed_resolution), or 100
 * pulses/s runs at 1007. On an idle axis the speed is converted at once; on a
 * moving one it is stored (result -2) and the running move keeps its speed.
 * Every con_ move converts the stored speed again.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param speed the speed in pulses/s, 0..8200000; a negative speed or NaN is
 *        stored as 0 (which runs at one speed unit), a higher one as 8200000.
 *
 * @return 0 with the speed stored and converted; -1 when the guard refused
 *         the call; -2 when the axis is moving or its state could not be read
 *         (the speed is stored, and the next move converts it).
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 * - A moving axis (-2) is not recorded.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test = 5.
 *
 * @pre auto_set(), then init_board(); set_maxspeed() for the axis.
 * @see get_conspeed(), set_maxspeed(), vexa36_speed_as_run()
 */
VEXA36_API int VEXA36_CALL set_conspeed(int axis, double speed);
/**
 * @brief Returns the constant speed stored for an axis.
 *
 * The value as set_conspeed() stored it (after its limits), not the speed
 * that the card runs: vexa36_speed_as_run() gives that.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return the constant speed in pulses/s, 0..8200000 (2000 after
 *         init_board()); -1.0 when the guard refused the call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard.
 *
 * @pre auto_set(), then init_board().
 * @see set_conspeed()
 */
VEXA36_API double VEXA36_CALL get_conspeed(int axis);
/**
 * @brief Sets the accelerated profile of an axis's fast_ moves: start speed,
 * running speed, acceleration.
 *
 * fast_pmove(), fast_vmove(), fast_hmove() and their multi-axis forms start
 * the axis at @p low_speed, accelerate at @p accel to @p high_speed, and
 * decelerate at the same rate. The speeds run as whole numbers of speed
 * units: set the axis's maximum speed first (set_maxspeed(); see
 * @ref speed_resolution). The acceleration register holds 2..65535 counts of
 * 33000000 / accel x unit (vexa36_accel_as_run()). On an idle axis the
 * profile is converted at once; on a moving one it is stored (result -2) and
 * the running move keeps its profile. Every fast_ move converts the stored
 * profile again.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param low_speed the start speed in pulses/s, 0..@p high_speed.
 * @param high_speed the running speed in pulses/s, at least @p low_speed;
 *        above 8200000 it is stored as 8200000.
 * @param accel the acceleration and deceleration in pulses/s^2, 0 or more;
 *        0 keeps the acceleration register that the axis has.
 *
 * @return 0 with the profile stored and converted; -1 when the guard refused
 *         the call or the profile is refused (nothing stored); -2 when the
 *         axis is moving or its state could not be read (the profile is
 *         stored, and the next move converts it).
 *
 * @par Errors recorded
 * - VEXA36_ERR_PROFILE (0x2000002): a speed or the acceleration is negative
 *   or NaN, or @p low_speed is above @p high_speed. The record's context words
 *   hold the axis and the three values.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 * - A moving axis (-2) is not recorded.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test = 5; 2 when the profile is refused.
 *
 * @pre auto_set(), then init_board(); set_maxspeed() for the axis.
 * @see get_profile(), set_maxspeed(), change_speed(), change_accel()
 */
VEXA36_API int VEXA36_CALL set_profile(int axis, double low_speed, double high_speed, double accel);
/**
 * @brief Writes the profile stored for an axis: start speed, running speed,
 * acceleration.
 *
 * The values as set_profile() (or change_accel(), for the acceleration)
 * stored them, not as the card runs them.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param[out] low_speed the start speed in pulses/s (2000 after init_board()).
 * @param[out] high_speed the running speed in pulses/s (8000 after
 *             init_board()).
 * @param[out] accel the acceleration in pulses/s^2 (80000 after init_board()).
 *
 * @return 0 with the three values written; -1 when the guard refused the
 *         call (outputs untouched) or an out-parameter is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.
 *
 * @par Driver requests
 * 2 for the guard.
 *
 * @pre auto_set(), then init_board().
 * @see set_profile()
 */
VEXA36_API int VEXA36_CALL get_profile(int axis, double* low_speed, double* high_speed, double* accel);
/**
 * @brief Sets the path speed of constant-speed lines (con_line2() and the
 * rest).
 *
 * Along the line; each axis runs at this speed times its share of the path
 * (its distance over the path length), so all axes arrive together. The value
 * is stored as given, without checks: a negative speed runs as its magnitude,
 * and a constant-speed line refuses to start while it is NaN.
 *
 * @param speed the path speed in pulses/s.
 *
 * @return 0 with the speed stored; -1 when the guard (for axis 1) refused the
 *         call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard.
 *
 * @pre auto_set(), then init_board().
 * @see get_vector_conspeed(), con_line2()
 */
VEXA36_API int VEXA36_CALL set_vector_conspeed(double speed);
/**
 * @brief Sets the path profile of accelerated lines (fast_line2() and the
 * rest): start speed, running speed, acceleration.
 *
 * Along the line; each axis runs the profile scaled by its share of the path.
 * The values are stored as given once they pass the same checks as
 * set_profile()'s (no limit at 8200000).
 *
 * @param low_speed the start speed along the path in pulses/s,
 *        0..@p high_speed.
 * @param high_speed the running speed along the path in pulses/s, at least
 *        @p low_speed.
 * @param accel the acceleration and deceleration along the path in
 *        pulses/s^2, 0 or more. With 0, an accelerated line in which an axis's
 *        share of the start speed comes out below 0.02 pulses/s (a start
 *        speed of 0, say) refuses to start, since the line's duration that
 *        paces that axis is undefined.
 *
 * @return 0 with the profile stored; -1 when the guard (for axis 1) refused
 *         the call or the profile is refused (nothing stored).
 *
 * @par Errors recorded
 * - VEXA36_ERR_PROFILE (0x2000002): a value is negative or NaN, or
 *   @p low_speed is above @p high_speed. The record's first three context
 *   words hold the three values.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard.
 *
 * @pre auto_set(), then init_board().
 * @see get_vector_profile(), fast_line2()
 */
VEXA36_API int VEXA36_CALL set_vector_profile(double low_speed, double high_speed, double accel);
/**
 * @brief Returns the path speed of constant-speed lines.
 *
 * @return the value that set_vector_conspeed() stored (2000 after
 *         init_board()); -1.0 when the guard (for axis 1) refused the call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard.
 *
 * @pre auto_set(), then init_board().
 * @see set_vector_conspeed()
 */
VEXA36_API double VEXA36_CALL get_vector_conspeed(void);
/**
 * @brief Writes the path profile of accelerated lines.
 *
 * @param[out] low_speed the start speed along the path in pulses/s (2000
 *             after init_board()).
 * @param[out] high_speed the running speed along the path in pulses/s (8000
 *             after init_board()).
 * @param[out] accel the acceleration along the path in pulses/s^2 (80000
 *             after init_board()).
 *
 * @return 0 with the three values written; -1 when the guard (for axis 1)
 *         refused the call (outputs untouched) or an out-parameter is a null
 *         pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.
 *
 * @par Driver requests
 * 2 for the guard.
 *
 * @pre auto_set(), then init_board().
 * @see set_vector_profile()
 */
VEXA36_API int VEXA36_CALL get_vector_profile(double* low_speed, double* high_speed, double* accel);
/**
 * @brief Returns the speed at which an axis is pulsing now.
 *
 * Reads the speed count that the card is outputting (axis register 44, bits
 * 0..12) and multiplies it by the axis's speed unit: the unit of its last
 * conversion (of the line, while a line runs). 0 for an idle axis.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return the speed in pulses/s, 0 or more; -1.0 when the guard refused the
 *         call or the register could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (register 44) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_done(), get_abs_pos()
 */
VEXA36_API double VEXA36_CALL get_rate(int axis);
/**
 * @brief Selects the ramp of point moves and lines, for every axis: bits 12
 * and 16 of the mode word.
 *
 * Each point move and line reads the axis's mode word from the card and, by
 * this flag, sets both bits (1), clears both (2) or leaves them as the card
 * has them (0), before its own profile bits are applied. What the bits select
 * is the card's. init_board() sets the flag to 2, so set it after
 * init_board(). Passes no guard.
 *
 * @param flag 0, 1 or 2.
 *
 * @return 0 with the flag stored; -1 when @p flag is outside 0..2 (nothing
 *         stored).
 *
 * @par Errors recorded
 * None; a flag outside 0..2 is not recorded.
 *
 * @par Driver requests
 * None.
 *
 * @see con_pmove(), fast_pmove()
 */
VEXA36_API int VEXA36_CALL set_ramp_flag(int flag);

/** @} */

/**
 * @defgroup point_moves Point-to-point moves
 * @brief Relative moves of one to four axes: con_ at the constant speed,
 * fast_ through the accelerated profile.
 *
 * A point move sends each axis a signed distance in pulses, relative to where
 * it stands. The calls return as soon as the moves are handed to the driver;
 * check_done() tells when an axis has arrived. A move of several axes starts
 * its axes together, each at its own speeds (a line, con_line2() and the
 * rest, makes them arrive together). Every successful point move is recorded
 * as its axes' last move, for change_pos().
 * @{
 */
/**
 * @brief Moves an axis by a relative distance at its constant speed.
 *
 * Starts a point move of @p distance pulses from where the axis stands, at
 * the axis's constant speed (set_conspeed()) from start to stop, and returns
 * at once: poll check_done() for the end. The sign of @p distance gives the
 * direction; the backlash compensation, when on (start_backlash()), adds its
 * amount to the pulses. The move is recorded as the axis's last point move,
 * so that change_pos() can move its end point, and the command counter
 * counts it.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param distance the distance in pulses, relative to where the axis stands,
 *        -2147483647..2147483647; 0 sends nothing.
 *
 * @return 0 when the move was handed to the driver (or @p distance is 0); -1
 *         when the call was refused or the driver refused the block.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not
 *   be read; nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): the pulse count is not one the card
 *   can take, 0..2147483647 (a distance of INT_MIN, or one that the backlash
 *   compensation pushes out of that range); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion
 *   block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done()) + 1 (mode word read) +
 * 1 (the motion block) = 7. 2 for a distance of 0; 5 when the axis is busy.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for the axis. The axis is idle.
 * @see fast_pmove(), con_pmove2(), check_done(), change_pos(), sudden_stop()
 */
VEXA36_API int VEXA36_CALL con_pmove(int axis, int distance);
/**
 * @brief Moves an axis by a relative distance through its accelerated
 * profile.
 *
 * Starts a point move of @p distance pulses from where the axis stands
 * through the axis's profile (set_profile()): it starts at the start speed,
 * accelerates to the running speed, and decelerates at the same rate to stop
 * at the end point; a short move starts decelerating before it reaches the
 * running speed. Returns at once: poll check_done() for the end. The sign of
 * @p distance gives the direction; the backlash compensation, when on
 * (start_backlash()), adds its amount to the pulses. The move is recorded as
 * the axis's last point move, so that change_pos() can move its end point,
 * and the command counter counts it.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param distance the distance in pulses, relative to where the axis stands,
 *        -2147483647..2147483647; 0 sends nothing.
 *
 * @return 0 when the move was handed to the driver (or @p distance is 0); -1
 *         when the call was refused or the driver refused the block.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not
 *   be read; nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): the pulse count is not one the card
 *   can take, 0..2147483647 (a distance of INT_MIN, or one that the backlash
 *   compensation pushes out of that range); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion
 *   block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done()) + 1 (mode word read) +
 * 1 (register 24 cleared) + 1 (the motion block) = 8. 2 for a distance of 0;
 * 5 when the axis is busy.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      the axis. The axis is idle.
 * @see con_pmove(), fast_pmove2(), check_done(), change_pos(), decel_stop()
 */
VEXA36_API int VEXA36_CALL fast_pmove(int axis, int distance);
/**
 * @brief Moves two axes by relative distances at their constant speeds,
 * started together.
 *
 * Each axis runs a point move as con_pmove() would. The axes are checked
 * first (the guard for each in order, none named twice, none moving); then
 * their blocks go to the driver as one group, in argument order, which starts
 * them together. The axes may lie on different cards. Every block is sent
 * even when the driver refused an earlier one. When both distances are 0 the
 * call returns 0 before any check (even before start-up); otherwise an axis
 * with distance 0 gets a block of 0 pulses. Each axis's move is recorded for
 * change_pos(); the command counts once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe(), not @p axis1.
 * @param distance2 the second axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or both distances are
 *         0); -1 when the call was refused (nothing sent) or the driver
 *         refused a block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 7 per axis, as con_pmove(): 14. None when both distances are 0.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_pmove(), fast_pmove2(), con_line2(), check_done()
 */
VEXA36_API int VEXA36_CALL con_pmove2(int axis1, int distance1, int axis2, int distance2);
/**
 * @brief Moves two axes by relative distances through their accelerated
 * profiles, started together.
 *
 * Each axis runs a point move through its own profile, as fast_pmove()
 * would; the axes do not wait for each other, so they arrive at different
 * times (fast_line2() moves them along a straight line). The axes are checked
 * first (the guard for each in order, none named twice, none moving); then
 * their blocks go to the driver as one group, in argument order, which starts
 * them together. The axes may lie on different cards. Every block is sent
 * even when the driver refused an earlier one. When both distances are 0 the
 * call returns 0 before any check (even before start-up); otherwise an axis
 * with distance 0 gets a block of 0 pulses. Each axis's move is recorded for
 * change_pos(); the command counts once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe(), not @p axis1.
 * @param distance2 the second axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or both distances are
 *         0); -1 when the call was refused (nothing sent) or the driver
 *         refused a block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_pmove(): 16. None when both distances are 0.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_pmove(), con_pmove2(), fast_line2(), check_done()
 */
VEXA36_API int VEXA36_CALL fast_pmove2(int axis1, int distance1, int axis2, int distance2);
/**
 * @brief Moves three axes by relative distances at their constant speeds,
 * started together.
 *
 * As con_pmove2(), for three axes: checked first, then one block per axis in
 * argument order as one group. When every distance is 0 the call returns 0
 * before any check (even before start-up).
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param distance3 the third axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is
 *         0); -1 when the call was refused (nothing sent) or the driver
 *         refused a block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 7 per axis, as con_pmove(): 21. None when every distance is 0.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_pmove2(), fast_pmove3(), con_line3()
 */
VEXA36_API int VEXA36_CALL con_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3);
/**
 * @brief Moves three axes by relative distances through their accelerated
 * profiles, started together.
 *
 * As fast_pmove2(), for three axes: checked first, then one block per axis
 * in argument order as one group. When every distance is 0 the call returns 0
 * before any check (even before start-up).
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param distance3 the third axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is
 *         0); -1 when the call was refused (nothing sent) or the driver
 *         refused a block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_pmove(): 24. None when every distance is 0.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_pmove2(), con_pmove3(), fast_line3()
 */
VEXA36_API int VEXA36_CALL fast_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3,
                           int distance3);
/**
 * @brief Moves four axes by relative distances at their constant speeds,
 * started together.
 *
 * As con_pmove2(), for four axes: checked first, then one block per axis in
 * argument order as one group. Unlike the two- and three-axis forms it has no
 * shortcut for distances of 0: the axes are checked and each gets its block,
 * of 0 pulses for a distance of 0, and the command counts.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param distance3 the third axis's distance in pulses, relative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param distance4 the fourth axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command
 *         is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 7 per axis, as con_pmove(): 28.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_pmove2(), fast_pmove4(), con_line4()
 */
VEXA36_API int VEXA36_CALL con_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3, int axis4, int distance4);
/**
 * @brief Moves four axes by relative distances through their accelerated
 * profiles, started together.
 *
 * As fast_pmove2(), for four axes: checked first, then one block per axis in
 * argument order as one group. Unlike the two- and three-axis forms it has no
 * shortcut for distances of 0: the axes are checked and each gets its block,
 * of 0 pulses for a distance of 0, and the command counts.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param distance3 the third axis's distance in pulses, relative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param distance4 the fourth axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command
 *         is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request
 *   failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_pmove(): 32.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_pmove2(), con_pmove4(), fast_line4()
 */
VEXA36_API int VEXA36_CALL fast_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3,
                           int distance3, int axis4, int distance4);

/** @} */

/**
 * @defgroup velocity_homing Velocity and homing moves
 * @brief Open-ended moves of one to four axes: velocity moves run until
 * stopped, homing moves until the origin input.
 *
 * The axes run in a direction with no planned end: a stop (sudden_stop(),
 * decel_stop()) ends a velocity move; a homing move ends at the origin input
 * while the origin stop is enabled (enable_org()). An enabled limit input
 * ahead of an axis stops it too. con_ moves run at the constant speed, fast_
 * moves through the accelerated profile. The calls return at once.
 * @{
 */
/**
 * @brief Runs an axis at its constant speed until it is stopped.
 *
 * Starts an open-ended move at its constant speed (set_conspeed()). It runs
 * until a stop ends it (sudden_stop(), decel_stop()), or the card does: an
 * enabled limit input ahead of the axis (enable_el()), an alarm. While the
 * origin or the limit stop is enabled, the move does not stop at the origin
 * input. Returns at once. The move is not recorded as a point move
 * (change_pos() does not apply) and cancels a position change still pending for
 * the axis; the command counter counts it. No backlash compensation is applied.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param dir the direction: greater than 0 positive, 0 or less negative.
 *
 * @return 0 when the move was handed to the driver; -1 when the call was
 *         refused or the driver refused the block.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be
 *   read; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion
 *   block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done()) + 1 (mode word read) + 1
 * (the motion block) = 7; 5 when the axis is busy.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for the axis. The axis is idle.
 * @see fast_vmove(), con_vmove2(), con_hmove(), decel_stop(), check_done()
 */
VEXA36_API int VEXA36_CALL con_vmove(int axis, int dir);
/**
 * @brief Runs an axis through its accelerated profile until it is stopped.
 *
 * Starts an open-ended move through its accelerated profile (set_profile()):
 * from the start speed up to the running speed. It runs until a stop ends it
 * (sudden_stop(), decel_stop()), or the card does: an enabled limit input ahead
 * of the axis (enable_el()), an alarm. While the origin or the limit stop is
 * enabled, the move does not stop at the origin input. Returns at once. The
 * move is not recorded as a point move (change_pos() does not apply) and
 * cancels a position change still pending for the axis; the command counter
 * counts it. No backlash compensation is applied.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param dir the direction: greater than 0 positive, 0 or less negative.
 *
 * @return 0 when the move was handed to the driver; -1 when the call was
 *         refused or the driver refused the block.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be
 *   read; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion
 *   block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done()) + 1 (mode word read) + 1
 * (register 24 cleared) + 1 (the motion block) = 8; 5 when the axis is busy.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      the axis. The axis is idle.
 * @see con_vmove(), fast_vmove2(), fast_hmove(), decel_stop(), check_done()
 */
VEXA36_API int VEXA36_CALL fast_vmove(int axis, int dir);
/**
 * @brief Runs two axes at their constant speeds until they are stopped, started
 * together.
 *
 * Each axis runs as con_vmove() would, in its own direction. The axes are
 * checked first (the guard for each in order, none named twice, none moving);
 * then their blocks go to the driver as one group, in argument order, which
 * starts them together. The axes may lie on different cards. Every block is
 * sent even when the driver refused an earlier one. The command counts once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe(); the two axes differ.
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis, as con_vmove(): 14.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_vmove(), fast_vmove2()
 */
VEXA36_API int VEXA36_CALL con_vmove2(int axis1, int dir1, int axis2, int dir2);
/**
 * @brief Runs two axes through their accelerated profiles until they are
 * stopped, started together.
 *
 * Each axis runs as fast_vmove() would, in its own direction. The axes are
 * checked first (the guard for each in order, none named twice, none moving);
 * then their blocks go to the driver as one group, in argument order, which
 * starts them together. The axes may lie on different cards. Every block is
 * sent even when the driver refused an earlier one. The command counts once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe(); the two axes differ.
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_vmove(): 16.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_vmove(), con_vmove2()
 */
VEXA36_API int VEXA36_CALL fast_vmove2(int axis1, int dir1, int axis2, int dir2);
/**
 * @brief Runs three axes at their constant speeds until they are stopped,
 * started together.
 *
 * As con_vmove2(), for three axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis, as con_vmove(): 21.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_vmove(), fast_vmove3()
 */
VEXA36_API int VEXA36_CALL con_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/**
 * @brief Runs three axes through their accelerated profiles until they are
 * stopped, started together.
 *
 * As fast_vmove2(), for three axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_vmove(): 24.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_vmove(), con_vmove3()
 */
VEXA36_API int VEXA36_CALL fast_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/**
 * @brief Runs four axes at their constant speeds until they are stopped,
 * started together.
 *
 * As con_vmove2(), for four axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param dir4 the fourth axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis, as con_vmove(): 28.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_vmove(), fast_vmove4()
 */
VEXA36_API int VEXA36_CALL con_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                          int dir4);
/**
 * @brief Runs four axes through their accelerated profiles until they are
 * stopped, started together.
 *
 * As fast_vmove2(), for four axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param dir4 the fourth axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_vmove(): 32.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_vmove(), con_vmove4()
 */
VEXA36_API int VEXA36_CALL fast_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                           int dir4);
/**
 * @brief Runs an axis at its constant speed towards its origin input: homing.
 *
 * Starts an open-ended move in the given direction, at the constant speed
 * (set_conspeed()), that stops at the origin input while the origin stop is
 * enabled (enable_org(), on after init_board()); the homing mode
 * (set_home_mode()) selects how the card homes. A stop (sudden_stop(),
 * decel_stop()) or an enabled limit input ahead of the axis also ends it.
 * check_home() tells whether the axis stands on the origin input. Returns at
 * once. The move is not recorded as a point move (change_pos() does not apply)
 * and cancels a position change still pending for the axis; the command counter
 * counts it. No backlash compensation is applied.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param dir the direction: greater than 0 positive, 0 or less negative.
 *
 * @return 0 when the move was handed to the driver; -1 when the call was
 *         refused or the driver refused the block.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be
 *   read; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion
 *   block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done()) + 1 (mode word read) + 1
 * (the motion block) = 7; 5 when the axis is busy.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for the axis. The axis is idle.
 * @see fast_hmove(), con_hmove2(), enable_org(), set_home_mode(), check_home()
 */
VEXA36_API int VEXA36_CALL con_hmove(int axis, int dir);
/**
 * @brief Runs an axis through its accelerated profile towards its origin input:
 * homing.
 *
 * Starts an open-ended move in the given direction, through the accelerated
 * profile (set_profile()), that stops at the origin input while the origin stop
 * is enabled (enable_org(), on after init_board()); the homing mode
 * (set_home_mode()) selects how the card homes. A stop (sudden_stop(),
 * decel_stop()) or an enabled limit input ahead of the axis also ends it.
 * check_home() tells whether the axis stands on the origin input. Returns at
 * once. The move is not recorded as a point move (change_pos() does not apply)
 * and cancels a position change still pending for the axis; the command counter
 * counts it. No backlash compensation is applied.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param dir the direction: greater than 0 positive, 0 or less negative.
 *
 * @return 0 when the move was handed to the driver; -1 when the call was
 *         refused or the driver refused the block.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be
 *   read; nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion
 *   block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test (check_done()) + 1 (mode word read) + 1
 * (register 24 cleared) + 1 (the motion block) = 8; 5 when the axis is busy.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      the axis. The axis is idle.
 * @see con_hmove(), fast_hmove2(), enable_org(), set_home_mode(), check_home()
 */
VEXA36_API int VEXA36_CALL fast_hmove(int axis, int dir);
/**
 * @brief Homes two axes at their constant speeds towards their origin inputs,
 * started together.
 *
 * Each axis runs as con_hmove() would, in its own direction. The axes are
 * checked first (the guard for each in order, none named twice, none moving);
 * then their blocks go to the driver as one group, in argument order, which
 * starts them together. The axes may lie on different cards. Every block is
 * sent even when the driver refused an earlier one. The command counts once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe(); the two axes differ.
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis, as con_hmove(): 14.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_hmove(), fast_hmove2()
 */
VEXA36_API int VEXA36_CALL con_hmove2(int axis1, int dir1, int axis2, int dir2);
/**
 * @brief Homes two axes through their accelerated profiles towards their origin
 * inputs, started together.
 *
 * Each axis runs as fast_hmove() would, in its own direction. The axes are
 * checked first (the guard for each in order, none named twice, none moving);
 * then their blocks go to the driver as one group, in argument order, which
 * starts them together. The axes may lie on different cards. Every block is
 * sent even when the driver refused an earlier one. The command counts once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe(); the two axes differ.
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_hmove(): 16.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_hmove(), con_hmove2()
 */
VEXA36_API int VEXA36_CALL fast_hmove2(int axis1, int dir1, int axis2, int dir2);
/**
 * @brief Homes three axes at their constant speeds towards their origin inputs,
 * started together.
 *
 * As con_hmove2(), for three axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis, as con_hmove(): 21.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_hmove(), fast_hmove3()
 */
VEXA36_API int VEXA36_CALL con_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/**
 * @brief Homes three axes through their accelerated profiles towards their
 * origin inputs, started together.
 *
 * As fast_hmove2(), for three axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_hmove(): 24.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_hmove(), con_hmove3()
 */
VEXA36_API int VEXA36_CALL fast_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
/**
 * @brief Homes four axes at their constant speeds towards their origin inputs,
 * started together.
 *
 * As con_hmove2(), for four axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param dir4 the fourth axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis, as con_hmove(): 28.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_conspeed()
 *      for each axis. The axes are idle.
 * @see con_hmove(), fast_hmove4()
 */
VEXA36_API int VEXA36_CALL con_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                          int dir4);
/**
 * @brief Homes four axes through their accelerated profiles towards their
 * origin inputs, started together.
 *
 * As fast_hmove2(), for four axes: checked first, then one block per axis in
 * argument order as one group.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param dir1 the first axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param dir2 the second axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param dir3 the third axis's direction: greater than 0 positive, else
 *        negative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param dir4 the fourth axis's direction: greater than 0 positive, else
 *        negative.
 *
 * @return 0 when every block was handed to the driver; -1 when the call was
 *         refused (nothing sent) or the driver refused a block (the command is
 *         then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis, as fast_hmove(): 32.
 *
 * @pre auto_set(), then init_board(); set_maxspeed(), then set_profile() for
 *      each axis. The axes are idle.
 * @see fast_hmove(), con_hmove4()
 */
VEXA36_API int VEXA36_CALL fast_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                           int dir4);

/** @} */

/**
 * @defgroup lines Linear interpolation
 * @brief Two to four axes along a straight line: con_ at the path speed,
 * fast_ through the path profile.
 *
 * Each axis of a line runs a point move of its own distance at the path speed
 * or through the path profile (set_vector_conspeed(), set_vector_profile())
 * scaled by its share of the path, so that all axes arrive together. Every
 * successful line is recorded as its axes' last move, for change_pos(). The
 * calls return at once.
 * @{
 */
/**
 * @brief Moves two axes along a straight line at the path speed: linear
 * interpolation at constant speed.
 *
 * Each axis runs a constant-speed point move of its own distance at the path
 * speed (set_vector_conspeed()) times its share of the path, |distance| /
 * sqrt(sum of the squared distances), so that all axes take the same time, path
 * length / path speed, and arrive together (apart from the rounding of each
 * speed to the card's units). Each axis takes its speed unit from its own
 * speed, whatever its maximum speed (set_maxspeed()). A path speed of NaN
 * refuses the line; a negative one runs as its magnitude. An axis with distance
 * 0 gets a block of 0 pulses at the lowest speed.
 *
 * The axes are checked first (the guard for each in order, none named twice,
 * every pulse count and speed defined, none moving); then each is prepared as a
 * point move (direction, backlash compensation, ramp flag) and their blocks go
 * to the driver as one group, in argument order, which starts them together.
 * Every block is sent even when the driver refused an earlier one. When every
 * distance is 0 the call returns 0 before any check (even before start-up). The
 * axes' stored speeds are not changed. On success each axis's move is recorded
 * for change_pos() and the command counts once. Returns at once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe(); the two axes differ.
 * @param distance2 the second axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is 0);
 *         -1 when the call was refused (nothing sent) or the driver refused a
 *         block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647 (a distance of INT_MIN, or one that the
 *   backlash compensation pushes out of that range), or a component speed comes
 *   out as no number (see the path settings above); nothing is sent.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis (2 for the guard + 3 for the busy test + 1 (mode word read) + 1
 * (the motion block)): 14. None when every distance is 0.
 *
 * @pre auto_set(), then init_board(); set_vector_conspeed(). The axes are
 *      idle.
 * @see fast_line2(), con_pmove2(), change_pos()
 */
VEXA36_API int VEXA36_CALL con_line2(int axis1, int distance1, int axis2, int distance2);
/**
 * @brief Moves three axes along a straight line at the path speed: linear
 * interpolation at constant speed.
 *
 * As con_line2(), for three axes: each runs at the path speed
 * (set_vector_conspeed()) times its share of the path, |distance| / sqrt(sum of
 * the squared distances), so that all arrive together. When every distance is 0
 * the call returns 0 before any check.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param distance3 the third axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is 0);
 *         -1 when the call was refused (nothing sent) or the driver refused a
 *         block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647 (a distance of INT_MIN, or one that the
 *   backlash compensation pushes out of that range), or a component speed comes
 *   out as no number (see the path settings above); nothing is sent.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis (2 for the guard + 3 for the busy test + 1 (mode word read) + 1
 * (the motion block)): 21. None when every distance is 0.
 *
 * @pre auto_set(), then init_board(); set_vector_conspeed(). The axes are
 *      idle.
 * @see con_line2(), fast_line3(), con_pmove3(), change_pos()
 */
VEXA36_API int VEXA36_CALL con_line3(int axis1, int distance1, int axis2, int distance2, int axis3,
                         int distance3);
/**
 * @brief Moves four axes along a straight line at the path speed: linear
 * interpolation at constant speed.
 *
 * As con_line2(), for four axes: each runs at the path speed
 * (set_vector_conspeed()) times its share of the path, |distance| / sqrt(sum of
 * the squared distances), so that all arrive together. When every distance is 0
 * the call returns 0 before any check.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param distance3 the third axis's distance in pulses, relative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param distance4 the fourth axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is 0);
 *         -1 when the call was refused (nothing sent) or the driver refused a
 *         block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647 (a distance of INT_MIN, or one that the
 *   backlash compensation pushes out of that range), or a component speed comes
 *   out as no number (see the path settings above); nothing is sent.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 7 per axis (2 for the guard + 3 for the busy test + 1 (mode word read) + 1
 * (the motion block)): 28. None when every distance is 0.
 *
 * @pre auto_set(), then init_board(); set_vector_conspeed(). The axes are
 *      idle.
 * @see con_line2(), fast_line4(), con_pmove4(), change_pos()
 */
VEXA36_API int VEXA36_CALL con_line4(int axis1, int distance1, int axis2, int distance2, int axis3,
                         int distance3, int axis4, int distance4);
/**
 * @brief Moves two axes along a straight line through the path profile: linear
 * interpolation with acceleration.
 *
 * Each axis runs an accelerated point move of its own distance through the path
 * profile (set_vector_profile()) scaled by its share of the path, |distance| /
 * sqrt(sum of the squared distances): start speed, running speed and
 * acceleration alike, so every axis ramps in the same time and all arrive
 * together. Each axis takes its speed unit from its own running speed, whatever
 * its maximum speed (set_maxspeed()). Slow axes are kept at 0.02 pulses/s at
 * least: when an axis's share of the running speed is below that, every such
 * axis runs at 0.02 pulses/s; otherwise an axis whose share of the start speed
 * is below it runs at a constant speed, its distance over the line's duration
 * plus 0.01 pulses/s (the duration is that of the axis with the longest
 * distance). A line whose speeds come out as no number is refused: NaN or
 * infinite path values, or a path acceleration of 0 while an axis is paced by
 * the duration. An axis with distance 0 gets a block of 0 pulses at the lowest
 * speed.
 *
 * The axes are checked first (the guard for each in order, none named twice,
 * every pulse count and speed defined, none moving); then each is prepared as a
 * point move (direction, backlash compensation, ramp flag) and their blocks go
 * to the driver as one group, in argument order, which starts them together.
 * Every block is sent even when the driver refused an earlier one. When every
 * distance is 0 the call returns 0 before any check (even before start-up). The
 * axes' stored profiles are not changed. On success each axis's move is
 * recorded for change_pos() and the command counts once. Returns at once.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe(); the two axes differ.
 * @param distance2 the second axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is 0);
 *         -1 when the call was refused (nothing sent) or the driver refused a
 *         block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647 (a distance of INT_MIN, or one that the
 *   backlash compensation pushes out of that range), or a component speed comes
 *   out as no number (see the path settings above); nothing is sent.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis (2 for the guard + 3 for the busy test + 1 (mode word read) + 1
 * (register 24 cleared) + 1 (the motion block)): 16. None when every distance
 * is 0.
 *
 * @pre auto_set(), then init_board(); set_vector_profile(). The axes are
 *      idle.
 * @see con_line2(), fast_pmove2(), change_pos()
 */
VEXA36_API int VEXA36_CALL fast_line2(int axis1, int distance1, int axis2, int distance2);
/**
 * @brief Moves three axes along a straight line through the path profile:
 * linear interpolation with acceleration.
 *
 * As fast_line2(), for three axes: each runs the path profile
 * (set_vector_profile()) scaled by its share of the path, |distance| / sqrt(sum
 * of the squared distances), with the same rules for slow axes. When every
 * distance is 0 the call returns 0 before any check.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe(); the three axes differ.
 * @param distance3 the third axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is 0);
 *         -1 when the call was refused (nothing sent) or the driver refused a
 *         block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647 (a distance of INT_MIN, or one that the
 *   backlash compensation pushes out of that range), or a component speed comes
 *   out as no number (see the path settings above); nothing is sent.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis (2 for the guard + 3 for the busy test + 1 (mode word read) + 1
 * (register 24 cleared) + 1 (the motion block)): 24. None when every distance
 * is 0.
 *
 * @pre auto_set(), then init_board(); set_vector_profile(). The axes are
 *      idle.
 * @see fast_line2(), con_line3(), fast_pmove3(), change_pos()
 */
VEXA36_API int VEXA36_CALL fast_line3(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3);
/**
 * @brief Moves four axes along a straight line through the path profile: linear
 * interpolation with acceleration.
 *
 * As fast_line2(), for four axes: each runs the path profile
 * (set_vector_profile()) scaled by its share of the path, |distance| / sqrt(sum
 * of the squared distances), with the same rules for slow axes. When every
 * distance is 0 the call returns 0 before any check.
 *
 * @param axis1 the first axis, 1..get_max_axe().
 * @param distance1 the first axis's distance in pulses, relative.
 * @param axis2 the second axis, 1..get_max_axe().
 * @param distance2 the second axis's distance in pulses, relative.
 * @param axis3 the third axis, 1..get_max_axe().
 * @param distance3 the third axis's distance in pulses, relative.
 * @param axis4 the fourth axis, 1..get_max_axe(); the four axes differ.
 * @param distance4 the fourth axis's distance in pulses, relative.
 *
 * @return 0 when every block was handed to the driver (or every distance is 0);
 *         -1 when the call was refused (nothing sent) or the driver refused a
 *         block (the command is then not counted).
 *
 * @par Errors recorded
 * - VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the
 *   card can take, 0..2147483647 (a distance of INT_MIN, or one that the
 *   backlash compensation pushes out of that range), or a component speed comes
 *   out as no number (see the path settings above); nothing is sent.
 * - VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be
 *   read (recorded once); nothing is sent.
 * - VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 8 per axis (2 for the guard + 3 for the busy test + 1 (mode word read) + 1
 * (register 24 cleared) + 1 (the motion block)): 32. None when every distance
 * is 0.
 *
 * @pre auto_set(), then init_board(); set_vector_profile(). The axes are
 *      idle.
 * @see fast_line2(), con_line4(), fast_pmove4(), change_pos()
 */
VEXA36_API int VEXA36_CALL fast_line4(int axis1, int distance1, int axis2, int distance2, int axis3,
                          int distance3, int axis4, int distance4);

/** @} */

/**
 * @defgroup stops_changes Stops and on-the-fly changes
 * @brief Stopping axes at once or along their ramps, and changing a running
 * move's end point, speed or acceleration.
 *
 * A stop sets the stop request in an axis's mode word; the card does the
 * rest, and the call returns at once. change_pos() may leave the end of its
 * work to the change tracker's worker (see @ref threads).
 * @{
 */
/**
 * @brief Stops a moving axis at once.
 *
 * Sets the stop request in the axis's mode word (bits 3 and 4: 01), which asks
 * the card to stop the axis's move at once: the pulses end without a ramp.
 * Returns at once; check_done() tells when the axis has come to rest. An idle
 * axis is left alone. A position change still pending for the axis
 * (change_pos()) is cancelled, so no follow-up move starts after the stop. When
 * the mode word cannot be read the request is built on the mode word last
 * written, so that the stop still reaches the axis. Use decel_stop() to stop an
 * accelerated move smoothly.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 0 when the axis was asked to stop or is idle; -1 when the guard
 *         refused the call or the axis's status word could not be read; the
 *         axis number when the stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (status word) + 2 for a moving axis (mode word read and
 * written): 5, or 3 for an idle axis.
 *
 * @pre auto_set(), then init_board().
 * @see decel_stop(), sudden_stop2(), check_done()
 */
VEXA36_API int VEXA36_CALL sudden_stop(int axis);
/**
 * @brief Stops two moving axes at once, in argument order.
 *
 * As sudden_stop() for each axis. The guard runs for every axis before any is
 * touched: when it refuses one, none is stopped. Then the axes are handled in
 * argument order (an axis named twice is handled twice); a failure ends the
 * call at once, leaving the axes before it stopped and the ones after it
 * untouched.
 *
 * @param axis1 the first axis to stop, 1..get_max_axe().
 * @param axis2 the second axis to stop, 1..get_max_axe().
 *
 * @return 0 when every axis was asked to stop or is idle; -1 when the guard
 *         refused an axis (none stopped) or an axis's status word could not be
 *         read; the number of the axis whose stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * Per axis: 2 for the guard + 1 (status word) + 2 for a moving axis (mode word
 * read and written): 10 when all move, 6 when all are idle.
 *
 * @pre auto_set(), then init_board().
 * @see sudden_stop(), decel_stop2()
 */
VEXA36_API int VEXA36_CALL sudden_stop2(int axis1, int axis2);
/**
 * @brief Stops three moving axes at once, in argument order.
 *
 * As sudden_stop() for each axis. The guard runs for every axis before any is
 * touched: when it refuses one, none is stopped. Then the axes are handled in
 * argument order (an axis named twice is handled twice); a failure ends the
 * call at once, leaving the axes before it stopped and the ones after it
 * untouched.
 *
 * @param axis1 the first axis to stop, 1..get_max_axe().
 * @param axis2 the second axis to stop, 1..get_max_axe().
 * @param axis3 the third axis to stop, 1..get_max_axe().
 *
 * @return 0 when every axis was asked to stop or is idle; -1 when the guard
 *         refused an axis (none stopped) or an axis's status word could not be
 *         read; the number of the axis whose stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * Per axis: 2 for the guard + 1 (status word) + 2 for a moving axis (mode word
 * read and written): 15 when all move, 9 when all are idle.
 *
 * @pre auto_set(), then init_board().
 * @see sudden_stop(), decel_stop3()
 */
VEXA36_API int VEXA36_CALL sudden_stop3(int axis1, int axis2, int axis3);
/**
 * @brief Stops four moving axes at once, in argument order.
 *
 * As sudden_stop() for each axis. The guard runs for every axis before any is
 * touched: when it refuses one, none is stopped. Then the axes are handled in
 * argument order (an axis named twice is handled twice); a failure ends the
 * call at once, leaving the axes before it stopped and the ones after it
 * untouched.
 *
 * @param axis1 the first axis to stop, 1..get_max_axe().
 * @param axis2 the second axis to stop, 1..get_max_axe().
 * @param axis3 the third axis to stop, 1..get_max_axe().
 * @param axis4 the fourth axis to stop, 1..get_max_axe().
 *
 * @return 0 when every axis was asked to stop or is idle; -1 when the guard
 *         refused an axis (none stopped) or an axis's status word could not be
 *         read; the number of the axis whose stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * Per axis: 2 for the guard + 1 (status word) + 2 for a moving axis (mode word
 * read and written): 20 when all move, 12 when all are idle.
 *
 * @pre auto_set(), then init_board().
 * @see sudden_stop(), decel_stop4()
 */
VEXA36_API int VEXA36_CALL sudden_stop4(int axis1, int axis2, int axis3, int axis4);
/**
 * @brief Stops a moving axis along its deceleration ramp.
 *
 * Sets the stop request in the axis's mode word (bits 3 and 4: 11), which asks
 * the card to end the axis's move along its ramp: it slows down at the
 * deceleration of its profile and stops. Returns at once; check_done() tells
 * when the axis has come to rest. An idle axis is left alone. A position change
 * still pending for the axis (change_pos()) is cancelled, so no follow-up move
 * starts after the stop. When the mode word cannot be read the request is built
 * on the mode word last written, so that the stop still reaches the axis. For a
 * constant-speed move the ramp is the card's.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 0 when the axis was asked to stop or is idle; -1 when the guard
 *         refused the call or the axis's status word could not be read; the
 *         axis number when the stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (status word) + 2 for a moving axis (mode word read and
 * written): 5, or 3 for an idle axis.
 *
 * @pre auto_set(), then init_board().
 * @see sudden_stop(), decel_stop2(), check_done()
 */
VEXA36_API int VEXA36_CALL decel_stop(int axis);
/**
 * @brief Stops two moving axes along their deceleration ramps, in argument
 * order.
 *
 * As decel_stop() for each axis. The guard runs for every axis before any is
 * touched: when it refuses one, none is stopped. Then the axes are handled in
 * argument order (an axis named twice is handled twice); a failure ends the
 * call at once, leaving the axes before it stopped and the ones after it
 * untouched.
 *
 * @param axis1 the first axis to stop, 1..get_max_axe().
 * @param axis2 the second axis to stop, 1..get_max_axe().
 *
 * @return 0 when every axis was asked to stop or is idle; -1 when the guard
 *         refused an axis (none stopped) or an axis's status word could not be
 *         read; the number of the axis whose stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * Per axis: 2 for the guard + 1 (status word) + 2 for a moving axis (mode word
 * read and written): 10 when all move, 6 when all are idle.
 *
 * @pre auto_set(), then init_board().
 * @see decel_stop(), sudden_stop2()
 */
VEXA36_API int VEXA36_CALL decel_stop2(int axis1, int axis2);
/**
 * @brief Stops three moving axes along their deceleration ramps, in argument
 * order.
 *
 * As decel_stop() for each axis. The guard runs for every axis before any is
 * touched: when it refuses one, none is stopped. Then the axes are handled in
 * argument order (an axis named twice is handled twice); a failure ends the
 * call at once, leaving the axes before it stopped and the ones after it
 * untouched.
 *
 * @param axis1 the first axis to stop, 1..get_max_axe().
 * @param axis2 the second axis to stop, 1..get_max_axe().
 * @param axis3 the third axis to stop, 1..get_max_axe().
 *
 * @return 0 when every axis was asked to stop or is idle; -1 when the guard
 *         refused an axis (none stopped) or an axis's status word could not be
 *         read; the number of the axis whose stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * Per axis: 2 for the guard + 1 (status word) + 2 for a moving axis (mode word
 * read and written): 15 when all move, 9 when all are idle.
 *
 * @pre auto_set(), then init_board().
 * @see decel_stop(), sudden_stop3()
 */
VEXA36_API int VEXA36_CALL decel_stop3(int axis1, int axis2, int axis3);
/**
 * @brief Stops four moving axes along their deceleration ramps, in argument
 * order.
 *
 * As decel_stop() for each axis. The guard runs for every axis before any is
 * touched: when it refuses one, none is stopped. Then the axes are handled in
 * argument order (an axis named twice is handled twice); a failure ends the
 * call at once, leaving the axes before it stopped and the ones after it
 * untouched.
 *
 * @param axis1 the first axis to stop, 1..get_max_axe().
 * @param axis2 the second axis to stop, 1..get_max_axe().
 * @param axis3 the third axis to stop, 1..get_max_axe().
 * @param axis4 the fourth axis to stop, 1..get_max_axe().
 *
 * @return 0 when every axis was asked to stop or is idle; -1 when the guard
 *         refused an axis (none stopped) or an axis's status word could not be
 *         read; the number of the axis whose stop request could not be written.
 *
 * @par Errors recorded
 * - None of its own.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused an axis (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * Per axis: 2 for the guard + 1 (status word) + 2 for a moving axis (mode word
 * read and written): 20 when all move, 12 when all are idle.
 *
 * @pre auto_set(), then init_board().
 * @see decel_stop(), sudden_stop4()
 */
VEXA36_API int VEXA36_CALL decel_stop4(int axis1, int axis2, int axis3, int axis4);
/**
 * @brief Moves the end point of an axis's running point move or line.
 *
 * @p target is the new end point in pulses from where the running move
 * started, signed as the move's distance: a move of +10000 given 15000 runs
 * 5000 further, given 6000 stops 4000 earlier. Works on the axis's last point
 * move or line (its axis alone, for a line), whose distance the library
 * recorded. The card needs firmware 2.2 or later; the call enables the axis's
 * position change (bit 8 of its configuration word, which stays set).
 *
 * - While the axis has not yet reached the new end point, the card moves the
 *   end point of the running move (register 12 and the driver's position
 *   change).
 * - When the axis has already passed it, the library stops the axis (along
 *   the ramp after an accelerated move, at once after a constant-speed one)
 *   and the change tracker's worker, a thread of the library, starts the rest
 *   of the way back to the new end point, a point move of the same kind, once
 *   the axis is idle. An application stop of the axis, or a new move of it,
 *   cancels that follow-up.
 * - When the axis stands exactly at the new end point, the move runs on to
 *   its old end point and the worker brings the axis back afterwards.
 *
 * The worker checks the axes about every millisecond until no change is left
 * (see @ref threads). On a velocity or homing move the call works with the
 * record of the axis's previous point move, which does not describe the
 * running move: use it on point moves and lines only.
 *
 * @param axis the axis, 1..get_max_axe(); it must be moving.
 * @param target the new end point in pulses, relative to where the running
 *        move started, in the frame of the move's signed distance.
 *
 * @return 0 when the change was made on the card or left to the worker; -1
 *         when the guard refused the call, the axis is idle, its card's
 *         firmware is older than 2.2, the axis has no recorded point move, or
 *         the change could not reach the card.
 *
 * @par Errors recorded
 * - VEXA36_ERR_AXIS_NUMBER (0x2000001): the axis has no recorded point move or
 *   line to change.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): the change, or the follow-up move,
 *   would need a pulse count outside the 32-bit range.
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card that the axis number gives
 *   (see @ref axis_numbering) is not one of the cards.
 * - An idle axis and firmware older than 2.2 are not recorded.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test + 1 (firmware version) + 2
 * (configuration word read and written) + 1 (relative position), then 2
 * (register 12, position change) while the axis has not reached the new end
 * point: 11; or 5 for the stop when it has passed it: 14. 5 for an idle axis.
 * Later, the worker: 1 (status word) per pass while the axis moves, then 1
 * (remaining pulses) and the follow-up move's 7 or 8.
 *
 * @pre auto_set(), then init_board(); a point move or line of the axis is
 *      running.
 * @see change_speed(), get_rel_pos(), con_pmove(), fast_pmove(), @ref threads
 */
VEXA36_API int VEXA36_CALL change_pos(int axis, int target);
/**
 * @brief Changes the running speed of an axis's accelerated move while it
 * runs.
 *
 * Writes the new speed into the running move's speed register (register 8);
 * the move goes on at that speed (the simulated card ramps to it at the
 * move's acceleration). The speed is converted with the axis's speed unit,
 * trunc(|speed| / unit + 0.5), 1..8191 counts, so it cannot exceed 8191 units
 * (set_maxspeed()). Only the running move changes: the stored profile
 * (set_profile()) stays for the next move. Only accelerated (fast_) moves can
 * change speed; on an idle axis the call does nothing.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param speed the new running speed in pulses/s; its magnitude counts.
 *
 * @return 0 when the speed was written, or the axis is idle (nothing done);
 *         -1 when the guard refused the call, the axis runs a constant-speed
 *         move, @p speed is NaN, or a register could not be read or written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_AXIS_NUMBER (0x2000001): the axis runs a constant-speed move.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p speed is NaN; nothing is written.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (mode and status words) + 1 (register 8) = 5; 4 when the
 * axis is idle or the speed is refused.
 *
 * @pre auto_set(), then init_board(); a fast_ move of the axis is running.
 * @see change_accel(), change_pos(), set_profile(), get_rate()
 */
VEXA36_API int VEXA36_CALL change_speed(int axis, double speed);
/**
 * @brief Sets an axis's acceleration and deceleration, on the card at once.
 *
 * Stores the magnitude of @p accel as the acceleration of the axis's profile
 * (get_profile() shows it; the next fast_ move uses it) and writes its
 * register value, 33000000 / accel x unit within 2..65535 (an acceleration
 * below 0.02 is programmed as 0.02), into the acceleration and deceleration
 * registers (16 and 20), whether the axis moves or not: a running accelerated
 * move takes it at once. Both registers are written even when the first write
 * fails. On Windows the DLL exports this function only as
 * `_change_accel@12` (ordinal 1006); the import library binds it.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param accel the acceleration and deceleration in pulses/s^2; its magnitude
 *        counts.
 *
 * @return 0 when both registers were written; -1 when the guard refused the
 *         call, @p accel is NaN (nothing stored or written), or a register
 *         write failed (the value is stored all the same).
 *
 * @par Errors recorded
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p accel is NaN.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (registers 16 and 20) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see change_speed(), set_profile(), vexa36_accel_as_run()
 */
VEXA36_API int VEXA36_CALL change_accel(int axis, double accel);

/** @} */

/**
 * @defgroup config Axis configuration
 * @brief Pulse output and homing modes, the direction line, the dedicated
 * inputs and their active levels, encoder and position modes, io_pos and
 * backlash compensation.
 *
 * Most of these calls read one register of the axis, change a bit or two and
 * write it back, so that the register's other bits survive; a failed read
 * writes nothing. init_board() programs every axis's defaults, so configure
 * the axes after it. The settings last until changed, or until the next
 * init_board() (of the next program that starts the cards).
 * @{
 */
/**
 * @brief Selects an axis's pulse output mode: pulse and direction, or the other
 * mode.
 *
 * Sets bit 17 of the axis's mode word (register 56): mode 1 clears it, pulse
 * and direction signals; any other value, 0 included, sets it, the card's other
 * output mode (clockwise and counter-clockwise pulse pairs). init_board()
 * leaves the bit clear. Moves keep the bit as the card has it.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param mode 1 for pulse and direction; any other value for the other mode.
 * @param unused not used.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see set_dir(), write_com()
 */
VEXA36_API int VEXA36_CALL set_outmode(int axis, int mode, int unused);
/**
 * @brief Selects an axis's homing mode (bit 21 of register 52).
 *
 * A non-zero mode sets the bit, 0 clears it (as init_board() leaves it). Which
 * homing procedure each selects is the card's; homing moves (con_hmove(),
 * fast_hmove()) run under it.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param mode 0, or non-zero for the other homing mode.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see con_hmove(), enable_org()
 */
VEXA36_API int VEXA36_CALL set_home_mode(int axis, int mode);
/**
 * @brief Sets the direction line of an idle axis until its next move.
 *
 * Sets (direction -1) or clears (direction 1) the direction bit, bit 11 of the
 * axis's mode word. Every move sets the bit again from its own distance or
 * direction, so the setting lasts only until the axis's next move. Refused
 * while the axis moves; an axis whose state cannot be read is not refused.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param direction 1 (positive) or -1 (negative).
 *
 * @return 0 when the mode word took the direction; -1 when the guard refused
 *         the call, @p direction is neither 1 nor -1, the axis is moving, or
 *         the mode word could not be read (then it is not written) or written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p direction is neither 1 nor -1.
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for the busy test + 2 (mode word read and written) = 7; 2
 * when the direction is refused, 5 when the axis is moving.
 *
 * @pre auto_set(), then init_board(). The axis is idle.
 * @see get_cur_dir(), set_outmode()
 */
VEXA36_API int VEXA36_CALL set_dir(int axis, int direction);
/**
 * @brief Enables or disables an axis's slow-down input.
 *
 * Sets (flag non-zero) or clears bit 9 of the axis's mode word. While it is
 * enabled, the slow-down input makes the card slow the axis down (the simulated
 * card slows to the start speed). init_board() enables it. check_SD() reads
 * the input either way.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param flag non-zero to enable, 0 to disable.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see set_sd_logic(), check_SD()
 */
VEXA36_API int VEXA36_CALL enable_sd(int axis, int flag);
/**
 * @brief Enables or disables an axis's limit inputs.
 *
 * Clears (flag non-zero: enabled) or sets (flag 0: disabled) bits 21 and 22 of
 * the axis's configuration word (register 48). While enabled, an active limit
 * input ahead of the axis stops its move. init_board() enables them. The
 * library also notes the setting for velocity moves, which do not stop at the
 * origin input while the limits or the origin stop are enabled; the note
 * follows only a register that took the change. check_limit() reads the inputs
 * either way.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param flag non-zero to enable, 0 to disable.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see set_el_logic(), check_limit()
 */
VEXA36_API int VEXA36_CALL enable_el(int axis, int flag);
/**
 * @brief Enables or disables an axis's origin stop: whether homing moves stop
 * at the origin input.
 *
 * Sets (flag non-zero) or clears bit 8 of the axis's mode word, and notes the
 * setting for the moves: a homing move (con_hmove(), fast_hmove()) stops at the
 * origin input while the origin stop is enabled, and a velocity move never does
 * while it or the limits are enabled. The note follows only a register that
 * took the change. init_board() enables it (for the moves; the bit itself
 * starts clear, and each homing move sets it). check_home() reads the input
 * either way.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param flag non-zero to enable, 0 to disable.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see set_org_logic(), con_hmove(), check_home()
 */
VEXA36_API int VEXA36_CALL enable_org(int axis, int flag);
/**
 * @brief Sets the active level of an axis's slow-down input.
 *
 * Sets (logic non-zero) or clears (logic 0) bit 17 of the axis's configuration
 * word (register 48), which selects the level at which the slow-down input
 * count as active. 0 is the level that init_board() leaves; which electrical
 * level each value means is the card's (the demo offers 0 as low and 1 as
 * high). The simulated card reads the input inverted when the bit is set.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param logic 0, or non-zero for the other active level.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see enable_sd(), check_SD()
 */
VEXA36_API int VEXA36_CALL set_sd_logic(int axis, int logic);
/**
 * @brief Sets the active level of an axis's limit inputs.
 *
 * Sets (logic non-zero) or clears (logic 0) bit 16 of the axis's configuration
 * word (register 48), which selects the level at which the limit inputs (both
 * share it) count as active. 0 is the level that init_board() leaves; which
 * electrical level each value means is the card's (the demo offers 0 as low and
 * 1 as high). The simulated card reads the input inverted when the bit is set.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param logic 0, or non-zero for the other active level.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see enable_el(), check_limit()
 */
VEXA36_API int VEXA36_CALL set_el_logic(int axis, int logic);
/**
 * @brief Sets the active level of an axis's origin input.
 *
 * Sets (logic non-zero) or clears (logic 0) bit 19 of the axis's configuration
 * word (register 48), which selects the level at which the origin input count
 * as active. 0 is the level that init_board() leaves; which electrical level
 * each value means is the card's (the demo offers 0 as low and 1 as high). The
 * simulated card reads the input inverted when the bit is set.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param logic 0, or non-zero for the other active level.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see enable_org(), check_home()
 */
VEXA36_API int VEXA36_CALL set_org_logic(int axis, int logic);
/**
 * @brief Sets the active level of the alarm input, for every axis of the axis's
 * card.
 *
 * The alarm input belongs to the card: sets (logic non-zero) or clears (logic
 * 0) bit 18 of the configuration word (register 48) of every axis of card (axis
 * - 1) / 4 + 1, up to get_max_axe() (see @ref axis_numbering). Each axis is
 * read and written in turn; one that fails does not stop the others. An active
 * alarm stops the axes' moves (the simulated driver also refuses new moves of
 * them).
 *
 * @param axis an axis of the card, 1..get_max_axe().
 * @param logic 0, or non-zero for the other active level.
 *
 * @return 0 when every axis of the card took the change; -1 when the guard
 *         refused the call, or a register of one of them could not be read
 *         (then it is not written) or written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 per axis of the card (read and written): 10 for a card of
 * four axes.
 *
 * @pre auto_set(), then init_board().
 * @see check_alarm()
 */
VEXA36_API int VEXA36_CALL set_alm_logic(int axis, int logic);
/**
 * @brief Selects how an axis's encoder is counted: x4 or x1.
 *
 * Sets bit 6 of the axis's configuration word (register 48) for a
 * multiplication of 4 or more (every edge of both encoder signals counts, four
 * counts a line), and clears it for anything below 4 (one count a line).
 * init_board() leaves x1. get_encoder() reads the count.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param unused1 not used.
 * @param multiplication 4 or more for x4; below 4 for x1.
 * @param unused2 not used.
 *
 * @return 0 when the register took the change; -1 when the guard refused the
 *         call, or the register could not be read (then it is not written) or
 *         written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (the register read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see get_encoder(), reset_enc_pos(), set_getpos_mode()
 */
VEXA36_API int VEXA36_CALL set_encoder_mode(int axis, int unused1, int multiplication, int unused2);
/**
 * @brief Zeroes the position of an idle axis, then selects where it comes from:
 * the command pulses or the encoder.
 *
 * Mode 0 (as init_board() leaves it) counts the pulses that the card outputs; a
 * non-zero mode takes the position from the encoder count (bit 7 of the
 * configuration word, register 48). The position is zeroed first, as
 * reset_pos() does; so the call is refused while the axis moves, and the mode
 * stays as it was.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param mode 0 for the command pulses, non-zero for the encoder.
 *
 * @return 0 with the position zeroed and the mode set; -1 when the guard
 *         refused the call, the axis is moving (the mode is kept), or a request
 *         failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (configuration word read) + 4 for reset_pos() (its guard,
 * the status word, the reset) + 1 (configuration word written) = 8.
 *
 * @pre auto_set(), then init_board(). The axis is idle.
 * @see get_abs_pos(), reset_pos(), set_encoder_mode()
 */
VEXA36_API int VEXA36_CALL set_getpos_mode(int axis, int mode);
/**
 * @brief Switches a card's io_pos function on or off (card register 268).
 *
 * Writes 1 (flag non-zero) or 0 to the card's io_pos switch. What the function
 * does with the two values that set_io_pos() gives each axis, and that every
 * motion block carries, is the card's.
 *
 * @param card the card, 1..get_board_num().
 * @param flag non-zero for on, 0 for off.
 *
 * @return 0 when the card took the switch; -1 when the guard refused the call,
 *         the card number is out of range, or the write failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num().
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard (for axis 1) refused the call (see
 *   @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the register write) = 3; 2 when the card number is
 * refused.
 *
 * @pre auto_set(), then init_board().
 * @see set_io_pos()
 */
VEXA36_API int VEXA36_CALL enable_io_pos(int card, int flag);
/**
 * @brief Sets the backlash compensation amount of an axis, in pulses.
 *
 * The amount that point moves and lines add to an axis's pulses while the
 * compensation is on (start_backlash()). Any value is stored; init_board() sets
 * 20. A negative amount takes pulses off, and a move whose pulse count it would
 * make negative is refused (VEXA36_ERR_BAD_ARGUMENT).
 *
 * @param axis the axis, 1..get_max_axe().
 * @param amount the compensation in pulses.
 *
 * @return 0 with the amount stored; -1 when the guard refused the call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard; nothing is sent to the card.
 *
 * @pre auto_set(), then init_board().
 * @see start_backlash(), end_backlash()
 */
VEXA36_API int VEXA36_CALL set_backlash(int axis, int amount);
/**
 * @brief Turns an axis's backlash compensation on: the next point move is
 * compensated, later ones on each reversal.
 *
 * Arms the compensation: the next point move or line of the axis adds the
 * amount (set_backlash()) to its pulses whatever its direction; after it, a
 * point move or line adds the amount when its direction differs from that of
 * the axis's last move (velocity and homing moves count for the direction, but
 * are never compensated). Calling it again re-arms it.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 0; -1 when the guard refused the call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard; nothing is sent to the card.
 *
 * @pre auto_set(), then init_board().
 * @see set_backlash(), end_backlash()
 */
VEXA36_API int VEXA36_CALL start_backlash(int axis);
/**
 * @brief Turns an axis's backlash compensation off.
 *
 * Later moves of the axis run their distances as given. init_board() also
 * leaves it off.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 0; -1 when the guard refused the call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard; nothing is sent to the card.
 *
 * @pre auto_set(), then init_board().
 * @see start_backlash(), set_backlash()
 */
VEXA36_API int VEXA36_CALL end_backlash(int axis);

/** @} */

/**
 * @defgroup status_io Positions, status and I/O
 * @brief Positions and the encoder count, the status word and its check_
 * calls, the command counter, and the cards' general and dedicated inputs and
 * outputs.
 *
 * Every query reads the card afresh; the library caches nothing. The status
 * word's bits are listed under check_status(), the dedicated-input word's
 * under check_SFR().
 * @{
 */
/**
 * @brief Sets the absolute position of an idle axis.
 *
 * The driver keeps each axis's absolute position; this sets it to @p position,
 * where the axis stands, without moving it. While the position comes from the
 * encoder (set_getpos_mode()), the encoder count takes the value too (the
 * simulated card does so). Refused while the axis moves.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param position the new absolute position in pulses.
 *
 * @return 0 with the position set; -1 when the guard refused the call, the axis
 *         is moving, or a request failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving; the position is untouched.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (status word) + 1 (the position command) = 4.
 *
 * @pre auto_set(), then init_board(). The axis is idle.
 * @see reset_pos(), get_abs_pos()
 */
VEXA36_API int VEXA36_CALL set_abs_pos(int axis, int position);
/**
 * @brief Zeroes the position of an idle axis.
 *
 * Sets the absolute position to 0 where the axis stands, and the relative
 * position with it (the simulated card does so). Refused while the axis moves.
 * The encoder count is reset_enc_pos()'s.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 0 with the position zeroed; -1 when the guard refused the call, the
 *         axis is moving, or a request failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BUSY (0x200001e): the axis is moving; the position is untouched.
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (status word) + 1 (the reset command) = 4.
 *
 * @pre auto_set(), then init_board(). The axis is idle.
 * @see set_abs_pos(), reset_enc_pos(), set_getpos_mode()
 */
VEXA36_API int VEXA36_CALL reset_pos(int axis);
/**
 * @brief Zeroes the encoder count of an axis, moving or not.
 *
 * The count goes on from 0 where the axis stands.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 0 with the count zeroed; -1 when the guard refused the call or the
 *         request failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the reset command) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see get_encoder(), reset_pos()
 */
VEXA36_API int VEXA36_CALL reset_enc_pos(int axis);
/**
 * @brief Writes an axis's absolute position.
 *
 * The position that the driver keeps: the pulses output since it was last set
 * (set_abs_pos(), reset_pos()), signed by direction; or the encoder count while
 * the position comes from the encoder (set_getpos_mode()).
 *
 * @param axis the axis, 1..get_max_axe().
 * @param[out] position the absolute position in pulses; 0 on failure.
 *
 * @return 0 with the value written; -1 when the guard refused the call or the
 *         request failed (then 0 is written), or @p position is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p position is a null pointer (nothing
 *   written).
 *
 * @par Driver requests
 * 2 for the guard + 1 = 3.
 *
 * @pre auto_set(), then init_board().
 * @see set_abs_pos(), get_rel_pos(), get_encoder()
 */
VEXA36_API int VEXA36_CALL get_abs_pos(int axis, int* position);
/**
 * @brief Writes an axis's position relative to where its current or last move
 * started.
 *
 * Pulses from the point where the axis's running move (or, once it is over, its
 * last move) started, signed by direction, as the driver keeps them;
 * change_pos() counts its end point in the same frame.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param[out] position the position in pulses; 0 on failure.
 *
 * @return 0 with the value written; -1 when the guard refused the call or the
 *         request failed (then 0 is written), or @p position is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p position is a null pointer (nothing
 *   written).
 *
 * @par Driver requests
 * 2 for the guard + 1 = 3.
 *
 * @pre auto_set(), then init_board().
 * @see get_abs_pos(), change_pos()
 */
VEXA36_API int VEXA36_CALL get_rel_pos(int axis, int* position);
/**
 * @brief Writes an axis's encoder count.
 *
 * Axis register 40: the count of the encoder's signals, x1 or x4
 * (set_encoder_mode()), since it was last zeroed (reset_enc_pos(),
 * init_board()).
 *
 * @param axis the axis, 1..get_max_axe().
 * @param[out] count the encoder count; 0 on failure.
 *
 * @return 0 with the value written; -1 when the guard refused the call or the
 *         request failed (then 0 is written), or @p count is a null pointer.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p count is a null pointer (nothing
 *   written).
 *
 * @par Driver requests
 * 2 for the guard + 1 = 3.
 *
 * @pre auto_set(), then init_board().
 * @see reset_enc_pos(), set_encoder_mode(), get_abs_pos()
 */
VEXA36_API int VEXA36_CALL get_encoder(int axis, int* count);
/**
 * @brief Returns an axis's current direction, as the driver reports it.
 *
 * What the value means is the driver's; the simulated driver answers 1
 * (positive) or -1 (negative) for the running or last move, and 1 before the
 * first.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return the driver's direction value; -2 when the guard refused the call or
 *         the request failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 = 3.
 *
 * @pre auto_set(), then init_board().
 * @see set_dir(), check_status()
 */
VEXA36_API int VEXA36_CALL get_cur_dir(int axis);
/**
 * @brief Returns an axis's status word (axis register 60), fresh from the card.
 *
 * The bits that the library names (the check_ calls read one each):
 *
 * | Bit | Mask | Meaning | Read alone by |
 * |---:|---|---|---|
 * | 3 | 0x8 | slow-down input active | check_SD() |
 * | 7 | 0x80 | busy: the axis is outputting a move | check_done() |
 * | 15 | 0x8000 | alarm input active | check_alarm() |
 * | 24 | 0x1000000 | negative limit input active | check_limit() (-1) |
 * | 25 | 0x2000000 | positive limit input active | check_limit() (1) |
 * | 26 | 0x4000000 | origin input active | check_home() |
 *
 * An input counts as active at the level that its logic setting selects
 * (set_sd_logic(), set_el_logic(), set_org_logic(), set_alm_logic()); the
 * simulated card reports it whether it is enabled or not. The other bits are
 * the card's and reach the caller unchanged; the simulated card leaves them 0.
 * Nothing is cached: every call reads the card.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return the status word; -1 when the guard refused the call or the register
 *         could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the status word) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_done(), check_limit(), check_home(), check_SD(), check_alarm(),
 *      check_SFR()
 */
VEXA36_API int VEXA36_CALL check_status(int axis);
/**
 * @brief Tells whether an axis is still moving: 1 while it moves, 0 when its
 * move is done.
 *
 * The busy bit (bit 7) of the status word. Mind the sense: 1 means moving.
 * Every move refuses an axis for which this is not 0.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 1 while the axis moves; 0 when it is idle; -1 when the guard refused
 *         the call or the status word could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the status word) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_status(), sudden_stop()
 */
VEXA36_API int VEXA36_CALL check_done(int axis);
/**
 * @brief Tells which of an axis's limit inputs are active.
 *
 * Bits 25 (positive limit) and 24 (negative limit) of the status word, at their
 * active level (set_el_logic()), enabled or not (enable_el()).
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 2 when both limits are active; 1 the positive limit; -1 the negative
 *         limit; 0 none; -3 when the guard refused the call or the status word
 *         could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the status word) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_status(), enable_el(), set_el_logic()
 */
VEXA36_API int VEXA36_CALL check_limit(int axis);
/**
 * @brief Tells whether an axis's origin input is active.
 *
 * Bit 26 of the status word, at the input's active level, enabled or not.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 1 when the origin input is active; 0 when not; -3 when the guard
 *         refused the call or the status word could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the status word) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_status(), enable_org(), set_org_logic(), con_hmove()
 */
VEXA36_API int VEXA36_CALL check_home(int axis);
/**
 * @brief Tells whether an axis's slow-down input is active.
 *
 * Bit 3 of the status word, at the input's active level, enabled or not.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 1 when the slow-down input is active; 0 when not; -3 when the guard
 *         refused the call or the status word could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the status word) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_status(), enable_sd(), set_sd_logic()
 */
VEXA36_API int VEXA36_CALL check_SD(int axis);
/**
 * @brief Tells whether an axis's alarm input is active.
 *
 * Bit 15 of the status word, at the input's active level, enabled or not.
 *
 * @param axis the axis, 1..get_max_axe().
 *
 * @return 1 when the alarm input is active; 0 when not; -3 when the guard
 *         refused the call or the status word could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (the status word) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_status(), set_alm_logic()
 */
VEXA36_API int VEXA36_CALL check_alarm(int axis);
/**
 * @brief Returns the command counter: the motion calls handed to the driver.
 *
 * Counts every successful point move, velocity or homing move and line, one per
 * call whatever its number of axes (the change tracker's follow-up moves too).
 * 0 when the library is loaded; init_board() does not reset it; it wraps around
 * after 2147483647. Passes no guard.
 *
 * @return the counter's value.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see set_cmd_counter(), reset_cmd_counter()
 */
VEXA36_API int VEXA36_CALL get_cmd_counter(void);
/**
 * @brief Sets the command counter.
 *
 * Any value, negative ones included. Passes no guard.
 *
 * @param value the counter's new value.
 *
 * @return 0.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see get_cmd_counter(), reset_cmd_counter()
 */
VEXA36_API int VEXA36_CALL set_cmd_counter(int value);
/**
 * @brief Sets the command counter to 0.
 *
 * Passes no guard.
 *
 * @return 0.
 *
 * @par Errors recorded
 * None.
 *
 * @par Driver requests
 * None.
 *
 * @see get_cmd_counter(), set_cmd_counter()
 */
VEXA36_API int VEXA36_CALL reset_cmd_counter(void);
/**
 * @brief Returns a card's 16 general inputs: input k in bit k - 1, 1 when
 * active.
 *
 * Card register 256, whose inputs read active low, inverted: a 1 in the result
 * is an active input. Nothing is cached. With the simulator's loopback option,
 * output k drives input k.
 *
 * @param card the card, 1..get_board_num().
 *
 * @return the inputs, 0..0xFFFF; -1 when the guard refused the call, the card
 *         number is out of range, or the register could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num().
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard (for axis 1) refused the call (see
 *   @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (register 256) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see checkin_bit(), outport_byte()
 */
VEXA36_API int VEXA36_CALL checkin_byte(int card);
/**
 * @brief Returns one general input of a card: 1 when active, else 0.
 *
 * As checkin_byte(), for one input.
 *
 * @param card the card, 1..get_board_num().
 * @param input the input, 1..16.
 *
 * @return 1 when the input is active; 0 when not; -1 when the guard refused the
 *         call, the card or input number is out of range, or the register could
 *         not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p input is outside 1..16; the
 *   record's context words hold the card and the input.
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num().
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard (for axis 1) refused the call (see
 *   @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 3 for checkin_byte() (its guard and register 256) = 5.
 *
 * @pre auto_set(), then init_board().
 * @see checkin_byte(), outport_bit()
 */
VEXA36_API int VEXA36_CALL checkin_bit(int card, int input);
/**
 * @brief Writes a card's 16 general outputs: output k in bit k - 1, 1 on.
 *
 * Card register 260, written as given.
 *
 * @param card the card, 1..get_board_num().
 * @param value the outputs, 0..0xFFFF.
 *
 * @return 0 when the card took the outputs; -1 when the guard refused the call,
 *         the card number or @p value is out of range (nothing written), or the
 *         write failed.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p value is outside 0..0xFFFF.
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num().
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard (for axis 1) refused the call (see
 *   @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (register 260) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see outport_bit(), checkin_byte()
 */
VEXA36_API int VEXA36_CALL outport_byte(int card, int value);
/**
 * @brief Sets one general output of a card on or off.
 *
 * Reads the card's output register (260) back, changes the one bit and writes
 * it again, all in one call under the library's lock: two threads' calls never
 * lose each other's bit (another process on the same machine, or a raw write,
 * still can).
 *
 * @param card the card, 1..get_board_num().
 * @param output the output, 1..16.
 * @param state non-zero for on, 0 for off.
 *
 * @return 0 when the card took the output; -1 when the guard refused the call,
 *         the card or output number is out of range (nothing written), or the
 *         register could not be read (then it is not written) or written.
 *
 * @par Errors recorded
 * - VEXA36_ERR_BAD_ARGUMENT (0x2000019): @p output is outside 1..16.
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num().
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard (for axis 1) refused the call (see
 *   @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 2 (register 260 read and written) = 4.
 *
 * @pre auto_set(), then init_board().
 * @see outport_byte(), checkin_bit()
 */
VEXA36_API int VEXA36_CALL outport_bit(int card, int output, int state);
/**
 * @brief Returns a card's dedicated-input word: the limit, origin, slow-down,
 * alarm and encoder signals of its axes.
 *
 * Card register 264, with bit 31 cleared, fresh from the card. For the card's
 * j-th axis, j = 1..4 (axis (card - 1) x 4 + j with four axes a card):
 *
 * | Bit | Signal |
 * |---|---|
 * | 4(j - 1): 0, 4, 8, 12 | slow-down input of axis j |
 * | 4(j - 1) + 1: 1, 5, 9, 13 | negative limit input of axis j |
 * | 4(j - 1) + 2: 2, 6, 10, 14 | positive limit input of axis j |
 * | 4(j - 1) + 3: 3, 7, 11, 15 | origin input of axis j |
 * | 16 | alarm input of the card |
 * | 17 + 3(j - 1): 17, 20, 23, 26 | encoder signal A of axis j |
 * | 18 + 3(j - 1): 18, 21, 24, 27 | encoder signal B of axis j |
 * | 19 + 3(j - 1): 19, 22, 25, 28 | encoder index Z of axis j |
 *
 * Bits 29 and 30 are the card's (the simulated card leaves them 0), bit 31 is
 * always 0. An input bit is 1 when the input is active at its logic level
 * (the simulated card reports it whether it is enabled or not).
 *
 * @param card the card, 1..get_board_num().
 *
 * @return the word, 0..0x7FFFFFFF; -1 when the guard refused the call, the card
 *         number is out of range, or the register could not be read.
 *
 * @par Errors recorded
 * - VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside
 *   1..get_board_num().
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18),
 *   VEXA36_ERR_CARD_TYPE (19): the guard (for axis 1) refused the call (see
 *   @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.
 *
 * @par Driver requests
 * 2 for the guard + 1 (register 264) = 3.
 *
 * @pre auto_set(), then init_board().
 * @see check_status(), checkin_byte()
 */
VEXA36_API int VEXA36_CALL check_SFR(int card);
/**
 * @brief Stores the two io_pos values that every later motion block of an axis
 * carries.
 *
 * Nothing is sent now: each later move or line of the axis hands the two values
 * to the driver in its motion block; what the card does with them, while its
 * io_pos function is on (enable_io_pos()), is the card's. init_board() sets
 * both to 0.
 *
 * @param axis the axis, 1..get_max_axe().
 * @param first the first value.
 * @param second the second value.
 *
 * @return 0 with the values stored; -1 when the guard refused the call.
 *
 * @par Errors recorded
 * - VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
 *   VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard
 *   refused the call (see @ref start_up).
 * - VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.
 *
 * @par Driver requests
 * 2 for the guard; nothing is sent to the card.
 *
 * @pre auto_set(), then init_board().
 * @see enable_io_pos()
 */
VEXA36_API int VEXA36_CALL set_io_pos(int axis, int first, int second);

/** @} */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_H */

// SPDX-License-Identifier: MIT
// Written by dotnet/tools/generate.py from the library's public headers; a test
// compares it with them. Do not edit by hand: change the header, run the tool.

using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Vexa36
{
  /// <summary>
  /// The library's 112 C functions, each under its C name with its exact types: an
  /// out-parameter is an <c>out</c> argument, an array of ten is an array that the caller
  /// allocates (ten elements at least). Nothing here throws for a failed call: the results are
  /// the library's own (see <see cref="Results"/>); <see cref="Machine"/> checks them for you.
  /// </summary>
  /// <remarks>
  /// The library is <c>vexa36.dll</c> on Windows, of the process's word size (see
  /// <see cref="Library"/>), and <c>libvexa36.so.3</c> on Linux. It opens its device
  /// (<c>VEXA36_DEVICE</c>) when it is loaded: set the variable before the first call.
  /// </remarks>
  public static partial class Native
  {
    static Native()
    {
      Library.Prepare();
    }

    /// <summary>Counts the cards and their axes: the first of the two start-up calls.</summary>
    /// <remarks>
    /// <para>
    /// Asks the driver for the number of cards, then each card for its number of axes, then runs
    /// the driver's board check. Axes are numbered from 1 over the cards in card order (see
    /// axis_numbering). It also gives the error log its storage. Call it once, then init_board();
    /// no axis or card call works before init_board() has run.
    /// </para>
    /// <para>
    /// Only the first call does this; every later call returns at once the axis count that the
    /// first one left (0 when it failed before every card's axes were counted), whatever that call
    /// returned.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_CARD (7): the driver reports no card, more than six cards, or a negative count
    /// (but -1, which a failed count request also gives, is recorded as that failure or not at
    /// all).
    /// </item>
    /// <item>VEXA36_ERR_CARD_NO_AXES (11): a card reports no axes, or more than four.</item>
    /// <item>
    /// VEXA36_ERR_BOARD_CHECK_1, _2, _3, _4 (14, 15, 16, 13): the board check answered status 1, 2,
    /// 3 or 4. A board check that could not be run passes.
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5): no device is open (VEXA36_DEVICE, see</item>
    /// </list>
    /// </remarks>
    /// <returns>
    /// - the total number of axes, 1..24: the cards are counted; - 0: the driver reports no card; -
    /// -1: the card count could not be read, or is negative or above six; - -2: a card's axis count
    /// could not be read; - -3: a card reports no axes or more than four; - -10: the board check
    /// failed (the axes are counted all the same).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "auto_set", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int auto_set();

    /// <summary>Returns the total number of axes that auto_set() counted.</summary>
    /// <remarks>
    /// <para>
    /// Axes are numbered 1..get_max_axe() over all cards, in card order. Needs no initialisation
    /// and asks the driver nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <returns>
    /// the axis count, 0..24; 0 before auto_set() and after an auto_set() that failed before
    /// counting every card's axes.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_max_axe", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_max_axe();

    /// <summary>Returns the number of cards that auto_set() found.</summary>
    /// <remarks>
    /// <para>
    /// Cards are numbered 1..get_board_num(). Needs no initialisation and asks the driver nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <returns>
    /// the card count, 0..6; 0 before auto_set() and when the driver reported no card or a count
    /// that auto_set() refused.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_board_num", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_board_num();

    /// <summary>Returns the number of axes of one card, as auto_set() counted them.</summary>
    /// <remarks>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None; a bad card number is not recorded.</item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card number, 1..get_board_num().</param>
    /// <returns>
    /// the card's axis count, 1..4; -1 for a card number outside 1..get_board_num() (also before
    /// auto_set()).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_axe", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_axe(int card);

    /// <summary>
    /// Writes the card number (card register 500) of each of the first four cards.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Asks the driver for the number of cards n. When n is 1..4, the card number of cards 1..n
    /// goes to the first n outputs and 0 to the remaining ones; an output whose card register could
    /// not be read is left as it was. With no card, more than four cards, or a failed count,
    /// nothing is written. Needs no initialisation and passes no guard.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.</item>
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed; the result is
    /// still 1.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card1">card 1's number.</param>
    /// <param name="card2">card 2's number, or 0 when there is one card.</param>
    /// <param name="card3">card 3's number, or 0 when there are fewer than three.</param>
    /// <param name="card4">card 4's number, or 0 when there are fewer than four.</param>
    /// <returns>
    /// 1 in every case, but -1 when an out-parameter is a null pointer (then nothing is asked or
    /// written).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_cardno", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_cardno(out int card1, out int card2, out int card3, out int card4);

    /// <summary>Returns the card number (card register 500) of one card.</summary>
    /// <remarks>
    /// <para>
    /// Passes no guard, but the card number is checked against the cards that auto_set() found.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): the register read failed (the call
    /// returns 0).
    /// </item>
    /// <item>A card number out of range is not recorded.</item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card number, 1..get_board_num().</param>
    /// <returns>
    /// the value of the card's register 500; -1 for a card number outside 1..get_board_num() (also
    /// before auto_set()); 0 when the register could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_IC", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_IC(int card);

    /// <summary>Writes the library's version, 3.1.4.</summary>
    /// <remarks>
    /// <para>
    /// Needs no initialisation and asks the driver nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="major">the major number, 3.</param>
    /// <param name="minor">the minor number, 1.</param>
    /// <param name="build">the build number, 4.</param>
    /// <returns>0; -1 when an out-parameter is a null pointer (nothing written).</returns>
    [DllImport(Library.Name, EntryPoint = "get_lib_ver", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_lib_ver(out int major, out int minor, out int build);

    /// <summary>Writes the card driver's version.</summary>
    /// <remarks>
    /// <para>
    /// The library needs driver 3.0.0: with any other version every guarded call fails
    /// (VEXA36_ERR_DRIVER_VERSION). Needs no initialisation and passes no guard. The simulated
    /// driver reports 3.0.0 unless its driver option says otherwise.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): the request failed.</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="major">the driver's major version number.</param>
    /// <param name="minor">the driver's minor version number.</param>
    /// <param name="build">the driver's build number.</param>
    /// <returns>
    /// 0 with the version written; -1 when the driver could not be asked (outputs untouched) or an
    /// out-parameter is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_sys_ver", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_sys_ver(out int major, out int minor, out int build);

    /// <summary>Writes a card's type and firmware version (card register 508).</summary>
    /// <remarks>
    /// <para>
    /// The register holds, from its most significant byte down, the card type and the firmware's
    /// major, minor and build numbers, each 0..255. The library needs card type 0 on card 1 (else
    /// every guarded call fails with VEXA36_ERR_CARD_TYPE), and firmware 2.2 or later for
    /// change_pos(). Passes no guard, but the card number is checked against the cards that
    /// auto_set() found.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num() (also
    /// before auto_set()).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): the register read failed.</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card number, 1..get_board_num().</param>
    /// <param name="type">the card type, 0..255.</param>
    /// <param name="major">the firmware's major number, 0..255.</param>
    /// <param name="minor">the firmware's minor number, 0..255.</param>
    /// <param name="build">the firmware's build number, 0..255.</param>
    /// <returns>
    /// 0 with the four values written; -1 when the card number is out of range, the register could
    /// not be read (outputs untouched) or an out-parameter is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_card_ver", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_card_ver(int card, out int type, out int major, out int minor, out int build);

    /// <summary>Returns the code of the newest record in the error log.</summary>
    /// <remarks>
    /// <para>
    /// A call that succeeds leaves the log as it was, so the code may be that of an older failure:
    /// call reset_err() before a call whose cause you want to read. Needs no initialisation and
    /// asks the driver nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <returns>
    /// the newest record's error code (see error_codes); 0 when the log is empty (nothing recorded
    /// since the library was loaded or since reset_err()).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_last_err", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_last_err();

    /// <summary>Writes the code of the n-th newest record in the error log.</summary>
    /// <remarks>
    /// <para>
    /// The log keeps the 100 newest records; the ten newest can be read, newest first. An immediate
    /// repeat of the newest code does not add a record: it replaces the newest one, so a failure
    /// repeated in a loop takes one place. Needs no initialisation and asks the driver nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): code is a null pointer (this adds a record to the log).
    /// A position without a record is not recorded.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="n">which record: 1 the newest, up to 10.</param>
    /// <param name="code">
    /// the record's error code (see error_codes), or -1 when there is no such record.
    /// </param>
    /// <returns>
    /// 0 with the code written; -1 with -1 written as the code when n is outside 1..10 or fewer
    /// than n records were made since the library was loaded or since reset_err(); -1 when code is
    /// a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_err", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_err(int n, out int code);

    /// <summary>Empties the error log.</summary>
    /// <remarks>
    /// <para>
    /// Afterwards get_last_err() returns 0 and get_err() finds no record until the next failure.
    /// Needs no initialisation and asks the driver nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <returns>0.</returns>
    [DllImport(Library.Name, EntryPoint = "reset_err", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int reset_err();

    /// <summary>Reads an axis register of the card, as it stands.</summary>
    /// <remarks>
    /// <para>
    /// The unchecked door to the card: no guard and no range check, the numbers go to the driver as
    /// given. Works from the library's first call on (which opens the device), before auto_set()
    /// too. The axis registers that the library uses (byte offsets of 32-bit words):
    /// </para>
    /// <para>
    /// | Offset | Register | |---:|---| | 0 | pulses of the current move not yet output | | 8 |
    /// speed register of the running move (change_speed()) | | 12 | end-point correction of the
    /// running move (change_pos()) | | 16, 20 | acceleration and deceleration registers
    /// (change_accel()) | | 24 | cleared before every accelerated move | | 40 | encoder count
    /// (get_encoder()) | | 44 | bits 0..12: the speed count being output now (get_rate()) | | 48 |
    /// configuration word: encoder x4 (bit 6), position from the encoder (7), position change (8),
    /// limit, slow-down, alarm and origin logic (16..19), limits disabled (21 and 22) | | 52 | bit
    /// 21: homing mode (set_home_mode()) | | 56 | mode word (write_com()) | | 60 | status word
    /// (check_status()) |
    /// </para>
    /// <para>
    /// The simulated driver refuses an axis it does not have and an offset other than 0..60 in
    /// steps of 4 (error 6).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): value is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis number, 1..get_max_axe() on the cards (not checked).</param>
    /// <param name="offset">the register's byte offset, 0..60 in steps of 4 (not checked).</param>
    /// <param name="value">the register's 32-bit word.</param>
    /// <returns>
    /// 0 with the value written; -1 when the request failed (value untouched) or value is a null
    /// pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "read_reg", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int read_reg(int axis, int offset, out int value);

    /// <summary>Writes an axis register of the card.</summary>
    /// <remarks>
    /// <para>
    /// No guard and no range check: the numbers go to the driver as given (see read_reg() for the
    /// registers). The library keeps its own copies of what it programs (speeds, the mode word it
    /// last sent) and does not learn of this write: a later move may overwrite the register with
    /// the library's own value.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis number, 1..get_max_axe() on the cards (not checked).</param>
    /// <param name="offset">the register's byte offset, 0..60 in steps of 4 (not checked).</param>
    /// <param name="value">the 32-bit word to write.</param>
    /// <returns>0 when the driver took the write; -1 when the request failed.</returns>
    [DllImport(Library.Name, EntryPoint = "write_reg", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int write_reg(int axis, int offset, int value);

    /// <summary>
    /// Writes an axis's mode word (axis register 56), as write_reg() with offset 56.
    /// </summary>
    /// <remarks>
    /// <para>
    /// The mode word holds the axis's stop request (bits 3 and 4: 01 stop at once, 11 stop along
    /// the ramp), the profile and ramp bits, the origin stop (bit 8), the slow-down enable (bit 9),
    /// the direction (bit 11, 1 negative) and the pulse output mode (bit 17). init_board() programs
    /// 0x202608. Every move reads the word from the card and sends its own version with its motion
    /// block. No guard and no range check.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis number, 1..get_max_axe() on the cards (not checked).</param>
    /// <param name="value">the mode word.</param>
    /// <returns>0 when the driver took the write; -1 when the request failed.</returns>
    [DllImport(Library.Name, EntryPoint = "write_com", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int write_com(int axis, int value);

    /// <summary>Reads a card register, as it stands.</summary>
    /// <remarks>
    /// <para>
    /// No guard and no range check: the numbers go to the driver as given. Works before auto_set()
    /// too. The card registers that the library uses (byte offsets of 32-bit words):
    /// </para>
    /// <para>
    /// | Offset | Register | |---:|---| | 256 | general inputs 1..16 in bits 0..15, active low
    /// (checkin_byte() inverts them) | | 260 | general outputs 1..16 in bits 0..15 (outport_byte())
    /// | | 264 | dedicated-input word (check_SFR()) | | 268 | io_pos switch, 1 on (enable_io_pos())
    /// | | 500 | card number (check_IC()) | | 508 | card type and firmware version, one byte each
    /// from the top (get_card_ver()) |
    /// </para>
    /// <para>
    /// The simulated driver refuses a card it does not have and an offset other than 256..508 in
    /// steps of 4 (error 6).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): value is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card number, 1..get_board_num() (not checked).</param>
    /// <param name="offset">
    /// the register's byte offset, 256..508 in steps of 4 (not checked).
    /// </param>
    /// <param name="value">the register's 32-bit word.</param>
    /// <returns>
    /// 0 with the value written; -1 when the request failed (value untouched) or value is a null
    /// pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "read_card_reg", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int read_card_reg(int card, int offset, out int value);

    /// <summary>Writes a card register.</summary>
    /// <remarks>
    /// <para>
    /// No guard and no range check: the numbers go to the driver as given (see read_card_reg() for
    /// the registers). The simulated driver ignores writes to its read-only registers (256, 264,
    /// 500 and 508).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card number, 1..get_board_num() (not checked).</param>
    /// <param name="offset">
    /// the register's byte offset, 256..508 in steps of 4 (not checked).
    /// </param>
    /// <param name="value">the 32-bit word to write.</param>
    /// <returns>0 when the driver took the write; -1 when the request failed.</returns>
    [DllImport(Library.Name, EntryPoint = "write_card_reg", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int write_card_reg(int card, int offset, int value);

    /// <summary>Reads an I/O port through the driver.</summary>
    /// <remarks>
    /// <para>
    /// No guard and no range check; what a port holds is the driver's business. The simulated
    /// driver has ports 0..255, which read back what Outport() wrote (0 at first).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="port">the port number (not checked).</param>
    /// <returns>
    /// the port's value; -1 when the request failed. A port value of -1 cannot be told from a
    /// failure: look at get_last_err().
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "Inport", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int Inport(int port);

    /// <summary>Writes the low 8 bits of a value to an I/O port through the driver.</summary>
    /// <remarks>
    /// <para>
    /// No guard and no range check; the higher bits of value are dropped (0x155 writes 0x55).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5): no device is open; VEXA36_ERR_TRANSFER (6): the driver refused or
    /// failed the request.
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="port">the port number (not checked; the simulated driver has 0..255).</param>
    /// <param name="value">the byte to write, in its low 8 bits.</param>
    /// <returns>0 when the driver took the write; -1 when the request failed.</returns>
    [DllImport(Library.Name, EntryPoint = "Outport", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int Outport(int port, int value);

    /// <summary>Fetches the driver's board information block: ten 32-bit words.</summary>
    /// <remarks>
    /// <para>
    /// The driver's third request kind (I/O control 0x222028): the selector goes in, ten words come
    /// back unchanged; what they mean is the driver's. No guard. The simulated driver answers ten
    /// zeros.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_NO_DEVICE (5): no device is open (result -1).</item>
    /// <item>VEXA36_ERR_TRANSFER (6): the request failed (result -2).</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): info is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="selector">the 32-bit selector handed to the driver.</param>
    /// <param name="info">an array of ten ints that receives the block.</param>
    /// <returns>
    /// 0 with the block written; -1 when no device is open or info is a null pointer; -2 when the
    /// request failed. The array is untouched on failure.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "DmcGetBoardDBInfo", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int DmcGetBoardDBInfo(int selector, [In, Out] int[] info);

    /// <summary>Copies the library's diagnostic table: ten doubles, all 0.0.</summary>
    /// <remarks>
    /// <para>
    /// The table exists for compatibility; nothing in the library writes it, so it holds ten zeros
    /// for the life of the process.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): info is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="unused">not used.</param>
    /// <param name="info">an array of ten doubles that receives the table.</param>
    /// <returns>0; -1 when info is a null pointer.</returns>
    [DllImport(Library.Name, EntryPoint = "DmcGetDllInfo", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int DmcGetDllInfo(int unused, [In, Out] double[] info);

    /// <summary>
    /// Programs every axis with its defaults: the second of the two start-up calls, after
    /// auto_set().
    /// </summary>
    /// <remarks>
    /// <para>
    /// Counts the cards and their axes again and requires exactly what auto_set() found; then the
    /// axes are ready, and every axis and card call passes the guard from here on. It prepares the
    /// cards and programs every axis: the mode word 0x202608 (which also stops a move still
    /// running), registers 0, 4, 8, 12, 32, 36, 40, 48 and 52 cleared (the encoder count, the
    /// configuration word and the homing mode among them; positions survive), and in the library
    /// the defaults below. Last it checks the driver version, card 1's type and the board.
    /// </para>
    /// <para>
    /// | Default | Value | |---|---| | maximum speed (set_maxspeed()) | 8200000 pulses/s: speed
    /// unit 1007 pulses/s | | constant speed (set_conspeed()) | 2000 pulses/s (runs at 2014) | |
    /// profile (set_profile()) | start 2000, running 8000 pulses/s, acceleration 80000 pulses/s^2 |
    /// | vector constant speed, vector profile | 2000; 2000, 8000, 80000 | | ramp flag
    /// (set_ramp_flag()) | 2 | | backlash | 20 pulses, compensation off | | limit and origin stop,
    /// slow-down input | enabled | | io_pos values (set_io_pos()) | 0, 0 |
    /// </para>
    /// <para>
    /// The command counter is not reset. Only the first call after auto_set() does this; every
    /// later call returns the card count at once.
    /// </para>
    /// <para>
    /// After -5, -6 or -10 the axes are ready all the same: the guard repeats the version checks on
    /// every call and refuses the calls while they fail.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_INIT_BEFORE_AUTO_SET (4): called before auto_set().</item>
    /// <item>VEXA36_ERR_NO_CARD (7): the driver reports no card.</item>
    /// <item>VEXA36_ERR_INIT_NO_AXES (8): a card reports no axes.</item>
    /// <item>
    /// VEXA36_ERR_BOARD_CHECK_1, _2, _3, _4 (14, 15, 16, 13): the board check answered status 1, 2,
    /// 3 or 4. A board check that could not be run passes.
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// <item>The mismatches (-3) and the version and type checks (-5, -6) record nothing.</item>
    /// </list>
    /// </remarks>
    /// <returns>
    /// - the number of cards, 1..6: the cards are programmed; - 0: the driver now reports no card;
    /// - -1: called before auto_set(), or the card count, a card's axis count or the preparation of
    /// the cards could not be had from the driver; - -2: a card now reports no axes; - -3: the card
    /// count or a card's axis count differs from auto_set()'s; - -5: the driver is not version
    /// 3.0.0 (the axes are programmed); - -6: card 1 is not of type 0 (the axes are programmed); -
    /// -10: the board check failed (the axes are programmed).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "init_board", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int init_board();

    /// <summary>
    /// Sets an axis's maximum speed, which fixes its speed unit: call it before the other speed
    /// setters.
    /// </summary>
    /// <remarks>
    /// <para>
    /// The card runs an axis at a whole number of speed units, 1..8191 of them; the unit is 1007 /
    /// trunc(1007 / (max_speed / 8191)) pulses/s, about max_speed / 8191. The default, 8200000
    /// pulses/s, gives a unit of 1007 pulses/s, so until this call chooses a finer one a speed of
    /// 100 pulses/s runs at 1007 (see speed_resolution). Choose the highest speed that the axis
    /// will be asked for (vexa36_max_speed_for()); vexa36_speed_as_run() gives the speed that the
    /// card will run.
    /// </para>
    /// <para>
    /// The call converts the axis's stored profile (set_profile()) with the new unit at once; every
    /// later move converts its stored speeds with it too. Lines do not use it: each of their axes
    /// takes its unit from its own speed.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>
    /// VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed. A busy test that
    /// fails does not stop the call.
    /// </item>
    /// <item>A moving axis (-2) is not recorded.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="speed">
    /// the maximum speed in pulses/s; below 81.91 (or NaN) counts as 81.91, above 8200000 as
    /// 8200000.
    /// </param>
    /// <returns>
    /// 0 with the maximum speed stored; -1 when the guard refused the call; -2 when the axis is
    /// moving (nothing stored).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_maxspeed", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_maxspeed(int axis, double speed);

    /// <summary>Sets the constant speed at which an axis runs its con_ moves.</summary>
    /// <remarks>
    /// <para>
    /// con_pmove(), con_vmove(), con_hmove() and their multi-axis forms run the axis at this speed
    /// from start to stop. The card runs it as a whole number of speed units, trunc(speed / unit +
    /// 0.5) and at least 1: set the axis's maximum speed first (set_maxspeed(); see
    /// speed_resolution), or 100 pulses/s runs at 1007. On an idle axis the speed is converted at
    /// once; on a moving one it is stored (result -2) and the running move keeps its speed. Every
    /// con_ move converts the stored speed again.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// <item>A moving axis (-2) is not recorded.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="speed">
    /// the speed in pulses/s, 0..8200000; a negative speed or NaN is stored as 0 (which runs at one
    /// speed unit), a higher one as 8200000.
    /// </param>
    /// <returns>
    /// 0 with the speed stored and converted; -1 when the guard refused the call; -2 when the axis
    /// is moving or its state could not be read (the speed is stored, and the next move converts
    /// it).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_conspeed", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_conspeed(int axis, double speed);

    /// <summary>Returns the constant speed stored for an axis.</summary>
    /// <remarks>
    /// <para>
    /// The value as set_conspeed() stored it (after its limits), not the speed that the card runs:
    /// vexa36_speed_as_run() gives that.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// the constant speed in pulses/s, 0..8200000 (2000 after init_board()); -1.0 when the guard
    /// refused the call.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_conspeed", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern double get_conspeed(int axis);

    /// <summary>
    /// Sets the accelerated profile of an axis's fast_ moves: start speed, running speed,
    /// acceleration.
    /// </summary>
    /// <remarks>
    /// <para>
    /// fast_pmove(), fast_vmove(), fast_hmove() and their multi-axis forms start the axis at
    /// low_speed, accelerate at accel to high_speed, and decelerate at the same rate. The speeds
    /// run as whole numbers of speed units: set the axis's maximum speed first (set_maxspeed(); see
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_PROFILE (0x2000002): a speed or the acceleration is negative or NaN, or low_speed
    /// is above high_speed. The record's context words hold the axis and the three values.
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// <item>A moving axis (-2) is not recorded.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="low_speed">the start speed in pulses/s, 0..high_speed.</param>
    /// <param name="high_speed">
    /// the running speed in pulses/s, at least low_speed; above 8200000 it is stored as 8200000.
    /// </param>
    /// <param name="accel">
    /// the acceleration and deceleration in pulses/s^2, 0 or more; 0 keeps the acceleration
    /// register that the axis has.
    /// </param>
    /// <returns>
    /// 0 with the profile stored and converted; -1 when the guard refused the call or the profile
    /// is refused (nothing stored); -2 when the axis is moving or its state could not be read (the
    /// profile is stored, and the next move converts it).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_profile", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_profile(int axis, double low_speed, double high_speed, double accel);

    /// <summary>
    /// Writes the profile stored for an axis: start speed, running speed, acceleration.
    /// </summary>
    /// <remarks>
    /// <para>
    /// The values as set_profile() (or change_accel(), for the acceleration) stored them, not as
    /// the card runs them.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="low_speed">the start speed in pulses/s (2000 after init_board()).</param>
    /// <param name="high_speed">the running speed in pulses/s (8000 after init_board()).</param>
    /// <param name="accel">the acceleration in pulses/s^2 (80000 after init_board()).</param>
    /// <returns>
    /// 0 with the three values written; -1 when the guard refused the call (outputs untouched) or
    /// an out-parameter is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_profile", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_profile(int axis, out double low_speed, out double high_speed, out double accel);

    /// <summary>Sets the path speed of constant-speed lines (con_line2() and the rest).</summary>
    /// <remarks>
    /// <para>
    /// Along the line; each axis runs at this speed times its share of the path (its distance over
    /// the path length), so all axes arrive together. The value is stored as given, without checks:
    /// a negative speed runs as its magnitude, and a constant-speed line refuses to start while it
    /// is NaN.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard refused the call (see start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="speed">the path speed in pulses/s.</param>
    /// <returns>0 with the speed stored; -1 when the guard (for axis 1) refused the call.</returns>
    [DllImport(Library.Name, EntryPoint = "set_vector_conspeed", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_vector_conspeed(double speed);

    /// <summary>
    /// Sets the path profile of accelerated lines (fast_line2() and the rest): start speed, running
    /// speed, acceleration.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Along the line; each axis runs the profile scaled by its share of the path. The values are
    /// stored as given once they pass the same checks as set_profile()'s (no limit at 8200000).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_PROFILE (0x2000002): a value is negative or NaN, or</item>
    /// </list>
    /// </remarks>
    /// <param name="low_speed">the start speed along the path in pulses/s, 0..high_speed.</param>
    /// <param name="high_speed">the running speed along the path in pulses/s, at least</param>
    /// <param name="accel">
    /// the acceleration and deceleration along the path in pulses/s^2, 0 or more. With 0, an
    /// accelerated line in which an axis's share of the start speed comes out below 0.02 pulses/s
    /// (a start speed of 0, say) refuses to start, since the line's duration that paces that axis
    /// is undefined.
    /// </param>
    /// <returns>
    /// 0 with the profile stored; -1 when the guard (for axis 1) refused the call or the profile is
    /// refused (nothing stored).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_vector_profile", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_vector_profile(double low_speed, double high_speed, double accel);

    /// <summary>Returns the path speed of constant-speed lines.</summary>
    /// <remarks>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard refused the call (see start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <returns>
    /// the value that set_vector_conspeed() stored (2000 after init_board()); -1.0 when the guard
    /// (for axis 1) refused the call.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_vector_conspeed", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern double get_vector_conspeed();

    /// <summary>Writes the path profile of accelerated lines.</summary>
    /// <remarks>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard refused the call (see start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): an out-parameter is a null pointer.</item>
    /// </list>
    /// </remarks>
    /// <param name="low_speed">
    /// the start speed along the path in pulses/s (2000 after init_board()).
    /// </param>
    /// <param name="high_speed">
    /// the running speed along the path in pulses/s (8000 after init_board()).
    /// </param>
    /// <param name="accel">
    /// the acceleration along the path in pulses/s^2 (80000 after init_board()).
    /// </param>
    /// <returns>
    /// 0 with the three values written; -1 when the guard (for axis 1) refused the call (outputs
    /// untouched) or an out-parameter is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_vector_profile", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_vector_profile(out double low_speed, out double high_speed, out double accel);

    /// <summary>Returns the speed at which an axis is pulsing now.</summary>
    /// <remarks>
    /// <para>
    /// Reads the speed count that the card is outputting (axis register 44, bits 0..12) and
    /// multiplies it by the axis's speed unit: the unit of its last conversion (of the line, while
    /// a line runs). 0 for an idle axis.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// the speed in pulses/s, 0 or more; -1.0 when the guard refused the call or the register could
    /// not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_rate", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern double get_rate(int axis);

    /// <summary>
    /// Selects the ramp of point moves and lines, for every axis: bits 12 and 16 of the mode word.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each point move and line reads the axis's mode word from the card and, by this flag, sets
    /// both bits (1), clears both (2) or leaves them as the card has them (0), before its own
    /// profile bits are applied. What the bits select is the card's. init_board() sets the flag to
    /// 2, so set it after init_board(). Passes no guard.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None; a flag outside 0..2 is not recorded.</item>
    /// </list>
    /// </remarks>
    /// <param name="flag">0, 1 or 2.</param>
    /// <returns>0 with the flag stored; -1 when flag is outside 0..2 (nothing stored).</returns>
    [DllImport(Library.Name, EntryPoint = "set_ramp_flag", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_ramp_flag(int flag);

    /// <summary>Moves an axis by a relative distance at its constant speed.</summary>
    /// <remarks>
    /// <para>
    /// Starts a point move of distance pulses from where the axis stands, at the axis's constant
    /// speed (set_conspeed()) from start to stop, and returns at once: poll check_done() for the
    /// end. The sign of distance gives the direction; the backlash compensation, when on
    /// (start_backlash()), adds its amount to the pulses. The move is recorded as the axis's last
    /// point move, so that change_pos() can move its end point, and the command counter counts it.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be read; nothing is
    /// sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): the pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="distance">
    /// the distance in pulses, relative to where the axis stands, -2147483647..2147483647; 0 sends
    /// nothing.
    /// </param>
    /// <returns>
    /// 0 when the move was handed to the driver (or distance is 0); -1 when the call was refused or
    /// the driver refused the block.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_pmove", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_pmove(int axis, int distance);

    /// <summary>Moves an axis by a relative distance through its accelerated profile.</summary>
    /// <remarks>
    /// <para>
    /// Starts a point move of distance pulses from where the axis stands through the axis's profile
    /// (set_profile()): it starts at the start speed, accelerates to the running speed, and
    /// decelerates at the same rate to stop at the end point; a short move starts decelerating
    /// before it reaches the running speed. Returns at once: poll check_done() for the end. The
    /// sign of
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be read; nothing is
    /// sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): the pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="distance">
    /// the distance in pulses, relative to where the axis stands, -2147483647..2147483647; 0 sends
    /// nothing.
    /// </param>
    /// <returns>
    /// 0 when the move was handed to the driver (or distance is 0); -1 when the call was refused or
    /// the driver refused the block.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_pmove", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_pmove(int axis, int distance);

    /// <summary>
    /// Moves two axes by relative distances at their constant speeds, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs a point move as con_pmove() would. The axes are checked first (the guard for
    /// each in order, none named twice, none moving); then their blocks go to the driver as one
    /// group, in argument order, which starts them together. The axes may lie on different cards.
    /// Every block is sent even when the driver refused an earlier one. When both distances are 0
    /// the call returns 0 before any check (even before start-up); otherwise an axis with distance
    /// 0 gets a block of 0 pulses. Each axis's move is recorded for change_pos(); the command
    /// counts once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647; nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe(), not axis1.</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or both distances are 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_pmove2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_pmove2(int axis1, int distance1, int axis2, int distance2);

    /// <summary>
    /// Moves two axes by relative distances through their accelerated profiles, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs a point move through its own profile, as fast_pmove() would; the axes do not
    /// wait for each other, so they arrive at different times (fast_line2() moves them along a
    /// straight line). The axes are checked first (the guard for each in order, none named twice,
    /// none moving); then their blocks go to the driver as one group, in argument order, which
    /// starts them together. The axes may lie on different cards. Every block is sent even when the
    /// driver refused an earlier one. When both distances are 0 the call returns 0 before any check
    /// (even before start-up); otherwise an axis with distance 0 gets a block of 0 pulses. Each
    /// axis's move is recorded for change_pos(); the command counts once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647; nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe(), not axis1.</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or both distances are 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_pmove2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_pmove2(int axis1, int distance1, int axis2, int distance2);

    /// <summary>
    /// Moves three axes by relative distances at their constant speeds, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_pmove2(), for three axes: checked first, then one block per axis in argument order as
    /// one group. When every distance is 0 the call returns 0 before any check (even before start-
    /// up).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647; nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_pmove3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);

    /// <summary>
    /// Moves three axes by relative distances through their accelerated profiles, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_pmove2(), for three axes: checked first, then one block per axis in argument order
    /// as one group. When every distance is 0 the call returns 0 before any check (even before
    /// start-up).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647; nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_pmove3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);

    /// <summary>
    /// Moves four axes by relative distances at their constant speeds, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_pmove2(), for four axes: checked first, then one block per axis in argument order as
    /// one group. Unlike the two- and three-axis forms it has no shortcut for distances of 0: the
    /// axes are checked and each gets its block, of 0 pulses for a distance of 0, and the command
    /// counts.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647; nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="distance4">the fourth axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_pmove4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3, int axis4, int distance4);

    /// <summary>
    /// Moves four axes by relative distances through their accelerated profiles, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_pmove2(), for four axes: checked first, then one block per axis in argument order as
    /// one group. Unlike the two- and three-axis forms it has no shortcut for distances of 0: the
    /// axes are checked and each gets its block, of 0 pulses for a distance of 0, and the command
    /// counts.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647; nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="distance4">the fourth axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_pmove4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3, int axis4, int distance4);

    /// <summary>Runs an axis at its constant speed until it is stopped.</summary>
    /// <remarks>
    /// <para>
    /// Starts an open-ended move at its constant speed (set_conspeed()). It runs until a stop ends
    /// it (sudden_stop(), decel_stop()), or the card does: an enabled limit input ahead of the axis
    /// (enable_el()), an alarm. While the origin or the limit stop is enabled, the move does not
    /// stop at the origin input. Returns at once. The move is not recorded as a point move
    /// (change_pos() does not apply) and cancels a position change still pending for the axis; the
    /// command counter counts it. No backlash compensation is applied.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be read; nothing is
    /// sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="dir">the direction: greater than 0 positive, 0 or less negative.</param>
    /// <returns>
    /// 0 when the move was handed to the driver; -1 when the call was refused or the driver refused
    /// the block.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_vmove", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_vmove(int axis, int dir);

    /// <summary>Runs an axis through its accelerated profile until it is stopped.</summary>
    /// <remarks>
    /// <para>
    /// Starts an open-ended move through its accelerated profile (set_profile()): from the start
    /// speed up to the running speed. It runs until a stop ends it (sudden_stop(), decel_stop()),
    /// or the card does: an enabled limit input ahead of the axis (enable_el()), an alarm. While
    /// the origin or the limit stop is enabled, the move does not stop at the origin input. Returns
    /// at once. The move is not recorded as a point move (change_pos() does not apply) and cancels
    /// a position change still pending for the axis; the command counter counts it. No backlash
    /// compensation is applied.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be read; nothing is
    /// sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="dir">the direction: greater than 0 positive, 0 or less negative.</param>
    /// <returns>
    /// 0 when the move was handed to the driver; -1 when the call was refused or the driver refused
    /// the block.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_vmove", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_vmove(int axis, int dir);

    /// <summary>
    /// Runs two axes at their constant speeds until they are stopped, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs as con_vmove() would, in its own direction. The axes are checked first (the
    /// guard for each in order, none named twice, none moving); then their blocks go to the driver
    /// as one group, in argument order, which starts them together. The axes may lie on different
    /// cards. Every block is sent even when the driver refused an earlier one. The command counts
    /// once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe(); the two axes differ.</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_vmove2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_vmove2(int axis1, int dir1, int axis2, int dir2);

    /// <summary>
    /// Runs two axes through their accelerated profiles until they are stopped, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs as fast_vmove() would, in its own direction. The axes are checked first (the
    /// guard for each in order, none named twice, none moving); then their blocks go to the driver
    /// as one group, in argument order, which starts them together. The axes may lie on different
    /// cards. Every block is sent even when the driver refused an earlier one. The command counts
    /// once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe(); the two axes differ.</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_vmove2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_vmove2(int axis1, int dir1, int axis2, int dir2);

    /// <summary>
    /// Runs three axes at their constant speeds until they are stopped, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_vmove2(), for three axes: checked first, then one block per axis in argument order as
    /// one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_vmove3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);

    /// <summary>
    /// Runs three axes through their accelerated profiles until they are stopped, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_vmove2(), for three axes: checked first, then one block per axis in argument order
    /// as one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_vmove3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);

    /// <summary>
    /// Runs four axes at their constant speeds until they are stopped, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_vmove2(), for four axes: checked first, then one block per axis in argument order as
    /// one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="dir4">
    /// the fourth axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_vmove4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4, int dir4);

    /// <summary>
    /// Runs four axes through their accelerated profiles until they are stopped, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_vmove2(), for four axes: checked first, then one block per axis in argument order as
    /// one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="dir4">
    /// the fourth axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_vmove4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4, int dir4);

    /// <summary>Runs an axis at its constant speed towards its origin input: homing.</summary>
    /// <remarks>
    /// <para>
    /// Starts an open-ended move in the given direction, at the constant speed (set_conspeed()),
    /// that stops at the origin input while the origin stop is enabled (enable_org(), on after
    /// init_board()); the homing mode (set_home_mode()) selects how the card homes. A stop
    /// (sudden_stop(), decel_stop()) or an enabled limit input ahead of the axis also ends it.
    /// check_home() tells whether the axis stands on the origin input. Returns at once. The move is
    /// not recorded as a point move (change_pos() does not apply) and cancels a position change
    /// still pending for the axis; the command counter counts it. No backlash compensation is
    /// applied.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be read; nothing is
    /// sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="dir">the direction: greater than 0 positive, 0 or less negative.</param>
    /// <returns>
    /// 0 when the move was handed to the driver; -1 when the call was refused or the driver refused
    /// the block.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_hmove", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_hmove(int axis, int dir);

    /// <summary>
    /// Runs an axis through its accelerated profile towards its origin input: homing.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Starts an open-ended move in the given direction, through the accelerated profile
    /// (set_profile()), that stops at the origin input while the origin stop is enabled
    /// (enable_org(), on after init_board()); the homing mode (set_home_mode()) selects how the
    /// card homes. A stop (sudden_stop(), decel_stop()) or an enabled limit input ahead of the axis
    /// also ends it. check_home() tells whether the axis stands on the origin input. Returns at
    /// once. The move is not recorded as a point move (change_pos() does not apply) and cancels a
    /// position change still pending for the axis; the command counter counts it. No backlash
    /// compensation is applied.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): the axis is moving, or its state could not be read; nothing is
    /// sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused the motion block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="dir">the direction: greater than 0 positive, 0 or less negative.</param>
    /// <returns>
    /// 0 when the move was handed to the driver; -1 when the call was refused or the driver refused
    /// the block.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_hmove", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_hmove(int axis, int dir);

    /// <summary>
    /// Homes two axes at their constant speeds towards their origin inputs, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs as con_hmove() would, in its own direction. The axes are checked first (the
    /// guard for each in order, none named twice, none moving); then their blocks go to the driver
    /// as one group, in argument order, which starts them together. The axes may lie on different
    /// cards. Every block is sent even when the driver refused an earlier one. The command counts
    /// once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe(); the two axes differ.</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_hmove2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_hmove2(int axis1, int dir1, int axis2, int dir2);

    /// <summary>
    /// Homes two axes through their accelerated profiles towards their origin inputs, started
    /// together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs as fast_hmove() would, in its own direction. The axes are checked first (the
    /// guard for each in order, none named twice, none moving); then their blocks go to the driver
    /// as one group, in argument order, which starts them together. The axes may lie on different
    /// cards. Every block is sent even when the driver refused an earlier one. The command counts
    /// once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe(); the two axes differ.</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_hmove2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_hmove2(int axis1, int dir1, int axis2, int dir2);

    /// <summary>
    /// Homes three axes at their constant speeds towards their origin inputs, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_hmove2(), for three axes: checked first, then one block per axis in argument order as
    /// one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_hmove3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);

    /// <summary>
    /// Homes three axes through their accelerated profiles towards their origin inputs, started
    /// together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_hmove2(), for three axes: checked first, then one block per axis in argument order
    /// as one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_hmove3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);

    /// <summary>
    /// Homes four axes at their constant speeds towards their origin inputs, started together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_hmove2(), for four axes: checked first, then one block per axis in argument order as
    /// one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="dir4">
    /// the fourth axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_hmove4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4, int dir4);

    /// <summary>
    /// Homes four axes through their accelerated profiles towards their origin inputs, started
    /// together.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_hmove2(), for four axes: checked first, then one block per axis in argument order as
    /// one group.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="dir1">
    /// the first axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="dir2">
    /// the second axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="dir3">
    /// the third axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="dir4">
    /// the fourth axis's direction: greater than 0 positive, else negative.
    /// </param>
    /// <returns>
    /// 0 when every block was handed to the driver; -1 when the call was refused (nothing sent) or
    /// the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_hmove4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4, int dir4);

    /// <summary>
    /// Moves two axes along a straight line at the path speed: linear interpolation at constant
    /// speed.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs a constant-speed point move of its own distance at the path speed
    /// (set_vector_conspeed()) times its share of the path, |distance| / sqrt(sum of the squared
    /// distances), so that all axes take the same time, path length / path speed, and arrive
    /// together (apart from the rounding of each speed to the card's units). Each axis takes its
    /// speed unit from its own speed, whatever its maximum speed (set_maxspeed()). A path speed of
    /// NaN refuses the line; a negative one runs as its magnitude. An axis with distance 0 gets a
    /// block of 0 pulses at the lowest speed.
    /// </para>
    /// <para>
    /// The axes are checked first (the guard for each in order, none named twice, every pulse count
    /// and speed defined, none moving); then each is prepared as a point move (direction, backlash
    /// compensation, ramp flag) and their blocks go to the driver as one group, in argument order,
    /// which starts them together. Every block is sent even when the driver refused an earlier one.
    /// When every distance is 0 the call returns 0 before any check (even before start-up). The
    /// axes' stored speeds are not changed. On success each axis's move is recorded for
    /// change_pos() and the command counts once. Returns at once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range), or a component speed comes out as no number (see the path settings above);
    /// nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe(); the two axes differ.</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_line2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_line2(int axis1, int distance1, int axis2, int distance2);

    /// <summary>
    /// Moves three axes along a straight line at the path speed: linear interpolation at constant
    /// speed.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_line2(), for three axes: each runs at the path speed (set_vector_conspeed()) times
    /// its share of the path, |distance| / sqrt(sum of the squared distances), so that all arrive
    /// together. When every distance is 0 the call returns 0 before any check.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range), or a component speed comes out as no number (see the path settings above);
    /// nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_line3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_line3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);

    /// <summary>
    /// Moves four axes along a straight line at the path speed: linear interpolation at constant
    /// speed.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As con_line2(), for four axes: each runs at the path speed (set_vector_conspeed()) times its
    /// share of the path, |distance| / sqrt(sum of the squared distances), so that all arrive
    /// together. When every distance is 0 the call returns 0 before any check.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range), or a component speed comes out as no number (see the path settings above);
    /// nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="distance4">the fourth axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "con_line4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int con_line4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3, int axis4, int distance4);

    /// <summary>
    /// Moves two axes along a straight line through the path profile: linear interpolation with
    /// acceleration.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Each axis runs an accelerated point move of its own distance through the path profile
    /// (set_vector_profile()) scaled by its share of the path, |distance| / sqrt(sum of the squared
    /// distances): start speed, running speed and acceleration alike, so every axis ramps in the
    /// same time and all arrive together. Each axis takes its speed unit from its own running
    /// speed, whatever its maximum speed (set_maxspeed()). Slow axes are kept at 0.02 pulses/s at
    /// least: when an axis's share of the running speed is below that, every such axis runs at 0.02
    /// pulses/s; otherwise an axis whose share of the start speed is below it runs at a constant
    /// speed, its distance over the line's duration plus 0.01 pulses/s (the duration is that of the
    /// axis with the longest distance). A line whose speeds come out as no number is refused: NaN
    /// or infinite path values, or a path acceleration of 0 while an axis is paced by the duration.
    /// An axis with distance 0 gets a block of 0 pulses at the lowest speed.
    /// </para>
    /// <para>
    /// The axes are checked first (the guard for each in order, none named twice, every pulse count
    /// and speed defined, none moving); then each is prepared as a point move (direction, backlash
    /// compensation, ramp flag) and their blocks go to the driver as one group, in argument order,
    /// which starts them together. Every block is sent even when the driver refused an earlier one.
    /// When every distance is 0 the call returns 0 before any check (even before start-up). The
    /// axes' stored profiles are not changed. On success each axis's move is recorded for
    /// change_pos() and the command counts once. Returns at once.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range), or a component speed comes out as no number (see the path settings above);
    /// nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe(); the two axes differ.</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_line2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_line2(int axis1, int distance1, int axis2, int distance2);

    /// <summary>
    /// Moves three axes along a straight line through the path profile: linear interpolation with
    /// acceleration.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_line2(), for three axes: each runs the path profile (set_vector_profile()) scaled by
    /// its share of the path, |distance| / sqrt(sum of the squared distances), with the same rules
    /// for slow axes. When every distance is 0 the call returns 0 before any check.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range), or a component speed comes out as no number (see the path settings above);
    /// nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe(); the three axes differ.</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_line3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_line3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);

    /// <summary>
    /// Moves four axes along a straight line through the path profile: linear interpolation with
    /// acceleration.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As fast_line2(), for four axes: each runs the path profile (set_vector_profile()) scaled by
    /// its share of the path, |distance| / sqrt(sum of the squared distances), with the same rules
    /// for slow axes. When every distance is 0 the call returns 0 before any check.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_SAME_AXIS (0x2000017): an axis is named twice.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): an axis's pulse count is not one the card can take,
    /// 0..2147483647 (a distance of INT_MIN, or one that the backlash compensation pushes out of
    /// that range), or a component speed comes out as no number (see the path settings above);
    /// nothing is sent.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BUSY (0x200001e): an axis is moving, or its state could not be read (recorded
    /// once); nothing is sent.
    /// </item>
    /// <item>VEXA36_ERR_BLOCK_REJECTED (0x30000000): the driver refused a block.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis, 1..get_max_axe().</param>
    /// <param name="distance1">the first axis's distance in pulses, relative.</param>
    /// <param name="axis2">the second axis, 1..get_max_axe().</param>
    /// <param name="distance2">the second axis's distance in pulses, relative.</param>
    /// <param name="axis3">the third axis, 1..get_max_axe().</param>
    /// <param name="distance3">the third axis's distance in pulses, relative.</param>
    /// <param name="axis4">the fourth axis, 1..get_max_axe(); the four axes differ.</param>
    /// <param name="distance4">the fourth axis's distance in pulses, relative.</param>
    /// <returns>
    /// 0 when every block was handed to the driver (or every distance is 0); -1 when the call was
    /// refused (nothing sent) or the driver refused a block (the command is then not counted).
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "fast_line4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int fast_line4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3, int axis4, int distance4);

    /// <summary>Stops a moving axis at once.</summary>
    /// <remarks>
    /// <para>
    /// Sets the stop request in the axis's mode word (bits 3 and 4: 01), which asks the card to
    /// stop the axis's move at once: the pulses end without a ramp. Returns at once; check_done()
    /// tells when the axis has come to rest. An idle axis is left alone. A position change still
    /// pending for the axis (change_pos()) is cancelled, so no follow-up move starts after the
    /// stop. When the mode word cannot be read the request is built on the mode word last written,
    /// so that the stop still reaches the axis. Use decel_stop() to stop an accelerated move
    /// smoothly.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when the axis was asked to stop or is idle; -1 when the guard refused the call or the
    /// axis's status word could not be read; the axis number when the stop request could not be
    /// written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "sudden_stop", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int sudden_stop(int axis);

    /// <summary>Stops two moving axes at once, in argument order.</summary>
    /// <remarks>
    /// <para>
    /// As sudden_stop() for each axis. The guard runs for every axis before any is touched: when it
    /// refuses one, none is stopped. Then the axes are handled in argument order (an axis named
    /// twice is handled twice); a failure ends the call at once, leaving the axes before it stopped
    /// and the ones after it untouched.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis to stop, 1..get_max_axe().</param>
    /// <param name="axis2">the second axis to stop, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when every axis was asked to stop or is idle; -1 when the guard refused an axis (none
    /// stopped) or an axis's status word could not be read; the number of the axis whose stop
    /// request could not be written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "sudden_stop2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int sudden_stop2(int axis1, int axis2);

    /// <summary>Stops three moving axes at once, in argument order.</summary>
    /// <remarks>
    /// <para>
    /// As sudden_stop() for each axis. The guard runs for every axis before any is touched: when it
    /// refuses one, none is stopped. Then the axes are handled in argument order (an axis named
    /// twice is handled twice); a failure ends the call at once, leaving the axes before it stopped
    /// and the ones after it untouched.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis to stop, 1..get_max_axe().</param>
    /// <param name="axis2">the second axis to stop, 1..get_max_axe().</param>
    /// <param name="axis3">the third axis to stop, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when every axis was asked to stop or is idle; -1 when the guard refused an axis (none
    /// stopped) or an axis's status word could not be read; the number of the axis whose stop
    /// request could not be written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "sudden_stop3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int sudden_stop3(int axis1, int axis2, int axis3);

    /// <summary>Stops four moving axes at once, in argument order.</summary>
    /// <remarks>
    /// <para>
    /// As sudden_stop() for each axis. The guard runs for every axis before any is touched: when it
    /// refuses one, none is stopped. Then the axes are handled in argument order (an axis named
    /// twice is handled twice); a failure ends the call at once, leaving the axes before it stopped
    /// and the ones after it untouched.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis to stop, 1..get_max_axe().</param>
    /// <param name="axis2">the second axis to stop, 1..get_max_axe().</param>
    /// <param name="axis3">the third axis to stop, 1..get_max_axe().</param>
    /// <param name="axis4">the fourth axis to stop, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when every axis was asked to stop or is idle; -1 when the guard refused an axis (none
    /// stopped) or an axis's status word could not be read; the number of the axis whose stop
    /// request could not be written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "sudden_stop4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int sudden_stop4(int axis1, int axis2, int axis3, int axis4);

    /// <summary>Stops a moving axis along its deceleration ramp.</summary>
    /// <remarks>
    /// <para>
    /// Sets the stop request in the axis's mode word (bits 3 and 4: 11), which asks the card to end
    /// the axis's move along its ramp: it slows down at the deceleration of its profile and stops.
    /// Returns at once; check_done() tells when the axis has come to rest. An idle axis is left
    /// alone. A position change still pending for the axis (change_pos()) is cancelled, so no
    /// follow-up move starts after the stop. When the mode word cannot be read the request is built
    /// on the mode word last written, so that the stop still reaches the axis. For a constant-speed
    /// move the ramp is the card's.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when the axis was asked to stop or is idle; -1 when the guard refused the call or the
    /// axis's status word could not be read; the axis number when the stop request could not be
    /// written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "decel_stop", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int decel_stop(int axis);

    /// <summary>Stops two moving axes along their deceleration ramps, in argument order.</summary>
    /// <remarks>
    /// <para>
    /// As decel_stop() for each axis. The guard runs for every axis before any is touched: when it
    /// refuses one, none is stopped. Then the axes are handled in argument order (an axis named
    /// twice is handled twice); a failure ends the call at once, leaving the axes before it stopped
    /// and the ones after it untouched.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis to stop, 1..get_max_axe().</param>
    /// <param name="axis2">the second axis to stop, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when every axis was asked to stop or is idle; -1 when the guard refused an axis (none
    /// stopped) or an axis's status word could not be read; the number of the axis whose stop
    /// request could not be written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "decel_stop2", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int decel_stop2(int axis1, int axis2);

    /// <summary>
    /// Stops three moving axes along their deceleration ramps, in argument order.
    /// </summary>
    /// <remarks>
    /// <para>
    /// As decel_stop() for each axis. The guard runs for every axis before any is touched: when it
    /// refuses one, none is stopped. Then the axes are handled in argument order (an axis named
    /// twice is handled twice); a failure ends the call at once, leaving the axes before it stopped
    /// and the ones after it untouched.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis to stop, 1..get_max_axe().</param>
    /// <param name="axis2">the second axis to stop, 1..get_max_axe().</param>
    /// <param name="axis3">the third axis to stop, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when every axis was asked to stop or is idle; -1 when the guard refused an axis (none
    /// stopped) or an axis's status word could not be read; the number of the axis whose stop
    /// request could not be written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "decel_stop3", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int decel_stop3(int axis1, int axis2, int axis3);

    /// <summary>Stops four moving axes along their deceleration ramps, in argument order.</summary>
    /// <remarks>
    /// <para>
    /// As decel_stop() for each axis. The guard runs for every axis before any is touched: when it
    /// refuses one, none is stopped. Then the axes are handled in argument order (an axis named
    /// twice is handled twice); a failure ends the call at once, leaving the axes before it stopped
    /// and the ones after it untouched.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None of its own.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused an axis (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis1">the first axis to stop, 1..get_max_axe().</param>
    /// <param name="axis2">the second axis to stop, 1..get_max_axe().</param>
    /// <param name="axis3">the third axis to stop, 1..get_max_axe().</param>
    /// <param name="axis4">the fourth axis to stop, 1..get_max_axe().</param>
    /// <returns>
    /// 0 when every axis was asked to stop or is idle; -1 when the guard refused an axis (none
    /// stopped) or an axis's status word could not be read; the number of the axis whose stop
    /// request could not be written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "decel_stop4", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int decel_stop4(int axis1, int axis2, int axis3, int axis4);

    /// <summary>Moves the end point of an axis's running point move or line.</summary>
    /// <remarks>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_AXIS_NUMBER (0x2000001): the axis has no recorded point move or line to change.
    /// </item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): the change, or the follow-up move, would need a pulse
    /// count outside the 32-bit range.
    /// </item>
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card that the axis number gives (see axis_numbering)
    /// is not one of the cards.
    /// </item>
    /// <item>An idle axis and firmware older than 2.2 are not recorded.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe(); it must be moving.</param>
    /// <param name="target">
    /// the new end point in pulses, relative to where the running move started, in the frame of the
    /// move's signed distance.
    /// </param>
    /// <returns>
    /// 0 when the change was made on the card or left to the worker; -1 when the guard refused the
    /// call, the axis is idle, its card's firmware is older than 2.2, the axis has no recorded
    /// point move, or the change could not reach the card.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "change_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int change_pos(int axis, int target);

    /// <summary>Changes the running speed of an axis's accelerated move while it runs.</summary>
    /// <remarks>
    /// <para>
    /// Writes the new speed into the running move's speed register (register 8); the move goes on
    /// at that speed (the simulated card ramps to it at the move's acceleration). The speed is
    /// converted with the axis's speed unit, trunc(|speed| / unit + 0.5), 1..8191 counts, so it
    /// cannot exceed 8191 units (set_maxspeed()). Only the running move changes: the stored profile
    /// (set_profile()) stays for the next move. Only accelerated (fast_) moves can change speed; on
    /// an idle axis the call does nothing.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_AXIS_NUMBER (0x2000001): the axis runs a constant-speed move.</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): speed is NaN; nothing is written.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="speed">the new running speed in pulses/s; its magnitude counts.</param>
    /// <returns>
    /// 0 when the speed was written, or the axis is idle (nothing done); -1 when the guard refused
    /// the call, the axis runs a constant-speed move, speed is NaN, or a register could not be read
    /// or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "change_speed", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int change_speed(int axis, double speed);

    /// <summary>Sets an axis's acceleration and deceleration, on the card at once.</summary>
    /// <remarks>
    /// <para>
    /// Stores the magnitude of accel as the acceleration of the axis's profile (get_profile() shows
    /// it; the next fast_ move uses it) and writes its register value, 33000000 / accel x unit
    /// within 2..65535 (an acceleration below 0.02 is programmed as 0.02), into the acceleration
    /// and deceleration registers (16 and 20), whether the axis moves or not: a running accelerated
    /// move takes it at once. Both registers are written even when the first write fails. On
    /// Windows the DLL exports this function only as `_change_accel@12` (ordinal 1006); the import
    /// library binds it.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): accel is NaN.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="accel">
    /// the acceleration and deceleration in pulses/s^2; its magnitude counts.
    /// </param>
    /// <returns>
    /// 0 when both registers were written; -1 when the guard refused the call, accel is NaN
    /// (nothing stored or written), or a register write failed (the value is stored all the same).
    /// </returns>
    public static int change_accel(int axis, double accel)
    {
      if (Library.UsesDecoratedNames) return change_accel_decorated(axis, accel);
      return change_accel_plain(axis, accel);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static int change_accel_decorated(int axis, double accel)
    {
      return change_accel_decorated_import(axis, accel);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static int change_accel_plain(int axis, double accel)
    {
      return change_accel_plain_import(axis, accel);
    }

    [DllImport(Library.Name, EntryPoint = "_change_accel@12", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    static extern int change_accel_decorated_import(int axis, double accel);

    [DllImport(Library.Name, EntryPoint = "change_accel", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    static extern int change_accel_plain_import(int axis, double accel);

    /// <summary>
    /// Selects an axis's pulse output mode: pulse and direction, or the other mode.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Sets bit 17 of the axis's mode word (register 56): mode 1 clears it, pulse and direction
    /// signals; any other value, 0 included, sets it, the card's other output mode (clockwise and
    /// counter-clockwise pulse pairs). init_board() leaves the bit clear. Moves keep the bit as the
    /// card has it.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="mode">1 for pulse and direction; any other value for the other mode.</param>
    /// <param name="unused">not used.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_outmode", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_outmode(int axis, int mode, int unused);

    /// <summary>Selects an axis's homing mode (bit 21 of register 52).</summary>
    /// <remarks>
    /// <para>
    /// A non-zero mode sets the bit, 0 clears it (as init_board() leaves it). Which homing
    /// procedure each selects is the card's; homing moves (con_hmove(), fast_hmove()) run under it.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="mode">0, or non-zero for the other homing mode.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_home_mode", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_home_mode(int axis, int mode);

    /// <summary>Sets the direction line of an idle axis until its next move.</summary>
    /// <remarks>
    /// <para>
    /// Sets (direction -1) or clears (direction 1) the direction bit, bit 11 of the axis's mode
    /// word. Every move sets the bit again from its own distance or direction, so the setting lasts
    /// only until the axis's next move. Refused while the axis moves; an axis whose state cannot be
    /// read is not refused.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): direction is neither 1 nor -1.</item>
    /// <item>VEXA36_ERR_BUSY (0x200001e): the axis is moving.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="direction">1 (positive) or -1 (negative).</param>
    /// <returns>
    /// 0 when the mode word took the direction; -1 when the guard refused the call, direction is
    /// neither 1 nor -1, the axis is moving, or the mode word could not be read (then it is not
    /// written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_dir", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_dir(int axis, int direction);

    /// <summary>Enables or disables an axis's slow-down input.</summary>
    /// <remarks>
    /// <para>
    /// Sets (flag non-zero) or clears bit 9 of the axis's mode word. While it is enabled, the slow-
    /// down input makes the card slow the axis down (the simulated card slows to the start speed).
    /// init_board() enables it. check_SD() reads the input either way.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="flag">non-zero to enable, 0 to disable.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "enable_sd", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int enable_sd(int axis, int flag);

    /// <summary>Enables or disables an axis's limit inputs.</summary>
    /// <remarks>
    /// <para>
    /// Clears (flag non-zero: enabled) or sets (flag 0: disabled) bits 21 and 22 of the axis's
    /// configuration word (register 48). While enabled, an active limit input ahead of the axis
    /// stops its move. init_board() enables them. The library also notes the setting for velocity
    /// moves, which do not stop at the origin input while the limits or the origin stop are
    /// enabled; the note follows only a register that took the change. check_limit() reads the
    /// inputs either way.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="flag">non-zero to enable, 0 to disable.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "enable_el", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int enable_el(int axis, int flag);

    /// <summary>
    /// Enables or disables an axis's origin stop: whether homing moves stop at the origin input.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Sets (flag non-zero) or clears bit 8 of the axis's mode word, and notes the setting for the
    /// moves: a homing move (con_hmove(), fast_hmove()) stops at the origin input while the origin
    /// stop is enabled, and a velocity move never does while it or the limits are enabled. The note
    /// follows only a register that took the change. init_board() enables it (for the moves; the
    /// bit itself starts clear, and each homing move sets it). check_home() reads the input either
    /// way.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="flag">non-zero to enable, 0 to disable.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "enable_org", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int enable_org(int axis, int flag);

    /// <summary>Sets the active level of an axis's slow-down input.</summary>
    /// <remarks>
    /// <para>
    /// Sets (logic non-zero) or clears (logic 0) bit 17 of the axis's configuration word (register
    /// 48), which selects the level at which the slow-down input count as active. 0 is the level
    /// that init_board() leaves; which electrical level each value means is the card's (the demo
    /// offers 0 as low and 1 as high). The simulated card reads the input inverted when the bit is
    /// set.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="logic">0, or non-zero for the other active level.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_sd_logic", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_sd_logic(int axis, int logic);

    /// <summary>Sets the active level of an axis's limit inputs.</summary>
    /// <remarks>
    /// <para>
    /// Sets (logic non-zero) or clears (logic 0) bit 16 of the axis's configuration word (register
    /// 48), which selects the level at which the limit inputs (both share it) count as active. 0 is
    /// the level that init_board() leaves; which electrical level each value means is the card's
    /// (the demo offers 0 as low and 1 as high). The simulated card reads the input inverted when
    /// the bit is set.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="logic">0, or non-zero for the other active level.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_el_logic", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_el_logic(int axis, int logic);

    /// <summary>Sets the active level of an axis's origin input.</summary>
    /// <remarks>
    /// <para>
    /// Sets (logic non-zero) or clears (logic 0) bit 19 of the axis's configuration word (register
    /// 48), which selects the level at which the origin input count as active. 0 is the level that
    /// init_board() leaves; which electrical level each value means is the card's (the demo offers
    /// 0 as low and 1 as high). The simulated card reads the input inverted when the bit is set.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="logic">0, or non-zero for the other active level.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_org_logic", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_org_logic(int axis, int logic);

    /// <summary>
    /// Sets the active level of the alarm input, for every axis of the axis's card.
    /// </summary>
    /// <remarks>
    /// <para>
    /// The alarm input belongs to the card: sets (logic non-zero) or clears (logic 0) bit 18 of the
    /// configuration word (register 48) of every axis of card (axis - 1) / 4 + 1, up to
    /// get_max_axe() (see axis_numbering). Each axis is read and written in turn; one that fails
    /// does not stop the others. An active alarm stops the axes' moves (the simulated driver also
    /// refuses new moves of them).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">an axis of the card, 1..get_max_axe().</param>
    /// <param name="logic">0, or non-zero for the other active level.</param>
    /// <returns>
    /// 0 when every axis of the card took the change; -1 when the guard refused the call, or a
    /// register of one of them could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_alm_logic", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_alm_logic(int axis, int logic);

    /// <summary>Selects how an axis's encoder is counted: x4 or x1.</summary>
    /// <remarks>
    /// <para>
    /// Sets bit 6 of the axis's configuration word (register 48) for a multiplication of 4 or more
    /// (every edge of both encoder signals counts, four counts a line), and clears it for anything
    /// below 4 (one count a line). init_board() leaves x1. get_encoder() reads the count.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="unused1">not used.</param>
    /// <param name="multiplication">4 or more for x4; below 4 for x1.</param>
    /// <param name="unused2">not used.</param>
    /// <returns>
    /// 0 when the register took the change; -1 when the guard refused the call, or the register
    /// could not be read (then it is not written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_encoder_mode", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_encoder_mode(int axis, int unused1, int multiplication, int unused2);

    /// <summary>
    /// Zeroes the position of an idle axis, then selects where it comes from: the command pulses or
    /// the encoder.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Mode 0 (as init_board() leaves it) counts the pulses that the card outputs; a non-zero mode
    /// takes the position from the encoder count (bit 7 of the configuration word, register 48).
    /// The position is zeroed first, as reset_pos() does; so the call is refused while the axis
    /// moves, and the mode stays as it was.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BUSY (0x200001e): the axis is moving.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="mode">0 for the command pulses, non-zero for the encoder.</param>
    /// <returns>
    /// 0 with the position zeroed and the mode set; -1 when the guard refused the call, the axis is
    /// moving (the mode is kept), or a request failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_getpos_mode", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_getpos_mode(int axis, int mode);

    /// <summary>Switches a card's io_pos function on or off (card register 268).</summary>
    /// <remarks>
    /// <para>
    /// Writes 1 (flag non-zero) or 0 to the card's io_pos switch. What the function does with the
    /// two values that set_io_pos() gives each axis, and that every motion block carries, is the
    /// card's.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num().
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard (for axis 1) refused the call (see
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card, 1..get_board_num().</param>
    /// <param name="flag">non-zero for on, 0 for off.</param>
    /// <returns>
    /// 0 when the card took the switch; -1 when the guard refused the call, the card number is out
    /// of range, or the write failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "enable_io_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int enable_io_pos(int card, int flag);

    /// <summary>Sets the backlash compensation amount of an axis, in pulses.</summary>
    /// <remarks>
    /// <para>
    /// The amount that point moves and lines add to an axis's pulses while the compensation is on
    /// (start_backlash()). Any value is stored; init_board() sets 20. A negative amount takes
    /// pulses off, and a move whose pulse count it would make negative is refused
    /// (VEXA36_ERR_BAD_ARGUMENT).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="amount">the compensation in pulses.</param>
    /// <returns>0 with the amount stored; -1 when the guard refused the call.</returns>
    [DllImport(Library.Name, EntryPoint = "set_backlash", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_backlash(int axis, int amount);

    /// <summary>
    /// Turns an axis's backlash compensation on: the next point move is compensated, later ones on
    /// each reversal.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Arms the compensation: the next point move or line of the axis adds the amount
    /// (set_backlash()) to its pulses whatever its direction; after it, a point move or line adds
    /// the amount when its direction differs from that of the axis's last move (velocity and homing
    /// moves count for the direction, but are never compensated). Calling it again re-arms it.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>0; -1 when the guard refused the call.</returns>
    [DllImport(Library.Name, EntryPoint = "start_backlash", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int start_backlash(int axis);

    /// <summary>Turns an axis's backlash compensation off.</summary>
    /// <remarks>
    /// <para>
    /// Later moves of the axis run their distances as given. init_board() also leaves it off.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>0; -1 when the guard refused the call.</returns>
    [DllImport(Library.Name, EntryPoint = "end_backlash", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int end_backlash(int axis);

    /// <summary>Sets the absolute position of an idle axis.</summary>
    /// <remarks>
    /// <para>
    /// The driver keeps each axis's absolute position; this sets it to position, where the axis
    /// stands, without moving it. While the position comes from the encoder (set_getpos_mode()),
    /// the encoder count takes the value too (the simulated card does so). Refused while the axis
    /// moves.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BUSY (0x200001e): the axis is moving; the position is untouched.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="position">the new absolute position in pulses.</param>
    /// <returns>
    /// 0 with the position set; -1 when the guard refused the call, the axis is moving, or a
    /// request failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "set_abs_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_abs_pos(int axis, int position);

    /// <summary>Zeroes the position of an idle axis.</summary>
    /// <remarks>
    /// <para>
    /// Sets the absolute position to 0 where the axis stands, and the relative position with it
    /// (the simulated card does so). Refused while the axis moves. The encoder count is
    /// reset_enc_pos()'s.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BUSY (0x200001e): the axis is moving; the position is untouched.</item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 0 with the position zeroed; -1 when the guard refused the call, the axis is moving, or a
    /// request failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "reset_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int reset_pos(int axis);

    /// <summary>Zeroes the encoder count of an axis, moving or not.</summary>
    /// <remarks>
    /// <para>
    /// The count goes on from 0 where the axis stands.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 0 with the count zeroed; -1 when the guard refused the call or the request failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "reset_enc_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int reset_enc_pos(int axis);

    /// <summary>Writes an axis's absolute position.</summary>
    /// <remarks>
    /// <para>
    /// The position that the driver keeps: the pulses output since it was last set (set_abs_pos(),
    /// reset_pos()), signed by direction; or the encoder count while the position comes from the
    /// encoder (set_getpos_mode()).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): position is a null pointer (nothing written).
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="position">the absolute position in pulses; 0 on failure.</param>
    /// <returns>
    /// 0 with the value written; -1 when the guard refused the call or the request failed (then 0
    /// is written), or position is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_abs_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_abs_pos(int axis, out int position);

    /// <summary>
    /// Writes an axis's position relative to where its current or last move started.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Pulses from the point where the axis's running move (or, once it is over, its last move)
    /// started, signed by direction, as the driver keeps them; change_pos() counts its end point in
    /// the same frame.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): position is a null pointer (nothing written).
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="position">the position in pulses; 0 on failure.</param>
    /// <returns>
    /// 0 with the value written; -1 when the guard refused the call or the request failed (then 0
    /// is written), or position is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_rel_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_rel_pos(int axis, out int position);

    /// <summary>Writes an axis's encoder count.</summary>
    /// <remarks>
    /// <para>
    /// Axis register 40: the count of the encoder's signals, x1 or x4 (set_encoder_mode()), since
    /// it was last zeroed (reset_enc_pos(), init_board()).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): count is a null pointer (nothing written).</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="count">the encoder count; 0 on failure.</param>
    /// <returns>
    /// 0 with the value written; -1 when the guard refused the call or the request failed (then 0
    /// is written), or count is a null pointer.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_encoder", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_encoder(int axis, out int count);

    /// <summary>Returns an axis's current direction, as the driver reports it.</summary>
    /// <remarks>
    /// <para>
    /// What the value means is the driver's; the simulated driver answers 1 (positive) or -1
    /// (negative) for the running or last move, and 1 before the first.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// the driver's direction value; -2 when the guard refused the call or the request failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "get_cur_dir", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_cur_dir(int axis);

    /// <summary>Returns an axis's status word (axis register 60), fresh from the card.</summary>
    /// <remarks>
    /// <para>
    /// The bits that the library names (the check_ calls read one each):
    /// </para>
    /// <para>
    /// | Bit | Mask | Meaning | Read alone by | |---:|---|---|---| | 3 | 0x8 | slow-down input
    /// active | check_SD() | | 7 | 0x80 | busy: the axis is outputting a move | check_done() | | 15
    /// | 0x8000 | alarm input active | check_alarm() | | 24 | 0x1000000 | negative limit input
    /// active | check_limit() (-1) | | 25 | 0x2000000 | positive limit input active | check_limit()
    /// (1) | | 26 | 0x4000000 | origin input active | check_home() |
    /// </para>
    /// <para>
    /// An input counts as active at the level that its logic setting selects (set_sd_logic(),
    /// set_el_logic(), set_org_logic(), set_alm_logic()); the simulated card reports it whether it
    /// is enabled or not. The other bits are the card's and reach the caller unchanged; the
    /// simulated card leaves them 0. Nothing is cached: every call reads the card.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// the status word; -1 when the guard refused the call or the register could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_status", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_status(int axis);

    /// <summary>
    /// Tells whether an axis is still moving: 1 while it moves, 0 when its move is done.
    /// </summary>
    /// <remarks>
    /// <para>
    /// The busy bit (bit 7) of the status word. Mind the sense: 1 means moving. Every move refuses
    /// an axis for which this is not 0.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 1 while the axis moves; 0 when it is idle; -1 when the guard refused the call or the status
    /// word could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_done", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_done(int axis);

    /// <summary>Tells which of an axis's limit inputs are active.</summary>
    /// <remarks>
    /// <para>
    /// Bits 25 (positive limit) and 24 (negative limit) of the status word, at their active level
    /// (set_el_logic()), enabled or not (enable_el()).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 2 when both limits are active; 1 the positive limit; -1 the negative limit; 0 none; -3 when
    /// the guard refused the call or the status word could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_limit", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_limit(int axis);

    /// <summary>Tells whether an axis's origin input is active.</summary>
    /// <remarks>
    /// <para>
    /// Bit 26 of the status word, at the input's active level, enabled or not.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 1 when the origin input is active; 0 when not; -3 when the guard refused the call or the
    /// status word could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_home", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_home(int axis);

    /// <summary>Tells whether an axis's slow-down input is active.</summary>
    /// <remarks>
    /// <para>
    /// Bit 3 of the status word, at the input's active level, enabled or not.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 1 when the slow-down input is active; 0 when not; -3 when the guard refused the call or the
    /// status word could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_SD", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_SD(int axis);

    /// <summary>Tells whether an axis's alarm input is active.</summary>
    /// <remarks>
    /// <para>
    /// Bit 15 of the status word, at the input's active level, enabled or not.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a driver request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <returns>
    /// 1 when the alarm input is active; 0 when not; -3 when the guard refused the call or the
    /// status word could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_alarm", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_alarm(int axis);

    /// <summary>Returns the command counter: the motion calls handed to the driver.</summary>
    /// <remarks>
    /// <para>
    /// Counts every successful point move, velocity or homing move and line, one per call whatever
    /// its number of axes (the change tracker's follow-up moves too). 0 when the library is loaded;
    /// init_board() does not reset it; it wraps around after 2147483647. Passes no guard.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <returns>the counter's value.</returns>
    [DllImport(Library.Name, EntryPoint = "get_cmd_counter", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int get_cmd_counter();

    /// <summary>Sets the command counter.</summary>
    /// <remarks>
    /// <para>
    /// Any value, negative ones included. Passes no guard.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <param name="value">the counter's new value.</param>
    /// <returns>0.</returns>
    [DllImport(Library.Name, EntryPoint = "set_cmd_counter", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_cmd_counter(int value);

    /// <summary>Sets the command counter to 0.</summary>
    /// <remarks>
    /// <para>
    /// Passes no guard.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>None.</item>
    /// </list>
    /// </remarks>
    /// <returns>0.</returns>
    [DllImport(Library.Name, EntryPoint = "reset_cmd_counter", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int reset_cmd_counter();

    /// <summary>Returns a card's 16 general inputs: input k in bit k - 1, 1 when active.</summary>
    /// <remarks>
    /// <para>
    /// Card register 256, whose inputs read active low, inverted: a 1 in the result is an active
    /// input. Nothing is cached. With the simulator's loopback option, output k drives input k.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num().
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard (for axis 1) refused the call (see
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card, 1..get_board_num().</param>
    /// <returns>
    /// the inputs, 0..0xFFFF; -1 when the guard refused the call, the card number is out of range,
    /// or the register could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "checkin_byte", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int checkin_byte(int card);

    /// <summary>Returns one general input of a card: 1 when active, else 0.</summary>
    /// <remarks>
    /// <para>
    /// As checkin_byte(), for one input.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_BAD_ARGUMENT (0x2000019): input is outside 1..16; the record's context words hold
    /// the card and the input.
    /// </item>
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num().
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard (for axis 1) refused the call (see
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card, 1..get_board_num().</param>
    /// <param name="input">the input, 1..16.</param>
    /// <returns>
    /// 1 when the input is active; 0 when not; -1 when the guard refused the call, the card or
    /// input number is out of range, or the register could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "checkin_bit", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int checkin_bit(int card, int input);

    /// <summary>Writes a card's 16 general outputs: output k in bit k - 1, 1 on.</summary>
    /// <remarks>
    /// <para>
    /// Card register 260, written as given.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): value is outside 0..0xFFFF.</item>
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num().
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard (for axis 1) refused the call (see
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card, 1..get_board_num().</param>
    /// <param name="value">the outputs, 0..0xFFFF.</param>
    /// <returns>
    /// 0 when the card took the outputs; -1 when the guard refused the call, the card number or
    /// value is out of range (nothing written), or the write failed.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "outport_byte", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int outport_byte(int card, int value);

    /// <summary>Sets one general output of a card on or off.</summary>
    /// <remarks>
    /// <para>
    /// Reads the card's output register (260) back, changes the one bit and writes it again, all in
    /// one call under the library's lock: two threads' calls never lose each other's bit (another
    /// process on the same machine, or a raw write, still can).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>VEXA36_ERR_BAD_ARGUMENT (0x2000019): output is outside 1..16.</item>
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num().
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard (for axis 1) refused the call (see
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card, 1..get_board_num().</param>
    /// <param name="output">the output, 1..16.</param>
    /// <param name="state">non-zero for on, 0 for off.</param>
    /// <returns>
    /// 0 when the card took the output; -1 when the guard refused the call, the card or output
    /// number is out of range (nothing written), or the register could not be read (then it is not
    /// written) or written.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "outport_bit", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int outport_bit(int card, int output, int state);

    /// <summary>
    /// Returns a card's dedicated-input word: the limit, origin, slow-down, alarm and encoder
    /// signals of its axes.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Card register 264, with bit 31 cleared, fresh from the card. For the card's j-th axis, j =
    /// 1..4 (axis (card - 1) x 4 + j with four axes a card):
    /// </para>
    /// <para>
    /// | Bit | Signal | |---|---| | 4(j - 1): 0, 4, 8, 12 | slow-down input of axis j | | 4(j - 1)
    /// + 1: 1, 5, 9, 13 | negative limit input of axis j | | 4(j - 1) + 2: 2, 6, 10, 14 | positive
    /// limit input of axis j | | 4(j - 1) + 3: 3, 7, 11, 15 | origin input of axis j | | 16 | alarm
    /// input of the card | | 17 + 3(j - 1): 17, 20, 23, 26 | encoder signal A of axis j | | 18 +
    /// 3(j - 1): 18, 21, 24, 27 | encoder signal B of axis j | | 19 + 3(j - 1): 19, 22, 25, 28 |
    /// encoder index Z of axis j |
    /// </para>
    /// <para>
    /// Bits 29 and 30 are the card's (the simulated card leaves them 0), bit 31 is always 0. An
    /// input bit is 1 when the input is active at its logic level (the simulated card reports it
    /// whether it is enabled or not).
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_CARD_NUMBER (0x2000005): the card number is outside 1..get_board_num().
    /// </item>
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19):
    /// the guard (for axis 1) refused the call (see
    /// </item>
    /// </list>
    /// </remarks>
    /// <param name="card">the card, 1..get_board_num().</param>
    /// <returns>
    /// the word, 0..0x7FFFFFFF; -1 when the guard refused the call, the card number is out of
    /// range, or the register could not be read.
    /// </returns>
    [DllImport(Library.Name, EntryPoint = "check_SFR", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int check_SFR(int card);

    /// <summary>
    /// Stores the two io_pos values that every later motion block of an axis carries.
    /// </summary>
    /// <remarks>
    /// <para>
    /// Nothing is sent now: each later move or line of the axis hands the two values to the driver
    /// in its motion block; what the card does with them, while its io_pos function is on
    /// (enable_io_pos()), is the card's. init_board() sets both to 0.
    /// </para>
    /// <para>Errors recorded:</para>
    /// <list type="bullet">
    /// <item>
    /// VEXA36_ERR_NOT_INITIALISED (9), VEXA36_ERR_AXIS_NUMBER (0x2000001),
    /// VEXA36_ERR_DRIVER_VERSION (18), VEXA36_ERR_CARD_TYPE (19): the guard refused the call (see
    /// start_up).
    /// </item>
    /// <item>VEXA36_ERR_NO_DEVICE (5), VEXA36_ERR_TRANSFER (6): a guard request failed.</item>
    /// </list>
    /// </remarks>
    /// <param name="axis">the axis, 1..get_max_axe().</param>
    /// <param name="first">the first value.</param>
    /// <param name="second">the second value.</param>
    /// <returns>0 with the values stored; -1 when the guard refused the call.</returns>
    [DllImport(Library.Name, EntryPoint = "set_io_pos", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern int set_io_pos(int axis, int first, int second);
  }
}

// SPDX-License-Identifier: MIT
// Written by dotnet/tools/generate.py from the library's public headers; a test
// compares it with them. Do not edit by hand: change the header, run the tool.

using System.Collections.Generic;

namespace Vexa36
{
  /// <summary>
  /// Every code that the library records in its error log (<c>get_last_err</c>), named as its
  /// <c>VEXA36_ERR_</c> macro without the prefix, in PascalCase.
  /// </summary>
  public enum ErrorCode
  {
    /// <summary>No error has been recorded.</summary>
    None = 0,

    /// <summary>init_board was called before auto_set had counted the cards.</summary>
    InitBeforeAutoSet = 4,

    /// <summary>
    /// No card driver is open: the device could not be found or opened at the library's first call
    /// (see VEXA36_DEVICE).
    /// </summary>
    NoDevice = 5,

    /// <summary>
    /// The card driver refused or failed a request, or could not be reached any more.
    /// </summary>
    Transfer = 6,

    /// <summary>
    /// The driver reports no card, or a card count that the library cannot take (above six).
    /// </summary>
    NoCard = 7,

    /// <summary>init_board found a card that reports no axes.</summary>
    InitNoAxes = 8,

    /// <summary>
    /// The cards are not started: call auto_set, then init_board, before any axis or card call.
    /// </summary>
    NotInitialised = 9,

    /// <summary>auto_set found a card that reports no axes, or more than four.</summary>
    CardNoAxes = 11,

    /// <summary>The driver's board check failed with status 4.</summary>
    BoardCheck4 = 13,

    /// <summary>The driver's board check failed with status 1.</summary>
    BoardCheck1 = 14,

    /// <summary>The driver's board check failed with status 2.</summary>
    BoardCheck2 = 15,

    /// <summary>The driver's board check failed with status 3.</summary>
    BoardCheck3 = 16,

    /// <summary>The card driver is not the version that the library needs (3.0.0).</summary>
    DriverVersion = 18,

    /// <summary>Card 1 is not of the card type that the library needs (0).</summary>
    CardType = 19,

    /// <summary>
    /// The axis number is outside 1..get_max_axe(), or the axis's move does not allow the call
    /// (change_speed on a constant-speed move, change_pos without a point move).
    /// </summary>
    AxisNumber = 0x2000001,

    /// <summary>
    /// A speed profile was refused: a negative speed or acceleration, or a start speed above the
    /// running speed.
    /// </summary>
    Profile = 0x2000002,

    /// <summary>The card number is outside 1..get_board_num().</summary>
    CardNumber = 0x2000005,

    /// <summary>A move of several axes names one axis twice.</summary>
    SameAxis = 0x2000017,

    /// <summary>
    /// An argument is outside its allowed values, an out-parameter is a null pointer, or the
    /// request has no defined result.
    /// </summary>
    BadArgument = 0x2000019,

    /// <summary>An axis of the request is still moving.</summary>
    Busy = 0x200001e,

    /// <summary>The card driver refused a motion block.</summary>
    BlockRejected = 0x30000000,
  }

  static partial class ErrorText
  {
    // The C name and the meaning of each code, as vexa36_errors.h gives them.
    static readonly Dictionary<ErrorCode, string[]> Rows = new Dictionary<ErrorCode, string[]>
    {
      { ErrorCode.InitBeforeAutoSet, new[] { "INIT_BEFORE_AUTO_SET",
        "init_board was called before auto_set had counted the cards." } },
      { ErrorCode.NoDevice, new[] { "NO_DEVICE",
        "No card driver is open: the device could not be found or opened at the library's first call (see VEXA36_DEVICE)." } },
      { ErrorCode.Transfer, new[] { "TRANSFER",
        "The card driver refused or failed a request, or could not be reached any more." } },
      { ErrorCode.NoCard, new[] { "NO_CARD",
        "The driver reports no card, or a card count that the library cannot take (above six)." } },
      { ErrorCode.InitNoAxes, new[] { "INIT_NO_AXES",
        "init_board found a card that reports no axes." } },
      { ErrorCode.NotInitialised, new[] { "NOT_INITIALISED",
        "The cards are not started: call auto_set, then init_board, before any axis or card call." } },
      { ErrorCode.CardNoAxes, new[] { "CARD_NO_AXES",
        "auto_set found a card that reports no axes, or more than four." } },
      { ErrorCode.BoardCheck4, new[] { "BOARD_CHECK_4",
        "The driver's board check failed with status 4." } },
      { ErrorCode.BoardCheck1, new[] { "BOARD_CHECK_1",
        "The driver's board check failed with status 1." } },
      { ErrorCode.BoardCheck2, new[] { "BOARD_CHECK_2",
        "The driver's board check failed with status 2." } },
      { ErrorCode.BoardCheck3, new[] { "BOARD_CHECK_3",
        "The driver's board check failed with status 3." } },
      { ErrorCode.DriverVersion, new[] { "DRIVER_VERSION",
        "The card driver is not the version that the library needs (3.0.0)." } },
      { ErrorCode.CardType, new[] { "CARD_TYPE",
        "Card 1 is not of the card type that the library needs (0)." } },
      { ErrorCode.AxisNumber, new[] { "AXIS_NUMBER",
        "The axis number is outside 1..get_max_axe(), or the axis's move does not allow the call (change_speed on a constant-speed move, change_pos without a point move)." } },
      { ErrorCode.Profile, new[] { "PROFILE",
        "A speed profile was refused: a negative speed or acceleration, or a start speed above the running speed." } },
      { ErrorCode.CardNumber, new[] { "CARD_NUMBER",
        "The card number is outside 1..get_board_num()." } },
      { ErrorCode.SameAxis, new[] { "SAME_AXIS",
        "A move of several axes names one axis twice." } },
      { ErrorCode.BadArgument, new[] { "BAD_ARGUMENT",
        "An argument is outside its allowed values, an out-parameter is a null pointer, or the request has no defined result." } },
      { ErrorCode.Busy, new[] { "BUSY",
        "An axis of the request is still moving." } },
      { ErrorCode.BlockRejected, new[] { "BLOCK_REJECTED",
        "The card driver refused a motion block." } },
    };

    const string NoneName = "NONE";
    const string NoneMeaning = "No error has been recorded.";
    const string UnknownName = "UNKNOWN";
    const string UnknownMeaning = "The library does not record this code.";
  }
}

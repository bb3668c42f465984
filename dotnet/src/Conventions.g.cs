// SPDX-License-Identifier: MIT
// Written by dotnet/tools/generate.py from the library's public headers; a test
// compares it with them. Do not edit by hand: change the header, run the tool.

using System.Collections.Generic;

namespace Vexa36
{
  /// <summary>
  /// Which results of each library function are failures (vexa36_results.h): each function's
  /// convention is a failure kind (the low byte) with what -2 means for a setter that can be
  /// called while its axis moves (the high bits).
  /// </summary>
  public static partial class Results
  {
    /// <summary>A negative result is a failure; 0 or more is the answer.</summary>
    public const int FailsBelowZero = 1;
    /// <summary>
    /// 0 or a negative result is a failure: auto_set() and init_board() (0: no card), check_IC()
    /// (0: the register could not be read).
    /// </summary>
    public const int FailsAtOrBelowZero = 2;
    /// <summary>
    /// Every result but 0 is a failure: the stops (a positive result is the number of the axis
    /// whose stop request could not be written).
    /// </summary>
    public const int FailsUnlessZero = 3;
    /// <summary>
    /// Only -3 is a failure: check_limit() (whose -1 means the negative limit), check_home(),
    /// check_SD(), check_alarm().
    /// </summary>
    public const int FailsAtMinusThree = 4;
    /// <summary>Only -2 is a failure: get_cur_dir(), whose other values are the driver's.</summary>
    public const int FailsAtMinusTwo = 5;
    /// <summary>
    /// Only -1 is a failure: words whose every other value is an answer (check_status(), Inport();
    /// a port value of -1 reads as a failure).
    /// </summary>
    public const int FailsAtMinusOne = 6;
    /// <summary>The function never fails.</summary>
    public const int FailsNever = 7;
    /// <summary>The bits of a convention that give the failure kind.</summary>
    public const int FailsMask = 255;
    /// <summary>
    /// -2: the axis is moving (or its state could not be read); the value is kept, and the axis's
    /// next move converts it (set_conspeed(), set_profile()).
    /// </summary>
    public const int MinusTwoKept = 0x100;
    /// <summary>-2: the axis is moving; nothing was stored (set_maxspeed()).</summary>
    public const int MinusTwoMoving = 0x200;

    static readonly Dictionary<string, int> Conventions = new Dictionary<string, int>
    {
      { "auto_set", FailsAtOrBelowZero },
      { "get_max_axe", FailsNever },
      { "get_board_num", FailsNever },
      { "get_axe", FailsBelowZero },
      { "get_cardno", FailsBelowZero },
      { "check_IC", FailsAtOrBelowZero },
      { "get_lib_ver", FailsBelowZero },
      { "get_sys_ver", FailsBelowZero },
      { "get_card_ver", FailsBelowZero },
      { "get_last_err", FailsNever },
      { "get_err", FailsBelowZero },
      { "reset_err", FailsNever },
      { "read_reg", FailsBelowZero },
      { "write_reg", FailsBelowZero },
      { "write_com", FailsBelowZero },
      { "read_card_reg", FailsBelowZero },
      { "write_card_reg", FailsBelowZero },
      { "Inport", FailsAtMinusOne },
      { "Outport", FailsBelowZero },
      { "DmcGetBoardDBInfo", FailsBelowZero },
      { "DmcGetDllInfo", FailsBelowZero },
      { "init_board", FailsAtOrBelowZero },
      { "set_maxspeed", FailsBelowZero | MinusTwoMoving },
      { "set_conspeed", FailsBelowZero | MinusTwoKept },
      { "get_conspeed", FailsBelowZero },
      { "set_profile", FailsBelowZero | MinusTwoKept },
      { "get_profile", FailsBelowZero },
      { "set_vector_conspeed", FailsBelowZero },
      { "set_vector_profile", FailsBelowZero },
      { "get_vector_conspeed", FailsBelowZero },
      { "get_vector_profile", FailsBelowZero },
      { "get_rate", FailsBelowZero },
      { "set_ramp_flag", FailsBelowZero },
      { "con_pmove", FailsBelowZero },
      { "fast_pmove", FailsBelowZero },
      { "con_pmove2", FailsBelowZero },
      { "fast_pmove2", FailsBelowZero },
      { "con_pmove3", FailsBelowZero },
      { "fast_pmove3", FailsBelowZero },
      { "con_pmove4", FailsBelowZero },
      { "fast_pmove4", FailsBelowZero },
      { "con_vmove", FailsBelowZero },
      { "fast_vmove", FailsBelowZero },
      { "con_vmove2", FailsBelowZero },
      { "fast_vmove2", FailsBelowZero },
      { "con_vmove3", FailsBelowZero },
      { "fast_vmove3", FailsBelowZero },
      { "con_vmove4", FailsBelowZero },
      { "fast_vmove4", FailsBelowZero },
      { "con_hmove", FailsBelowZero },
      { "fast_hmove", FailsBelowZero },
      { "con_hmove2", FailsBelowZero },
      { "fast_hmove2", FailsBelowZero },
      { "con_hmove3", FailsBelowZero },
      { "fast_hmove3", FailsBelowZero },
      { "con_hmove4", FailsBelowZero },
      { "fast_hmove4", FailsBelowZero },
      { "con_line2", FailsBelowZero },
      { "con_line3", FailsBelowZero },
      { "con_line4", FailsBelowZero },
      { "fast_line2", FailsBelowZero },
      { "fast_line3", FailsBelowZero },
      { "fast_line4", FailsBelowZero },
      { "sudden_stop", FailsUnlessZero },
      { "sudden_stop2", FailsUnlessZero },
      { "sudden_stop3", FailsUnlessZero },
      { "sudden_stop4", FailsUnlessZero },
      { "decel_stop", FailsUnlessZero },
      { "decel_stop2", FailsUnlessZero },
      { "decel_stop3", FailsUnlessZero },
      { "decel_stop4", FailsUnlessZero },
      { "change_pos", FailsBelowZero },
      { "change_speed", FailsBelowZero },
      { "change_accel", FailsBelowZero },
      { "set_outmode", FailsBelowZero },
      { "set_home_mode", FailsBelowZero },
      { "set_dir", FailsBelowZero },
      { "enable_sd", FailsBelowZero },
      { "enable_el", FailsBelowZero },
      { "enable_org", FailsBelowZero },
      { "set_sd_logic", FailsBelowZero },
      { "set_el_logic", FailsBelowZero },
      { "set_org_logic", FailsBelowZero },
      { "set_alm_logic", FailsBelowZero },
      { "set_encoder_mode", FailsBelowZero },
      { "set_getpos_mode", FailsBelowZero },
      { "enable_io_pos", FailsBelowZero },
      { "set_backlash", FailsBelowZero },
      { "start_backlash", FailsBelowZero },
      { "end_backlash", FailsBelowZero },
      { "set_abs_pos", FailsBelowZero },
      { "reset_pos", FailsBelowZero },
      { "reset_enc_pos", FailsBelowZero },
      { "get_abs_pos", FailsBelowZero },
      { "get_rel_pos", FailsBelowZero },
      { "get_encoder", FailsBelowZero },
      { "get_cur_dir", FailsAtMinusTwo },
      { "check_status", FailsAtMinusOne },
      { "check_done", FailsBelowZero },
      { "check_limit", FailsAtMinusThree },
      { "check_home", FailsAtMinusThree },
      { "check_SD", FailsAtMinusThree },
      { "check_alarm", FailsAtMinusThree },
      { "get_cmd_counter", FailsNever },
      { "set_cmd_counter", FailsNever },
      { "reset_cmd_counter", FailsNever },
      { "checkin_byte", FailsBelowZero },
      { "checkin_bit", FailsBelowZero },
      { "outport_byte", FailsBelowZero },
      { "outport_bit", FailsBelowZero },
      { "check_SFR", FailsBelowZero },
      { "set_io_pos", FailsBelowZero },
    };
  }

  /// <summary>The size of a machine (vexa36_system.h).</summary>
  public static class MachineSize
  {
    /// <summary>Cards in one machine, at most.</summary>
    public const int MaxCards = 6;
    /// <summary>Axes of one card, at most.</summary>
    public const int AxesPerCard = 4;
    /// <summary>Axes of one machine, at most: numbered 1..24 over all cards.</summary>
    public const int MaxAxes = MaxCards * AxesPerCard;
    /// <summary>General inputs, and general outputs, of one card: channels 1..16.</summary>
    public const int IoChannels = 16;
  }

  static partial class ErrorText
  {
    // vexa36_error_code_text(): codes below this one in decimal, the others in hexadecimal.
    internal const int DecimalBelow = 0x20;
  }

  /// <summary>What a <c>VEXA36_DEVICE</c> value names (vexa36_system.h).</summary>
  public enum DeviceKind
  {
    /// <summary>
    /// * @file vexa36_system.h * @brief The size of a Vexa36 machine, the kinds of device that *
    /// `VEXA36_DEVICE` can name, and error codes written as the library's trace * writes them. * *
    /// Header-only, like vexa36_errors.h: nothing here is a function of the * library, and the
    /// library itself reads `VEXA36_DEVICE` with the same rule. * The tools, the demo and the
    /// bindings use these instead of copies of their * own. * * @code * const char* device =
    /// getenv("VEXA36_DEVICE"); * const char* rest; * if (vexa36_device_kind_of(device, &amp;rest)
    /// == VEXA36_DEVICE_SIM) { * printf("simulated cards, options '%s'\n", rest); * } * @endcode */
    /// #ifndef VEXA36_SYSTEM_H #define VEXA36_SYSTEM_H /** * @name The size of a machine * @{ */
    /// /** @brief Cards in one machine, at most. */ #define VEXA36_MAX_CARDS 6 /** @brief Axes of
    /// one card, at most (and the demo's only card size). */ #define VEXA36_AXES_PER_CARD 4 /**
    /// @brief Axes of one machine, at most: numbered 1..24 over all cards. */ #define
    /// VEXA36_MAX_AXES (VEXA36_MAX_CARDS * VEXA36_AXES_PER_CARD) /** @brief General inputs, and
    /// general outputs, of one card: channels 1..16. */ #define VEXA36_IO_CHANNELS 16 /** @} */ /**
    /// * @brief The card driver's device node on Linux, which the library opens * when
    /// `VEXA36_DEVICE` is unset or empty. On Windows it opens the first * device of the driver's
    /// interface class instead. */ #define VEXA36_DEFAULT_DEVICE_NODE "/dev/vexa36-0" #ifndef
    /// VEXA36_INLINE /** * @def VEXA36_INLINE * @brief How the public headers define their helper
    /// functions: inline where * the language has it (C99, C++), with the compiler's own keyword in
    /// C89, * and static, so that nothing is added to a program's symbols. */ #if
    /// defined(__cplusplus) || (defined(__STDC_VERSION__) &amp;&amp; __STDC_VERSION__ &gt;=
    /// 199901L) #define VEXA36_INLINE static inline #elif defined(__GNUC__) || defined(_MSC_VER)
    /// #define VEXA36_INLINE static __inline #else #define VEXA36_INLINE static #endif #endif
    /// #ifdef __cplusplus extern "C" { #endif /** @brief What a `VEXA36_DEVICE` value names. */
    /// typedef enum vexa36_device_kind { /** Unset or empty: the card driver
    /// (VEXA36_DEFAULT_DEVICE_NODE on Linux).
    /// </summary>
    CardDriver = 1,
    /// <summary>
    /// A device path of the platform: `/...` on Linux, `\\.\...` or `\\?\...` on Windows.
    /// </summary>
    Path = 2,
    /// <summary>
    /// `sim` or `sim:&lt;options&gt;`: the simulated driver in the program's own process.
    /// </summary>
    Sim = 3,
    /// <summary>
    /// `simd` or `simd:&lt;socket&gt;`: the shared simulated machine (Linux only).
    /// </summary>
    Simd = 4,
    /// <summary>None of these: the library opens no device.</summary>
    Unknown = 5,
  }

  static partial class SpeedMath
  {
    internal const double MaxSpeedLowest = 81.91;
    internal const double MaxSpeedHighest = 8200000.0;
    internal const double SpeedTolerance = 0.01;
  }
}

// SPDX-License-Identifier: MIT
using System;

namespace Vexa36
{
  public static partial class Results
  {
    /// <summary>
    /// A function's convention (<c>VEXA36_RESULT_&lt;name&gt;</c>): its failure kind
    /// (<see cref="FailsMask"/> bits) with what -2 means for some setters.
    /// </summary>
    /// <exception cref="ArgumentException">The library has no function of that name.</exception>
    public static int Convention(string function)
    {
      int convention;
      if (function == null || !Conventions.TryGetValue(function, out convention))
        throw new ArgumentException("the library has no function " + (function ?? "null"), "function");
      return convention;
    }

    /// <summary>Whether a result of a function is a failure under its convention.</summary>
    public static bool Failed(string function, double result)
    {
      return Failed(Convention(function), result);
    }

    /// <summary>Whether a result is a failure under a convention, as vexa36_result_failed() tells.</summary>
    public static bool Failed(int convention, double result)
    {
      switch (convention & FailsMask)
      {
        case FailsAtOrBelowZero: return result <= 0;
        case FailsUnlessZero: return result != 0;
        case FailsAtMinusThree: return result == -3;
        case FailsAtMinusTwo: return result == -2;
        case FailsAtMinusOne: return result == -1;
        case FailsNever: return false;
        default: return result < 0;
      }
    }

    // What a failed result means when the library records no code for it; empty when the
    // result itself says nothing more.
    internal static string Reason(string function, double result)
    {
      int convention = Convention(function);
      if (result == -2 && (convention & MinusTwoMoving) != 0)
        return "the axis is moving; nothing was stored";
      if (result == -2 && (convention & MinusTwoKept) != 0)
        return "the axis is moving; the value is kept for its next move";
      int kind = convention & FailsMask;
      if (kind == FailsUnlessZero && result > 0)
        return "the stop request of axis " + (int)result + " could not be written";
      if (kind == FailsAtOrBelowZero && result == 0)
        return function == "check_IC" ? "the card number register could not be read" : "no card found";
      return "";
    }

    // Whether the result means that an axis of the call is moving, for a setter whose -2 says so
    // without recording a code.
    internal static bool MeansMoving(string function, double result)
    {
      return result == -2 && (Convention(function) & (MinusTwoMoving | MinusTwoKept)) != 0;
    }
  }

  static partial class ErrorText
  {
    // vexa36_error_name(): "NONE" for 0, "UNKNOWN" for a code the library never records.
    internal static string Name(int code)
    {
      string[] row;
      if (Rows.TryGetValue((ErrorCode)code, out row)) return row[0];
      return code == 0 ? NoneName : UnknownName;
    }

    // vexa36_error_meaning().
    internal static string Meaning(int code)
    {
      string[] row;
      if (Rows.TryGetValue((ErrorCode)code, out row)) return row[1];
      return code == 0 ? NoneMeaning : UnknownMeaning;
    }

    // vexa36_error_code_text(): codes below DecimalBelow (start-up, the guard, the driver
    // channel) in decimal, the others in hexadecimal.
    internal static string CodeText(int code)
    {
      return code >= 0 && code < DecimalBelow ? code.ToString() : "0x" + ((uint)code).ToString("x");
    }
  }
}

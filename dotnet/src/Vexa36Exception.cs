// SPDX-License-Identifier: MIT
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;

namespace Vexa36
{
  /// <summary>
  /// A library call failed: the C function (<see cref="Call"/>), its arguments and
  /// <see cref="Result"/>, and the code that the library recorded for it (<see cref="Code"/>),
  /// whose name and meaning the message gives.
  /// </summary>
  [Serializable]
  public class Vexa36Exception : Exception
  {
    /// <summary>The C function that failed ("fast_pmove").</summary>
    public string Call { get; private set; }

    /// <summary>The arguments it was called with (out-parameters left out).</summary>
    public IList<object> Arguments { get; private set; }

    /// <summary>Its result (a double result as it is).</summary>
    public double Result { get; private set; }

    /// <summary>
    /// The code that the library recorded for the call; <see cref="ErrorCode.None"/> when it
    /// recorded none. A setter's -2 that means a moving axis gives <see cref="ErrorCode.Busy"/>.
    /// </summary>
    public ErrorCode Code { get; private set; }

    /// <summary>The code's name as vexa36_errors.h gives it ("BUSY").</summary>
    public string CodeName { get { return ErrorText.Name((int)Code); } }

    /// <summary>The code's meaning as vexa36_errors.h gives it.</summary>
    public string Meaning { get { return ErrorText.Meaning((int)Code); } }

    /// <summary>What the result itself says when the library records no code for it; or "".</summary>
    public string Reason { get; private set; }

    /// <summary>Builds the exception of a failed call.</summary>
    public Vexa36Exception(string call, IList<object> arguments, double result, ErrorCode code,
                           string reason)
        : base(Describe(call, arguments, result, code, reason))
    {
      Call = call;
      Arguments = arguments ?? new object[0];
      Result = result;
      Code = code;
      Reason = reason ?? "";
    }

    static string Describe(string call, IList<object> arguments, double result, ErrorCode code,
                           string reason)
    {
      string args = string.Join(", ", (arguments ?? new object[0]).Select(
          a => Convert.ToString(a, CultureInfo.InvariantCulture)));
      string text = call + "(" + args + ") failed with " +
                    result.ToString(CultureInfo.InvariantCulture);
      if (!string.IsNullOrEmpty(reason)) text += " (" + reason + ")";
      if (code == ErrorCode.None) return text + ": the library recorded no error code for it";
      return text + ": error " + ErrorText.CodeText((int)code) + " " + ErrorText.Name((int)code) +
             ": " + ErrorText.Meaning((int)code);
    }
  }

  /// <summary>
  /// The library could not be loaded; the message names every place tried.
  /// </summary>
  [Serializable]
  public class LibraryLoadException : DllNotFoundException
  {
    /// <summary>Builds it with the text of the failure.</summary>
    public LibraryLoadException(string message, Exception cause) : base(message, cause) { }
  }
}

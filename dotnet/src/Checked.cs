// SPDX-License-Identifier: MIT
using System;
using System.Threading;

namespace Vexa36
{
  // Library calls that throw Vexa36Exception when they fail. Before each call the library's
  // error log is emptied, so that the code read after a failure is the failing call's own; a
  // call and its code are read under one lock, so that no other thread's call of this layer
  // comes between them.
  static class Checked
  {
    static readonly object Lock = new object();

    internal static int Call(string function, Func<int> call, params object[] arguments)
    {
      lock (Lock)
      {
        Native.reset_err();
        int result = call();
        if (Results.Failed(function, result)) Fail(function, arguments, result);
        return result;
      }
    }

    internal static double Call(string function, Func<double> call, params object[] arguments)
    {
      lock (Lock)
      {
        Native.reset_err();
        double result = call();
        if (Results.Failed(function, result)) Fail(function, arguments, result);
        return result;
      }
    }

    static void Fail(string function, object[] arguments, double result)
    {
      var code = (ErrorCode)Native.get_last_err();
      if (code == ErrorCode.None && Results.MeansMoving(function, result)) code = ErrorCode.Busy;
      throw new Vexa36Exception(function, arguments, result, code, Results.Reason(function, result));
    }
  }
}

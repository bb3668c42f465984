// SPDX-License-Identifier: MIT
// Homing: runs axis 1 towards its origin switch at constant speed, checks that it stopped on
// the switch and makes that place position 0.
//
//   mono Homing.exe [device]      (default: VEXA36_DEVICE as set)
using System;
using Vexa36;

static class Homing
{
  static int Main(string[] args)
  {
    string device = args.Length > 0 ? args[0] : null;
    try
    {
      using (Machine machine = Machine.Open(device))
      {
        Axis x = machine.Axis(1);
        x.EnableOriginStop(true);  // without it a homing move runs until a limit
        x.Home(1, 1000);           // towards the switch, slowly: the card stops at its edge
        x.Wait(TimeSpan.FromSeconds(10));
        int foundAt = x.Position;
        if ((x.Status & AxisStatus.Origin) == 0)
        {
          Console.Error.WriteLine("FAIL: axis 1 stopped at {0}, off the origin switch ({1})", foundAt,
                                  x.Status);
          return 1;
        }
        x.ResetPosition();
        Console.WriteLine("axis 1 found its origin switch at {0}; that is now position {1}", foundAt,
                          x.Position);
        return x.Position == 0 ? 0 : 1;
      }
    }
    catch (Vexa36Exception e)
    {
      Console.Error.WriteLine("FAIL: " + e.Message);
      return 1;
    }
    catch (TimeoutException e)
    {
      Console.Error.WriteLine("FAIL: " + e.Message);
      return 1;
    }
  }
}

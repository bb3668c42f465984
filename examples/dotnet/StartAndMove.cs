// SPDX-License-Identifier: MIT
// StartAndMove: starts the cards, moves axis 1 out and back, and checks where it stopped.
//
//   mono StartAndMove.exe [device]      (default: VEXA36_DEVICE as set)
using System;
using Vexa36;

static class StartAndMove
{
  static int Main(string[] args)
  {
    string device = args.Length > 0 ? args[0] : null;
    try
    {
      using (Machine machine = Machine.Open(device))
      {
        Console.WriteLine("Vexa36 {0}: {1}", machine.Versions.Library, machine);
        Axis x = machine.Axis(1);
        int start = x.Position;
        x.Move(4000, 8000, 40000);  // pulses, pulses/s, pulses/s²
        x.Wait(TimeSpan.FromSeconds(5));
        x.Move(-4000, 8000, 40000);
        x.Wait(TimeSpan.FromSeconds(5));
        if (x.Position != start)
        {
          Console.Error.WriteLine("FAIL: axis 1 stopped at {0}, not at {1}", x.Position, start);
          return 1;
        }
        Console.WriteLine("PASS: axis 1 went out 4000 pulses and came back to {0}", start);
        return 0;
      }
    }
    catch (Vexa36Exception e)
    {
      Console.Error.WriteLine("FAIL: " + e.Message);
      return 1;
    }
    catch (LibraryLoadException e)
    {
      Console.Error.WriteLine("FAIL: " + e.Message);
      return 1;
    }
  }
}

// SPDX-License-Identifier: MIT
// InputsOutputs: switches general outputs of card 1 and reads its inputs back. On simulated
// cards with loopback wiring (sim:cards=2,loopback=1) output k drives input k.
//
//   mono InputsOutputs.exe [device]      (default: VEXA36_DEVICE as set)
using System;
using System.Linq;
using Vexa36;

static class InputsOutputs
{
  static string Channels(System.Collections.Generic.IEnumerable<int> channels)
  {
    return "{" + string.Join(", ", channels) + "}";
  }

  static int Main(string[] args)
  {
    string device = args.Length > 0 ? args[0] : null;
    try
    {
      using (Machine machine = Machine.Open(device))
      {
        Card card = machine.Card(1);
        card.WriteOutputs(new[] { 1, 3, 16 });  // these on, the rest off
        card.SetOutput(3, false);               // one output alone
        card.SetOutput(8, true);
        var inputs = card.ReadInputs();
        Console.WriteLine("outputs {0} on; inputs {1} active; input 8: {2}",
                          Channels(new[] { 1, 8, 16 }), Channels(inputs), card.Input(8));
        card.WriteOutputs(new int[0]);
        bool loopback = machine.Simulated && machine.Device.Contains("loopback=1");
        if (loopback && !inputs.SequenceEqual(new[] { 1, 8, 16 }))
        {
          Console.Error.WriteLine("FAIL: the loopback wiring gave inputs " + Channels(inputs));
          return 1;
        }
        return 0;
      }
    }
    catch (Vexa36Exception e)
    {
      Console.Error.WriteLine("FAIL: " + e.Message);
      return 1;
    }
  }
}

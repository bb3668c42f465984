// SPDX-License-Identifier: MIT
using System;
using System.Collections.Generic;
using System.Linq;

namespace Vexa36
{
  /// <summary>
  /// One card: its version and general I/O (16 inputs, 16 outputs), channels numbered 1..16.
  /// Get it from <see cref="Machine.Card"/>.
  /// </summary>
  public sealed class Card
  {
    readonly Machine machine;

    internal Card(Machine machine, int number)
    {
      this.machine = machine;
      Number = number;
    }

    /// <summary>The card number, 1..<see cref="Machine.CardCount"/>.</summary>
    public int Number { get; private set; }

    int Call(string function, Func<int> call, params object[] rest)
    {
      machine.ThrowIfDisposed();
      return Checked.Call(function, call, new object[] { Number }.Concat(rest).ToArray());
    }

    static int Channel(int channel, string name = "channel")
    {
      if (channel < 1 || channel > MachineSize.IoChannels)
        throw new ArgumentOutOfRangeException(name, channel,
                                              "I/O channels are numbered 1.." + MachineSize.IoChannels);
      return channel;
    }

    /// <summary>The numbers (1..16) of the channels whose bits (0..15) are set in a word.</summary>
    public static IList<int> ChannelsFromBits(int word)
    {
      return Enumerable.Range(1, MachineSize.IoChannels).Where(n => ((word >> (n - 1)) & 1) != 0).ToArray();
    }

    /// <summary>The word with the bits (0..15) of the channel numbers (1..16) set.</summary>
    public static int BitsFromChannels(IEnumerable<int> channels)
    {
      if (channels == null) throw new ArgumentNullException("channels");
      int word = 0;
      foreach (int n in channels) word |= 1 << (Channel(n, "channels") - 1);
      return word;
    }

    /// <summary>The card's type and firmware version.</summary>
    public CardVersion Version
    {
      get
      {
        int type = 0, major = 0, minor = 0, build = 0;
        Call("get_card_ver", () => Native.get_card_ver(Number, out type, out major, out minor, out build));
        return new CardVersion { Type = type, Firmware = new Version(major, minor, build) };
      }
    }

    /// <summary>The numbers of the active general inputs, in order.</summary>
    public IList<int> ReadInputs()
    {
      return ChannelsFromBits(Call("checkin_byte", () => Native.checkin_byte(Number)));
    }

    /// <summary>Whether general input <paramref name="channel"/> (1..16) is active.</summary>
    public bool Input(int channel)
    {
      Channel(channel);
      return Call("checkin_bit", () => Native.checkin_bit(Number, channel), channel) == 1;
    }

    /// <summary>Switches the general outputs in <paramref name="on"/> on and every other one off.</summary>
    public void WriteOutputs(IEnumerable<int> on)
    {
      int word = BitsFromChannels(on);
      Call("outport_byte", () => Native.outport_byte(Number, word), word);
    }

    /// <summary>Switches general output <paramref name="channel"/> on or off; the others keep their state.</summary>
    public void SetOutput(int channel, bool on)
    {
      Channel(channel);
      Call("outport_bit", () => Native.outport_bit(Number, channel, on ? 1 : 0), channel, on ? 1 : 0);
    }

    /// <summary>The card in words.</summary>
    public override string ToString()
    {
      return "Card " + Number;
    }
  }
}

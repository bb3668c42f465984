// SPDX-License-Identifier: MIT
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Linq;
using System.Runtime.CompilerServices;
using System.Threading;

namespace Vexa36
{
  /// <summary>The versions of the library, the card driver and every card.</summary>
  public sealed class Versions
  {
    /// <summary>The library's version (get_lib_ver).</summary>
    public Version Library { get; internal set; }
    /// <summary>The card driver's version (get_sys_ver).</summary>
    public Version Driver { get; internal set; }
    /// <summary>Each card's type and firmware version, card 1 first.</summary>
    public IList<CardVersion> Cards { get; internal set; }
  }

  /// <summary>A card's type and firmware version.</summary>
  public sealed class CardVersion
  {
    /// <summary>The card type.</summary>
    public int Type { get; internal set; }
    /// <summary>The firmware version.</summary>
    public Version Firmware { get; internal set; }
  }

  /// <summary>
  /// The cards and axes of this process's device, started as one object: open it with
  /// <see cref="Open"/>, dispose of it when done (which stops every moving axis).
  /// </summary>
  /// <remarks>
  /// Every failed call throws <see cref="Vexa36Exception"/>; bad arguments throw the
  /// <see cref="ArgumentException"/> kinds before anything is sent. The library and its device
  /// belong to the whole process: one device, and one open Machine, per process. Calls are
  /// thread-safe as the library's are: one call at a time goes to the library with its error
  /// code.
  /// </remarks>
  public sealed class Machine : IDisposable
  {
    static readonly object OpenLock = new object();
    static Machine openMachine;

    readonly Axis[] axes;
    readonly Card[] cards;
    volatile bool disposed;

    /// <summary>
    /// Raised when the card cannot run a speed or acceleration within 1 % of what was asked.
    /// Without a handler the warning goes to <see cref="Trace"/>.
    /// </summary>
    public event EventHandler<SpeedWarningEventArgs> SpeedWarning;

    Machine(string device, int axisCount, int cardCount)
    {
      Device = device;
      axes = Enumerable.Range(1, axisCount).Select(n => new Axis(this, n)).ToArray();
      cards = Enumerable.Range(1, cardCount).Select(n => new Card(this, n)).ToArray();
    }

    /// <summary>
    /// Loads the library if needed and starts the cards: auto_set counts cards and axes, then
    /// init_board programs them.
    /// </summary>
    /// <param name="device">
    /// the device as <c>VEXA36_DEVICE</c> takes it ("sim", "sim:cards=2,loopback=1", "simd", a
    /// device path), set before the library is loaded; null uses <c>VEXA36_DEVICE</c> as it is
    /// (unset: the card driver).
    /// </param>
    /// <exception cref="InvalidOperationException">
    /// A Machine is open already, or the library was loaded with another device.
    /// </exception>
    /// <exception cref="LibraryLoadException">The library could not be loaded.</exception>
    /// <exception cref="Vexa36Exception">The cards could not be started.</exception>
    public static Machine Open(string device = null)
    {
      lock (OpenLock)
      {
        if (openMachine != null)
          throw new InvalidOperationException("a Machine is already open in this process; dispose of it first");
        if (device != null)
        {
          if (Library.Loaded && device != (Library.DeviceAtLoad ?? ""))
            throw new InvalidOperationException(
                "the library opened the device '" + (Library.DeviceAtLoad ?? "") +
                "' when it was loaded and keeps it for the process; '" + device + "' cannot be had");
          if (!Library.Loaded) Library.SetDevice(device);
        }
        string opened = LoadLibrary();
        int axisCount, cardCount;
        try
        {
          StartCards(out axisCount, out cardCount);
        }
        catch (Vexa36Exception e)
        {
          throw new Vexa36Exception(e.Call, e.Arguments, e.Result, e.Code,
                                    string.Join("; ", new[] { e.Reason, "on " + Describe(opened) }
                                                          .Where(s => s.Length > 0)));
        }
        openMachine = new Machine(opened, axisCount, cardCount);
        return openMachine;
      }
    }

    // Loads the library (each step in a method of its own: Mono binds a P/Invoke's library when
    // the calling method is compiled, which must come after VEXA36_DEVICE is set). Returns the
    // device that it opened.
    [MethodImpl(MethodImplOptions.NoInlining)]
    static string LoadLibrary()
    {
      try
      {
        Probe();
      }
      catch (DllNotFoundException e)
      {
        throw new LibraryLoadException(Library.LoadFailure(e), e);
      }
      catch (BadImageFormatException e)
      {
        // The system's search found a library of the other word size.
        throw new LibraryLoadException(Library.LoadFailure(e), e);
      }
      catch (TypeInitializationException e)
      {
        throw new LibraryLoadException(Library.LoadFailure(e.InnerException ?? e), e);
      }
      string device = Library.DeviceAtLoad;
      return string.IsNullOrEmpty(device) ? null : device;
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void Probe()
    {
      Native.get_last_err();
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void StartCards(out int axisCount, out int cardCount)
    {
      axisCount = Checked.Call("auto_set", () => Native.auto_set());
      cardCount = Checked.Call("init_board", () => Native.init_board());
    }

    /// <summary>
    /// Stops every moving axis along its ramp and closes the machine: its axes and cards can no
    /// longer be used. Disposing twice does nothing.
    /// </summary>
    public void Dispose()
    {
      if (disposed) return;
      try
      {
        StopAll();
      }
      finally
      {
        disposed = true;
        lock (OpenLock)
        {
          if (openMachine == this) openMachine = null;
        }
      }
    }

    internal void ThrowIfDisposed()
    {
      if (disposed) throw new ObjectDisposedException("Machine", "the Machine is disposed");
    }

    /// <summary>
    /// VEXA36_DEVICE as the library was loaded with it; null for the card driver.
    /// </summary>
    public string Device { get; private set; }

    /// <summary>What kind of device the library opened.</summary>
    public DeviceKind DeviceKind
    {
      get { return KindOf(Device); }
    }

    /// <summary>True when the device is a simulated driver (sim, simd), not a machine.</summary>
    public bool Simulated
    {
      get { return DeviceKind == DeviceKind.Sim || DeviceKind == DeviceKind.Simd; }
    }

    /// <summary>The number of axes, numbered 1..AxisCount.</summary>
    public int AxisCount
    {
      get { return axes.Length; }
    }

    /// <summary>The number of cards, numbered 1..CardCount.</summary>
    public int CardCount
    {
      get { return cards.Length; }
    }

    /// <summary>Every axis, in number order.</summary>
    public IList<Axis> Axes
    {
      get { return Array.AsReadOnly(axes); }
    }

    /// <summary>Every card, in number order.</summary>
    public IList<Card> Cards
    {
      get { return Array.AsReadOnly(cards); }
    }

    /// <summary>Axis <paramref name="number"/>, 1..<see cref="AxisCount"/>.</summary>
    /// <exception cref="ArgumentOutOfRangeException">There is no such axis.</exception>
    public Axis Axis(int number)
    {
      if (number < 1 || number > axes.Length)
        throw new ArgumentOutOfRangeException("number", number, "axes are numbered 1.." + axes.Length);
      return axes[number - 1];
    }

    /// <summary>Card <paramref name="number"/>, 1..<see cref="CardCount"/>.</summary>
    /// <exception cref="ArgumentOutOfRangeException">There is no such card.</exception>
    public Card Card(int number)
    {
      if (number < 1 || number > cards.Length)
        throw new ArgumentOutOfRangeException("number", number, "cards are numbered 1.." + cards.Length);
      return cards[number - 1];
    }

    /// <summary>The versions of the library, the card driver and every card.</summary>
    public Versions Versions
    {
      get
      {
        ThrowIfDisposed();
        int major = 0, minor = 0, build = 0;
        Checked.Call("get_lib_ver", () => Native.get_lib_ver(out major, out minor, out build));
        var library = new Version(major, minor, build);
        Checked.Call("get_sys_ver", () => Native.get_sys_ver(out major, out minor, out build));
        return new Versions { Library = library, Driver = new Version(major, minor, build),
                              Cards = cards.Select(c => c.Version).ToArray() };
      }
    }

    /// <summary>
    /// Starts a straight line over two to four axes at the path speed <paramref name="speed"/>
    /// (pulses/s), at constant speed; follow it with <see cref="Wait(TimeSpan)"/>.
    /// </summary>
    /// <param name="axes">the axis numbers, two to four, each once.</param>
    /// <param name="distances">each axis's distance in pulses, in the same order.</param>
    /// <param name="speed">the path speed in pulses/s.</param>
    public void Line(IList<int> axes, IList<int> distances, double speed)
    {
      StartLine(axes, distances, speed, null, 0);
    }

    /// <summary>
    /// Starts a straight line over two to four axes, ramped from <paramref name="startSpeed"/> to
    /// the path speed <paramref name="speed"/> at <paramref name="accel"/> pulses/s².
    /// </summary>
    public void Line(IList<int> axes, IList<int> distances, double speed, double accel,
                     double startSpeed = 0)
    {
      StartLine(axes, distances, speed, accel, startSpeed);
    }

    void StartLine(IList<int> numbers, IList<int> distances, double speed, double? accel,
                   double startSpeed)
    {
      ThrowIfDisposed();
      if (numbers == null) throw new ArgumentNullException("axes");
      if (distances == null) throw new ArgumentNullException("distances");
      if (numbers.Count < 2 || numbers.Count > 4)
        throw new ArgumentException("a line takes 2 to 4 axes, not " + numbers.Count, "axes");
      if (distances.Count != numbers.Count)
        throw new ArgumentException("a line needs one distance per axis", "distances");
      if (numbers.Distinct().Count() != numbers.Count)
        throw new ArgumentException("a line names an axis twice", "axes");
      Axis[] lineAxes = numbers.Select(n => Axis(n)).ToArray();
      if (accel == null)
        SpeedMath.Validate("speed", speed);
      else
        SpeedMath.ValidateProfile(speed, startSpeed, accel.Value);
      var arguments = new List<object>();
      for (int i = 0; i < numbers.Count; ++i)
      {
        arguments.Add(numbers[i]);
        arguments.Add(distances[i]);
      }
      int[] a = numbers.ToArray(), d = distances.ToArray();
      if (accel == null)
        Checked.Call("set_vector_conspeed", () => Native.set_vector_conspeed(speed), speed);
      else
        Checked.Call("set_vector_profile",
                     () => Native.set_vector_profile(startSpeed, speed, accel.Value), startSpeed,
                     speed, accel.Value);
      int[] starts = lineAxes.Select(x => x.Position).ToArray();
      string name = (accel == null ? "con" : "fast") + "_line" + a.Length;
      Checked.Call(name, () => LineCall(accel != null, a, d), arguments.ToArray());
      for (int i = 0; i < lineAxes.Length; ++i) lineAxes[i].LineStarted(starts[i]);
    }

    static int LineCall(bool ramped, int[] a, int[] d)
    {
      switch (a.Length)
      {
        case 2:
          return ramped ? Native.fast_line2(a[0], d[0], a[1], d[1]) : Native.con_line2(a[0], d[0], a[1], d[1]);
        case 3:
          return ramped ? Native.fast_line3(a[0], d[0], a[1], d[1], a[2], d[2])
                        : Native.con_line3(a[0], d[0], a[1], d[1], a[2], d[2]);
        default:
          return ramped ? Native.fast_line4(a[0], d[0], a[1], d[1], a[2], d[2], a[3], d[3])
                        : Native.con_line4(a[0], d[0], a[1], d[1], a[2], d[2], a[3], d[3]);
      }
    }

    /// <summary>Stops every moving axis, along its ramp or (decelerate false) at once.</summary>
    public void StopAll(bool decelerate = true)
    {
      ThrowIfDisposed();
      foreach (Axis axis in axes)
      {
        if (axis.Moving) axis.Stop(decelerate);
      }
    }

    /// <summary>
    /// Waits until every axis stands still; <see cref="TimeoutException"/> after
    /// <paramref name="timeout"/> in all (<see cref="Timeout.InfiniteTimeSpan"/>: no limit).
    /// </summary>
    public void Wait(TimeSpan timeout)
    {
      Wait(timeout, axes);
    }

    /// <summary>Waits until the given axes stand still; <see cref="TimeoutException"/> after
    /// <paramref name="timeout"/> in all.</summary>
    public void Wait(TimeSpan timeout, params Axis[] which)
    {
      if (which == null) throw new ArgumentNullException("which");
      var clock = Stopwatch.StartNew();
      foreach (Axis axis in which.Length == 0 ? axes : which)
      {
        if (timeout == Timeout.InfiniteTimeSpan)
        {
          axis.Wait(timeout);
          continue;
        }
        TimeSpan left = timeout - clock.Elapsed;
        axis.Wait(left < TimeSpan.Zero ? TimeSpan.Zero : left);
      }
    }

    internal void Warn(SpeedWarningEventArgs warning)
    {
      EventHandler<SpeedWarningEventArgs> handler = SpeedWarning;
      if (handler != null)
        handler(this, warning);
      else
        Trace.TraceWarning("Vexa36: " + warning);
    }

    /// <summary>What kind of device a VEXA36_DEVICE value names, as the library reads it.</summary>
    public static DeviceKind KindOf(string device)
    {
      if (string.IsNullOrEmpty(device)) return DeviceKind.CardDriver;
      if (Names(device, "sim")) return DeviceKind.Sim;
      if (Names(device, "simd")) return DeviceKind.Simd;
      bool path = Library.IsWindows ? device.StartsWith(@"\\.\") || device.StartsWith(@"\\?\")
                                    : device.StartsWith("/");
      return path ? DeviceKind.Path : DeviceKind.Unknown;
    }

    static bool Names(string device, string name)
    {
      return device == name || device.StartsWith(name + ":");
    }

    static string Describe(string device)
    {
      switch (KindOf(device))
      {
        case DeviceKind.CardDriver: return "the card driver";
        case DeviceKind.Sim: return "a simulated driver (" + device + ")";
        case DeviceKind.Simd: return "the shared simulated machine (" + device + ")";
        case DeviceKind.Path: return "the device " + device;
        default: return "the unknown device '" + device + "'";
      }
    }

    /// <summary>The machine in words.</summary>
    public override string ToString()
    {
      return "Machine on " + Describe(Device) + ": " +
             (disposed ? "disposed" : cards.Length + " cards, " + axes.Length + " axes");
    }
  }
}

// SPDX-License-Identifier: MIT
using System;

namespace Vexa36
{
  /// <summary>
  /// A speed or acceleration that the card cannot run within 1 % of what was asked.
  /// </summary>
  public class SpeedWarningEventArgs : EventArgs
  {
    /// <summary>The axis whose speed it is.</summary>
    public int Axis { get; private set; }

    /// <summary>"speed", "start speed" or "acceleration".</summary>
    public string What { get; private set; }

    /// <summary>What was asked, in pulses/s (pulses/s² for an acceleration).</summary>
    public double Asked { get; private set; }

    /// <summary>What the card runs instead.</summary>
    public double AsRun { get; private set; }

    internal SpeedWarningEventArgs(int axis, string what, double asked, double asRun)
    {
      Axis = axis;
      What = what;
      Asked = asked;
      AsRun = asRun;
    }

    /// <summary>The warning in words.</summary>
    public override string ToString()
    {
      return string.Format(System.Globalization.CultureInfo.InvariantCulture,
                           "axis {0}: {1} of {2:G6} runs at {3:G6} on the card ({4:+0.0%;-0.0%}): " +
                               "the card cannot represent it closer",
                           Axis, What, Asked, AsRun, Asked == 0 ? 0 : (AsRun - Asked) / Asked);
    }
  }

  // How the cards represent speeds and accelerations: vexa36_speed.h, operation for operation,
  // so that it predicts exactly what the card runs. The constants are generated from the header.
  static partial class SpeedMath
  {
    const double UnitNumerator = 1007.0;
    const double SpeedCounts = 8191.0;
    const double AccelNumerator = 33000000.0;
    const double AccelCountsLowest = 2.0;
    const double AccelCountsHighest = 65535.0;

    internal static double Unit(double maxSpeed)
    {
      double s = maxSpeed;
      if (s > MaxSpeedHighest) s = MaxSpeedHighest;
      if (!(s >= MaxSpeedLowest)) s = MaxSpeedLowest;
      int divisor = (int)(UnitNumerator / (s / SpeedCounts));
      return UnitNumerator / divisor;
    }

    internal static double AsRun(double maxSpeed, double speed)
    {
      double unit = Unit(maxSpeed);
      double counts = speed / unit + 0.5;
      if (!(counts >= 1.0)) counts = 1.0;
      if (counts > SpeedCounts) counts = SpeedCounts;
      return (int)counts * unit;
    }

    internal static double AccelAsRun(double maxSpeed, double accel)
    {
      double unit = Unit(maxSpeed);
      if (accel == 0) return 0;
      double counts = AccelNumerator / accel * unit + 0.5;
      if (!(counts >= AccelCountsLowest)) counts = AccelCountsLowest;
      if (counts > AccelCountsHighest) counts = AccelCountsHighest;
      return AccelNumerator / (int)counts * unit;
    }

    internal static double MaxSpeedFor(double highest)
    {
      if (!(highest >= MaxSpeedLowest)) return MaxSpeedLowest;
      if (highest > MaxSpeedHighest) return MaxSpeedHighest;
      return highest;
    }

    internal static bool Represented(double asked, double asRun)
    {
      return Math.Abs(asRun - asked) <= SpeedTolerance * Math.Abs(asked);
    }

    // A finite speed (or acceleration) above 0, or also 0 with allowZero.
    internal static double Validate(string name, double value, bool allowZero = false)
    {
      if (double.IsNaN(value) || double.IsInfinity(value) || value < 0 || (value == 0 && !allowZero))
        throw new ArgumentOutOfRangeException(
            name, value, name + " must be a finite number " + (allowZero ? "0 or more" : "more than 0"));
      return value;
    }

    internal static void ValidateProfile(double speed, double startSpeed, double accel)
    {
      Validate("speed", speed);
      Validate("startSpeed", startSpeed, true);
      Validate("accel", accel);
      if (startSpeed > speed)
        throw new ArgumentOutOfRangeException("startSpeed", startSpeed, "startSpeed is above speed " + speed);
    }
  }
}

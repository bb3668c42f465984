// SPDX-License-Identifier: MIT
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Threading;

namespace Vexa36
{
  /// <summary>The state of an axis's move and inputs at one moment.</summary>
  [Flags]
  public enum AxisStatus
  {
    /// <summary>Idle, no input active.</summary>
    None = 0,
    /// <summary>The axis is moving.</summary>
    Moving = 1,
    /// <summary>The positive limit input is active.</summary>
    PositiveLimit = 2,
    /// <summary>The negative limit input is active.</summary>
    NegativeLimit = 4,
    /// <summary>The origin (home) input is active.</summary>
    Origin = 8,
    /// <summary>The slow-down input is active.</summary>
    SlowDown = 16,
    /// <summary>The alarm input is active.</summary>
    Alarm = 32,
  }

  /// <summary>
  /// An axis, numbered from 1 over all cards (four per card): moves, stops, waits, positions
  /// and status. Get it from <see cref="Machine.Axis"/>.
  /// </summary>
  /// <remarks>
  /// Speeds are pulses per second as meant: before every move the axis's maximum speed is chosen
  /// from the highest speed asked for (or <see cref="ReservedMaxSpeed"/>), so that the card's
  /// speed unit is as fine as it can be, and <see cref="Machine.SpeedWarning"/> says when a speed
  /// or acceleration still cannot be run within 1 %.
  /// </remarks>
  public sealed class Axis
  {
    // How often Wait asks the card, and how long an axis may stand short of a changed end point
    // before Wait concludes that the library's follow-up move will not come (the library's
    // worker starts it within milliseconds of the stop).
    static readonly TimeSpan PollInterval = TimeSpan.FromMilliseconds(5);
    static readonly TimeSpan FollowUpTime = TimeSpan.FromMilliseconds(500);

    readonly Machine machine;
    readonly object state = new object();
    int? moveStart;
    int? pendingEnd;
    double? maxSpeed;

    internal Axis(Machine machine, int number)
    {
      this.machine = machine;
      Number = number;
    }

    /// <summary>The axis number, 1..<see cref="Machine.AxisCount"/>.</summary>
    public int Number { get; private set; }

    /// <summary>The number of the card that the axis belongs to.</summary>
    public int CardNumber
    {
      get { return (Number - 1) / MachineSize.AxesPerCard + 1; }
    }

    /// <summary>
    /// The maximum speed to choose for the next moves instead of their own highest speed, to
    /// leave room for <see cref="ChangeSpeed"/> up to it; null (the default) for the finest unit.
    /// </summary>
    public double? ReservedMaxSpeed { get; set; }

    int Call(string function, Func<int> call, params object[] rest)
    {
      machine.ThrowIfDisposed();
      var arguments = new object[rest.Length + 1];
      arguments[0] = Number;
      rest.CopyTo(arguments, 1);
      return Checked.Call(function, call, arguments);
    }

    double CallDouble(string function, Func<double> call)
    {
      machine.ThrowIfDisposed();
      return Checked.Call(function, call, Number);
    }

    // ---- speeds ----

    double ChooseMaxSpeed(double highest)
    {
      if (ReservedMaxSpeed.HasValue)
        highest = Math.Max(highest, SpeedMath.Validate("ReservedMaxSpeed", ReservedMaxSpeed.Value));
      double chosen = SpeedMath.MaxSpeedFor(highest);
      Call("set_maxspeed", () => Native.set_maxspeed(Number, chosen), chosen);
      lock (state) maxSpeed = chosen;
      return chosen;
    }

    void UseConstantSpeed(double speed)
    {
      SpeedMath.Validate("speed", speed);
      double max = ChooseMaxSpeed(speed);
      Call("set_conspeed", () => Native.set_conspeed(Number, speed), speed);
      WarnUnlessRepresented("speed", speed, SpeedMath.AsRun(max, speed));
    }

    void UseProfile(double speed, double startSpeed, double accel)
    {
      SpeedMath.ValidateProfile(speed, startSpeed, accel);
      double max = ChooseMaxSpeed(speed);
      Call("set_profile", () => Native.set_profile(Number, startSpeed, speed, accel), startSpeed,
           speed, accel);
      WarnUnlessRepresented("speed", speed, SpeedMath.AsRun(max, speed));
      WarnUnlessRepresented("acceleration", accel, SpeedMath.AccelAsRun(max, accel));
      // A start speed of 0 asks for the lowest speed the card runs.
      if (startSpeed > 0) WarnUnlessRepresented("start speed", startSpeed, SpeedMath.AsRun(max, startSpeed));
    }

    void WarnUnlessRepresented(string what, double asked, double asRun)
    {
      if (!SpeedMath.Represented(asked, asRun))
        machine.Warn(new SpeedWarningEventArgs(Number, what, asked, asRun));
    }

    static int Direction(int direction)
    {
      if (direction != 1 && direction != -1)
        throw new ArgumentOutOfRangeException("direction", direction,
                                              "direction must be 1 (positive) or -1 (negative)");
      return direction;
    }

    // ---- moves ----

    /// <summary>
    /// Starts a move by <paramref name="distance"/> pulses (signed) at the constant speed
    /// <paramref name="speed"/> pulses/s. Returns once the move has started.
    /// </summary>
    /// <exception cref="Vexa36Exception">With <see cref="ErrorCode.Busy"/> when the axis moves.</exception>
    public void Move(int distance, double speed)
    {
      machine.ThrowIfDisposed();
      UseConstantSpeed(speed);
      StartPointMove("con_pmove", distance);
    }

    /// <summary>
    /// Starts a move by <paramref name="distance"/> pulses that ramps from
    /// <paramref name="startSpeed"/> (0: the lowest speed the card runs) up to
    /// <paramref name="speed"/> and down again at <paramref name="accel"/> pulses/s².
    /// </summary>
    public void Move(int distance, double speed, double accel, double startSpeed = 0)
    {
      machine.ThrowIfDisposed();
      UseProfile(speed, startSpeed, accel);
      StartPointMove("fast_pmove", distance);
    }

    void StartPointMove(string function, int distance)
    {
      int start = Position;
      if (function == "con_pmove")
        Call(function, () => Native.con_pmove(Number, distance), distance);
      else
        Call(function, () => Native.fast_pmove(Number, distance), distance);
      lock (state)
      {
        moveStart = start;
        pendingEnd = null;
      }
    }

    /// <summary>Starts a constant-speed move to the absolute <paramref name="position"/>.</summary>
    public void MoveTo(int position, double speed)
    {
      Move(checked(position - Position), speed);
    }

    /// <summary>Starts a ramped move to the absolute <paramref name="position"/>.</summary>
    public void MoveTo(int position, double speed, double accel, double startSpeed = 0)
    {
      Move(checked(position - Position), speed, accel, startSpeed);
    }

    /// <summary>
    /// Runs the axis in <paramref name="direction"/> (1 or -1) at constant speed until
    /// <see cref="Stop"/> or a limit input stops it.
    /// </summary>
    public void Jog(int direction, double speed)
    {
      Direction(direction);
      UseConstantSpeed(speed);
      Call("con_vmove", () => Native.con_vmove(Number, direction), direction);
      ForgetMove();
    }

    /// <summary>Runs the axis in <paramref name="direction"/> with a ramp, as <see cref="Move(int, double, double, double)"/>.</summary>
    public void Jog(int direction, double speed, double accel, double startSpeed = 0)
    {
      Direction(direction);
      UseProfile(speed, startSpeed, accel);
      Call("fast_vmove", () => Native.fast_vmove(Number, direction), direction);
      ForgetMove();
    }

    /// <summary>
    /// Starts a homing move in <paramref name="direction"/> (1 or -1) at constant speed: the axis
    /// stops at the origin input (when its origin stop is enabled) or at a limit. Follow it with
    /// <see cref="Wait(TimeSpan)"/>, then <see cref="ResetPosition"/>.
    /// </summary>
    public void Home(int direction, double speed)
    {
      Direction(direction);
      UseConstantSpeed(speed);
      Call("con_hmove", () => Native.con_hmove(Number, direction), direction);
      ForgetMove();
    }

    /// <summary>Starts a ramped homing move in <paramref name="direction"/>.</summary>
    public void Home(int direction, double speed, double accel, double startSpeed = 0)
    {
      Direction(direction);
      UseProfile(speed, startSpeed, accel);
      Call("fast_hmove", () => Native.fast_hmove(Number, direction), direction);
      ForgetMove();
    }

    void ForgetMove()
    {
      lock (state)
      {
        moveStart = null;
        pendingEnd = null;
      }
    }

    internal void LineStarted(int start)
    {
      // The library chose the line's speed units itself.
      lock (state)
      {
        moveStart = start;
        pendingEnd = null;
        maxSpeed = null;
      }
    }

    /// <summary>
    /// Stops the axis along its deceleration ramp, or at once with <paramref name="decelerate"/>
    /// false. Also cancels a pending change of the move's end.
    /// </summary>
    public void Stop(bool decelerate = true)
    {
      if (decelerate)
        Call("decel_stop", () => Native.decel_stop(Number));
      else
        Call("sudden_stop", () => Native.sudden_stop(Number));
      lock (state) pendingEnd = null;
    }

    /// <summary>
    /// Moves the end point of the running point move: it now ends <paramref name="distance"/>
    /// pulses from where it started; <see cref="Wait(TimeSpan)"/> waits for the new end.
    /// </summary>
    public void ChangeDistance(int distance)
    {
      Call("change_pos", () => Native.change_pos(Number, distance), distance);
      lock (state)
      {
        if (moveStart.HasValue) pendingEnd = moveStart.Value + distance;
      }
    }

    /// <summary>
    /// Sets the speed of the running accelerated move (pulses/s). The move keeps its speed unit:
    /// a speed above its maximum speed runs at that maximum, with a speed warning.
    /// </summary>
    public void ChangeSpeed(double speed)
    {
      SpeedMath.Validate("speed", speed);
      Call("change_speed", () => Native.change_speed(Number, speed), speed);
      double? max;
      lock (state) max = maxSpeed;
      if (max.HasValue) WarnUnlessRepresented("speed", speed, SpeedMath.AsRun(max.Value, speed));
    }

    /// <summary>Sets the acceleration and deceleration (pulses/s²), on the card at once.</summary>
    public void ChangeAccel(double accel)
    {
      SpeedMath.Validate("accel", accel);
      Call("change_accel", () => Native.change_accel(Number, accel), accel);
    }

    /// <summary>Waits, without a limit, until the axis stands still (at a changed end point).</summary>
    public void Wait()
    {
      Wait(Timeout.InfiniteTimeSpan);
    }

    /// <summary>
    /// Waits until the axis stands still (and, after <see cref="ChangeDistance"/>, stands at the
    /// changed end point); <see cref="TimeoutException"/> after <paramref name="timeout"/>, without
    /// stopping the axis. <see cref="Timeout.InfiniteTimeSpan"/> waits without a limit.
    /// </summary>
    public void Wait(TimeSpan timeout)
    {
      if (timeout < TimeSpan.Zero && timeout != Timeout.InfiniteTimeSpan)
        throw new ArgumentOutOfRangeException("timeout", timeout, "a timeout is 0 or more");
      var clock = Stopwatch.StartNew();
      TimeSpan? idleSince = null;
      while (true)
      {
        if (!Moving)
        {
          if (Arrived()) return;
          if (idleSince == null) idleSince = clock.Elapsed;
          if (clock.Elapsed - idleSince.Value > FollowUpTime) FollowUpFailed();
        }
        else
        {
          idleSince = null;
        }
        if (timeout != Timeout.InfiniteTimeSpan && clock.Elapsed >= timeout)
          throw new TimeoutException("axis " + Number + " is still moving after " +
                                     timeout.TotalSeconds + " s (position " + Position + ")");
        Thread.Sleep(PollInterval);
      }
    }

    bool Arrived()
    {
      int? end;
      lock (state) end = pendingEnd;
      if (end == null) return true;
      if (Position != end.Value) return false;
      lock (state) pendingEnd = null;
      return true;
    }

    void FollowUpFailed()
    {
      int? end, start;
      lock (state)
      {
        end = pendingEnd;
        start = moveStart;
        pendingEnd = null;
      }
      int position = Position;
      throw new Vexa36Exception("change_pos",
                                new object[] { Number, end.HasValue && start.HasValue ? end - start : null },
                                0, ErrorCode.None,
                                "the axis stopped at " + position + ", not at the changed end point " + end);
    }

    // ---- state ----

    /// <summary>True while the axis moves.</summary>
    public bool Moving
    {
      get { return Call("check_done", () => Native.check_done(Number)) == 1; }
    }

    /// <summary>
    /// The absolute position in pulses. Setting it (on an idle axis) makes the current place that
    /// position.
    /// </summary>
    public int Position
    {
      get
      {
        int value = 0;
        Call("get_abs_pos", () => Native.get_abs_pos(Number, out value));
        return value;
      }
      set { Call("set_abs_pos", () => Native.set_abs_pos(Number, value), value); }
    }

    /// <summary>The position relative to where the current (or last) move started.</summary>
    public int RelativePosition
    {
      get
      {
        int value = 0;
        Call("get_rel_pos", () => Native.get_rel_pos(Number, out value));
        return value;
      }
    }

    /// <summary>The encoder count.</summary>
    public int Encoder
    {
      get
      {
        int value = 0;
        Call("get_encoder", () => Native.get_encoder(Number, out value));
        return value;
      }
    }

    /// <summary>The speed at which the axis is pulsing now, in pulses/s.</summary>
    public double Speed
    {
      get { return CallDouble("get_rate", () => Native.get_rate(Number)); }
    }

    /// <summary>The move and input flags of the axis.</summary>
    public AxisStatus Status
    {
      get
      {
        int limit = Call("check_limit", () => Native.check_limit(Number));
        AxisStatus status = Moving ? AxisStatus.Moving : AxisStatus.None;
        if (limit == 1 || limit == 2) status |= AxisStatus.PositiveLimit;
        if (limit == -1 || limit == 2) status |= AxisStatus.NegativeLimit;
        if (Call("check_home", () => Native.check_home(Number)) == 1) status |= AxisStatus.Origin;
        if (Call("check_SD", () => Native.check_SD(Number)) == 1) status |= AxisStatus.SlowDown;
        if (Call("check_alarm", () => Native.check_alarm(Number)) == 1) status |= AxisStatus.Alarm;
        return status;
      }
    }

    /// <summary>Makes the current place of the idle axis position 0.</summary>
    public void ResetPosition()
    {
      Call("reset_pos", () => Native.reset_pos(Number));
    }

    /// <summary>Zeroes the encoder count, moving or not.</summary>
    public void ResetEncoder()
    {
      Call("reset_enc_pos", () => Native.reset_enc_pos(Number));
    }

    /// <summary>Enables or disables the origin input's stop of homing moves.</summary>
    public void EnableOriginStop(bool on)
    {
      Call("enable_org", () => Native.enable_org(Number, on ? 1 : 0), on ? 1 : 0);
    }

    /// <summary>Enables or disables the limit inputs.</summary>
    public void EnableLimits(bool on)
    {
      Call("enable_el", () => Native.enable_el(Number, on ? 1 : 0), on ? 1 : 0);
    }

    /// <summary>The axis in words.</summary>
    public override string ToString()
    {
      return "Axis " + Number + " of card " + CardNumber;
    }
  }
}

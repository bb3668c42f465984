// SPDX-License-Identifier: MIT
// The object layer on the device that VEXA36_DEVICE names (two cards with loopback wiring).
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Linq;
using System.Threading;
using NUnit.Framework;

namespace Vexa36.Tests
{
  [TestFixture]
  public class MachineTests
  {
    static readonly TimeSpan Long = TimeSpan.FromSeconds(5);
    Machine machine;

    [SetUp]
    public void Open()
    {
      machine = Machine.Open();
    }

    [TearDown]
    public void Close()
    {
      machine.Dispose();
    }

    [Test]
    public void OpeningGivesTheCardsAndAxes()
    {
      Assert.AreEqual(8, machine.AxisCount);
      Assert.AreEqual(2, machine.CardCount);
      Assert.IsTrue(machine.Simulated);
      Assert.AreEqual(Environment.GetEnvironmentVariable("VEXA36_DEVICE"), machine.Device);
      Versions versions = machine.Versions;
      Assert.AreEqual(3, versions.Library.Major);
      Assert.AreEqual(2, versions.Cards.Count);
      Assert.AreEqual(2, machine.Axis(5).CardNumber);
    }

    [Test]
    public void OneMachineAndOneDevicePerProcess()
    {
      Assert.Throws<InvalidOperationException>(() => Machine.Open());
      machine.Dispose();
      Assert.Throws<InvalidOperationException>(() => Machine.Open("sim:cards=6"));
      Machine.Open(machine.Device).Dispose();
    }

    [Test]
    public void MovesEndWhereTheyWereSent()
    {
      Axis x = machine.Axis(1);
      int start = x.Position;
      x.Move(1200, 30000);
      Assert.IsTrue(x.Moving || x.Position == start + 1200);
      x.Wait(Long);
      Assert.AreEqual(start + 1200, x.Position);
      x.Move(-700, 30000, 300000, 1000);
      x.Wait(Long);
      Assert.AreEqual(start + 500, x.Position);
      x.MoveTo(-250, 30000);
      x.Wait(Long);
      Assert.AreEqual(-250, x.Position);
      Assert.AreEqual(AxisStatus.None, x.Status & AxisStatus.Moving);
    }

    [Test]
    public void AWaitThatTimesOutLeavesTheAxisMoving()
    {
      Axis x = machine.Axis(2);
      x.Jog(1, 2000);
      var clock = Stopwatch.StartNew();
      Assert.Throws<TimeoutException>(() => x.Wait(TimeSpan.FromMilliseconds(100)));
      Assert.That(clock.Elapsed.TotalMilliseconds, Is.InRange(90, 2000));
      Assert.IsTrue(x.Moving);
      Assert.AreEqual(AxisStatus.Moving, x.Status & AxisStatus.Moving);
      x.Stop(false);
      x.Wait(Long);
      Assert.IsFalse(x.Moving);
    }

    [Test]
    public void ALineMovesEveryAxisOfIt()
    {
      int a = machine.Axis(1).Position, b = machine.Axis(2).Position;
      machine.Line(new[] { 1, 2 }, new[] { -400, 300 }, 20000);
      machine.Wait(Long, machine.Axis(1), machine.Axis(2));
      Assert.AreEqual(a - 400, machine.Axis(1).Position);
      Assert.AreEqual(b + 300, machine.Axis(2).Position);
      machine.Line(new[] { 1, 2, 3 }, new[] { 100, 100, 100 }, 20000, 200000);
      machine.Wait(Timeout.InfiniteTimeSpan);
      Assert.AreEqual(a - 300, machine.Axis(1).Position);
    }

    static IEnumerable<int[]> OutputSets()
    {
      yield return new int[0];
      yield return new[] { 1 };
      yield return new[] { 1, 5, 16 };
      yield return Enumerable.Range(1, 16).ToArray();
    }

    [TestCaseSource("OutputSets")]
    public void OutputsComeBackOnTheInputs(int[] on)
    {
      Card card = machine.Card(1);
      card.WriteOutputs(on);
      CollectionAssert.AreEqual(on, card.ReadInputs());
      for (int n = 1; n <= 16; ++n) Assert.AreEqual(on.Contains(n), card.Input(n), "input " + n);
    }

    [Test]
    public void OneOutputChangesAlone()
    {
      Card card = machine.Card(2);
      card.WriteOutputs(new[] { 2, 9 });
      card.SetOutput(7, true);
      card.SetOutput(2, false);
      CollectionAssert.AreEqual(new[] { 7, 9 }, card.ReadInputs());
      machine.Card(1).WriteOutputs(new[] { 3 });
      CollectionAssert.AreEqual(new[] { 7, 9 }, card.ReadInputs());
    }

    [Test]
    public void ACallOnAMovingAxisThrowsBusy()
    {
      Axis x = machine.Axis(3);
      x.Jog(-1, 1000);
      var move = Assert.Throws<Vexa36Exception>(() => x.Move(100, 1000));
      Assert.AreEqual(ErrorCode.Busy, move.Code);
      var position = Assert.Throws<Vexa36Exception>(() => x.Position = 0);
      Assert.AreEqual(ErrorCode.Busy, position.Code);
      Assert.AreEqual("set_abs_pos", position.Call);
      StringAssert.Contains("BUSY", position.Message);
      StringAssert.Contains("still moving", position.Message);
      x.Stop();
      x.Wait(Long);
    }

    [Test]
    public void AFailureCarriesTheCallItsResultAndItsCode()
    {
      // change_pos needs a point move: a jogging axis has none.
      Axis x = machine.Axis(4);
      x.Jog(1, 1000);
      var e = Assert.Throws<Vexa36Exception>(() => x.ChangeDistance(10));
      x.Stop(false);
      Assert.AreEqual("change_pos", e.Call);
      Assert.AreEqual(-1, e.Result);
      Assert.AreEqual(ErrorCode.AxisNumber, e.Code);
      Assert.AreEqual("AXIS_NUMBER", e.CodeName);
      StringAssert.StartsWith("change_pos(4, 10) failed with -1: error 0x2000001 AXIS_NUMBER: ", e.Message);
      StringAssert.Contains(e.Meaning, e.Message);
    }

    static IEnumerable<TestCaseData> BadArguments()
    {
      Func<Action<Machine>, Action<Machine>> same = a => a;
      var cases = new Dictionary<string, Action<Machine>>
      {
        { "speed NaN", m => m.Axis(1).Move(10, double.NaN) },
        { "speed 0", m => m.Axis(1).Move(10, 0) },
        { "speed infinite", m => m.Axis(1).Jog(1, double.PositiveInfinity) },
        { "negative accel", m => m.Axis(1).Move(10, 1000, -5) },
        { "start above speed", m => m.Axis(1).Move(10, 1000, 5000, 2000) },
        { "direction 0", m => m.Axis(1).Jog(0, 1000) },
        { "direction 2", m => m.Axis(1).Home(2, 1000) },
        { "axis 0", m => m.Axis(0) },
        { "axis 9", m => m.Axis(9) },
        { "card 3", m => m.Card(3) },
        { "channel 0", m => m.Card(1).Input(0) },
        { "channel 17", m => m.Card(1).SetOutput(17, true) },
        { "output channel 17", m => m.Card(1).WriteOutputs(new[] { 1, 17 }) },
        { "no outputs", m => m.Card(1).WriteOutputs(null) },
        { "line of one axis", m => m.Line(new[] { 1 }, new[] { 5 }, 1000) },
        { "line of five axes", m => m.Line(new[] { 1, 2, 3, 4, 5 }, new[] { 1, 1, 1, 1, 1 }, 1000) },
        { "line naming an axis twice", m => m.Line(new[] { 1, 1 }, new[] { 5, 5 }, 1000) },
        { "line without distances", m => m.Line(new[] { 1, 2 }, null, 1000) },
        { "line with a distance missing", m => m.Line(new[] { 1, 2 }, new[] { 5 }, 1000) },
        { "line speed negative", m => m.Line(new[] { 1, 2 }, new[] { 5, 5 }, -1) },
        { "change speed NaN", m => m.Axis(1).ChangeSpeed(double.NaN) },
        { "change accel 0", m => m.Axis(1).ChangeAccel(0) },
        { "negative timeout", m => m.Axis(1).Wait(TimeSpan.FromSeconds(-1)) },
      };
      return cases.Select(c => new TestCaseData(same(c.Value)).SetName("BadArgument: " + c.Key));
    }

    [TestCaseSource("BadArguments")]
    public void BadArgumentsThrowBeforeAnythingIsSent(Action<Machine> call)
    {
      int counter = Native.get_cmd_counter();
      int position = machine.Axis(1).Position;
      Assert.Catch<ArgumentException>(() => call(machine));
      Assert.AreEqual(counter, Native.get_cmd_counter(), "a motion call was sent");
      Assert.IsFalse(machine.Axis(1).Moving);
      Assert.AreEqual(position, machine.Axis(1).Position);
    }

    [Test]
    public void DisposingStopsEveryMovingAxis()
    {
      machine.Axis(2).Jog(1, 3000);
      machine.Axis(7).Jog(-1, 3000, 30000);
      Assert.IsTrue(machine.Axis(7).Moving);
      machine.Dispose();
      Assert.Throws<ObjectDisposedException>(() => machine.Axis(2).Jog(1, 3000));
      var clock = Stopwatch.StartNew();
      while (Native.check_done(2) == 1 || Native.check_done(7) == 1)
      {
        Assert.Less(clock.Elapsed.TotalSeconds, 3, "an axis still moves after Dispose");
        Thread.Sleep(5);
      }
      machine.Dispose();  // a second time does nothing
    }

    [Test]
    public void ASpeedTheCardCannotRunIsReported()
    {
      var warnings = new List<SpeedWarningEventArgs>();
      machine.SpeedWarning += (sender, warning) => warnings.Add(warning);
      machine.Axis(5).Move(50, 4000, 40000);
      Assert.IsEmpty(warnings);
      machine.Axis(5).Wait(Long);
      // The maximum speed follows the running speed: a unit of about 977 pulses/s.
      machine.Axis(5).Move(2000, 8000000, 80000000, 10);
      machine.Axis(5).Wait(Long);
      Assert.AreEqual(1, warnings.Count);
      Assert.AreEqual("start speed", warnings[0].What);
      Assert.AreEqual(10, warnings[0].Asked);
      Assert.Greater(warnings[0].AsRun, 900);
    }

    [Test]
    public void ConcurrentFailuresKeepTheirOwnCodes()
    {
      // Two jogging axes: set_abs_pos refuses one (Busy), change_pos the other, which has no
      // point move to change (AxisNumber).
      Axis jogging = machine.Axis(6), moving = machine.Axis(8);
      jogging.Jog(1, 1000);
      moving.Jog(1, 1000);
      var wrong = new List<string>();
      ThreadStart busy = () =>
      {
        for (int i = 0; i < 150; ++i)
        {
          try
          {
            moving.Position = 0;
            lock (wrong) wrong.Add("set_abs_pos on a moving axis succeeded");
          }
          catch (Vexa36Exception e)
          {
            if (e.Code != ErrorCode.Busy) lock (wrong) wrong.Add(e.Message);
          }
        }
      };
      ThreadStart unmoved = () =>
      {
        for (int i = 0; i < 150; ++i)
        {
          try
          {
            jogging.ChangeDistance(5);
          }
          catch (Vexa36Exception e)
          {
            if (e.Code != ErrorCode.AxisNumber) lock (wrong) wrong.Add(e.Message);
          }
        }
      };
      var threads = new[] { new Thread(busy), new Thread(unmoved) };
      foreach (Thread t in threads) t.Start();
      foreach (Thread t in threads) t.Join();
      machine.StopAll(false);
      CollectionAssert.IsEmpty(wrong);
    }
  }
}

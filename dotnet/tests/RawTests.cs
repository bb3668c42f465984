// SPDX-License-Identifier: MIT
// The raw layer: the P/Invoke declarations called as C would call them, on the device that
// VEXA36_DEVICE names (two cards with loopback wiring).
using System;
using System.Diagnostics;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Threading;
using NUnit.Framework;

namespace Vexa36.Tests
{
  [TestFixture]
  public class RawTests
  {
    [TestFixtureSetUp]
    public void StartCards()
    {
      // The library may already be started by an earlier fixture: starting again is allowed.
      Assert.AreEqual(8, Native.auto_set());
      Assert.AreEqual(2, Native.init_board());
    }

    static void WaitIdle(int axis)
    {
      var clock = Stopwatch.StartNew();
      while (Native.check_done(axis) == 1)
      {
        Assert.Less(clock.Elapsed.TotalSeconds, 5, "axis " + axis + " still moving");
        Thread.Sleep(5);
      }
    }

    static DllImportAttribute ImportOf(MethodInfo method)
    {
      return (DllImportAttribute)method.GetCustomAttributes(typeof(DllImportAttribute), false).SingleOrDefault();
    }

    [Test]
    public void EveryFunctionIsDeclaredStdCallUnderItsExactName()
    {
      // A wrong calling convention goes unnoticed by the calls themselves on most platforms.
      MethodInfo[] functions = typeof(Native).GetMethods(BindingFlags.Public | BindingFlags.Static);
      Assert.AreEqual(112, functions.Length);
      const BindingFlags any = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static;
      var imports = typeof(Native).GetMethods(any).Where(m => ImportOf(m) != null).ToArray();
      Assert.AreEqual(113, imports.Length, "111 functions and change_accel under its two names");
      foreach (MethodInfo method in imports)
      {
        DllImportAttribute import = ImportOf(method);
        Assert.AreEqual(CallingConvention.StdCall, import.CallingConvention, method.Name);
        Assert.IsTrue(import.ExactSpelling, method.Name);
        Assert.AreEqual(Library.Name, import.Value, method.Name);
        if (method.IsPublic) Assert.AreEqual(method.Name, import.EntryPoint);
      }
      CollectionAssert.AreEquivalent(
          new[] { "_change_accel@12", "change_accel" },
          imports.Where(m => !m.IsPublic).Select(m => ImportOf(m).EntryPoint));
    }

    [Test]
    public void TheLibraryIsThisPlatformsFile()
    {
      if (Library.UsesDecoratedNames)
      {
        // Windows: loaded by the binding from beside the assembly or from x86\ / x64\.
        Assert.IsNotNull(Library.LoadedFrom, string.Join("; ", Library.PlacesTried));
        Assert.AreEqual("vexa36.dll", System.IO.Path.GetFileName(Library.LoadedFrom).ToLowerInvariant());
        StringAssert.EndsWith("(loaded)", Library.PlacesTried.Last(p => p.EndsWith("(loaded)")));
      }
      else
      {
        Assert.IsNull(Library.LoadedFrom);
        StringAssert.EndsWith(Library.LinuxFile, Library.PlacesTried[0]);
      }
    }

    [Test]
    public void StartUpCountsCardsAndAxes()
    {
      Assert.AreEqual(8, Native.get_max_axe());
      Assert.AreEqual(2, Native.get_board_num());
      Assert.AreEqual(4, Native.get_axe(1));
      int major, minor, build;
      Assert.AreEqual(0, Native.get_lib_ver(out major, out minor, out build));
      Assert.AreEqual(3, major);
    }

    [Test]
    public void APointMoveEndsWhereItWasSent()
    {
      int start;
      Assert.AreEqual(0, Native.get_abs_pos(3, out start));
      Assert.AreEqual(0, Native.set_maxspeed(3, 20000));
      Assert.AreEqual(0, Native.set_conspeed(3, 20000));
      Assert.AreEqual(20000, Native.get_conspeed(3), 200);
      Assert.AreEqual(0, Native.con_pmove(3, 1500));
      WaitIdle(3);
      int end;
      Assert.AreEqual(0, Native.get_abs_pos(3, out end));
      Assert.AreEqual(start + 1500, end);
    }

    [Test]
    public void OutParametersOfDoublesComeBack()
    {
      Assert.AreEqual(0, Native.set_maxspeed(4, 10000));
      Assert.AreEqual(0, Native.set_profile(4, 500, 10000, 50000));
      double low, high, accel;
      Assert.AreEqual(0, Native.get_profile(4, out low, out high, out accel));
      Assert.AreEqual(500, low, 5);
      Assert.AreEqual(10000, high, 100);
      Assert.AreEqual(50000, accel, 500);
    }

    [Test]
    public void ArraysOfTenAreFilled()
    {
      var doubles = Enumerable.Repeat(-1.0, 10).ToArray();
      Assert.AreEqual(0, Native.DmcGetDllInfo(0, doubles));
      CollectionAssert.AreEqual(new double[10], doubles);
      var ints = Enumerable.Repeat(-1, 10).ToArray();
      Assert.AreEqual(0, Native.DmcGetBoardDBInfo(0, ints));
      CollectionAssert.AreEqual(new int[10], ints);
    }

    [TestCase(99, (int)ErrorCode.AxisNumber)]
    [TestCase(0, (int)ErrorCode.AxisNumber)]
    public void AFailureRecordsItsCode(int axis, int code)
    {
      Native.reset_err();
      Assert.AreEqual(-1, Native.con_pmove(axis, 10));
      Assert.AreEqual(code, Native.get_last_err());
      Assert.IsTrue(Results.Failed("con_pmove", -1));
    }

    [Test]
    public void ChangeAccelReachesTheLibraryUnderThisPlatformsName()
    {
      Assert.AreEqual(0, Native.change_accel(1, 20000));
      Native.reset_err();
      Assert.Less(Native.change_accel(99, 20000), 0);
      Assert.AreEqual((int)ErrorCode.AxisNumber, Native.get_last_err());
    }

    [Test]
    public void TheConventionsComeFromTheHeader()
    {
      Assert.IsFalse(Results.Failed("check_limit", -1), "-1 is the negative limit");
      Assert.IsTrue(Results.Failed("check_limit", -3));
      Assert.IsTrue(Results.Failed("decel_stop", 2), "a stop answers the axis it could not stop");
      Assert.IsTrue(Results.Failed("auto_set", 0));
      Assert.IsFalse(Results.Failed("get_last_err", -5));
      Assert.AreEqual(Results.FailsBelowZero | Results.MinusTwoMoving, Results.Convention("set_maxspeed"));
      Assert.Throws<ArgumentException>(() => Results.Convention("no_such_function"));
    }
  }
}

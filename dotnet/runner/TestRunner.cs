// SPDX-License-Identifier: MIT
// Runs the NUnit 2.6 tests of an assembly without NUnit's console, on runtimes that cannot run
// the console (.NET Core under Wine): every [TestFixture] class, its [TestFixtureSetUp] and
// [TestFixtureTearDown], and each [Test], [TestCase] and [TestCaseSource] method between
// [SetUp] and [TearDown]. Prints each failure and then "N passed, N failed"; exit status 0 when
// none failed (and at least one ran).
//
//   TestRunner <tests.dll>
using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;

static class TestRunner
{
  static int passed, failed;

  static bool Has(MemberInfo member, string attribute)
  {
    return member.GetCustomAttributes(true).Any(a => a.GetType().Name == attribute + "Attribute");
  }

  static IEnumerable<object> Attributes(MemberInfo member, string attribute)
  {
    return member.GetCustomAttributes(true).Where(a => a.GetType().Name == attribute + "Attribute");
  }

  static object Property(object target, string name)
  {
    PropertyInfo property = target.GetType().GetProperty(name);
    return property == null ? null : property.GetValue(target, null);
  }

  static MethodInfo[] Marked(Type fixture, string attribute)
  {
    return fixture.GetMethods().Where(m => Has(m, attribute)).ToArray();
  }

  // The argument lists of a test method: one empty list for [Test], one per [TestCase] or per
  // item of a [TestCaseSource].
  static IEnumerable<KeyValuePair<string, object[]>> Cases(Type fixture, MethodInfo method)
  {
    if (Has(method, "Test")) yield return new KeyValuePair<string, object[]>(method.Name, new object[0]);
    foreach (object testCase in Attributes(method, "TestCase"))
    {
      var arguments = (object[])Property(testCase, "Arguments");
      yield return new KeyValuePair<string, object[]>(
          method.Name + "(" + string.Join(", ", arguments) + ")", arguments);
    }
    foreach (object source in Attributes(method, "TestCaseSource"))
    {
      string name = (string)Property(source, "SourceName");
      const BindingFlags any = BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic;
      MethodInfo provider = fixture.GetMethod(name, any);
      var items = (IEnumerable)(provider != null ? provider.Invoke(null, null)
                                                 : fixture.GetProperty(name, any).GetValue(null, null));
      foreach (object item in items)
      {
        object data = Property(item, "Arguments");
        if (data is object[])
        {
          object caseName = Property(item, "TestName");
          yield return new KeyValuePair<string, object[]>((caseName as string) ?? method.Name, (object[])data);
        }
        else
        {
          yield return new KeyValuePair<string, object[]>(method.Name + "(" + item + ")", new[] { item });
        }
      }
    }
  }

  static bool Run(string name, Action action)
  {
    try
    {
      action();
      return true;
    }
    catch (TargetInvocationException e)
    {
      Console.WriteLine("FAILED " + name + ": " + e.InnerException);
      return false;
    }
  }

  static void RunFixture(Type fixture)
  {
    object instance = Activator.CreateInstance(fixture);
    Action<string> each = attribute =>
    {
      foreach (MethodInfo m in Marked(fixture, attribute)) m.Invoke(instance, null);
    };
    var tests = fixture.GetMethods()
                    .Where(m => Has(m, "Test") || Has(m, "TestCase") || Has(m, "TestCaseSource"))
                    .OrderBy(m => m.Name)
                    .ToArray();
    if (!Run(fixture.Name + " (fixture set-up)", () => each("TestFixtureSetUp")))
    {
      failed += tests.Sum(t => Cases(fixture, t).Count());
      return;
    }
    foreach (MethodInfo test in tests)
    {
      foreach (var testCase in Cases(fixture, test))
      {
        string name = fixture.Name + "." + testCase.Key;
        bool ok = Run(name, () => each("SetUp"));
        if (ok)
        {
          ok = Run(name, () => test.Invoke(instance, testCase.Value));
          ok &= Run(name + " (tear-down)", () => each("TearDown"));
        }
        if (ok)
          ++passed;
        else
          ++failed;
      }
    }
    Run(fixture.Name + " (fixture tear-down)", () => each("TestFixtureTearDown"));
  }

  static int Main(string[] args)
  {
    if (args.Length != 1)
    {
      Console.Error.WriteLine("usage: TestRunner <tests.dll>");
      return 2;
    }
    Assembly tests = Assembly.LoadFrom(args[0]);
    foreach (Type fixture in tests.GetTypes().Where(t => Has(t, "TestFixture")).OrderBy(t => t.FullName))
      RunFixture(fixture);
    Console.WriteLine("{0} passed, {1} failed", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
  }
}

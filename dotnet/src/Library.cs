// SPDX-License-Identifier: MIT
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Vexa36
{
  /// <summary>
  /// Where the binding finds the native library, and the device that the library opens.
  /// </summary>
  /// <remarks>
  /// On Windows the binding loads <c>vexa36.dll</c> of the process's word size before the first
  /// call, from <c>x64\</c> (or <c>x86\</c>) beside the assembly, then from beside the assembly;
  /// failing both, the system's search (the program's folder, <c>PATH</c>). On Linux Mono reads
  /// the assembly's <c>Vexa36.Net.dll.config</c>, which maps the library to
  /// <c>libvexa36.so.3</c>; on .NET Core 3 and later a resolver does the same. The library opens
  /// its device (<c>VEXA36_DEVICE</c>) when it is loaded and keeps it for the process.
  /// </remarks>
  public static class Library
  {
    /// <summary>The library name of the P/Invoke declarations.</summary>
    public const string Name = "vexa36";

    /// <summary>The library file on Linux (the runtime package's name).</summary>
    public const string LinuxFile = "libvexa36.so.3";

    /// <summary>The library file on Windows.</summary>
    public const string WindowsFile = "vexa36.dll";

    static readonly object Gate = new object();
    static readonly List<string> Tried = new List<string>();
    static bool prepared;
    static string deviceAtLoad;
    static string loadedFrom;

    /// <summary>True on Windows, whose DLLs export <c>change_accel</c> as <c>_change_accel@12</c>.</summary>
    public static bool UsesDecoratedNames
    {
      get { return IsWindows; }
    }

    internal static bool IsWindows
    {
      get { return Path.DirectorySeparatorChar == '\\'; }
    }

    /// <summary>True once the library has been (or is being) loaded into this process.</summary>
    public static bool Loaded
    {
      get { lock (Gate) return prepared; }
    }

    /// <summary>
    /// <c>VEXA36_DEVICE</c> as it was when the library was loaded (null when unset), which is the
    /// device the library opened.
    /// </summary>
    public static string DeviceAtLoad
    {
      get { lock (Gate) return deviceAtLoad; }
    }

    /// <summary>The file that the binding loaded, when it chose one itself (Windows); else null.</summary>
    public static string LoadedFrom
    {
      get { lock (Gate) return loadedFrom; }
    }

    /// <summary>Every place that the binding tries, or tried, in order.</summary>
    public static IList<string> PlacesTried
    {
      get { lock (Gate) return Tried.ToArray(); }
    }

    static string AssemblyFolder
    {
      get
      {
        string location = typeof(Library).Assembly.Location;
        return string.IsNullOrEmpty(location) ? AppDomain.CurrentDomain.BaseDirectory
                                              : Path.GetDirectoryName(location);
      }
    }

    // Runs once, before the first P/Invoke (from Native's type initializer).
    internal static void Prepare()
    {
      lock (Gate)
      {
        if (prepared) return;
        prepared = true;
        deviceAtLoad = Environment.GetEnvironmentVariable("VEXA36_DEVICE");
        if (IsWindows)
          PreloadWindowsLibrary();
        else
          DescribeUnixSearch();
        SetCoreResolver();
      }
    }

    // Sets VEXA36_DEVICE for the library to read when it is loaded: in the runtime's copy and in
    // the C library's own (which the native library reads with getenv).
    internal static void SetDevice(string device)
    {
      Environment.SetEnvironmentVariable("VEXA36_DEVICE", device);
      if (IsWindows)
        MsvcrtPutEnv("VEXA36_DEVICE", device ?? "");
      else
        UnixSetEnv("VEXA36_DEVICE", device ?? "");
    }

    // Mono maps "libc" to the C library; .NET Core may need its file name.
    [MethodImpl(MethodImplOptions.NoInlining)]
    static void UnixSetEnv(string name, string value)
    {
      try
      {
        setenv(name, value, 1);
      }
      catch (DllNotFoundException)
      {
        UnixSetEnvByFileName(name, value);
      }
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void UnixSetEnvByFileName(string name, string value)
    {
      try
      {
        setenv_libc6(name, value, 1);
      }
      catch (DllNotFoundException) { }
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void MsvcrtPutEnv(string name, string value)
    {
      try
      {
        _putenv_s(name, value);
      }
      catch (DllNotFoundException) { } catch (EntryPointNotFoundException) { }
    }

    [DllImport("libc", CharSet = CharSet.Ansi)]
    static extern int setenv(string name, string value, int overwrite);

    [DllImport("libc.so.6", EntryPoint = "setenv", CharSet = CharSet.Ansi)]
    static extern int setenv_libc6(string name, string value, int overwrite);

    // The C runtime of the DLL (mingw-w64 links msvcrt.dll), whose environment getenv reads.
    [DllImport("msvcrt.dll", CharSet = CharSet.Ansi, CallingConvention = CallingConvention.Cdecl)]
    static extern int _putenv_s(string name, string value);

    [DllImport("kernel32.dll", CharSet = CharSet.Unicode, SetLastError = true)]
    static extern IntPtr LoadLibraryW(string path);

    static void PreloadWindowsLibrary()
    {
      string folder = AssemblyFolder;
      string architecture = IntPtr.Size == 8 ? "x64" : "x86";
      var candidates = new List<string> { Path.Combine(folder, architecture, WindowsFile),
                                          Path.Combine(folder, WindowsFile) };
      string programFolder = AppDomain.CurrentDomain.BaseDirectory;
      if (!string.IsNullOrEmpty(programFolder) &&
          !string.Equals(Path.GetFullPath(programFolder).TrimEnd('\\'), folder.TrimEnd('\\'),
                         StringComparison.OrdinalIgnoreCase))
      {
        candidates.Add(Path.Combine(programFolder, architecture, WindowsFile));
        candidates.Add(Path.Combine(programFolder, WindowsFile));
      }
      foreach (string candidate in candidates)
      {
        if (!File.Exists(candidate))
        {
          Tried.Add(candidate + " (not there)");
          continue;
        }
        IntPtr module = LoadWindowsFile(candidate);
        if (module != IntPtr.Zero)
        {
          Tried.Add(candidate + " (loaded)");
          loadedFrom = candidate;
          return;
        }
        int error = Marshal.GetLastWin32Error();
        Tried.Add(candidate + " (Windows error " + error +
                  (error == 193 ? ": not a DLL of this process's word size" : "") + ")");
      }
      Tried.Add(WindowsFile + " on the system's DLL search path (the program's folder, PATH)");
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static IntPtr LoadWindowsFile(string path)
    {
      return LoadLibraryW(path);
    }

    static void DescribeUnixSearch()
    {
      Tried.Add(Path.Combine(AssemblyFolder, LinuxFile));
      string path = Environment.GetEnvironmentVariable("LD_LIBRARY_PATH");
      if (!string.IsNullOrEmpty(path)) Tried.Add(LinuxFile + " on LD_LIBRARY_PATH (" + path + ")");
      Tried.Add(LinuxFile + " on the system's library path (ldconfig)");
    }

    // .NET Core 3 and later: NativeLibrary.SetDllImportResolver, found through reflection so that
    // the assembly builds against .NET Framework. Mono and older runtimes have no such API.
    static void SetCoreResolver()
    {
      Type nativeLibrary = Type.GetType("System.Runtime.InteropServices.NativeLibrary", false);
      Type resolverType = Type.GetType("System.Runtime.InteropServices.DllImportResolver", false);
      if (nativeLibrary == null || resolverType == null) return;
      MethodInfo set = nativeLibrary.GetMethod("SetDllImportResolver");
      MethodInfo tryLoad = nativeLibrary.GetMethod(
          "TryLoad", new[] { typeof(string), typeof(IntPtr).MakeByRefType() });
      MethodInfo tryLoadForAssembly = nativeLibrary.GetMethod(
          "TryLoad", new[] { typeof(string), typeof(Assembly), typeof(DllImportSearchPath?),
                             typeof(IntPtr).MakeByRefType() });
      if (set == null || tryLoad == null || tryLoadForAssembly == null) return;
      coreTryLoad = tryLoad;
      coreTryLoadForAssembly = tryLoadForAssembly;
      MethodInfo resolve = typeof(Library).GetMethod("ResolveForCore",
                                                     BindingFlags.NonPublic | BindingFlags.Static);
      try
      {
        set.Invoke(null, new object[] { typeof(Library).Assembly,
                                        Delegate.CreateDelegate(resolverType, resolve) });
      }
      catch (TargetInvocationException)
      {
        // Another resolver is already set for this assembly: keep it.
      }
    }

    static MethodInfo coreTryLoad, coreTryLoadForAssembly;

    // The library for "vexa36": on Windows the DLL loaded above (else the runtime's own search,
    // which reads the package's runtimes\ folders); on Linux libvexa36.so.3 beside the assembly,
    // then where the runtime looks for the assembly's native files (its deps.json, the
    // runtimes/ folders, the system).
    static IntPtr ResolveForCore(string name, Assembly assembly, DllImportSearchPath? searchPath)
    {
      if (name != Name) return IntPtr.Zero;
      if (IsWindows)
        return loadedFrom == null ? IntPtr.Zero : TryLoad(coreTryLoad, loadedFrom);
      IntPtr handle = TryLoad(coreTryLoad, Path.Combine(AssemblyFolder, LinuxFile));
      if (handle != IntPtr.Zero) return handle;
      var arguments = new object[] { LinuxFile, assembly, searchPath, IntPtr.Zero };
      return (bool)coreTryLoadForAssembly.Invoke(null, arguments) ? (IntPtr)arguments[3] : IntPtr.Zero;
    }

    static IntPtr TryLoad(MethodInfo tryLoad, string path)
    {
      var arguments = new object[] { path, IntPtr.Zero };
      return (bool)tryLoad.Invoke(null, arguments) ? (IntPtr)arguments[1] : IntPtr.Zero;
    }

    /// <summary>
    /// Text for a library that could not be loaded: every place tried, and what to do.
    /// </summary>
    internal static string LoadFailure(Exception cause)
    {
      string file = IsWindows ? WindowsFile : LinuxFile;
      return "the Vexa36 library (" + file + ") could not be loaded (" + cause.GetType().Name +
             "). Places tried: " + string.Join("; ", PlacesTried) + ".";
    }
  }
}

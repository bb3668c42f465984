/* SPDX-License-Identifier: MIT */
/* One read_reg of a library on the in-process simulated driver against a
   trivial export of a tiny library with the same parameters, measured in
   turn (rounds of 20000 calls each, medians), in wall time. Built twice by
   bench/wine-clock.sh: for Windows (vexa36.dll, run under Wine) and for Linux
   (libvexa36.so), so that the two ratios can be compared.

     export_cost <vexa36 library> <trivial library>
   prints "read_reg <ns> trivial <ns> ratio <r>". */
#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
typedef HMODULE Library;
static Library open_library(const char* path) { return LoadLibraryA(path); }
static void* find(Library l, const char* name) { return (void*)GetProcAddress(l, name); }
static double now_ns(void) {
  LARGE_INTEGER c, f;
  QueryPerformanceCounter(&c);
  QueryPerformanceFrequency(&f);
  return (double)c.QuadPart * 1e9 / (double)f.QuadPart;
}
/* The C runtime's environment, which the DLL's getenv reads. */
static void set_device(const char* value) {
  char text[128];
  snprintf(text, sizeof text, "VEXA36_DEVICE=%s", value);
  _putenv(text);
}
#define CALL __stdcall
#else
#include <dlfcn.h>
#include <time.h>
typedef void* Library;
static Library open_library(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
static void* find(Library l, const char* name) { return dlsym(l, name); }
static double now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e9 + (double)t.tv_nsec;
}
static void set_device(const char* value) { setenv("VEXA36_DEVICE", value, 1); }
#define CALL
#endif

typedef int(CALL* ReadReg)(int, int, int*);

enum { kRounds = 101, kCalls = 20000 };

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

static double median(double* v, int n) {
  qsort(v, (size_t)n, sizeof *v, by_value);
  return v[n / 2];
}

static double batch(ReadReg f) {
  int value = 0;
  const double start = now_ns();
  for (int i = 0; i < kCalls; ++i) f(1, 60, &value);
  return (now_ns() - start) / kCalls;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: export_cost <vexa36 library> <trivial library>\n");
    return 2;
  }
  set_device("sim:cards=1");
  Library vexa36 = open_library(argv[1]);
  Library trivial = open_library(argv[2]);
  if (!vexa36 || !trivial) {
    fprintf(stderr, "export_cost: cannot load the libraries\n");
    return 1;
  }
  ReadReg read_reg = (ReadReg)find(vexa36, "read_reg");
  ReadReg floor = (ReadReg)find(trivial, "trivial_export");
  if (!read_reg || !floor) {
    fprintf(stderr, "export_cost: a function is missing\n");
    return 1;
  }
  static double a[kRounds], b[kRounds], r[kRounds];
  batch(read_reg);
  batch(floor);
  for (int i = 0; i < kRounds; ++i) {
    if (i % 2 == 0) {
      a[i] = batch(read_reg);
      b[i] = batch(floor);
    } else {
      b[i] = batch(floor);
      a[i] = batch(read_reg);
    }
    r[i] = a[i] / b[i];
  }
  printf("read_reg %.1f trivial %.2f ratio %.1f\n", median(a, kRounds), median(b, kRounds),
         median(r, kRounds));
  return 0;
}

/* SPDX-License-Identifier: MIT */
/* The smallest shared object that a program loads and calls: the floor that
   figure 6 holds the library's own load against, and the C function whose
   bare ctypes call figures 9a and 9b hold the Python binding's calls against. */
int vexa36bench_trivial(int x) {
  return x + 1;
}

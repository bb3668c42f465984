/* SPDX-License-Identifier: MIT */
/* The smallest shared object that a program loads and calls: the floor that
   figure 6 holds the library's own load against. */
int vexa36bench_trivial(int x) {
  return x + 1;
}

/* SPDX-License-Identifier: MIT */
/* The smallest export a DLL can have: the floor that the Wine figure holds
   one read_reg of vexa36.dll against. */
__declspec(dllexport) int trivial_export(int axis, int offset, int* value) {
  *value = axis + offset;
  return 0;
}

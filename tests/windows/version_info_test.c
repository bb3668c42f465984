// SPDX-License-Identifier: MIT
/* The version resource of vexa36.dll as Explorer and installers read it:
 *
 *   version_info_test <FileDescription> <LegalCopyright>
 *
 * Each named string of the resource (English, Unicode) must be the one given. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

// Returns 0 or 1 instead of exiting, so main can add the results up and report both strings in one
// run even when the first is wrong.
static int expect_value(const void* info, const char* name, const char* expected) {
  char path[128];
  char* value = NULL;
  UINT length = 0;
  // 040904B0 is the block for language 0409 with code page 04B0. A string stored only under
  // another block counts as absent.
  snprintf(path, sizeof path, "\\StringFileInfo\\040904B0\\%s", name);
  // On success value points into the info block itself, so it must not be freed and is valid only
  // as long as main keeps that block.
  if (!VerQueryValueA(info, path, (void**)&value, &length) || value == NULL) {
    fprintf(stderr, "version_info_test: the resource has no %s\n", name);
    return 1;
  }
  if (strcmp(value, expected) != 0) {
    fprintf(stderr, "version_info_test: %s is '%s', not '%s'\n", name, value, expected);
    return 1;
  }
  printf("version_info_test: %s: %s\n", name, value);
  return 0;
}

int main(int argc, char** argv) {
  DWORD ignored = 0;
  DWORD size;
  void* info;
  int failures;
  if (argc != 3) {
    fprintf(stderr, "usage: version_info_test <FileDescription> <LegalCopyright>\n");
    return 2;
  }
  size = GetFileVersionInfoSizeA("vexa36.dll", &ignored);
  if (size == 0) {
    fprintf(stderr, "version_info_test: vexa36.dll has no version resource\n");
    return 1;
  }
  info = malloc(size);
  if (!info || !GetFileVersionInfoA("vexa36.dll", 0, size, info)) {
    fprintf(stderr, "version_info_test: cannot read the version resource\n");
    return 1;
  }
  failures = expect_value(info, "FileDescription", argv[1]) +
             expect_value(info, "LegalCopyright", argv[2]);
  // The block can go only now, since both checks read strings inside it.
  free(info);
  return failures ? 1 : 0;
}

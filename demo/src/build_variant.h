// SPDX-License-Identifier: MIT
// The English and the Chinese program are one code base; they differ in their
// texts, the single-instance lock name, the single-instance message and the
// placement of the status line. The program picks its variant once at start.
#pragma once

#include "vexa36demo/control_ids.h"

enum class BuildVariant { kEnglish, kChinese };

void setBuildVariant(BuildVariant variant);
BuildVariant buildVariant();
inline bool isChineseBuild() {
  return buildVariant() == BuildVariant::kChinese;
}
// The language of the demo core's texts for this build.
inline vexa36demo::Language demoLanguage() {
  return isChineseBuild() ? vexa36demo::Language::kChinese : vexa36demo::Language::kEnglish;
}

// Name of the system-wide lock that keeps a second copy of the program out.
const char* instanceLockName();

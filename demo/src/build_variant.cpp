// SPDX-License-Identifier: MIT
#include "build_variant.h"

namespace {
// Holds the chosen build variant for the whole program; English applies until setBuildVariant is
// called.
BuildVariant currentVariant = BuildVariant::kEnglish;
}

void setBuildVariant(BuildVariant variant) {
  currentVariant = variant;
}
BuildVariant buildVariant() {
  return currentVariant;
}

const char* instanceLockName() {
  return isChineseBuild() ? "Vexa36B_Orvane" : "Vexa52_Orvane";
}

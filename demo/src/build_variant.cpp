// SPDX-License-Identifier: MIT
#include "build_variant.h"

#include "vexa36demo/texts.h"

namespace {
// Keeps the chosen variant in one variable, English until set, and derives the instance lock's
// name from it.
BuildVariant currentVariant = BuildVariant::kEnglish;
}

void setBuildVariant(BuildVariant variant) {
  currentVariant = variant;
}
BuildVariant buildVariant() {
  return currentVariant;
}

const char* instanceLockName() {
  return vexa36demo::instanceLockName(demoLanguage());
}

// SPDX-License-Identifier: MIT
#include "vexa36demo/global_variable.h"

namespace vexa36demo {

// Defines the shared state and marks the cards ready only when both counts are in range and match.
CGlobalVariable globalState;

void CGlobalVariable::CheckCardCounts() {
  const bool counts_in_range =
      cardCount >= 1 && cardCount <= kMaxCards && axisCount >= 1 && axisCount <= kMaxAxes;
  cardsReady = counts_in_range && axisCount == kAxesPerCard * cardCount ? 1 : 0;
}

}  // namespace vexa36demo

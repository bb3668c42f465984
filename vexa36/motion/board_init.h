// SPDX-License-Identifier: MIT
// Board initialisation: the second start-up call, which recounts the cards,
// programs every axis with its defaults and checks versions.
#pragma once

namespace vexa36 {

// Card count; 0 no card; -1, -2, -3, -5, -6, -10 on failure. After the first
// call that follows auto_set, returns the card count at once.
int impl_init_board();

}  // namespace vexa36

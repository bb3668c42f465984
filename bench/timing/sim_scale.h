// SPDX-License-Identifier: MIT
// Figure 5: six simulated cards with all 24 axes moving (constant-speed,
// accelerated, homing and velocity moves, limits, slow-down zones and origin
// switches in play) advanced through simulated time while a client polls
// every axis every millisecond, against the real time that it covers.
#pragma once

#include <string>

namespace vexa36bench {

void run_sim_scale(const std::string& results_folder);

}  // namespace vexa36bench

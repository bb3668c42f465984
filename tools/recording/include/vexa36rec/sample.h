// SPDX-License-Identifier: MIT
// One reading of one axis, as a recording keeps it.
#pragma once

#include <cstdint>

namespace vexa36rec {

// Times are whole milliseconds since the start of sampling: the recorded
// files carry three decimals of a second, so that a file read back gives
// exactly the samples that were written.
struct Sample {
  std::int64_t time_ms = 0;
  int axis = 0;
  int position = 0;  // get_abs_pos
  int encoder = 0;   // get_encoder
  double speed = 0;  // get_rate
  int status = 0;    // check_status

  bool operator==(const Sample&) const = default;
};

}  // namespace vexa36rec

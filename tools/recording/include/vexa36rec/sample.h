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
  int position = 0;  // get_abs_pos; 0 when !has_position
  int encoder = 0;   // get_encoder (axis register 40)
  // get_rate for a program that started the cards itself; the measured
  // speed when sampling raw (Access::kRaw), where get_rate is not called.
  double speed = 0;
  int status = 0;  // check_status (axis register 60)
  // The speed measured from the encoder's change over time, in pulses/s
  // (SpeedMeter): 0 at rest, and 0 too at a busy axis's first sample, which
  // has nothing to compare with. Not part of the recorded files.
  double measured_speed = 0;
  // False when sampling raw: the absolute position is the driver's, readable
  // only through get_abs_pos, which needs the cards programmed.
  bool has_position = true;
  int direction = 1;  // +1 or -1: of the current or last move (mode word bit 11)

  bool operator==(const Sample&) const = default;
};

}  // namespace vexa36rec

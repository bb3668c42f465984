// SPDX-License-Identifier: MIT
// Watching axes that another program may be moving, with the raw register
// exports only: no auto_set or init_board is needed, nothing on the card
// changes, and a move that another program runs goes on undisturbed.
//
// What every program can read of an axis is the card's: its encoder count,
// status word, remaining pulses, mode and configuration words. The absolute
// position is the driver's, and the speed that get_rate reports is the
// speed register's count times the unit of the process that started the
// move, which a watcher does not know; so a watcher measures the speed from
// the change of the encoder count over time.
//
//   vexa36rec::AxisReader reader;
//   vexa36rec::SpeedMeter meter;
//   vexa36rec::AxisReading reading;
//   vexa36rec::CallFailure failure;
//   while (reader.read(axis, reading, failure)) {
//     std::optional<double> speed = meter.feed(reading);  // pulses/s
//     ...
//   }
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "vexa36rec/registers.h"
#include "vexa36rec/sampler.h"

namespace vexa36rec {

using WatchClock = std::chrono::steady_clock;

// One reading of one axis's registers.
struct AxisReading {
  int axis = 0;
  WatchClock::time_point time;  // when the encoder was read
  std::int32_t encoder = 0;     // axis register 40
  std::uint32_t status = 0;     // axis register 60
  std::int32_t remaining = 0;   // axis register 0: pulses of the move not yet output
  std::uint32_t mode = 0;       // axis register 56, as last read
  std::uint32_t config = 0;     // axis register 48, as last read

  bool busy() const { return (status & reg::kStatusBusy) != 0; }
  // +1 or -1: the direction of the current or last move.
  int direction() const { return (mode & reg::kModeNegative) != 0 ? -1 : 1; }
  // Encoder counts per pulse: 4 or 1.
  int encoder_factor() const { return (config & reg::kConfigEncoderX4) != 0 ? 4 : 1; }
  bool slow_down() const { return (status & reg::kStatusSlowDown) != 0; }
  bool alarm() const { return (status & reg::kStatusAlarm) != 0; }
  bool origin() const { return (status & reg::kStatusOrigin) != 0; }
  // "+", "-", "both" or "none", as check_limit's 1, -1, 2 and 0.
  const char* limit() const;
};

// Reads axes with as few read_reg calls as the readings allow. Every reading
// reads the status word and the encoder (2 calls); the remaining pulses
// while the axis is busy and once more as it comes to rest (1 call); the mode
// and configuration words (2 calls) only at an axis's first reading, when
// its busy bit changes or a new move starts (its remaining pulses grew), and
// while it stays busy once every kWordsRefresh: a move's direction and the
// encoder's factor change only with a new move or a configuration call, and
// the refresh bounds how long a change during a move goes unseen. An idle
// axis costs the two calls alone.
// Not thread-safe; one reader per sampling thread.
class AxisReader {
 public:
  static constexpr std::chrono::milliseconds kWordsRefresh{500};

  // False at the first read_reg that fails, with it in `failure` (call
  // "read_reg"): the error log's newest code then tells why.
  bool read(int axis, AxisReading& reading, CallFailure& failure);
  // Forgets what it kept, so that the next reading of every axis reads all.
  void clear() { kept_.clear(); }

 private:
  struct Kept {
    bool busy = false;
    std::int32_t remaining = 0;
    std::uint32_t mode = 0;
    std::uint32_t config = 0;
    WatchClock::time_point words_read;
  };
  std::map<int, Kept> kept_;
};

// The speed of one axis in pulses/s, measured from successive readings: the
// change of the encoder count over the last `window` (or over the two
// newest readings, when they are further apart), divided by the encoder's
// factor. A speed, never signed: AxisReading::direction() gives the sense.
class SpeedMeter {
 public:
  static constexpr std::chrono::milliseconds kDefaultWindow{100};

  explicit SpeedMeter(std::chrono::milliseconds window = kDefaultWindow) : window_(window) {}

  // Feeds the axis's next reading (the time must not go back) and gives the
  // speed: 0 for an idle axis; nothing for a busy one without an earlier
  // reading to compare with. A reading whose count jumped further than any
  // move could go (another program reset or set the encoder) or whose
  // factor changed starts the measuring afresh.
  std::optional<double> feed(const AxisReading& reading);
  // The speed that the last feed gave.
  std::optional<double> speed() const { return speed_; }
  void clear();

 private:
  struct Point {
    WatchClock::time_point time;
    std::int32_t encoder;
  };
  std::chrono::milliseconds window_;
  std::deque<Point> points_;
  int factor_ = 0;
  std::optional<double> speed_;
};

// The difference b - a of two encoder counts, across the counter's wrap.
std::int64_t encoder_change(std::int32_t a, std::int32_t b);

}  // namespace vexa36rec

// SPDX-License-Identifier: MIT
// The mode word of an axis (axis register 56): how the card runs the axis's
// move (speed profile, direction, finite or open-ended, ramp), which inputs
// stop it, the pulse output mode, and the stop request.
//
// The library keeps two words per axis and never confuses them:
//  - the card's image: the word the card holds, as last read from or written
//    to register 56. A move preparation or a stop whose read of the register
//    fails builds on it;
//  - the next block's word: what move preparation made of the image, carried
//    in the axis's next motion block (moves never write register 56 itself).
//    Once the block is handed to the driver that word becomes the image,
//    even when the driver reports a failure: the library cannot tell whether
//    a failed transfer reached the card, and the word it sent is the one it
//    meant the card to hold.
//
// ModeWord is the value; its transitions are the only edits of its bits.
#pragma once

#include <cstdint>
#include <optional>

#include "vexa36contract/register_map.h"

namespace vexa36 {

// The stop request (bits 4:3).
enum class StopRequest : std::uint32_t {
  kImmediate = reg::kModeStopImmediate,    // 01: sudden_stop
  kDecelerate = reg::kModeStopDecelerate,  // 11: decel_stop
  kMoveRunning = reg::kModeStopRunning,    // 10: left by move preparation
};

// What the ramp flag does to a point move's ramp bits (12 and 16), before
// its profile is applied.
enum class RampSelection { kKeepCard, kBothSet, kBothClear };

// What an open-ended (velocity or homing) move does with the origin stop.
enum class OriginStop { kKeep, kSet, kClear };

class ModeWord {
 public:
  constexpr ModeWord() = default;
  constexpr explicit ModeWord(std::uint32_t bits) : bits_(bits) {}
  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool operator==(const ModeWord&) const = default;

  // A point move or a line: the ramp bits, stop request 10, origin stop off,
  // finite, the direction; then the accelerated profile (bits 0, 2 and 12
  // set, bit 1 kept) or the constant-speed one (bits 0, 1, 2 and 12 clear).
  constexpr ModeWord point_move(RampSelection ramp, bool negative, bool accelerated) const {
    ModeWord w = with_ramp(ramp).with_stop_request(StopRequest::kMoveRunning);
    w = w.with(reg::kModeOriginStop, false).with(reg::kModeFiniteMove, true);
    w = w.with(reg::kModeNegative, negative);
    return accelerated ? w.with(reg::kModeAccelPointSet, true) : w.constant_speed();
  }

  // A velocity or homing move: stop request 10, the profile field cleared,
  // the origin stop as its caller decides, the direction, open-ended; then
  // the accelerated profile (bits 0 and 2 set, bit 12 clear) or the
  // constant-speed one.
  constexpr ModeWord open_ended_move(OriginStop origin, bool negative, bool accelerated) const {
    ModeWord w = with_stop_request(StopRequest::kMoveRunning).with(reg::kModeProfileField, false);
    if (origin != OriginStop::kKeep) w = w.with(reg::kModeOriginStop, origin == OriginStop::kSet);
    w = w.with(reg::kModeNegative, negative).with(reg::kModeFiniteMove, false);
    if (!accelerated) return w.constant_speed();
    return w.with(reg::kModeAccelPoint, false).with(reg::kModeAccelProfile, true);
  }

  constexpr ModeWord with_stop_request(StopRequest r) const {
    return ModeWord((bits_ & ~reg::kModeStopMask) | static_cast<std::uint32_t>(r));
  }

  // The configuration bits.
  constexpr ModeWord with_second_output_mode(bool on) const {
    return with(reg::kModeOutputMode, on);
  }
  constexpr ModeWord with_negative_direction(bool on) const { return with(reg::kModeNegative, on); }
  constexpr ModeWord with_slow_down_input(bool on) const {
    return with(reg::kModeSlowDownEnable, on);
  }
  constexpr ModeWord with_origin_stop(bool on) const { return with(reg::kModeOriginStop, on); }

  // Whether the move the card runs is an accelerated one (bit 2).
  constexpr bool accelerated_move() const { return (bits_ & reg::kModeAccelRunning) != 0; }

 private:
  constexpr ModeWord with(std::uint32_t mask, bool on) const {
    return ModeWord(reg::with_bits(bits_, mask, on));
  }
  constexpr ModeWord with_ramp(RampSelection ramp) const {
    if (ramp == RampSelection::kKeepCard) return *this;
    return with(reg::kModeRampBits, ramp == RampSelection::kBothSet);
  }
  constexpr ModeWord constant_speed() const { return with(reg::kModeConstantClear, false); }

  std::uint32_t bits_ = reg::kModeDefault;
};

// The two words of an axis (see above): zero at load, the initial word once
// the board is programmed (reset_mode_words).
struct AxisModeWords {
  ModeWord card{0u};
  ModeWord next_block{0u};
  bool operator==(const AxisModeWords&) const = default;
};

// The word register 56 holds now, or none when the read failed (the channel
// has recorded why). The image is not touched.
std::optional<ModeWord> read_card_mode(int axis);

// The card's image of the axis: the word last read from or written to it.
ModeWord card_mode_image(int axis);

// Reads register 56 into the card's image. When the read fails the image
// keeps the word last read or written and none is returned: a move goes on
// from the image, a configuration call gives up.
std::optional<ModeWord> refresh_card_mode(int axis);

// Writes a word to register 56; the image follows only when the write got
// through. 0, or -1.
int write_card_mode(int axis, ModeWord word);

// Move preparation: the word the axis's next motion block carries.
void set_next_block_mode(int axis, ModeWord word);
ModeWord next_block_mode(int axis);

// The axis's motion block was handed to the driver: its word is the image.
void block_mode_sent(int axis);

// Board programming wrote the initial word to the card: both words start
// from it.
void reset_mode_words(int axis);

}  // namespace vexa36

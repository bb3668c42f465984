// SPDX-License-Identifier: MIT
// The few card registers that watchers read with the library's raw exports
// (read_reg, read_card_reg), which need neither auto_set nor init_board and
// change nothing on the card. They are the card's, not the library's: the
// public header names no offsets, so the tools keep theirs here, in one place.
#pragma once

#include <cstdint>

namespace vexa36rec::reg {

// ---- Axis registers (byte offsets; one 32-bit word each) ----
inline constexpr int kRemainingPulses = 0;  // pulses of the current move not yet output
inline constexpr int kEncoder = 40;         // encoder counter (get_encoder)
inline constexpr int kConfig = 48;          // configuration word
inline constexpr int kMode = 56;            // mode word: a started move leaves its own here
inline constexpr int kStatus = 60;          // status word (check_status)

// Configuration word: the encoder counts four times a pulse (else once).
inline constexpr std::uint32_t kConfigEncoderX4 = 1u << 6;
// Mode word: the move runs in the negative direction.
inline constexpr std::uint32_t kModeNegative = 1u << 11;

// Status word, as check_done, check_SD, check_alarm, check_limit and
// check_home read it.
inline constexpr std::uint32_t kStatusSlowDown = 1u << 3;
inline constexpr std::uint32_t kStatusBusy = 1u << 7;
inline constexpr std::uint32_t kStatusAlarm = 1u << 15;
inline constexpr std::uint32_t kStatusLimitMinus = 1u << 24;
inline constexpr std::uint32_t kStatusLimitPlus = 1u << 25;
inline constexpr std::uint32_t kStatusOrigin = 1u << 26;

// ---- Card registers (byte offsets) ----
// General inputs 1..16 in bits 0..15, active low (checkin_byte complements them).
inline constexpr int kCardInputs = 256;
// General outputs 1..16 in bits 0..15, as written.
inline constexpr int kCardOutputs = 260;
// Dedicated inputs (check_SFR returns the word with bit 31 cleared).
inline constexpr int kCardDedicatedInputs = 264;

}  // namespace vexa36rec::reg

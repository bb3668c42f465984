// SPDX-License-Identifier: MIT
// What the card access core keeps for the process: the device, the error
// log, what start-up learnt about the cards, and the diagnostic table. The
// export layer owns the one instance (it is built at load and torn down at
// unload); the core reaches it through cards(), under the call lock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/call_scope.h"
#include "core/error_log.h"
#include "core/raw_access.h"
#include "platform/transport.h"
#include "vexa36_system.h"

namespace vexa36 {

// The machine's size, as the public header gives it to every program.
inline constexpr int kMaxAxes = VEXA36_MAX_AXES;
inline constexpr int kMaxCards = VEXA36_MAX_CARDS;

// What auto_set and init_board learn about the cards.
struct StartupState {
  std::uint8_t init_state = 0;  // 0 nothing, 1 auto_set ran, 2 init_board ran
  std::uint8_t axes_ready = 0;  // 1 once init_board matched the cards
  std::int8_t board_count = 0;
  std::int32_t axis_count = 0;
  std::array<std::int8_t, kMaxCards> card_axes{};
  std::array<std::int32_t, 3> driver_version{};  // last triple read
  std::int32_t card_type = 0;                    // card 1's type as last read
};

struct CardState {
  explicit CardState(std::unique_ptr<Transport> device_in) : device(std::move(device_in)) {
    motion_block.group_remaining = 1;
  }

  // Null when no driver could be reached at load.
  std::unique_ptr<Transport> device;
  // Why the last failed request failed, for the trace and diagnostics.
  RequestResult last_request_failure;
  ErrorLog errors;
  StartupState startup;
  std::array<double, kDllInfoWords> dll_info_table{};
  // The one motion block of the process, filled in place by every move and
  // handed to the driver as it is; group_seq (byte 100) and group_remaining
  // (byte 84) are its fields.
  MotionCommand motion_block{};
};

namespace detail {
// The loaded library's card state (null while none is loaded); set by the
// library's load and unload.
extern CardState* g_cards;
}  // namespace detail

// The process's card state. Only under the call lock (core/call_scope.h).
// Inline: every request and every guard reaches it.
inline CardState& cards() {
  VEXA36_ASSERT_LOCKED();
  return *detail::g_cards;
}

}  // namespace vexa36

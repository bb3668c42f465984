// The simulated cards: register files, positions, inputs and outputs of every
// card and axis. Axes are numbered from 1 over all cards in card order, as
// the driver numbers them. Not locked itself: the driver serialises access.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/driver_protocol.h"
#include "vexa36sim/options.h"

namespace vexa36sim {

inline constexpr int kAxisRegisterWords = 16;  // offsets 0..60
inline constexpr int kCardRegisterWords = 64;  // offsets 256..508

struct AxisModel {
  int card = 0;   // 1-based
  int local = 0;  // 0-based axis of its card
  std::array<std::uint32_t, kAxisRegisterWords> regs{};
  std::int32_t absolute = 0;
  std::int32_t relative = 0;
  std::int32_t encoder = 0;
  std::int32_t direction = 1;
};

struct CardState {
  std::array<std::uint32_t, kCardRegisterWords> regs{};
  std::uint16_t inputs_active = 0;  // general inputs held active by a test
};

class CardModel {
 public:
  using Nanos = std::chrono::nanoseconds;

  explicit CardModel(const Options& options);

  int card_count() const { return static_cast<int>(cards_.size()); }
  int axis_count() const { return static_cast<int>(axes_.size()); }
  int axes_of_card(int card) const;
  bool valid_axis(int axis) const { return axis >= 1 && axis <= axis_count(); }
  bool valid_card(int card) const { return card >= 1 && card <= card_count(); }

  // Brings every axis to the given time.
  void advance_to(Nanos now);

  std::uint32_t read_axis(int axis, int offset);
  void write_axis(int axis, int offset, std::uint32_t value);
  std::uint32_t read_card(int card, int offset);
  void write_card(int card, int offset, std::uint32_t value);

  std::int32_t absolute_position(int axis);
  std::int32_t relative_position(int axis);
  std::int32_t current_direction(int axis);
  void set_absolute_position(int axis, std::int32_t position);
  void reset_position(int axis);
  void reset_encoder(int axis);
  void change_position(int axis, std::int32_t distance);

  // Returns the status word for the block: non-zero accepted, 0 refused.
  std::uint32_t accept_block(const vexa36::MotionCommand& block);
  std::int32_t set_group_seq(std::int32_t seq);

  // Test stimulus.
  void set_general_input(int card, int input, bool active);

  AxisModel& axis(int axis) { return axes_[axis - 1]; }
  CardState& card(int card) { return cards_[card - 1]; }

 private:
  static int axis_index(int offset) { return offset / 4; }
  static int card_index(int offset) { return (offset - 256) / 4; }

  std::vector<CardState> cards_;
  std::vector<AxisModel> axes_;
  std::int32_t group_seq_ = 0;
  Nanos now_{0};
};

}  // namespace vexa36sim

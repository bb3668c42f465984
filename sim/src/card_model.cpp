#include "vexa36sim/card_model.h"

#include "core/register_map.h"

namespace vexa36sim {

namespace reg = vexa36::reg;

CardModel::CardModel(const Options& options) {
  for (int c = 1; c <= options.cards; ++c) {
    CardState card;
    card.regs[card_index(reg::kCardNumber)] = static_cast<std::uint32_t>(options.card_number[c - 1]);
    card.regs[card_index(reg::kCardVersion)] = options.card_version_word();
    cards_.push_back(card);
    for (int j = 0; j < options.axes[c - 1]; ++j) {
      AxisModel axis;
      axis.card = c;
      axis.local = j;
      axes_.push_back(axis);
    }
  }
}

int CardModel::axes_of_card(int card) const {
  int n = 0;
  for (const AxisModel& a : axes_) n += a.card == card;
  return n;
}

void CardModel::advance_to(Nanos now) {
  if (now > now_) now_ = now;
}

std::uint32_t CardModel::read_axis(int axis, int offset) {
  AxisModel& a = this->axis(axis);
  switch (offset) {
    case reg::kEncoder: return static_cast<std::uint32_t>(a.encoder);
    case reg::kCurrentSpeed: return 0;
    case reg::kStatus: return 0;
    default: return a.regs[axis_index(offset)];
  }
}

void CardModel::write_axis(int axis, int offset, std::uint32_t value) {
  AxisModel& a = this->axis(axis);
  switch (offset) {
    case reg::kStatus:
    case reg::kCurrentSpeed: return;  // computed by the card
    case reg::kEncoder: a.encoder = static_cast<std::int32_t>(value); return;
    default: a.regs[axis_index(offset)] = value;
  }
}

std::uint32_t CardModel::read_card(int card, int offset) {
  CardState& c = this->card(card);
  switch (offset) {
    case reg::kGeneralInputs:
      // Active low: an active input reads 0.
      return ~static_cast<std::uint32_t>(c.inputs_active) & reg::kSixteenBits;
    case reg::kDedicatedInputs: return 0;
    default: return c.regs[card_index(offset)];
  }
}

void CardModel::write_card(int card, int offset, std::uint32_t value) {
  switch (offset) {
    case reg::kCardNumber:
    case reg::kCardVersion:
    case reg::kGeneralInputs:
    case reg::kDedicatedInputs: return;  // read-only words of the card
    default: this->card(card).regs[card_index(offset)] = value;
  }
}

std::int32_t CardModel::absolute_position(int axis) { return this->axis(axis).absolute; }
std::int32_t CardModel::relative_position(int axis) { return this->axis(axis).relative; }
std::int32_t CardModel::current_direction(int axis) { return this->axis(axis).direction; }

void CardModel::set_absolute_position(int axis, std::int32_t position) {
  this->axis(axis).absolute = position;
}

void CardModel::reset_position(int axis) {
  AxisModel& a = this->axis(axis);
  a.absolute = 0;
  a.relative = 0;
}

void CardModel::reset_encoder(int axis) { this->axis(axis).encoder = 0; }

void CardModel::change_position(int /*axis*/, std::int32_t /*distance*/) {}

std::uint32_t CardModel::accept_block(const vexa36::MotionCommand& block) {
  return valid_axis(block.axis) ? 1u : 0u;
}

std::int32_t CardModel::set_group_seq(std::int32_t seq) {
  group_seq_ = seq;
  return seq;
}

void CardModel::set_general_input(int card, int input, bool active) {
  std::uint16_t bit = static_cast<std::uint16_t>(1u << (input - 1));
  CardState& c = this->card(card);
  c.inputs_active = active ? (c.inputs_active | bit) : (c.inputs_active & ~bit);
}

}  // namespace vexa36sim

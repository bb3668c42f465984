// SPDX-License-Identifier: MIT
#include "motion/mode_word.h"

#include "core/channel.h"
#include "motion/axis_table.h"

namespace vexa36 {
namespace {

// Keeps the two mode words of each axis in the axis table and moves them between the table and
// register 56. Reads and writes of the register change the card's image only when they succeed. A
// move sets the next block's word, sends it, and then block_mode_sent copies it into the image.
AxisModeWords& words_of(int axis) {
  return axis_table()[axis].mode_words;
}

}  // namespace

std::optional<ModeWord> read_card_mode(int axis) {
  std::uint32_t bits = 0;
  if (read_axis_register(axis, reg::kMode, &bits) != 0) return std::nullopt;
  return ModeWord(bits);
}

ModeWord card_mode_image(int axis) {
  return words_of(axis).card;
}

std::optional<ModeWord> refresh_card_mode(int axis) {
  const std::optional<ModeWord> word = read_card_mode(axis);
  if (word) words_of(axis).card = *word;
  return word;
}

int write_card_mode(int axis, ModeWord word) {
  // On a failed write the image keeps its old word, so it does not claim a setting that may not
  // have arrived.
  if (write_axis_register(axis, reg::kMode, word.bits()) != 0) return -1;
  words_of(axis).card = word;
  return 0;
}

void set_next_block_mode(int axis, ModeWord word) {
  words_of(axis).next_block = word;
}

ModeWord next_block_mode(int axis) {
  return words_of(axis).next_block;
}

void block_mode_sent(int axis) {
  AxisModeWords& w = words_of(axis);
  w.card = w.next_block;
}

void reset_mode_words(int axis) {
  words_of(axis) = AxisModeWords{ModeWord(reg::kModeDefault), ModeWord(reg::kModeDefault)};
}

}  // namespace vexa36

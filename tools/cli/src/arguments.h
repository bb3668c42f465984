// SPDX-License-Identifier: MIT
// The tool's argument forms: axis lists, number lists, register numbers and
// directions. Syntax is checked while the command line is parsed (CLI11
// validators, exit status 2); whether an axis or card exists is checked
// after start-up, against what the library found.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "vexa36_system.h"

namespace vexa36cli {

// AXES as written: "all", or numbers and ranges: "1", "1,3", "1-4", "1,3-5".
struct AxisSelection {
  bool all = false;
  std::vector<int> listed;
};

// Throw std::invalid_argument with a message for people.
AxisSelection parse_axis_selection(std::string_view text);
std::vector<int> parse_int_list(std::string_view text);  // "1000,-500"
// A register offset or value: decimal or 0x hex, -2147483648..0xFFFFFFFF
// (values above INT_MAX are the same 32 bits as the negative int).
int parse_register_number(std::string_view text);
int parse_direction(std::string_view text);  // "+" 1, "-" -1

extern const CLI::Validator kAxisSelectionForm;
extern const CLI::Validator kIntListForm;
extern const CLI::Validator kRegisterNumberForm;
extern const CLI::Validator kDirectionForm;
// Numbers above 0, and numbers from 0 up.
extern const CLI::Validator kPositiveNumber;
extern const CLI::Validator kNonNegativeNumber;

// The axes of a selection, each checked to exist (usage error otherwise).
std::vector<int> resolve_axes(std::string_view text, int axis_count);
// One existing axis or card (usage error otherwise).
int existing_axis(int axis, int axis_count);
int existing_card(int card, int card_count);

// The system axis of a card's first axis: axis n of a card is system axis
// (card - 1) * VEXA36_AXES_PER_CARD + n, as the library numbers them.
constexpr int first_axis_of(int card) {
  return (card - 1) * VEXA36_AXES_PER_CARD + 1;
}

}  // namespace vexa36cli

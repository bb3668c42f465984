// SPDX-License-Identifier: MIT
#include "arguments.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "failure.h"
#include "text.h"
#include "vexa36rec/text.h"

namespace vexa36cli {
namespace {

using vexa36rec::split;

std::invalid_argument not_a_number(std::string_view text) {
  return std::invalid_argument("'" + std::string(text) + "' is not a whole number");
}

// The whole text has to be used up: "12x" leaves ptr at the x and is refused, as is empty text. A
// number too large for long long also ends here, because from_chars then reports an error in ec.
long long parse_integer(std::string_view text, int base) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  if (text.empty() || ec != std::errc() || ptr != end) throw not_a_number(text);
  return value;
}

int parse_int(std::string_view text) {
  // from_chars takes no leading '+'; distances may have one (but one sign only).
  const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
  // Without this check "+-5" would pass, since from_chars accepts the minus that is left once the
  // plus is removed. "++5" needs no check here: from_chars refuses the second plus.
  if (digits.size() < text.size() && digits.starts_with('-')) throw not_a_number(text);
  const long long value = parse_integer(digits, 10);
  // Parsing in long long first gives large numbers a message of their own: 3000000000 fits there
  // but not in an int, so it is reported as out of range and not as malformed.
  if (value < INT_MIN || value > INT_MAX) {
    throw std::invalid_argument("'" + std::string(text) + "' is out of range");
  }
  return static_cast<int>(value);
}

int parse_axis_number(std::string_view text) {
  const int axis = parse_int(text);
  if (axis < 1) throw std::invalid_argument("axis " + std::string(text) + " does not exist");
  return axis;
}

// Appends to axes in the order written and keeps repeats, so "1,1-2" yields 1, 1, 2. The first
// dash splits the part, hence "-3" fails on an empty first number, and "3--5" fails because -5 is
// below 1. A range such as "3-3" gives one axis.
void add_axis_range(std::string_view part, std::vector<int>& axes) {
  const std::size_t dash = part.find('-');
  if (dash == std::string_view::npos) {
    axes.push_back(parse_axis_number(part));
    return;
  }
  const int first = parse_axis_number(part.substr(0, dash));
  const int last = parse_axis_number(part.substr(dash + 1));
  if (last < first) throw std::invalid_argument("range " + std::string(part) + " runs backwards");
  for (int axis = first; axis <= last; ++axis) axes.push_back(axis);
}

// A validator from a parser: CLI11 reports the parser's message and exits 2.
template <typename Parse>
CLI::Validator form(const std::string& name, Parse parse) {
  // An empty string tells CLI11 that the text is accepted, and any other string is the complaint.
  // The parsed value is dropped and the text left unchanged, so whoever uses the option parses it
  // again. Only std::invalid_argument becomes a complaint; other exceptions pass through.
  return CLI::Validator(
      [parse](std::string& text) -> std::string {
        try {
          parse(text);
          return {};
        } catch (const std::invalid_argument& e) {
          return e.what();
        }
      },
      name);
}

}  // namespace

AxisSelection parse_axis_selection(std::string_view text) {
  // "all" has to be the entire text. In "all,1" it is taken for an axis number and refused.
  if (text == "all") return {true, {}};
  AxisSelection selection;
  for (const std::string_view part : split(text, ',')) add_axis_range(part, selection.listed);
  return selection;
}

std::vector<int> parse_int_list(std::string_view text) {
  std::vector<int> values;
  for (const std::string_view part : split(text, ',')) values.push_back(parse_int(part));
  return values;
}

int parse_register_number(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string_view digits = negative ? text.substr(1) : text;
  const bool is_hex = digits.starts_with("0x") || digits.starts_with("0X");
  if (is_hex) digits.remove_prefix(2);
  // The sign was taken off before the 0x prefix, so a minus still here is a second or misplaced
  // one, as in "--5" or "0x-5". from_chars would accept it. This also keeps the parsed value at 0
  // or above, so negating it below cannot overflow.
  if (digits.starts_with('-')) throw not_a_number(text);
  long long value = parse_integer(digits, is_hex ? 16 : 10);
  if (negative) value = -value;
  if (value < INT_MIN || value > static_cast<long long>(UINT32_MAX)) {
    throw std::invalid_argument("'" + std::string(text) + "' does not fit 32 bits");
  }
  // Going through uint32_t keeps the low 32 bits: 0xFFFFFFFF is 4294967295 and becomes -1, the
  // same result as "-1". Values up to INT_MAX are unchanged.
  return static_cast<int>(static_cast<std::uint32_t>(value));
}

int parse_direction(std::string_view text) {
  if (text == "+") return 1;
  if (text == "-") return -1;
  throw std::invalid_argument("direction '" + std::string(text) + "' is neither + nor -");
}

const CLI::Validator kAxisSelectionForm =
    form("AXES", [](const std::string& t) { parse_axis_selection(t); });
const CLI::Validator kIntListForm =
    form("N[,N...]", [](const std::string& t) { parse_int_list(t); });
const CLI::Validator kRegisterNumberForm =
    form("NUMBER", [](const std::string& t) { parse_register_number(t); });
const CLI::Validator kDirectionForm = form("+|-", [](const std::string& t) { parse_direction(t); });

namespace {

// A number above `floor` (or at it, when `floor_allowed`), said in a few
// words: CLI11's own checks print their whole range, 300 digits of it.
CLI::Validator number_from(double floor, bool floor_allowed, const std::string& name) {
  return CLI::Validator(
      [floor, floor_allowed](std::string& text) -> std::string {
        double value = 0;
        // The NaN test is needed for the message: every comparison with NaN is false, so "nan"
        // would otherwise be described as not above the floor.
        if (!CLI::detail::lexical_cast(text, value) || std::isnan(value)) {
          return "'" + text + "' is not a number";
        }
        // With a floor of 0, the text "0" passes when floor_allowed is set and otherwise gets "0
        // is not above 0".
        if (floor_allowed ? value >= floor : value > floor) return {};
        return text + " is not " + (floor_allowed ? "at least " : "above ") + number_text(floor);
      },
      name);
}

}  // namespace

const CLI::Validator kPositiveNumber = number_from(0, false, "POSITIVE");
const CLI::Validator kNonNegativeNumber = number_from(0, true, "NONNEGATIVE");

// Hands the axis back so that a call can check and use it in one expression. It throws usage_error
// and not std::invalid_argument, because the count is known only after the command line has been
// parsed.
int existing_axis(int axis, int axis_count) {
  if (axis < 1 || axis > axis_count) {
    throw usage_error("axis " + std::to_string(axis) + " does not exist: the system has " +
                      std::to_string(axis_count) + " axes");
  }
  return axis;
}

int existing_card(int card, int card_count) {
  if (card < 1 || card > card_count) {
    throw usage_error("card " + std::to_string(card) + " does not exist: the system has " +
                      std::to_string(card_count) + " cards");
  }
  return card;
}

// Takes the text as written and parses it again. With four axes "1,3-4" gives 1, 3, 4; with three
// it throws at 4 and returns nothing, so a caller never gets part of a selection. Listed axes keep
// their order and repeats, while "all" counts up from 1.
std::vector<int> resolve_axes(std::string_view text, int axis_count) {
  const AxisSelection selection = parse_axis_selection(text);
  if (!selection.all) {
    for (const int axis : selection.listed) existing_axis(axis, axis_count);
    return selection.listed;
  }
  std::vector<int> axes;
  for (int axis = 1; axis <= axis_count; ++axis) axes.push_back(axis);
  return axes;
}

}  // namespace vexa36cli

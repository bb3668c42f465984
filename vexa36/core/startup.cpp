// SPDX-License-Identifier: MIT
#include "core/startup.h"

#include <algorithm>
#include <iterator>

#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {

namespace {

// The error code of a failing board check; 0 when the check passes (a failed
// exchange passes too).
int board_check_error() {
  switch (static_cast<std::int8_t>(query_board_check() & 0xFF)) {
    case 1:
      return err::kBoardCheck1;
    case 2:
      return err::kBoardCheck2;
    case 3:
      return err::kBoardCheck3;
    case 4:
      return err::kBoardCheck4;
    default:
      return 0;
  }
}

}  // namespace

// The card count as auto_set and init_board read it: the low byte, signed.
int reported_card_count() {
  return static_cast<std::int8_t>(query_card_count() & 0xFF);
}

int check_board() {
  const int error = board_check_error();
  if (error == 0) return 0;
  cards().errors.record(error);
  return -10;
}

// Reads the driver version into the last triple and compares it. A failed
// read keeps the previous triple, and the comparison uses it.
bool driver_version_matches(StartupState& s) {
  int read[3] = {};
  const bool fresh = impl_get_sys_ver(&read[0], &read[1], &read[2]) == 0;
  auto& v = s.driver_version;
  if (fresh) std::copy(std::begin(read), std::end(read), v.begin());
  // Element by element: every guarded call comes here, and a library call
  // of memcmp for three words costs more than the words.
  return v[0] == kRequiredDriverVersion[0] && v[1] == kRequiredDriverVersion[1] &&
         v[2] == kRequiredDriverVersion[2];
}

namespace {

// Counts the axes of cards 1..n into card_axes and axis_count: 0, -2 when a
// count could not be read, -3 when a card reports no usable axis count. A
// count cut short leaves axis_count 0, not the axes of the cards before it.
int count_card_axes(CardState& l, int n) {
  StartupState& s = l.startup;
  std::int32_t total = 0;
  for (int c = 1; c <= n; ++c) {
    std::int8_t axes = 0, value = 0;
    if (query_card_axes(c, &axes, &value) != 0) return -2;
    // A card has four axes; a count beyond that would put axes on cards that
    // the numbering gives to the next card, and could overrun the table.
    if (axes <= 0 || axes > reg::kAxesPerCard) {
      l.errors.record(err::kCardNoAxes);
      return -3;
    }
    s.card_axes[c - 1] = axes;
    total += axes;
  }
  s.axis_count = total;
  return 0;
}

}  // namespace

bool valid_card_number(int card) {
  return card >= 1 && card <= cards().startup.board_count;
}

bool validate_card_call(int card) {
  if (validate_axis_call(1) != 0) return false;
  if (!valid_card_number(card)) {
    cards().errors.record(err::kCardNumber);
    return false;
  }
  return true;
}

int impl_auto_set() {
  CardState& l = cards();
  StartupState& s = l.startup;
  if (s.init_state != 0) return s.axis_count;
  s.init_state = 1;
  l.errors.setup();

  const int n = reported_card_count();
  if (n == 0) {
    l.errors.record(err::kNoCard);
    return 0;
  }
  if (n == -1) return -1;
  // More cards than the tables hold (or a negative count) is refused rather
  // than taken as a card set.
  if (n < 0 || n > kMaxCards) {
    l.errors.record(err::kNoCard);
    return -1;
  }
  s.board_count = static_cast<std::int8_t>(n);
  s.axis_count = 0;
  if (const int r = count_card_axes(l, n); r != 0) return r;
  if (check_board() != 0) return -10;
  return s.axis_count;
}

int impl_get_max_axe() {
  return cards().startup.axis_count;
}

int impl_get_board_num() {
  return cards().startup.board_count;
}

int impl_get_axe(int card) {
  if (!valid_card_number(card)) return -1;
  return cards().startup.card_axes[card - 1];
}

int impl_get_cardno(int* c1, int* c2, int* c3, int* c4) {
  int* out[4] = {c1, c2, c3, c4};
  const int n = query_card_count();
  if (n < 1 || n > 4) return 1;
  for (int c = 1; c <= 4; ++c) {
    if (c > n) {
      *out[c - 1] = 0;
      continue;
    }
    std::uint32_t value = 0;
    if (read_card_register(c, reg::kCardNumber, &value) == 0) {
      *out[c - 1] = static_cast<int>(value);
    }
  }
  return 1;
}

int impl_check_IC(int card) {
  if (!valid_card_number(card)) return -1;
  std::uint32_t value = 0;
  if (read_card_register(card, reg::kCardNumber, &value) != 0) return 0;
  return static_cast<int>(value);
}

int impl_get_lib_ver(int* major, int* minor, int* build) {
  *major = kLibraryVersion[0];
  *minor = kLibraryVersion[1];
  *build = kLibraryVersion[2];
  return 0;
}

int impl_get_sys_ver(int* major, int* minor, int* build) {
  return query_driver_version(major, minor, build) == 0 ? 0 : -1;
}

int impl_get_card_ver(int card, int* type, int* major, int* minor, int* build) {
  if (!valid_card_number(card)) {
    cards().errors.record(err::kCardNumber);
    return -1;
  }
  std::uint32_t word = 0;
  if (read_card_register(card, reg::kCardVersion, &word) != 0) return -1;
  *type = reg::version_type(word);
  *major = reg::version_major(word);
  *minor = reg::version_minor(word);
  *build = reg::version_build(word);
  return 0;
}

int validate_axis_call(int axis) {
  CardState& l = cards();
  StartupState& s = l.startup;
  if (s.axes_ready == 0) {
    l.errors.record(err::kNotInitialised);
    return -2;
  }
  if (axis < 1 || axis > s.axis_count) {
    l.errors.error_context.context[0] = axis;
    l.errors.record(err::kAxisNumber);
    return -1;
  }
  if (!driver_version_matches(s)) {
    l.errors.record(err::kDriverVersion);
    return -5;
  }
  // Card 1's type must be known to be right: an unreadable version register
  // refuses the call (the channel has recorded why).
  int type = 0, major = 0, minor = 0, build = 0;
  if (impl_get_card_ver(1, &type, &major, &minor, &build) != 0) return -1;
  if (type != kRequiredCardType) {
    l.errors.record(err::kCardType);
    return -6;
  }
  return 0;
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
#include "vexa36demo/system_information.h"

#include <cstdio>

#include "vexa36.h"
#include "vexa36demo/texts.h"

namespace vexa36demo {
namespace {

// Builds the text of the information page. composeInformation asks the motion library for its
// counts and versions and passes each group to append, which formats it with the pattern of the
// chosen language and adds it to the text. The controller then puts the whole text into one
// control. The arguments must match the pattern's conversions in number and type, %d for int and
// %ld for long, because the pattern comes from a table at run time.
template <class... Values>
void append(std::string& text, TextId format, Language language, Values... values) {
  char line[256];
  const int n = std::snprintf(line, sizeof line, vexa36demo::text(format, language), values...);
  if (n <= 0) return;
  const auto length = static_cast<std::size_t>(n);
  // snprintf returns the length it wanted, not what it stored: a result of 300 means 255 bytes are
  // in the buffer.
  text.append(line, length < sizeof line ? length : sizeof line - 1);
}

}  // namespace

std::string composeInformation(Language language) {
  std::string text;
  const int cards = get_board_num();
  const int axes = get_max_axe();
  append(text, TextId::kCountsFormat, language, cards, axes);
  // The three version calls share A, B and C: a call that writes nothing
  // leaves the numbers of the one before.
  int a = 0, b = 0, c = 0, d = 0;
  get_card_ver(1, &a, &b, &c, &d);
  append(text, TextId::kCardVersionFormat, language, static_cast<long>(a), static_cast<long>(b),
         static_cast<long>(c), static_cast<long>(d));
  get_lib_ver(&a, &b, &c);
  append(text, TextId::kLibraryVersionFormat, language, static_cast<long>(a), static_cast<long>(b),
         static_cast<long>(c));
  get_sys_ver(&a, &b, &c);
  append(text, TextId::kDriverVersionFormat, language, static_cast<long>(a), static_cast<long>(b),
         static_cast<long>(c));
  return text;
}

void SystemInformationController::onInitDialog(View& view) {
  view.setText(ids::kInformationText, composeInformation(language_));
}

}  // namespace vexa36demo

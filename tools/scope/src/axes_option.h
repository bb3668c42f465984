// SPDX-License-Identifier: MIT
// The scope's --axes option, in the command-line tool's forms: "1", "1,3",
// "1-4", "1,3-4" or "all".
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vexa36scope {

struct AxesOption {
  bool all = false;  // "all": the machine's first axes, as many as the scope plots
  QList<int> axes;   // otherwise the axes named, in the order given
};

// The option's value, or nullopt with a message in `error` (an unknown form,
// an axis outside 1..kHighestAxis, a range that runs backwards, more than four axes,
// one axis twice).
std::optional<AxesOption> parseAxesOption(const QString& text, QString& error);

}  // namespace vexa36scope

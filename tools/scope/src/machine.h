// SPDX-License-Identifier: MIT
// The scope's view of the library: starting the cards, checking axes before
// sampling, and error codes in words. Only the public C interface.
#pragma once

#include <QList>
#include <QString>

namespace vexa36scope {

// "NOT_INITIALISED (error 9): The cards are not started: ..." for a code of
// the error log.
QString describeError(int code);

// auto_set, then init_board, as every application starts the cards. Returns
// an empty string, or what failed with the error's name and meaning.
QString startCards();

// Whether the axes can be sampled on the machine as the library sees it now:
// an empty string, or why not (cards not started, an axis out of range).
QString checkAxes(const QList<int>& axes);

// The device that the library opened, for the recorded file's comment line.
QString deviceName();

}  // namespace vexa36scope

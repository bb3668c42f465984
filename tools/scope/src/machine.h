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

// How a scope on its own starts the cards.
enum class Start {
  // auto_set alone: the cards are counted, nothing on them changes, and the
  // axes are read through the raw register exports, so that a move another
  // program runs goes on undisturbed.
  kWatch,
  // auto_set, then init_board, as an application that moves the cards does:
  // programming the cards stops every running move.
  kProgram,
};

// Starts the cards. Returns an empty string, or what failed with the error's
// name and meaning and, when the library opened no device, why not (the
// line that the library writes on standard error).
QString startCards(Start how);

// Whether the axes can be sampled on the machine as the library sees it now:
// an empty string, or why not (cards not started, an axis out of range).
QString checkAxes(const QList<int>& axes);

// The device that the library opened, for the recorded file's comment line.
QString deviceName();

}  // namespace vexa36scope

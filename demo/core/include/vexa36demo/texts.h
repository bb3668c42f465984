// SPDX-License-Identifier: MIT
// Every text the demo's core puts on the screen, in both languages, keyed by
// an id. The colons, commas and exclamation marks that are full-width in the
// program's texts are full-width here (U+FF1A, U+FF0C, U+FF01).
#pragma once

#include <string>

#include "vexa36demo/control_ids.h"

namespace vexa36demo {

enum class TextId {
  // Main window.
  kInitSuccess,      // "Initialization Success！"
  kInitFails,        // "Initialization Fails！"
  kReady,            // "Ready"
  kErrorCodeFormat,  // "ErrorCode： 0x%08x", with the library's last error code
  kSingleInstance,   // "Can't open mutiple instances！"
  kAboutEntry,       // "&About Vexa52DEMO..." (the system-menu entry)
  kWindowCaption,    // "Vexa I/O DEMO"
  // System information page: printf formats.
  kCountsFormat,       // " %d card(s) inserted， %d axe in total：\r\n" (cards, axes)
  kCardVersionFormat,  // "\tCard Type： %ld , Firmware Ver.： %ld.%ld.%ld \r\n"
  kLibraryVersionFormat,
  kDriverVersionFormat,
  // Items of the motion page's lists, in index order.
  kConstantSpeed,
  kFastSpeed,
  kPointMove,
  kVelocityMove,
  kHomingMove,
  // Items of the board page's lists.
  kPulseModeCwCcw,
  kPulseModePulDir,
  kPositionModePulse,
  kPositionModeEncoder,
  kEncoderModeAB90,  // "A/B Phase Difference of 90 Degree"
  kCount
};

// The text of an id in a language (UTF-8); never null.
const char* text(TextId id, Language language);

// The single-instance lock's name: "Vexa52_Orvane" (English), "Vexa36B_Orvane" (Chinese).
const char* instanceLockName(Language language);

}  // namespace vexa36demo

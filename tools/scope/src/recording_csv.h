// SPDX-License-Identifier: MIT
// The scope's side of the recorded-file format, which vexa36rec/csv.h writes
// and reads for the scope and `vexa36 record` alike: files through Qt, and
// the reader's findings as translatable messages.
#pragma once

#include <QIODevice>
#include <QString>

#include "recording.h"
#include "vexa36rec/csv.h"

namespace vexa36scope {

// Writes the shown samples with the comment line and the header. Returns an
// empty string, or why the writing failed.
QString writeCsv(QIODevice& out, const ShownData& shown, const QList<int>& axes,
                 const RecordingInfo& info);
// Writes a whole file at once: an existing file is replaced only when the new
// one is complete.
QString saveCsv(const QString& path, const ShownData& shown, const QList<int>& axes,
                const RecordingInfo& info);

// Reads a recorded file into `recording`. Returns an empty string, or a
// message that names the faulty line; `recording` is then left empty.
QString readCsv(QIODevice& in, Recording& recording);
QString loadCsv(const QString& path, Recording& recording);

}  // namespace vexa36scope

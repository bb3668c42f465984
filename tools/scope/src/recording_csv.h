// SPDX-License-Identifier: MIT
// The recorded-file format that `vexa36 record` writes and the scope reads and
// exports:
//
//   # vexa36 record: axes 1,2; period 10 ms; device sim:cards=2
//   time_s,axis,position,encoder,speed,status
//   0.000,1,0,0,0,0
//
// time_s in seconds since the start with three decimals, one row per axis per
// sample, status the decimal value of check_status; lines starting with '#'
// are comments.
#pragma once

#include <QIODevice>
#include <QString>

#include "recording.h"

namespace vexa36scope {

inline constexpr char kCsvHeader[] = "time_s,axis,position,encoder,speed,status";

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

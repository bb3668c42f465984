// SPDX-License-Identifier: MIT
// The recorded-file format that `vexa36 record` writes and the scope reads
// and exports:
//
//   # vexa36 record: axes 1,2; period 10 ms; device sim:cards=2
//   time_s,axis,position,encoder,speed,status
//   0.000,1,0,0,0,0
//
// time_s in seconds since the start with three decimals, one row per axis
// per sample, speed the shortest text that reads back as the same number,
// status the decimal value of check_status; lines starting with '#' are
// comments, and the first one tells the period and the device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vexa36rec/sample.h"

namespace vexa36rec {

inline constexpr char kCsvHeader[] = "time_s,axis,position,encoder,speed,status";
inline constexpr int kCsvFields = 6;

// "1.250" for 1250 ms.
std::string seconds_text(std::int64_t ms);
// The first lines of a file: the comment line and the header, each with its end.
std::string csv_head(std::span<const int> axes, int period_ms, std::string_view device);
// One row with its end.
std::string csv_row(const Sample& sample);

// What a file's first comment line says of it.
struct FileInfo {
  int period_ms = 0;  // 0: not known
  std::string device;
};

// Why a file is not a recording. The reader of the file words it: `line` is
// the line's number (0 for the whole file), `field` the field's name, `text`
// the faulty text as a message may quote it, `number` and `other` the
// numbers that the kind names.
struct CsvError {
  enum class Kind {
    kLineTooLong,     // number: the longest line taken
    kHeaderExpected,  // text: the line found instead of kCsvHeader
    kFieldCount,      // number: the fields found
    kNotWhole,        // field, text
    kNotANumber,      // field, text
    kNotATime,        // text: time_s
    kAxisOutside,     // number: the axis, other: the highest axis
    kTimeBackwards,   // number: this row's ms, other: the previous row's ms
    kNoHeader,        // the file ended without a header line
  };
  Kind kind;
  int line = 0;
  std::string field;
  std::string text;
  std::int64_t number = 0;
  std::int64_t other = 0;
};

// Reads a file line by line.
class CsvReader {
 public:
  // Longer lines are no rows of ours (a binary file, most likely): a reader
  // reads at most one more character before it hands a line over.
  static constexpr std::size_t kMaxLineLength = 4096;

  // One line, with or without its end. Gives a sample for a data row,
  // nothing for a comment, an empty line or the header; a CsvError once the
  // file proves not to be a recording.
  std::optional<Sample> read(std::string_view line);
  // At the end of the file: an error when there was no header.
  void finish();

  const std::optional<CsvError>& error() const { return error_; }
  const FileInfo& info() const { return info_; }

 private:
  std::optional<Sample> read_row(std::string_view line);
  void fail(CsvError error);

  int number_ = 0;
  bool header_seen_ = false;
  bool first_comment_ = true;
  std::int64_t previous_ms_ = 0;
  FileInfo info_;
  std::optional<CsvError> error_;
};

}  // namespace vexa36rec

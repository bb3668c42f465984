// SPDX-License-Identifier: MIT
// Reading the recorded-file format.
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "vexa36_system.h"
#include "vexa36rec/csv.h"
#include "vexa36rec/text.h"

namespace vexa36rec {
namespace {

// Times past this many seconds (over 30 years) are no recording.
constexpr double kMaxSeconds = 1e9;
// A field or line as a message quotes it: a binary file's would fill the screen.
constexpr std::size_t kLongestQuote = 40;

// The line stays 0 here; CsvReader::fail fills it in, so the code that finds an error need not
// know where it is.
CsvError error_of(CsvError::Kind kind, std::string field = {}, std::string text = {},
                  std::int64_t number = 0, std::int64_t other = 0) {
  CsvError error{kind, 0, std::move(field), std::move(text), number, other};
  return error;
}

// Cuts at 40 bytes and marks the cut with "...", so a quote is at most 43 bytes long.
std::string quoted(std::string_view text) {
  if (text.size() <= kLongestQuote) return std::string(text);
  return std::string(text.substr(0, kLongestQuote)) + "...";
}

// The result is a view into `text`, empty when there is nothing but white space. '\r' is in the
// set so that a line ending in CR LF reads like one ending in LF.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The whole text must be one number that fits T: "12" gives 12, while "", "12x", "1 2" and a
// number out of T's range give nothing.
template <typename T>
std::optional<T> parsed(std::string_view text) {
  // from_chars takes no leading '+'; a number may have one (but one sign only).
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  // Without the second test "+-5" would pass, because from_chars takes the "-5" that is left. For
  // "++5" from_chars itself refuses the second plus.
  if (text.empty() || (plus && text.starts_with('-'))) return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The first comment line of a file of ours tells the period and the device.
void read_info(std::string_view comment, FileInfo& info) {
  // A comment without our mark leaves `info` as it was.
  if (comment.find("vexa36 record:") == std::string_view::npos) return;
  if (const std::size_t at = comment.find("period "); at != std::string_view::npos) {
    const std::string_view rest = comment.substr(at + 7);
    // The offset of the first character that is no digit, hence the number's length: 2 for "50 ms;
    // device X". 0 means no digits at all, npos that nothing follows them; both leave the period
    // alone.
    const std::size_t digits = rest.find_first_not_of("0123456789");
    if (digits != 0 && digits != std::string_view::npos && rest.substr(digits).starts_with(" ms")) {
      // Digits alone can still overflow an int; the period is then 0.
      info.period_ms = parsed<int>(rest.substr(0, digits)).value_or(0);
    }
  }
  // The writer puts the device last, so the name runs to the end of the line and may itself hold
  // spaces or semicolons.
  if (const std::size_t at = comment.find("device "); at != std::string_view::npos) {
    const std::string_view device = trimmed(comment.substr(at + 7));
    if (!device.empty()) info.device = std::string(device);
  }
}

// One data row's fields; a failure names the field and its text.
class RowFields {
 public:
  // The fields are views into `line`, which must outlive this object.
  explicit RowFields(std::string_view line) : fields_(split(line, ',')) {}

  std::size_t size() const { return fields_.size(); }
  // The index is not checked, so read_row compares the field count before it asks for a field.
  std::string_view text(int field) const { return trimmed(fields_[field]); }

  // An error that is already set makes this return nothing without looking at the field. A row's
  // fields can so be read one after another with a single check at the end, and the first bad
  // field is the one reported.
  std::optional<int> whole(int field, const char* name, std::optional<CsvError>& error) const {
    if (error) return std::nullopt;
    if (const auto value = parsed<int>(text(field))) return value;
    error = error_of(CsvError::Kind::kNotWhole, name, quoted(text(field)));
    return std::nullopt;
  }

  std::optional<double> number(int field, const char* name, std::optional<CsvError>& error) const {
    if (error) return std::nullopt;
    // from_chars also reads "inf" and "nan", which are no usable speed or time.
    if (const auto value = parsed<double>(text(field)); value && std::isfinite(*value)) {
      return value;
    }
    error = error_of(CsvError::Kind::kNotANumber, name, quoted(text(field)));
    return std::nullopt;
  }

 private:
  std::vector<std::string_view> fields_;
};

}  // namespace

void CsvReader::fail(CsvError error) {
  // A missing header belongs to the whole file, not to a line, so its line stays 0.
  if (error.kind != CsvError::Kind::kNoHeader) error.line = number_;
  error_ = std::move(error);
}

std::optional<Sample> CsvReader::read(std::string_view line) {
  // The first error is final: later lines are neither read nor counted.
  if (error_) return std::nullopt;
  // Counts comments and blank lines too, so that the number in an error matches the line in the
  // file.
  ++number_;
  if (line.ends_with('\n')) line.remove_suffix(1);
  // Measured before trimming, so surrounding spaces count; a line of exactly kMaxLineLength still
  // passes.
  if (line.size() > kMaxLineLength) {
    fail(error_of(CsvError::Kind::kLineTooLong, {}, {}, kMaxLineLength));
    return std::nullopt;
  }
  line = trimmed(line);
  if (line.starts_with('#')) {
    // Just the first comment line is offered to read_info, whether or not it is ours; later ones
    // are skipped wherever they stand.
    if (first_comment_) read_info(line, info_);
    first_comment_ = false;
    return std::nullopt;
  }
  if (line.empty()) return std::nullopt;
  if (!header_seen_) {
    if (line != kCsvHeader) fail(error_of(CsvError::Kind::kHeaderExpected, {}, quoted(line)));
    header_seen_ = true;
    return std::nullopt;
  }
  return read_row(line);
}

std::optional<Sample> CsvReader::read_row(std::string_view line) {
  const RowFields fields(line);
  if (fields.size() != kCsvFields) {
    fail(error_of(CsvError::Kind::kFieldCount, {}, {}, static_cast<std::int64_t>(fields.size())));
    return std::nullopt;
  }
  std::optional<CsvError> error;
  const auto seconds = fields.number(0, "time_s", error);
  // The upper bound also keeps the conversion to milliseconds below in range: 1e9 s is 1e12 ms,
  // which fits 64 bits.
  if (seconds && (*seconds < 0 || *seconds > kMaxSeconds)) {
    error = error_of(CsvError::Kind::kNotATime, "time_s", quoted(fields.text(0)));
  }
  const auto axis = fields.whole(1, "axis", error);
  if (axis && (*axis < 1 || *axis > VEXA36_MAX_AXES)) {
    error = error_of(CsvError::Kind::kAxisOutside, "axis", {}, *axis, VEXA36_MAX_AXES);
  }
  const auto position = fields.whole(2, "position", error);
  const auto encoder = fields.whole(3, "encoder", error);
  const auto speed = fields.number(4, "speed", error);
  const auto status = fields.whole(5, "status", error);
  // Each reader gives a value or sets `error`, so past this check every optional holds a value and
  // may be dereferenced.
  if (error) {
    fail(*error);
    return std::nullopt;
  }
  // Rounds instead of truncating because most decimal fractions are inexact in binary: 1.005 *
  // 1000 comes out just under 1005 and would lose a millisecond. The members after status keep
  // their defaults.
  const Sample sample{std::llround(*seconds * 1000), *axis, *position, *encoder, *speed, *status};
  // Equal times are allowed, since the axes of one batch share theirs.
  if (sample.time_ms < previous_ms_) {
    fail(error_of(CsvError::Kind::kTimeBackwards, "time_s", {}, sample.time_ms, previous_ms_));
    return std::nullopt;
  }
  previous_ms_ = sample.time_ms;
  return sample;
}

// To be called after the last line: an empty file, or one with comments alone, fails just here. A
// header without rows is accepted.
void CsvReader::finish() {
  if (!error_ && !header_seen_) fail(error_of(CsvError::Kind::kNoHeader));
}

}  // namespace vexa36rec

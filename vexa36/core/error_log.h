// SPDX-License-Identifier: MIT
// The error log: a ring of the 100 newest error records, filled from the
// pending record `error_context`, with immediate repeats of a code folded into
// the newest record. Like all shared state it is touched only under the call
// lock, which also serialises recording and reading.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vexa36 {

struct ErrorRecord {
  std::int32_t time;  // seconds since 1970 (UTC)
  std::int32_t code;
  std::int32_t context[4];
};
static_assert(sizeof(ErrorRecord) == 24);

class ErrorLog {
 public:
  static constexpr int kCapacity = 100;
  static constexpr int kReadableDepth = 10;

  // The pending record that a failing operation fills before record().
  ErrorRecord error_context{};

  // Gives the log zeroed storage for 100 records; the counters are kept.
  void setup();
  // Stores a time-stamped copy of error_context.
  void record();
  // Sets the code (context words left as they are) and records it.
  void record(std::int32_t code);

  std::int32_t last() const;
  int get(int n, int* code) const;
  void reset();

  // For inspection by tests.
  int total_records() const;
  // How many records were made since load, folded repeats and those before a
  // reset included: the trace compares it before and after a call.
  std::uint32_t records_made() const { return records_made_; }
  int repeat_count() const;
  ErrorRecord newest() const;

 private:
  int newest_slot() const;

  // One allocation of a fixed ring (an object, not an array: one form of
  // new and delete less for the shared object to bind at load).
  using Ring = std::array<ErrorRecord, kCapacity>;
  std::unique_ptr<Ring> records_;
  std::uint32_t next_slot_ = 0;
  int repeat_count_ = 1;
  std::int32_t last_code_ = 0;
  int total_records_ = 0;
  std::uint32_t records_made_ = 0;
};

// The error log's exports: the newest code, the n-th newest, emptying it.
int impl_get_last_err();
int impl_get_err(int n, int* code);
int impl_reset_err();

}  // namespace vexa36

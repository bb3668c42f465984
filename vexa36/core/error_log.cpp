// SPDX-License-Identifier: MIT
#include "core/error_log.h"

#include <algorithm>
#include <ctime>

#include "core/card_state.h"

namespace vexa36 {

// Keeps the newest errors in a ring, where next_slot_ is the slot to write next and readers count
// back from it. Both forms of record end in one store step, which folds a code equal to the last
// one into its slot. Until storage exists, last gives 0 and get fails.
void ErrorLog::setup() {
  // Allocated once; a second set-up only zeroes the slots.
  if (!records_) records_ = std::make_unique<Ring>();
  records_->fill(ErrorRecord{});
}

void ErrorLog::record(std::int32_t code) {
  error_context.code = code;
  record();
}

void ErrorLog::record() {
  ErrorRecord copy = error_context;
  copy.time = static_cast<std::int32_t>(std::time(nullptr));
  // A failure before auto_set has given the log storage creates it here
  // rather than writing into nothing.
  if (!records_) setup();
  constexpr auto capacity = static_cast<std::uint32_t>(kCapacity);
  if (copy.code == last_code_) {
    repeat_count_ = std::min(repeat_count_ + 1, 255);
    // Steps back so that the repeat overwrites the newest record with a later time: from
    // next_slot_ 1 it rewrites slot 0 and ends at 1 again.
    if (repeat_count_ > 1) next_slot_ = next_slot_ == 0 ? capacity - 1 : next_slot_ - 1;
  } else {
    repeat_count_ = 1;
    ++total_records_;
  }
  (*records_)[next_slot_] = copy;
  next_slot_ = next_slot_ + 1 == capacity ? 0 : next_slot_ + 1;
  last_code_ = copy.code;
  ++records_made_;
}

int ErrorLog::newest_slot() const {
  return next_slot_ == 0 ? kCapacity - 1 : static_cast<int>(next_slot_) - 1;
}

std::int32_t ErrorLog::last() const {
  if (!records_) return 0;
  return (*records_)[newest_slot()].code;
}

int ErrorLog::get(int n, int* code) const {
  if (n < 1 || n > kReadableDepth || n > total_records_ || !records_) {
    *code = -1;
    return -1;
  }
  // Counts back from the next free slot: with next_slot_ 3, n of 5 gives -2, which wraps to slot
  // 98.
  int slot = static_cast<int>(next_slot_) - n;
  if (slot < 0) slot += kCapacity;
  *code = (*records_)[slot].code;
  return 0;
}

void ErrorLog::reset() {
  last_code_ = 0;
  next_slot_ = 0;
  repeat_count_ = 0;
  total_records_ = 0;
  if (records_) records_->fill(ErrorRecord{});
}

int ErrorLog::total_records() const {
  return total_records_;
}

int ErrorLog::repeat_count() const {
  return repeat_count_;
}

ErrorRecord ErrorLog::newest() const {
  return records_ ? (*records_)[newest_slot()] : ErrorRecord{};
}

int impl_get_last_err() {
  return cards().errors.last();
}

int impl_get_err(int n, int* code) {
  return cards().errors.get(n, code);
}

int impl_reset_err() {
  cards().errors.reset();
  return 0;
}

}  // namespace vexa36

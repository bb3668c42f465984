// SPDX-License-Identifier: MIT
#include <ctime>

#include "core/error_codes.h"
#include "core/startup.h"
#include "fixture.h"

namespace vexa36::testing {
namespace {

// Exercises the error log through the exported calls get_last_err, get_err and reset_err, and
// directly through lib().card.errors. Two simulated cards give eight axes, so 0, 99, -3 and 42 are
// all refused as axis numbers.
class ErrorLogTest : public LibraryTest {
 protected:
  void SetUp() override {
    load_cards(2);
    ASSERT_EQ(::auto_set(), 8);
    mark_axes_ready();
    // The tests call validate_axis_call and the log's own methods directly, which needs the call
    // lock that an export would hold.
    hold_call_lock();
  }
  // Two distinct codes that a test can produce at will.
  void fail_a() {
    // The fault hits whichever device command comes next, so arm it immediately before the read.
    driver->fail_next(vexa36sim::RequestKind::kDeviceCommand);
    ::read_reg(1, 0, &v_);
  }
  void fail_b() { validate_axis_call(0); }
  int v_ = 0;
};

TEST_F(ErrorLogTest, EmptyAfterStartUp) {
  EXPECT_EQ(::get_last_err(), 0);
  // Starting from 7 shows that get_err overwrites the output with -1 even when it fails.
  int code = 7;
  EXPECT_EQ(::get_err(1, &code), -1);
  EXPECT_EQ(code, -1);
}

TEST_F(ErrorLogTest, ImmediateRepeatsFoldIntoTheNewestRecord) {
  // Folding compares the code, not the axis: three different bad axes give one record.
  validate_axis_call(0);
  validate_axis_call(99);
  validate_axis_call(-3);
  int code = 0;
  EXPECT_EQ(::get_err(1, &code), 0);
  EXPECT_EQ(code, err::kAxisNumber);
  EXPECT_EQ(::get_err(2, &code), -1);
  EXPECT_EQ(code, -1);
  // The folded record carries the third failure's context and time.
  ErrorRecord newest = lib().card.errors.newest();
  EXPECT_EQ(newest.context[0], -3);
  EXPECT_LE(std::abs(newest.time - static_cast<std::int32_t>(std::time(nullptr))), 2);
  EXPECT_EQ(lib().card.errors.total_records(), 1);
  EXPECT_EQ(lib().card.errors.repeat_count(), 3);
}

TEST_F(ErrorLogTest, AlternatingCodesMakeSeparateRecords) {
  fail_a();
  fail_b();
  fail_a();
  int code = 0;
  EXPECT_EQ(::get_err(1, &code), 0);
  EXPECT_EQ(code, err::kTransfer);
  EXPECT_EQ(::get_err(2, &code), 0);
  EXPECT_EQ(code, err::kAxisNumber);
  EXPECT_EQ(::get_err(3, &code), 0);
  EXPECT_EQ(code, err::kTransfer);
  EXPECT_EQ(::get_err(4, &code), -1);
}

TEST_F(ErrorLogTest, ReadsTheTenNewestAcrossTheWrapOfTheRing) {
  // 103 records: next_slot ends at 3, so get_err(4) reads slot 99.
  for (int i = 0; i < 103; ++i) {
    // Every code differs from the one before, so nothing folds and each call fills a slot.
    lib().card.errors.record(1000 + i);
  }
  for (int n = 1; n <= 10; ++n) {
    int code = 0;
    ASSERT_EQ(::get_err(n, &code), 0) << n;
    // Position 1 is the newest: n = 1 gives 1102, n = 10 gives 1093.
    EXPECT_EQ(code, 1000 + 103 - n) << n;
  }
  EXPECT_EQ(::get_last_err(), 1102);
}

TEST_F(ErrorLogTest, PositionsOutsideOneToTenAreRefused) {
  // Twenty records exist, so position 11 is refused by the limit of ten, not for want of a record.
  for (int i = 0; i < 20; ++i) lib().card.errors.record(500 + i);
  for (int n : {0, 11, -1}) {
    int code = 5;
    EXPECT_EQ(::get_err(n, &code), -1) << n;
    EXPECT_EQ(code, -1) << n;
  }
}

TEST_F(ErrorLogTest, RepeatCountStopsAt255) {
  // The count saturates: 300 failures neither wrap it nor open a second record.
  for (int i = 0; i < 300; ++i) validate_axis_call(0);
  EXPECT_EQ(lib().card.errors.repeat_count(), 255);
  EXPECT_EQ(lib().card.errors.total_records(), 1);
  int code = 0;
  EXPECT_EQ(::get_err(1, &code), 0);
  EXPECT_EQ(::get_err(2, &code), -1);
}

TEST_F(ErrorLogTest, ResetEmptiesTheLog) {
  fail_a();
  // The last code before the reset equals the first one after it, so a leftover code would fold
  // the new failure.
  fail_b();
  EXPECT_EQ(::reset_err(), 0);
  EXPECT_EQ(::get_last_err(), 0);
  int code = 0;
  EXPECT_EQ(::get_err(1, &code), -1);
  // After a reset the first failure is a new record again.
  fail_b();
  EXPECT_EQ(::get_err(1, &code), 0);
  EXPECT_EQ(code, err::kAxisNumber);
}

TEST_F(ErrorLogTest, ASecondSetUpEmptiesTheSlotsButKeepsTheCounters) {
  fail_a();
  fail_b();
  lib().card.errors.setup();
  int code = 9;
  // Two records are still counted, so position 2 is accepted but its cleared slot reads 0.
  EXPECT_EQ(::get_err(2, &code), 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(::get_last_err(), 0);
}

TEST_F(ErrorLogTest, NullOutParameterIsABadArgument) {
  // The failing query logs an error itself.
  EXPECT_EQ(::get_err(1, nullptr), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
}

TEST_F(ErrorLogTest, ContextWordsStayAsTheLastWriterLeftThem) {
  validate_axis_call(42);
  fail_a();
  // The transfer error sets no context of its own.
  EXPECT_EQ(lib().card.errors.newest().context[0], 42);
}

TEST_F(ErrorLogTest, ResetLeavesTheContextWords) {
  validate_axis_call(42);
  ::reset_err();
  // Context 42 outlives the reset and shows up in this new record.
  fail_a();
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  EXPECT_EQ(lib().card.errors.newest().context[0], 42);
}

class ErrorLogBeforeStartUpTest : public LibraryTest {};

TEST_F(ErrorLogBeforeStartUpTest, AFailureBeforeAutoSetGetsStorageOnDemand) {
  load_without_device();
  int value = 0;
  // With no auto_set before it, this failure must still find somewhere to be recorded.
  EXPECT_EQ(::read_reg(1, 0, &value), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
  int code = 0;
  EXPECT_EQ(::get_err(1, &code), 0);
  EXPECT_EQ(code, err::kDevice);
}

}  // namespace
}  // namespace vexa36::testing

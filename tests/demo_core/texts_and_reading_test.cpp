// SPDX-License-Identifier: MIT
// How the pages read numbers from their edits, the text table of both
// languages, and the single-instance lock.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "core_fixture.h"
#include "vexa36demo/instance_lock.h"
#include "vexa36demo/text_reading.h"
#include "vexa36demo/texts.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Language;
using vexa36demo::TextId;

// Feeds each sample string to both readInteger and readDecimal, then checks magnitude, the text
// table and the lock. A ReadingCase row holds one string with its two expected results, and its
// name becomes the test's name. The lock test alone depends on order, because the lifetime of the
// first InstanceLock decides what the second one gets.
struct ReadingCase {
  const char* name;
  std::string text;
  int integer;
  // Compared exactly, so the rows use values that a double holds without rounding, such as -12.5.
  double decimal;
};

class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, IntegerAndDecimal) {
  EXPECT_EQ(vexa36demo::readInteger(GetParam().text), GetParam().integer);
  EXPECT_EQ(vexa36demo::readDecimal(GetParam().text), GetParam().decimal);
}

// The integer reading stops at the first character that cannot continue it, so "1e999" gives 1,
// while the decimal reading sees an exponent beyond double and gives 0.0. Integers out of range
// are clamped to INT_MAX or INT_MIN. The last two rows pin the length limit: after 31 zeros the 7
// is character 32 and is ignored, after 30 blanks the 5 is character 31 and counts.
INSTANTIATE_TEST_SUITE_P(
    Texts, Reading,
    ::testing::Values(ReadingCase{"Plain", "2000", 2000, 2000.0},
                      ReadingCase{"BlanksAndSign", "  -12.5", -12, -12.5},
                      ReadingCase{"TrailingText", "30mm", 30, 30.0},
                      ReadingCase{"NotANumber", "abc", 0, 0.0}, ReadingCase{"Empty", "", 0, 0.0},
                      ReadingCase{"TwoSigns", "+-5", 0, 0.0},
                      ReadingCase{"BeyondInt", "99999999999", INT_MAX, 99999999999.0},
                      ReadingCase{"BelowInt", "-99999999999", INT_MIN, -99999999999.0},
                      ReadingCase{"InfiniteIsNotANumber", "inf", 0, 0.0},
                      ReadingCase{"NanIsNotANumber", "nan", 0, 0.0},
                      ReadingCase{"OverflowingExponent", "1e999", 1, 0.0},
                      ReadingCase{"Only31CharactersRead", std::string(31, '0') + "7", 0, 0.0},
                      ReadingCase{"The31stCharacterIsRead", std::string(30, ' ') + "5", 5, 5.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Magnitude, WithoutTheSign) {
  // INT_MIN has no positive counterpart in int, so the result is one short: 2147483647 for
  // -2147483648.
  EXPECT_EQ(vexa36demo::magnitude(INT_MIN), INT_MAX);
  EXPECT_EQ(vexa36demo::magnitude(-7), 7);
  EXPECT_EQ(vexa36demo::magnitude(-0.0), 0.0);
  EXPECT_EQ(vexa36demo::magnitude(-2.5), 2.5);
}

TEST(Texts, EveryIdHasATextInBothLanguages) {
  // Relies on the ids running from 0 without gaps up to kCount, so an id added before kCount is
  // checked too.
  for (int id = 0; id < static_cast<int>(TextId::kCount); ++id) {
    for (Language language : {Language::kEnglish, Language::kChinese}) {
      EXPECT_STRNE(vexa36demo::text(static_cast<TextId>(id), language), "") << id;
    }
  }
  EXPECT_STREQ(vexa36demo::text(TextId::kCount, Language::kEnglish), "");
}

TEST(Texts, FullWidthPunctuationWhereTheProgramHasIt) {
  // U+FF01 "！", U+FF1A "：", U+FF0C "，".
  EXPECT_STREQ(vexa36demo::text(TextId::kInitSuccess, Language::kEnglish),
               "Initialization Success\xEF\xBC\x81");
  // The format is compared unexpanded; the blank after \x9A also ends the hex escape, which would
  // otherwise take in the 0.
  EXPECT_STREQ(vexa36demo::text(TextId::kErrorCodeFormat, Language::kEnglish),
               "ErrorCode\xEF\xBC\x9A 0x%08x");
  EXPECT_STREQ(vexa36demo::text(TextId::kCountsFormat, Language::kEnglish),
               " %d card(s) inserted\xEF\xBC\x8C %d axe in total\xEF\xBC\x9A\r\n");
  EXPECT_STREQ(vexa36demo::text(TextId::kSingleInstance, Language::kEnglish),
               "Can't open mutiple instances\xEF\xBC\x81");
}

// The names differ by language, and locks of different names do not exclude each other, as the
// next test shows.
TEST(Texts, LockNames) {
  EXPECT_STREQ(vexa36demo::instanceLockName(Language::kEnglish), "Vexa52_Orvane");
  EXPECT_STREQ(vexa36demo::instanceLockName(Language::kChinese), "Vexa36B_Orvane");
}

// Held elsewhere is what a second copy of the program meets: on Windows the
// named mutex exists already, elsewhere the file is locked by another open.
TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
  using vexa36demo::InstanceLock;
  const std::string name = uniqueLockName("lock");
  // Held by pointer so that the test can destroy it midway and release the lock.
  auto first = std::make_unique<InstanceLock>();
  ASSERT_EQ(first->acquire(name.c_str()), InstanceLock::Result::kAcquired);
  EXPECT_TRUE(first->held());
  InstanceLock second;
  EXPECT_EQ(second.acquire(name.c_str()), InstanceLock::Result::kHeldElsewhere);
  EXPECT_FALSE(second.held());
  const std::string other = uniqueLockName("other");
  InstanceLock otherName;
  EXPECT_EQ(otherName.acquire(other.c_str()), InstanceLock::Result::kAcquired);
  first.reset();
  // The object refused earlier is used again: a refusal does not spoil it for a later try.
  EXPECT_EQ(second.acquire(name.c_str()), InstanceLock::Result::kAcquired);
}

}  // namespace
}  // namespace demo_core_testing

// SPDX-License-Identifier: MIT
// The system information text in both languages, and what it shows when a
// version call fails or no card is there.
#include "vexa36demo/system_information.h"

#include "core_fixture.h"
#include "vexa36.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Language;
using vexa36demo::Page;

// Starts the demo, or only the library, on simulated cards and compares the information text with
// one put together here. versioned() fixes the card type and firmware, so the cases can spell them
// out as 1 and 2.3.4, while version() asks the library for its own and the driver's numbers at run
// time. The last two tests cover a machine without cards and a failing version query.
vexa36sim::Options versioned(int cards) {
  vexa36sim::Options options = cardsOptions(cards);
  options.card_type = 1;
  options.firmware = {2, 3, 4};
  return options;
}

// Fits get_lib_ver and get_sys_ver alike, and ignores what they return: a query that writes
// nothing yields 0.0.0.
std::string version(decltype(&get_lib_ver) query) {
  int a = 0, b = 0, c = 0;
  query(&a, &b, &c);
  return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

struct InformationCase {
  Language language;
  const char* counts;
  const char* card;
  const char* library;
  const char* driver;
};

class Information : public CoreTest, public ::testing::WithParamInterface<InformationCase> {};

TEST_P(Information, TwoCardsOfFourAxes) {
  const InformationCase& c = GetParam();
  ASSERT_TRUE(startDemo(versioned(2), c.language));
  // The card line is expected once although two cards are present.
  const std::string expected = std::string(c.counts) + c.card + c.library + version(get_lib_ver) +
                               " \r\n" + c.driver + version(get_sys_ver) + " \r\n";
  EXPECT_EQ(page(Page::kSystem).text(vexa36demo::ids::kInformationText), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Information,
    ::testing::Values(InformationCase{Language::kEnglish,
                                      " 2 card(s) inserted， 8 axe in total：\r\n",
                                      "\tCard Type： 1 , Firmware Ver.： 2.3.4 \r\n",
                                      "\tLibrary Ver.： ", "\tDriver Ver.： "},
                      InformationCase{Language::kChinese, "共 2 张板卡，共 8 个轴：\r\n",
                                      "\t板卡类型： 1 , 固件版本： 2.3.4 \r\n", "\t函数库版本： ",
                                      "\t驱动程序版本： "}));

TEST_F(CoreTest, InformationWithoutCardsStillAsks) {
  ASSERT_TRUE(startDemo(cardsOptions(0)));
  const std::string text = page(Page::kSystem).text(vexa36demo::ids::kInformationText);
  // Searching backwards from position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(text.rfind(" 0 card(s) inserted， 0 axe in total：\r\n", 0), 0u);
  EXPECT_EQ(callsStartingWith("get_card_ver(1").size(), 1u);
  EXPECT_EQ(callsStartingWith("get_lib_ver").size(), 1u);
  EXPECT_EQ(callsStartingWith("get_sys_ver").size(), 1u);
}

// The driver's version query fails: the numbers of the call before remain.
TEST_F(CoreTest, FailedVersionCallKeepsTheNumbersBefore) {
  loadLibrary(versioned(1));
  // Armed before composeInformation, so that its driver query is the one that fails.
  driver->fail_next_command(vexa36::DriverCommand::kDriverVersion, 100);
  const std::string text = vexa36demo::composeInformation(Language::kEnglish);
  const std::string last = "\tDriver Ver.： " + version(get_lib_ver) + " \r\n";
  // With a shorter text the subtraction below would wrap around and substr would throw.
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

}  // namespace
}  // namespace demo_core_testing

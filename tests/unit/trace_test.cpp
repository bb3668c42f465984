#include <string>
#include <vector>

#include "api/entry.h"
#include "fixture.h"

namespace vexa36::testing {
namespace {

class TraceTest : public LibraryTest {
 protected:
  void SetUp() override {
    load_cards(2);
    trace::set_sink([this](std::string_view line) { lines.emplace_back(line); });
  }
  std::vector<std::string> lines;
};

TEST_F(TraceTest, OneLinePerApplicationCall) {
  ::auto_set();
  ::get_board_num();
  ::get_axe(3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "auto_set() = 8");
  EXPECT_EQ(lines[1], "get_board_num() = 2");
  EXPECT_EQ(lines[2], "get_axe(3) = -1");
}

TEST_F(TraceTest, OutParametersShowWhatTheCallLeft) {
  int a = 0, b = 0, c = 0;
  ::get_lib_ver(&a, &b, &c);
  ::get_err(1, nullptr);
  double info[10] = {};
  ::DmcGetDllInfo(3, info);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "get_lib_ver(->3, ->1, ->4) = 0");
  EXPECT_EQ(lines[1], "get_err(1, NULL) = -1");
  EXPECT_EQ(lines[2], "DmcGetDllInfo(3, ->[0 0 0 0 0 0 0 0 0 0]) = 0");
}

int calls_an_export() {
  return ::get_board_num() + 1;
}

TEST_F(TraceTest, CallsNestedInsideAnExportAreNotTheApplications) {
  EXPECT_EQ(api::call("outer", calls_an_export), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "outer() = 1");
}

TEST_F(TraceTest, DoublesAreShownExactlyEnough) {
  trace::Line line;
  line.real(2000.0);
  line.text(" ");
  line.real(0.1);
  EXPECT_EQ(line.view(), "2000 0.1");
}

TEST_F(TraceTest, OffWithoutSinkOrFile) {
  trace::set_sink({});
  EXPECT_FALSE(trace::enabled());
}

}  // namespace
}  // namespace vexa36::testing

// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "api/entry.h"
#include "fixture.h"
#include "forwarding_transport.h"
#include "platform/thread_id.h"

namespace vexa36::testing {
namespace {

// Checks the text that the call trace produces and where it goes. The fixture loads two simulated
// cards and installs a sink that copies each line into a vector, so tests call exports and compare
// exact strings. The file fixture derived from it clears that sink and sends the trace to a
// temporary file, where lines also carry time and thread and repeats are folded. The remaining
// tests switch destinations directly and look at trace::enabled() or captured standard error.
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
  // There is no third card, so the result is -1, but no error text follows: the call recorded
  // none.
  EXPECT_EQ(lines[2], "get_axe(3) = -1");
}

TEST_F(TraceTest, OutParametersShowWhatTheCallLeft) {
  int a = 0, b = 0, c = 0;
  ::get_lib_ver(&a, &b, &c);
  ::get_err(1, nullptr);
  double info[10] = {};
  ::DmcGetDllInfo(3, info);
  ASSERT_EQ(lines.size(), 3u);
  // An arrow marks a value read through the pointer after the call returned; a null pointer is
  // printed as NULL and not followed.
  EXPECT_EQ(lines[0], "get_lib_ver(->3, ->1, ->4) = 0");
  EXPECT_EQ(lines[1], "get_err(1, NULL) = -1  ! error 0x2000019 BAD_ARGUMENT");
  EXPECT_EQ(lines[2], "DmcGetDllInfo(3, ->[0 0 0 0 0 0 0 0 0 0]) = 0");
}

int calls_an_export() {
  // No auto_set has run in the test that uses this, so the board count is 0 and the result 1.
  return ::get_board_num() + 1;
}

TEST_F(TraceTest, CallsNestedInsideAnExportAreNotTheApplications) {
  // The outer call goes through the same entry wrapper as an export. The get_board_num inside it
  // must add no line, or the trace would show calls that the application did not make.
  EXPECT_EQ(api::call("outer", calls_an_export), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "outer() = 1");
}

TEST_F(TraceTest, DoublesAreShownExactlyEnough) {
  trace::Line line;
  line.real(2000.0);
  line.text(" ");
  line.real(0.1);
  // A short form that still identifies the value: 0.1 without the digits of its binary
  // approximation, and a whole number without a decimal point.
  EXPECT_EQ(line.view(), "2000 0.1");
}

TEST_F(TraceTest, AFailingCallShowsTheErrorItRecorded) {
  ::auto_set();
  ::init_board();
  ::fast_pmove(0, 10);
  int code = 0;
  ::get_err(1, &code);  // reads the log, records nothing
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "fast_pmove(0, 10) = -1  ! error 0x2000001 AXIS_NUMBER");
  // 33554433 is 0x2000001 in decimal, the code from the line before. The log is not empty at this
  // point, yet get_err shows no error text, because the text belongs to the call that recorded the
  // error.
  EXPECT_EQ(lines[3], "get_err(1, ->33554433) = 0");
}

// The log folds an immediate repeat of its newest code into that record; the
// repeated failure is still the call's own and shows its code.
TEST_F(TraceTest, AFailureRepeatingTheNewestCodeStillShowsIt) {
  ::auto_set();
  ::init_board();
  ::fast_pmove(0, 10);
  ::fast_pmove(0, 10);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "fast_pmove(0, 10) = -1  ! error 0x2000001 AXIS_NUMBER");
  // Equal text, including the error part. A trace that looked for a new log record would miss the
  // second failure, since folding adds none.
  EXPECT_EQ(lines[3], lines[2]);
}

// A transport whose every request the driver refuses with a system error.
class RefusingTransport : public ForwardingTransport {
 public:
  using ForwardingTransport::ForwardingTransport;
  RequestResult device_command(DeviceCommand&) override { return RequestResult::refused(22); }
};

TEST_F(TraceTest, ARequestThatDidNotGetThroughSaysWhy) {
  unload();
  driver = std::make_shared<vexa36sim::Driver>();
  // Loading succeeds even though each device command will be refused, so the refusal first appears
  // in auto_set.
  ASSERT_TRUE(library_load(std::make_unique<RefusingTransport>(make_sim_transport(driver))));
  trace::set_sink([this](std::string_view line) { lines.emplace_back(line); });
  ::auto_set();
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 matches at the start of the line only, which leaves whatever follows the
  // error number open.
  EXPECT_EQ(
      lines[0].rfind("auto_set() = -1  ! error 6 TRANSFER (request refused, system error 22", 0),
      0u)
      << lines[0];
}

// The trace as a file: a run header, then each line with the time since load
// and the calling thread, and a polling loop folded into one line.
class TraceFileTest : public TraceTest {
 protected:
  void SetUp() override {
    TraceTest::SetUp();
    trace::set_sink({});
    // Process id and test name keep tests running side by side off each other's files. A leftover
    // file must be removed before configure, because the trace appends to an existing one.
    path = (std::filesystem::temp_directory_path() /
            ("vexa36-trace-" + std::to_string(current_process_id()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log"))
               .string();
    std::filesystem::remove(path);
    trace::configure(path.c_str());
  }
  void TearDown() override {
    // Closed before the removal, since Windows does not normally delete a file that is still open.
    // Tests that used written() have closed it already, so this is a second close.
    trace::close();
    std::filesystem::remove(path);
    TraceTest::TearDown();
  }
  std::vector<std::string> written() {
    // Closing first makes sure the lines have reached the file before it is read. It also ends the
    // trace, so calls made after this are not in the file.
    trace::close();
    std::ifstream file(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);) out.push_back(line);
    return out;
  }
  std::string path;
};

TEST_F(TraceFileTest, LinesCarryTheTimeSinceLoadAndTheThread) {
  ::auto_set();
  const auto file = written();
  ASSERT_EQ(file.size(), 2u);
  EXPECT_TRUE(std::regex_match(file[0], std::regex(R"(vexa36 ---- trace of process \d+, .* UTC)")))
      << file[0];
  EXPECT_TRUE(std::regex_match(file[1], std::regex(R"(vexa36 \+\d+us \[\d+\] auto_set\(\) = 8)")))
      << file[1];
}

TEST_F(TraceFileTest, ARunOfTheSameCallIsFoldedIntoOneLine) {
  ::auto_set();
  for (int i = 0; i < 5; ++i) ::get_axe(1);
  ::get_board_num();
  const auto file = written();
  // Header, auto_set, the first get_axe, the fold line and get_board_num. The first of the five
  // equal calls is written in full, so the fold line counts the other four.
  ASSERT_EQ(file.size(), 5u);
  EXPECT_NE(file[2].find("get_axe(1) = 4"), std::string::npos) << file[2];
  EXPECT_TRUE(
      std::regex_search(file[3], std::regex(R"(\(the line above 4 more times since \+\d+us\))")))
      << file[3];
  EXPECT_NE(file[4].find("get_board_num() = 2"), std::string::npos) << file[4];
}

TEST_F(TraceFileTest, AFileIsAppendedTo) {
  ::auto_set();
  trace::close();
  trace::configure(path.c_str());
  ::get_board_num();
  const auto file = written();
  ASSERT_EQ(file.size(), 4u);  // two runs, each with its header
  // The second run's header follows the first run's header and its one call, so it is at index 2.
  EXPECT_NE(file[2].find("---- trace of process"), std::string::npos);
}

TEST(TraceDestination, AFileThatCannotBeOpenedIsSaidOnceWithTheReason) {
  ::testing::internal::CaptureStderr();
  // The open is tried at once, not at the first traced line, so the message is already there and
  // tracing stays off.
  trace::configure("/nonexistent-folder/vexa36-trace.log");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(trace::enabled());
  EXPECT_NE(said.find("cannot open the trace file '/nonexistent-folder/vexa36-trace.log'"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find(std::strerror(ENOENT)), std::string::npos) << said;
}

TEST(TraceDestination, StandardOutputAndOff) {
  trace::configure("stdout");
  EXPECT_TRUE(trace::enabled());
  trace::configure(nullptr);
  EXPECT_FALSE(trace::enabled());
}

#if !defined(_WIN32)
// "debug" is the debugger's channel; without one (here) it is standard error,
// with the line's time and thread, and repeats folded as in a file. (On
// Windows it is OutputDebugStringA, tested under Wine.)
TEST_F(TraceTest, DebugWritesToStandardErrorWhereThereIsNoDebuggerChannel) {
  trace::set_sink({});
  // Configured before the capture starts, so the captured text holds what is written from auto_set
  // on.
  trace::configure("debug");
  EXPECT_TRUE(trace::enabled());
  ::testing::internal::CaptureStderr();
  ::auto_set();
  ::get_board_num();
  ::get_board_num();
  ::get_board_num();
  ::get_axe(1);
  trace::close();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(trace::enabled());
  const std::regex expected(
      "vexa36 \\+[0-9]+us \\[[0-9]+\\] auto_set\\(\\) = 8\n"
      "vexa36 \\+[0-9]+us \\[[0-9]+\\] get_board_num\\(\\) = 2\n"
      "vexa36 \\+[0-9]+us \\[[0-9]+\\] \\(the line above 2 more times since \\+[0-9]+us\\)\n"
      "vexa36 \\+[0-9]+us \\[[0-9]+\\] get_axe\\(1\\) = 4\n");
  // The whole text must match, so a stray line fails the test. Three equal calls give one full
  // line and a count of 2.
  EXPECT_TRUE(std::regex_match(said, expected)) << said;
}
#endif

TEST_F(TraceTest, OffWithoutSinkOrFile) {
  // Removing the fixture's sink leaves no destination, as nothing here has called configure.
  trace::set_sink({});
  EXPECT_FALSE(trace::enabled());
}

}  // namespace
}  // namespace vexa36::testing

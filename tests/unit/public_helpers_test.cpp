// SPDX-License-Identifier: MIT
// The header-only helpers of the public interface against the library: the
// error table names every code that the library records, and the speed
// arithmetic gives the register values that the library sends.
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "core/error_codes.h"
#include "motion_fixture.h"
#include "vexa36_errors.h"
#include "vexa36_results.h"
#include "vexa36_speed.h"
#include "vexa36_system.h"

namespace vexa36::testing {
namespace {

// Checks the helper headers in two ways. The error, device and result tests run tables of inputs
// through the helpers and compare the answers with values written in the table, without moving an
// axis. The speed and acceleration tests start a real move on axis 1 through the library, take the
// one motion block it sent and work the physical value back out of its registers. The header's
// prediction has to agree with that value, so a change to the arithmetic on one side alone fails
// here.
TEST(ErrorTable, EveryRecordedCodeHasAUniqueNameAndAMeaning) {
  const int codes[] = {
      err::kInitBeforeAutoSet, err::kDevice,         err::kTransfer,    err::kNoCard,
      err::kInitCardNoAxes,    err::kNotInitialised, err::kCardNoAxes,  err::kBoardCheck4,
      err::kBoardCheck1,       err::kBoardCheck2,    err::kBoardCheck3, err::kDriverVersion,
      err::kCardType,          err::kAxisNumber,     err::kProfile,     err::kCardNumber,
      err::kSameAxis,          err::kBadArgument,    err::kBusy,        err::kBlockRejected};
  std::set<std::string> names;
  for (int code : codes) {
    const vexa36_error_info* row = vexa36_error_lookup(code);
    // A missing row has to end the test here, because the next lines read through the pointer.
    ASSERT_NE(row, nullptr) << code;
    // insert() reports false for a name already in the set, so two codes sharing a name fail at
    // the second one.
    EXPECT_TRUE(names.insert(row->name).second) << row->name;
    EXPECT_GT(std::string(row->meaning).size(), 20u) << row->name;
  }
  EXPECT_STREQ(vexa36_error_name(VEXA36_ERR_NO_DEVICE), "NO_DEVICE");
  EXPECT_STREQ(vexa36_error_name(0), "NONE");
  EXPECT_STREQ(vexa36_error_name(12345), "UNKNOWN");
  // Zero has the name NONE but no row, so a caller of the lookup has to expect null for it.
  EXPECT_EQ(vexa36_error_lookup(0), nullptr);
}

// The switch to hex lies between 0x1f, printed as 31, and 0x20. Negative codes print as their
// 32-bit pattern, so -1 gives 0xffffffff.
TEST(ErrorCodeText, SmallCodesInDecimalTheOthersInHex) {
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {5, "5"},
                                               {0x1f, "31"},
                                               {0x20, "0x20"},
                                               {0x2000001, "0x2000001"},
                                               {0x30000000, "0x30000000"},
                                               {-1, "0xffffffff"},
                                               {INT_MIN, "0x80000000"}};
  for (const auto& [code, text] : cases) {
    // The longest text, such as 0xffffffff, takes 10 characters and a terminator, 11 of the 12
    // bytes.
    char buffer[12];
    EXPECT_STREQ(vexa36_error_code_text(code, buffer), text) << code;
  }
}

TEST(DeviceKind, EveryFormOfTheVariable) {
  struct Case {
    const char* device;
    vexa36_device_kind kind;
    // What follows the colon, or the whole string for a device path; empty in the other cases,
    // unknown kinds included.
    const char* rest;
  };
  const Case cases[] = {
      {nullptr, VEXA36_DEVICE_CARD_DRIVER, ""},
      {"", VEXA36_DEVICE_CARD_DRIVER, ""},
      {"sim", VEXA36_DEVICE_SIM, ""},
      {"sim:", VEXA36_DEVICE_SIM, ""},
      {"sim:cards=2,loopback=1", VEXA36_DEVICE_SIM, "cards=2,loopback=1"},
      {"simd", VEXA36_DEVICE_SIMD, ""},
      {"simd:/run/user/1/m.sock", VEXA36_DEVICE_SIMD, "/run/user/1/m.sock"},
  // A device path is the platform's own kind; the other one's is no device.
#ifdef _WIN32
      {R"(\\.\Vexa36-0)", VEXA36_DEVICE_PATH, R"(\\.\Vexa36-0)"},
      {R"(\\?\PCI#Vexa36)", VEXA36_DEVICE_PATH, R"(\\?\PCI#Vexa36)"},
      {"/dev/vexa36-1", VEXA36_DEVICE_UNKNOWN, ""},
#else
      {"/dev/vexa36-1", VEXA36_DEVICE_PATH, "/dev/vexa36-1"},
      {R"(\\.\Vexa36-0)", VEXA36_DEVICE_UNKNOWN, ""},
#endif
      {"simulator", VEXA36_DEVICE_UNKNOWN, ""},
      {"sims", VEXA36_DEVICE_UNKNOWN, ""},
      {"dev/vexa36-0", VEXA36_DEVICE_UNKNOWN, ""},
      {"SIM", VEXA36_DEVICE_UNKNOWN, ""},
  };
  for (const Case& c : cases) {
    // The marker shows up in the comparison if the helper returns without setting rest, even for
    // an unknown device.
    const char* rest = "untouched";
    EXPECT_EQ(vexa36_device_kind_of(c.device, &rest), c.kind) << (c.device ? c.device : "(unset)");
    EXPECT_STREQ(rest, c.rest) << (c.device ? c.device : "(unset)");
  }
  // The second argument is optional: null asks for the kind alone.
  EXPECT_EQ(vexa36_device_kind_of("sim:x", nullptr), VEXA36_DEVICE_SIM);
}

// The same number can be a failure under one convention and an answer under another: -1 fails for
// fast_pmove but is an answer for check_limit, while check_status fails on -1 and accepts -5.
TEST(ResultConventions, EachKindTellsFailuresFromAnswers) {
  struct Case {
    int convention;
    double result;
    bool failed;
  };
  const Case cases[] = {
      {VEXA36_RESULT_fast_pmove, 0, false},    {VEXA36_RESULT_fast_pmove, -1, true},
      {VEXA36_RESULT_get_rate, 1500.0, false}, {VEXA36_RESULT_get_rate, -1.0, true},
      {VEXA36_RESULT_auto_set, 8, false},      {VEXA36_RESULT_auto_set, 0, true},
      {VEXA36_RESULT_sudden_stop2, 0, false},  {VEXA36_RESULT_sudden_stop2, 5, true},
      {VEXA36_RESULT_check_limit, -1, false},  {VEXA36_RESULT_check_limit, -3, true},
      {VEXA36_RESULT_get_cur_dir, -1, false},  {VEXA36_RESULT_get_cur_dir, -2, true},
      {VEXA36_RESULT_check_status, -5, false}, {VEXA36_RESULT_check_status, -1, true},
      {VEXA36_RESULT_get_max_axe, -1, false},  {VEXA36_RESULT_set_conspeed, -2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vexa36_result_failed(c.convention, c.result) != 0, c.failed)
        << c.convention << " " << c.result;
  }
  // A convention value also carries flag bits, so they are tested with a mask and not by equality.
  EXPECT_TRUE(VEXA36_RESULT_set_conspeed & VEXA36_MINUS_TWO_KEPT);
  EXPECT_TRUE(VEXA36_RESULT_set_maxspeed & VEXA36_MINUS_TWO_MOVING);
}

struct SpeedCase {
  double max_speed;
  double speed;
  bool represented;  // within the tolerance of what was asked
};

class SpeedArithmetic : public MotionTest, public ::testing::WithParamInterface<SpeedCase> {};

// What the library sends for a constant-speed move: the speed count in slot 1
// and the divisor that fixes the unit; the header must predict the speed.
TEST_P(SpeedArithmetic, HeaderPredictsTheSpeedTheCardIsGiven) {
  const SpeedCase c = GetParam();
  ASSERT_EQ(::set_maxspeed(1, c.max_speed), 0);
  ASSERT_EQ(::set_conspeed(1, c.speed), 0);
  // Drops what the two setters may have caused, so that the single block expected below belongs to
  // the move.
  clear_requests();
  ASSERT_EQ(::con_pmove(1, 1000), 0);
  const auto sent = blocks();
  ASSERT_EQ(sent.size(), 1u);
  // One count is 1007 / divisor pulses/s: with divisor 19 it is 53 pulses/s, and 10 counts are
  // 530.
  const double as_sent = sent[0].speed_slot1 * 1007.0 / sent[0].speed_divisor;
  const double predicted = vexa36_speed_as_run(c.max_speed, c.speed);
  EXPECT_DOUBLE_EQ(predicted, as_sent);
  // An exact prediction can still be far from the speed asked for, so this verdict is checked
  // separately from the arithmetic.
  EXPECT_EQ(vexa36_speed_represented(c.speed, predicted) != 0, c.represented) << predicted;
}

// In the last row 100000 / 8191 is about 12.2 pulses/s, and the speed is 5066 such steps, about
// 61848 pulses/s.
const SpeedCase kSpeeds[] = {
    {100.0, 100.0, true},       // the rule's choice: max speed = the speed
    {2000.0, 100.0, true},      // a low speed under a moderate max speed
    {8000000.0, 100.0, false},  // unit ~977: 100 pulses/s cannot be run
    {vexa36_max_speed_for(50.0), 50.0, true},
    {vexa36_max_speed_for(9e6), 8200000.0, true},
    {100000.0, 5066.0 * 100000.0 / 8191.0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpeedArithmetic, ::testing::ValuesIn(kSpeeds));

TEST_F(MotionTest, HeaderPredictsTheAccelerationTheCardIsGiven) {
  // At a unit of 1 pulse/s, 10 works out to a register value of 3300000 and 1e9 to 0.033, less
  // than one whole count, so the list covers both extremes.
  for (double accel : {10.0, 500.0, 20000.0, 1e9}) {
    ASSERT_EQ(::set_maxspeed(1, 4000.0), 0);
    ASSERT_EQ(::set_profile(1, 100.0, 4000.0, accel), 0);
    clear_requests();
    ASSERT_EQ(::fast_pmove(1, 1000), 0);
    const auto sent = blocks();
    ASSERT_EQ(sent.size(), 1u);
    const double unit = 1007.0 / sent[0].speed_divisor;
    // The register divides, so a larger value means a gentler ramp: at unit 1, 33000 stands for
    // 1000 pulses/s² and 66000 for 500.
    EXPECT_DOUBLE_EQ(vexa36_accel_as_run(4000.0, accel), 33000000.0 / sent[0].accel_reg * unit)
        << accel;
    // The next pass sets up and moves axis 1 again, so each pass settles the move it started.
    settle();
  }
}

}  // namespace
}  // namespace vexa36::testing

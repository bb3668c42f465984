// SPDX-License-Identifier: MIT
// The simulated driver on its own: the driver contract, malformed requests,
// options, faults, clock and request log.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"
#include "vexa36sim/driver.h"

namespace vexa36sim {
namespace {

namespace reg = vexa36::reg;
using vexa36::DeviceCommand;
using DC = vexa36::DriverCommand;

// Builds a request block: word 0 is the code, word 1 the number of argument words, and the
// arguments start at word 2. The count is passed rather than worked out from the arguments, which
// lets a case send a wrong one. The driver answers in the same block, so a repeated request needs
// a freshly built block.
DeviceCommand command(DC code, int count, std::int32_t a = 0, std::int32_t b = 0,
                      std::int32_t c = 0) {
  // Value-initialised, so words beyond the arguments are zero.
  DeviceCommand block{};
  block.word[0] = static_cast<std::int32_t>(code);
  block.word[1] = count;
  block.word[2] = a;
  block.word[3] = b;
  block.word[4] = c;
  return block;
}

// Sets the card count and leaves the rest at its defaults. With four axes on each card, axes 1 to
// 4 belong to card 1 and 5 to 8 to card 2, so axis 9 is the first one missing. Many numbers in the
// tests below depend on this.
Options two_cards() {
  Options o;
  o.cards = 2;
  return o;
}

// One request that must fail. The name becomes part of the test's name.
struct MalformedCase {
  const char* name;
  DeviceCommand block;
};

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

// Each case gets a driver of its own, so no case can influence another.
TEST_P(Malformed, RequestFails) {
  Driver driver(two_cards());
  // Copied because the parameter is const while device_command takes a block it can write its
  // answer into.
  DeviceCommand block = GetParam().block;
  EXPECT_FALSE(driver.device_command(block));
}

// Takes plain integers instead of the enumeration, so that codes with no enumerator can be sent
// too.
DeviceCommand raw(std::int32_t code, std::int32_t count) {
  DeviceCommand b{};
  b.word[0] = code;
  b.word[1] = count;
  return b;
}

// The axis and card limits here fit two_cards(): axis 0 and axis 9 lie on either side of the valid
// 1 to 8, and cards 0 and 3 on either side of 1 and 2. Offsets count in bytes and must be
// multiples of 4, hence the refusals of 2 and 257. Offsets 64, 252 and 512 lie just outside the
// two register ranges. A change of the default axis count would turn some of these into valid
// requests.
const MalformedCase kMalformed[] = {
    {"UnknownCode", raw(5, 0)},
    {"NegativeCode", raw(-1, 0)},
    {"CountTooSmall", command(DC::kReadAxisRegister, 1, 1, 0)},
    {"CountTooLarge", command(DC::kCardCount, 1)},
    {"VersionWithoutItsCount", command(DC::kDriverVersion, 0)},
    {"AxisZero", command(DC::kReadAxisRegister, 2, 0, 0)},
    {"AxisBeyondTheCards", command(DC::kReadAxisRegister, 2, 9, 0)},
    {"AxisOffsetPastTheFile", command(DC::kReadAxisRegister, 2, 1, 64)},
    {"AxisOffsetNegative", command(DC::kWriteAxisRegister, 3, 1, -4, 0)},
    {"AxisOffsetUnaligned", command(DC::kReadAxisRegister, 2, 1, 2)},
    {"CardZero", command(DC::kReadCardRegister, 2, 0, 256)},
    {"CardThree", command(DC::kWriteCardRegister, 3, 3, 256, 0)},
    {"CardOffsetBelow", command(DC::kReadCardRegister, 2, 1, 252)},
    {"CardOffsetAbove", command(DC::kReadCardRegister, 2, 1, 512)},
    {"CardOffsetUnaligned", command(DC::kReadCardRegister, 2, 1, 257)},
    {"PortNegative", command(DC::kReadPort, 1, -1)},
    {"PortTooLarge", command(DC::kWritePort, 2, 256, 1)},
    {"PortValueTooLarge", command(DC::kWritePort, 2, 1, 256)},
    {"CardAxesOfMissingCard", command(DC::kCardAxes, 1, 3)},
    {"PositionOfMissingAxis", command(DC::kReadAbsolutePosition, 1, 9)},
    {"DirectionOfAxisZero", command(DC::kReadDirection, 1, 0)},
};

// googletest takes only letters, digits and underscores in a parameter name and needs each to be
// unique, so a new table entry must keep to that.
INSTANTIATE_TEST_SUITE_P(Requests, Malformed, ::testing::ValuesIn(kMalformed),
                         [](const auto& p) { return std::string(p.param.name); });

// Unequal cards show that axes are numbered straight through: card 1 holds axes 1 to 4 and card 2
// holds 5 and 6.
TEST(SimDriver, AnswersTheQueries) {
  Options o = two_cards();
  o.axes = {4, 2};
  o.driver = {3, 1, 2};
  o.board_check = 3;
  Driver driver(o);
  DeviceCommand b = command(DC::kDriverVersion, 4);
  ASSERT_TRUE(driver.device_command(b));
  // Folds the three answer words into one number: 3, 1 and 2 give 312, so a swapped order would
  // show.
  EXPECT_EQ(b.word[2] * 100 + b.word[3] * 10 + b.word[4], 312);
  b = command(DC::kCardCount, 0);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], 2);
  b = command(DC::kCardAxes, 1, 2);
  ASSERT_TRUE(driver.device_command(b));
  // Word 2 carried the card number in, and the axis count comes back behind it in word 3.
  EXPECT_EQ(b.word[3], 2);
  b = command(DC::kBoardCheck, 0);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], 3);
  b = command(DC::kPrepareCards, 0);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], 0);
  // Axis 6 is the second axis of card 2.
  b = command(DC::kReadAxisRegister, 2, 6, 0);
  EXPECT_TRUE(driver.device_command(b));
  // 4 + 2 axes make 6, so 7 is refused although a full second card would have had it.
  b = command(DC::kReadAxisRegister, 2, 7, 0);
  EXPECT_FALSE(driver.device_command(b));
}

// Writing an identification register is accepted as a request but changes nothing, so the return
// value alone doesn't tell whether a write took effect.
TEST(SimDriver, RegistersReadBackAndIdentificationIsReadOnly) {
  Driver driver(two_cards());
  DeviceCommand w = command(DC::kWriteAxisRegister, 3, 5, reg::kConfig, 0x40);
  ASSERT_TRUE(driver.device_command(w));
  // The value read replaces the axis number in word 2, so finding 0x40 there instead of 5 shows
  // that the driver really answered.
  DeviceCommand r = command(DC::kReadAxisRegister, 2, 5, reg::kConfig);
  ASSERT_TRUE(driver.device_command(r));
  EXPECT_EQ(r.word[2], 0x40);
  EXPECT_EQ(driver.axis_register(1, reg::kConfig), 0u);  // other axes untouched

  w = command(DC::kWriteCardRegister, 3, 2, reg::kCardVersion, 0x7F000000);
  ASSERT_TRUE(driver.device_command(w));
  // The word holds the card type in its top byte and the firmware version in the other three, as
  // ValuesLand checks below. This one reads as type 0, firmware 2.2.0.
  EXPECT_EQ(driver.card_register(2, reg::kCardVersion), 0x00020200u);
  w = command(DC::kWriteCardRegister, 3, 2, reg::kCardNumber, 9);
  ASSERT_TRUE(driver.device_command(w));
  // Still the card's own number, not the 9 just written.
  EXPECT_EQ(driver.card_register(2, reg::kCardNumber), 2u);
}

// An idle input reads 1 and an active one 0. Input n sits in bit n - 1, so activating input 3
// clears bit 2 and turns 0xFFFF into 0xFFFB. Card 2 keeps its own inputs.
TEST(SimDriver, GeneralInputsAreActiveLow) {
  Driver driver(two_cards());
  EXPECT_EQ(driver.card_register(1, reg::kGeneralInputs), 0xFFFFu);
  driver.model()->set_general_input(1, 3, true);
  EXPECT_EQ(driver.card_register(1, reg::kGeneralInputs), 0xFFFBu);
  EXPECT_EQ(driver.card_register(2, reg::kGeneralInputs), 0xFFFFu);
}

TEST(SimDriver, PositionCommands) {
  Driver driver(two_cards());
  // A negative value checks that the sign survives the trip through the block's words.
  DeviceCommand b = command(DC::kSetAbsolutePosition, 2, 3, -500);
  ASSERT_TRUE(driver.device_command(b));
  b = command(DC::kReadAbsolutePosition, 1, 3);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], -500);
  b = command(DC::kResetPosition, 1, 3);
  ASSERT_TRUE(driver.device_command(b));
  b = command(DC::kReadAbsolutePosition, 1, 3);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], 0);
}

// The steps share one driver and run in order. Each one uses up its fault and ends on a request
// that succeeds, so that nothing is left over to disturb the next.
TEST(SimDriver, FaultInjection) {
  Driver driver(two_cards());
  // A harmless query used as a probe: its result tells whether a fault struck this request.
  auto count = [&] {
    DeviceCommand b = command(DC::kCardCount, 0);
    return driver.device_command(b);
  };
  driver.fail_next(RequestKind::kDeviceCommand, 2);
  EXPECT_FALSE(count());
  EXPECT_FALSE(count());
  EXPECT_TRUE(count());

  // Tied to one code: the card count query passes and leaves the fault waiting for the next board
  // check.
  driver.fail_next_command(DC::kBoardCheck);
  EXPECT_TRUE(count());
  DeviceCommand b = command(DC::kBoardCheck, 0);
  EXPECT_FALSE(driver.device_command(b));

  // Faults of one code overlap: the next max(n) commands of the code fail.
  driver.fail_next_command(DC::kBoardCheck, 2);
  // The shorter fault neither adds to the longer one nor cuts it down: max(2, 1) = 2 failures,
  // then success. Adding them up would fail a third command.
  driver.fail_next_command(DC::kBoardCheck, 1);
  for (const bool ok : {false, false, true}) {
    b = command(DC::kBoardCheck, 0);
    EXPECT_EQ(driver.device_command(b), ok);
  }

  // Counts requests from here: the first two pass, the third fails and the fourth passes again.
  driver.fail_request_in(3);
  EXPECT_TRUE(count());
  EXPECT_TRUE(count());
  EXPECT_FALSE(count());
  EXPECT_TRUE(count());

  // A block the card accepts, as the second send shows, so the first refusal can come from the
  // injected fault alone. speed_slot selects slot 1, which therefore needs a speed.
  vexa36::MotionCommand block{};
  block.axis = 1;
  block.block_type = vexa36::kConstantSpeedBlock;
  block.speed_slot = 1;
  block.speed_slot1 = 1;
  block.speed_divisor = 1;
  block.group_remaining = 1;
  std::uint32_t status = 0;
  // A refusal is not a failed request: motion_command still returns true and reports the refusal
  // as status 0. Callers have to look at both.
  driver.refuse_next_motion();
  EXPECT_TRUE(driver.motion_command(block, status));
  EXPECT_EQ(status, 0u);
  EXPECT_TRUE(driver.motion_command(block, status));
  EXPECT_NE(status, 0u);

  // Overrides the answer but not the simulated cards. 7 is more than the option string accepts for
  // cards, so this is the way to get such an answer.
  driver.report_card_count(7);
  b = command(DC::kCardCount, 0);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], 7);
  driver.report_card_axes(1, 9);
  b = command(DC::kCardAxes, 1, 1);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[3], 9);
  // Drops the false reports as well, so the true count of 2 comes back.
  driver.clear_faults();
  b = command(DC::kCardCount, 0);
  ASSERT_TRUE(driver.device_command(b));
  EXPECT_EQ(b.word[2], 2);
}

// The log keeps failed requests as well as successful ones, in the order they were sent.
TEST(SimDriver, RequestLogKeepsKindBytesAndOutcome) {
  Driver driver(two_cards());
  driver.enable_log();
  DeviceCommand b = command(DC::kReadAxisRegister, 2, 1, 60);
  // The result is not checked here because the log's ok flag is what the test looks at.
  driver.device_command(b);
  b = command(DC::kReadAxisRegister, 2, 99, 60);
  driver.device_command(b);
  vexa36::BoardInformation info{};
  driver.board_information(42, info);
  auto log = driver.log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[0].ok);
  // Words are numbered as in the block: 0 code, 1 count, 2 axis, 3 offset.
  EXPECT_EQ(log[0].word(3), 60);
  EXPECT_FALSE(log[1].ok);
  EXPECT_EQ(log[1].word(2), 99);  // as sent, not as answered
  EXPECT_EQ(log[2].kind, RequestKind::kBoardInformation);
  // For this kind of request, word 0 is the number passed as the first argument.
  EXPECT_EQ(log[2].word(0), 42);
  driver.clear_log();
  EXPECT_TRUE(driver.log().empty());
  // The request counter is separate from the log, so clearing the log leaves it at 3.
  EXPECT_EQ(driver.request_count(), 3u);
}

TEST(SimDriver, ManualClockStandsStillUntilAdvanced) {
  Driver driver;
  // Switched before the first reading, so that both ends of the difference come from the manual
  // clock.
  driver.use_manual_clock();
  auto t0 = driver.now();
  EXPECT_EQ(driver.now(), t0);
  driver.advance(std::chrono::milliseconds(250));
  EXPECT_EQ(driver.now() - t0, std::chrono::milliseconds(250));
}

TEST(SimDriver, RealClockMoves) {
  Driver driver;
  const auto t0 = driver.now();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // There is only a lower bound, because sleep_for may take longer than asked but not less.
  EXPECT_GE(driver.now() - t0, std::chrono::milliseconds(2));
}

// ---- Option string ----

struct OptionCase {
  const char* text;
  bool ok;
  const char* named;  // the key the error line names
};

class OptionStrings : public ::testing::TestWithParam<OptionCase> {};

// A refused text gives an empty optional and an error that quotes the offending key in single
// quotes and stays on one line.
TEST_P(OptionStrings, ParseOrNameTheKey) {
  std::string error;
  auto options = parse_options(GetParam().text, &error);
  EXPECT_EQ(options.has_value(), GetParam().ok) << GetParam().text;
  if (!GetParam().ok) {
    EXPECT_NE(error.find(std::string("'") + GetParam().named + "'"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// Some cases sit right on a limit: slowdown may equal limit (3000) but not exceed it (3001). The
// axis counts are compared with the card count after the whole text is read, so
// "axes=4/4/4,cards=3" passes although the counts come first. These tests register as
// Texts/OptionStrings, which keeps them apart from the plain OptionStrings tests below.
INSTANTIATE_TEST_SUITE_P(
    Texts, OptionStrings,
    ::testing::Values(
        OptionCase{"", true, ""}, OptionCase{"cards=2", true, ""},
        OptionCase{"cards=6,axes=4/4/2/4/4/1", true, ""},
        OptionCase{"driver=3.0.0,type=0,firmware=2.1.9,check=4", true, ""},
        OptionCase{"cards=0", true, ""}, OptionCase{"cards=7", false, "cards"},
        OptionCase{"cards=two", false, "cards"}, OptionCase{"cards=2x", false, "cards"},
        OptionCase{"axes=5", false, "axes"}, OptionCase{"axes=4/4/4/4/4/4/4", false, "axes"},
        OptionCase{"driver=3.0", false, "driver"}, OptionCase{"firmware=2.2.x", false, "firmware"},
        OptionCase{"speed=9", false, "speed"}, OptionCase{"cards", false, "cards"},
        OptionCase{"cards=2,,axes=4", false, ""},
        OptionCase{"origin=-500,limit=3000,slowdown=1000,loopback=1", true, ""},
        OptionCase{"limit=3000,slowdown=3000", true, ""},
        OptionCase{"origin=east", false, "origin"},
        OptionCase{"origin=2000000001", false, "origin"}, OptionCase{"limit=0", false, "limit"},
        OptionCase{"limit=-5", false, "limit"}, OptionCase{"slowdown=-1", false, "slowdown"},
        OptionCase{"limit=3000,slowdown=3001", false, "slowdown"},
        OptionCase{"slowdown=1000001", false, "slowdown"},
        OptionCase{"loopback=2", false, "loopback"}, OptionCase{"loopback=yes", false, "loopback"},
        OptionCase{"cards=2,cards=3", false, "cards"},
        OptionCase{"cards=2,axes=4/4/4", false, "axes"},
        OptionCase{"axes=4/4/4,cards=3", true, ""}));

// A refusal says what would have been right: the keys there are, or what the
// key's value may be.
TEST(OptionStrings, RefusalsSayWhatIsValid) {
  std::string error;
  EXPECT_FALSE(parse_options("speed=9", &error));
  EXPECT_NE(error.find("the options are cards, axes, driver, type, firmware, check, origin, limit, "
                       "slowdown, loopback"),
            std::string::npos)
      << error;
  EXPECT_FALSE(parse_options("cards=7", &error));
  EXPECT_NE(error.find("it takes a card count, 0..6"), std::string::npos) << error;
  // A repeated key is refused even when both values agree.
  EXPECT_FALSE(parse_options("cards=2,cards=2", &error));
  EXPECT_NE(error.find("'cards' is given twice"), std::string::npos) << error;
  EXPECT_FALSE(parse_options("cards=1,axes=2/2", &error));
  EXPECT_NE(error.find("2 per-card counts for 1 card"), std::string::npos) << error;
}

// With fewer counts than cards, the remaining cards keep four axes: 4/2 on three cards gives 4 + 2
// + 4 = 10.
TEST(OptionStrings, ValuesLand) {
  std::string error;
  auto o = parse_options("cards=3,axes=4/2,driver=3.1.2,type=1,firmware=2.3.4,check=2", &error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->cards, 3);
  EXPECT_EQ(o->axes[0], 4);
  EXPECT_EQ(o->axes[1], 2);
  EXPECT_EQ(o->axes[2], 4);
  EXPECT_EQ(o->total_axes(), 10);
  EXPECT_EQ(o->driver, (Version{3, 1, 2}));
  EXPECT_EQ(o->card_type, 1);
  // Type 1 in the top byte, then 2, 3 and 4 from the firmware version.
  EXPECT_EQ(o->card_version_word(), 0x01020304u);
  EXPECT_EQ(o->board_check, 2);
  auto sensors = parse_options("origin=-500,limit=3000,slowdown=1000,loopback=1", &error);
  ASSERT_TRUE(sensors);
  EXPECT_EQ(sensors->origin, -500);
  EXPECT_EQ(sensors->limit, 3000);
  EXPECT_EQ(sensors->slowdown, 1000);
  EXPECT_TRUE(sensors->loopback);
  auto same = parse_options("axes=2", &error);
  ASSERT_TRUE(same);
  // A single count applies to every card, down to the sixth entry, unlike the list of two above.
  EXPECT_EQ(same->axes[5], 2);
}

}  // namespace
}  // namespace vexa36sim

namespace vexa36sim {
namespace {

// The default driver has one card with four axes, so axis 5 and card 2 are already outside. Reads
// out there give 0 and writes are dropped, with no error to notice, so a wrong number in a test
// shows up only as a missing effect.
TEST(SimDriver, TestSideCallsIgnoreNumbersOutsideTheCards) {
  Driver driver;
  EXPECT_EQ(driver.axis_register(0, reg::kStatus), 0u);
  EXPECT_EQ(driver.axis_register(5, reg::kStatus), 0u);
  EXPECT_EQ(driver.axis_register(1, 64), 0u);
  EXPECT_EQ(driver.card_register(2, reg::kGeneralInputs), 0u);
  EXPECT_EQ(driver.card_register(1, 600), 0u);
  driver.set_axis_register(9, reg::kConfig, 1);
  driver.set_card_register(0, reg::kGeneralOutputs, 1);
  driver.set_card_register(1, 252, 1);
  auto model = driver.model();
  // Inputs 0 and 17 lie on either side of the sixteen a card has. The last line of the test shows
  // that neither changed a bit.
  model->set_general_input(1, 0, true);
  model->set_general_input(1, 17, true);
  model->set_general_input(3, 1, true);
  model->force_input(0, Input::kAlarm, true);
  model->force_input(5, Input::kAlarm, true);
  EXPECT_FALSE(model->move_state(9).moving);
  EXPECT_FALSE(model->input_active(-1, Input::kOrigin));
  EXPECT_EQ(model->read_card(1, reg::kGeneralInputs), 0xFFFFu);
}

// A forced bit shows on its own axis alone and lasts until clear_faults().
TEST(SimDriver, ForcedStatusBitsShowInStatusReads) {
  Driver driver;
  driver.force_status_bits(2, 0x80);
  EXPECT_EQ(driver.axis_register(2, reg::kStatus) & 0x80, 0x80u);
  EXPECT_EQ(driver.axis_register(1, reg::kStatus) & 0x80, 0u);
  driver.clear_faults();
  EXPECT_EQ(driver.axis_register(2, reg::kStatus) & 0x80, 0u);
}

}  // namespace
}  // namespace vexa36sim

namespace vexa36sim {
namespace {

// Found by fuzzing: the error line echoed control characters of the option
// text, breaking the one-line message.
TEST(OptionStrings, ErrorLineEscapesWhatItEchoes) {
  std::string error;
  // The length covers the whole text, 12 characters with the newline and the escape character
  // counted as one each.
  EXPECT_FALSE(parse_options(std::string("ca\nrds\x1b[2J=2", 12), &error));
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
  // Control characters come out as a backslash, an x and two hex digits, so the newline before
  // "rds" reads \x0a.
  EXPECT_NE(error.find("ca\\x0ards\\x1b[2J"), std::string::npos) << error;
  EXPECT_FALSE(parse_options("cards=" + std::string(100, '9'), &error));
  EXPECT_NE(error.find("9999...'"), std::string::npos) << error;  // the echo is cut short
  // The input alone is 106 characters long, so this bound depends on the echo being shortened.
  EXPECT_LT(error.size(), 160u) << error;
}

}  // namespace
}  // namespace vexa36sim

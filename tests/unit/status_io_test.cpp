// SPDX-License-Identifier: MIT
#include "control/status_io.h"

#include <functional>
#include <string>

#include "control_fixture.h"
#include "core/error_codes.h"
#include "forwarding_transport.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

class StatusIoTest : public ControlTest {};

// ---- Position reads: the value, or -1 with 0 stored ----

struct PositionReadCase {
  const char* name;
  int(VEXA36_CALL* read)(int, int*);
  DC command;  // the request that carries the value
};

class PositionRead : public ControlTest, public ::testing::WithParamInterface<PositionReadCase> {
 protected:
  // Gives axis 2 three different values, so an export that sends the wrong command returns a
  // number that does not match. The relative read must give 567 for an origin of -567, not the
  // difference from the absolute position, -1234 + 567 = -667.
  void SetUp() override {
    ControlTest::SetUp();
    auto m = driver->model();
    m->set_absolute_position(2, -1234);
    m->axis(2).rel_origin = -567;
    m->write_axis(2, reg::kEncoder, static_cast<std::uint32_t>(-89));
  }
  int expected() const {
    switch (GetParam().command) {
      case DC::kReadAbsolutePosition:
        return -1234;
      case DC::kReadRelativePosition:
        return 567;
      default:
        return -89;
    }
  }
};

TEST_P(PositionRead, ReturnsTheDriversValue) {
  int value = 42;
  EXPECT_EQ(GetParam().read(2, &value), 0);
  EXPECT_EQ(value, expected());
}

// The value starts at 42 to prove that the failure path writes the output. Callers get 0, not
// whatever they passed in.
TEST_P(PositionRead, FailedRequestStoresZero) {
  driver->fail_next_command(GetParam().command);
  int value = 42;
  EXPECT_EQ(GetParam().read(2, &value), -1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

// Axis 5 does not exist on the loaded card, so the call ends in the guard; the output is still set
// to 0.
TEST_P(PositionRead, GuardRefusalStoresZero) {
  int value = 42;
  EXPECT_EQ(GetParam().read(5, &value), -1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(::get_last_err(), err::kAxisNumber);
}

// Loading again drops the state that SetUp prepared. Axis 1 is a valid number, so the refusal can
// come from the missing start-up alone.
TEST_P(PositionRead, BeforeStartUpStoresZero) {
  load_cards(1);
  int value = 42;
  EXPECT_EQ(GetParam().read(1, &value), -1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(::get_last_err(), err::kNotInitialised);
}

const PositionReadCase kPositionReads[] = {
    {"AbsolutePosition", ::get_abs_pos, DC::kReadAbsolutePosition},
    {"RelativePosition", ::get_rel_pos, DC::kReadRelativePosition},
    {"Encoder", ::get_encoder, DC::kReadAxisRegister},
};

INSTANTIATE_TEST_SUITE_P(Exports, PositionRead, ::testing::ValuesIn(kPositionReads),
                         [](const auto& p) { return std::string(p.param.name); });

// Failure is -2 because -1 is a real answer here, the negative direction set by the move of -100.
// Before any move the answer is 1.
TEST_F(StatusIoTest, CurrentDirectionPassesThroughOrIsMinusTwo) {
  EXPECT_EQ(::get_cur_dir(3), 1);
  ASSERT_EQ(::con_pmove(3, -100), 0);
  EXPECT_EQ(::get_cur_dir(3), -1);
  driver->fail_next_command(DC::kReadDirection);
  EXPECT_EQ(::get_cur_dir(3), -2);
  EXPECT_EQ(::get_cur_dir(0), -2);
}

// ---- Setting and resetting positions ----

struct IdleCommandCase {
  const char* name;
  std::function<int()> call;  // on axis 2
  DC command;
  std::int32_t absolute_after;  // from an absolute position of 500
};

class IdlePositionCommand : public ControlTest,
                            public ::testing::WithParamInterface<IdleCommandCase> {
 protected:
  // 500 differs from both results in the table, -77 and 0, so an unchanged position shows that the
  // command had no effect.
  void SetUp() override {
    ControlTest::SetUp();
    driver->model()->set_absolute_position(2, 500);
  }
  std::int32_t absolute() { return driver->model()->absolute_position(2); }
};

// The refusal must come before the command is sent, so the log is searched for it as well as the
// position checked. Clearing the busy state and calling again proves that the refusal was due to
// the motion and leaves nothing behind.
TEST_P(IdlePositionCommand, RefusedWhileMovingThenAccepted) {
  set_busy(2);
  EXPECT_EQ(GetParam().call(), -1);
  EXPECT_EQ(::get_last_err(), err::kBusy);
  EXPECT_EQ(absolute(), 500);
  for (const auto& r : requests()) EXPECT_FALSE(r.is_command(GetParam().command));

  set_busy(2, false);
  EXPECT_EQ(GetParam().call(), 0);
  EXPECT_EQ(absolute(), GetParam().absolute_after);
}

// The guard's two requests succeed and the status read after them fails. That makes three requests
// in total, so the command itself was not sent: an axis whose state is unknown is treated like a
// moving one.
TEST_P(IdlePositionCommand, UnreadableStatusSendsNothing) {
  fail_after_guard(1);
  EXPECT_EQ(GetParam().call(), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  EXPECT_EQ(absolute(), 500);
  EXPECT_EQ(requests().size(), 3u);
}

TEST_P(IdlePositionCommand, FailedCommand) {
  driver->fail_next_command(GetParam().command);
  EXPECT_EQ(GetParam().call(), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

const IdleCommandCase kIdleCommands[] = {
    {"SetAbsPos", [] { return ::set_abs_pos(2, -77); }, DC::kSetAbsolutePosition, -77},
    {"ResetPos", [] { return ::reset_pos(2); }, DC::kResetPosition, 0},
};

INSTANTIATE_TEST_SUITE_P(Exports, IdlePositionCommand, ::testing::ValuesIn(kIdleCommands),
                         [](const auto& p) { return std::string(p.param.name); });

// Unlike the position commands above, this reset does not ask whether the axis is idle, so it
// returns 0 while the axis is busy.
TEST_F(StatusIoTest, EncoderResetWorksOnAMovingAxis) {
  driver->set_axis_register(1, reg::kEncoder, 300);
  set_busy(1);
  EXPECT_EQ(::reset_enc_pos(1), 0);
  EXPECT_EQ(driver->model()->encoder(1), 0);
  driver->fail_next_command(DC::kEncoderReset);
  EXPECT_EQ(::reset_enc_pos(1), -1);
}

// ---- The status word and its single-bit queries ----

struct StatusBitCase {
  const char* name;
  std::uint32_t status;
  int done, home, slow_down, alarm, limit;
};

class StatusBits : public ControlTest, public ::testing::WithParamInterface<StatusBitCase> {};

TEST_P(StatusBits, EachQueryPicksItsBit) {
  const StatusBitCase& c = GetParam();
  driver->force_status_bits(4, c.status);
  // Compared as unsigned because a word with all bits set comes back as -1, the same value
  // check_status gives on failure.
  EXPECT_EQ(static_cast<std::uint32_t>(::check_status(4)), c.status);
  EXPECT_EQ(::check_done(4), c.done);
  EXPECT_EQ(::check_home(4), c.home);
  EXPECT_EQ(::check_SD(4), c.slow_down);
  EXPECT_EQ(::check_alarm(4), c.alarm);
  EXPECT_EQ(::check_limit(4), c.limit);
}

// The single-bit rows show that each query ignores the bits of the others. UnnamedBitsOnly sets
// bits that no query may react to, so all five answers stay 0.
const StatusBitCase kStatusBits[] = {
    {"Clear", 0, 0, 0, 0, 0, 0},
    {"Busy", reg::kStatusBusy, 1, 0, 0, 0, 0},
    {"Origin", reg::kStatusOrigin, 0, 1, 0, 0, 0},
    {"SlowDown", reg::kStatusSlowDown, 0, 0, 1, 0, 0},
    {"Alarm", reg::kStatusAlarm, 0, 0, 0, 1, 0},
    {"PlusLimit", reg::kStatusLimitPlus, 0, 0, 0, 0, 1},
    {"MinusLimit", reg::kStatusLimitMinus, 0, 0, 0, 0, -1},
    {"BothLimits", reg::kStatusLimitPlus | reg::kStatusLimitMinus, 0, 0, 0, 0, 2},
    {"UnnamedBitsOnly", 0x40000077u, 0, 0, 0, 0, 0},
    {"Everything", 0xFFFFFFFFu, 1, 1, 1, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Words, StatusBits, ::testing::ValuesIn(kStatusBits),
                         [](const auto& p) { return std::string(p.param.name); });

struct StatusFailureCase {
  const char* name;
  int(VEXA36_CALL* query)(int);
  // check_limit needs -3 because -1 already means the minus limit. The home, slow-down and alarm
  // queries share that value, while check_status and check_done use -1.
  int failure;
};

class StatusQueryFailure : public ControlTest,
                           public ::testing::WithParamInterface<StatusFailureCase> {};

// The injected failure is used up by the first query. It targets the axis register read, which the
// guard does not send, so that query passes the guard and fails on the status itself. Axes 0 and 5
// are then refused by number with the same result.
TEST_P(StatusQueryFailure, UnreadableStatusAndRefusedAxis) {
  driver->fail_next_command(DC::kReadAxisRegister);
  EXPECT_EQ(GetParam().query(1), GetParam().failure);
  EXPECT_EQ(GetParam().query(0), GetParam().failure);
  EXPECT_EQ(::get_last_err(), err::kAxisNumber);
  EXPECT_EQ(GetParam().query(5), GetParam().failure);
}

const StatusFailureCase kStatusFailures[] = {
    {"CheckStatus", ::check_status, -1}, {"CheckDone", ::check_done, -1},
    {"CheckLimit", ::check_limit, -3},   {"CheckHome", ::check_home, -3},
    {"CheckSD", ::check_SD, -3},         {"CheckAlarm", ::check_alarm, -3},
};

INSTANTIATE_TEST_SUITE_P(Exports, StatusQueryFailure, ::testing::ValuesIn(kStatusFailures),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- The command counter ----

TEST_F(StatusIoTest, CommandCounterWorksBeforeStartUp) {
  load_cards(1);
  EXPECT_EQ(::set_cmd_counter(-5), 0);
  EXPECT_EQ(::get_cmd_counter(), -5);
  EXPECT_EQ(::reset_cmd_counter(), 0);
  EXPECT_EQ(::get_cmd_counter(), 0);
  EXPECT_EQ(request_count(), 0u);
  EXPECT_EQ(::get_last_err(), 0);
}

// ---- General and dedicated I/O ----

TEST_F(StatusIoTest, InputByteIsTheComplementOfTheRegister) {
  EXPECT_EQ(::checkin_byte(1), 0);  // nothing active: the register reads all ones
  for (int input = 1; input <= 16; ++input) driver->model()->set_general_input(1, input, true);
  EXPECT_EQ(::checkin_byte(1), 0xFFFF);
  driver->model()->set_general_input(1, 3, false);
  EXPECT_EQ(::checkin_byte(1), 0xFFFB);
  fail_after_guard(1);
  EXPECT_EQ(::checkin_byte(1), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

// Input 16 is the highest bit. Its neighbour 15 and the far end 1 must stay 0, which catches a
// shift that is off by one.
TEST_F(StatusIoTest, InputBitReadsOneInput) {
  driver->model()->set_general_input(1, 16, true);
  EXPECT_EQ(::checkin_bit(1, 16), 1);
  EXPECT_EQ(::checkin_bit(1, 15), 0);
  EXPECT_EQ(::checkin_bit(1, 1), 0);
}

// The request count equals the guard's own, so the range is checked after the guard and before the
// inputs are read.
TEST_F(StatusIoTest, InputBitOutOfRangeRecordsCardAndInput) {
  for (int input : {0, 17}) {
    clear_requests();
    EXPECT_EQ(::checkin_bit(1, input), -1);
    EXPECT_EQ(::get_last_err(), err::kBadArgument);
    EXPECT_EQ(lib().card.errors.newest().context[0], 1);
    EXPECT_EQ(lib().card.errors.newest().context[1], input);
    EXPECT_EQ(requests().size(), static_cast<std::size_t>(kGuardRequests));
  }
}

// 0x10000 is the first value that does not fit sixteen outputs; it is refused, not cut down to 0.
// The accepted values 0xFFFF and 0 are the two ends of the range.
TEST_F(StatusIoTest, OutputByteRange) {
  for (int value : {0x10000, -1}) {
    clear_requests();
    EXPECT_EQ(::outport_byte(1, value), -1);
    EXPECT_EQ(::get_last_err(), err::kBadArgument);
    EXPECT_EQ(requests().size(), static_cast<std::size_t>(kGuardRequests));
  }
  EXPECT_EQ(::outport_byte(1, 0xFFFF), 0);
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0xFFFFu);
  EXPECT_EQ(::outport_byte(1, 0), 0);
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0u);
  driver->fail_next_command(DC::kWriteCardRegister);
  EXPECT_EQ(::outport_byte(1, 5), -1);
}

// The call reads the outputs, changes one bit and writes them back. Output 3 is bit 2, so 0x8001
// becomes 0x8005, and setting it again changes nothing. Switching off output 16 clears bit 15 and
// leaves 0x0005.
TEST_F(StatusIoTest, OutputBitChangesOneBitOnly) {
  ASSERT_EQ(::outport_byte(1, 0x8001), 0);
  EXPECT_EQ(::outport_bit(1, 3, 7), 0);  // any non-zero state means on
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0x8005u);
  EXPECT_EQ(::outport_bit(1, 3, 1), 0);
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0x8005u);
  EXPECT_EQ(::outport_bit(1, 16, 0), 0);
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0x0005u);
}

// If the outputs cannot be read there is no base value to change, so no write may follow; writing
// anyway could switch the other outputs. After a failed write the register still holds 0x00F0, and
// the final good call adds bit 0 to give 0x00F1.
TEST_F(StatusIoTest, OutputBitFailures) {
  for (int output : {0, 17}) {
    EXPECT_EQ(::outport_bit(1, output, 1), -1);
    EXPECT_EQ(::get_last_err(), err::kBadArgument);
  }
  ASSERT_EQ(::outport_byte(1, 0x00F0), 0);
  clear_requests();
  fail_after_guard(1);  // the read of the outputs
  EXPECT_EQ(::outport_bit(1, 1, 1), -1);
  for (const auto& r : requests()) EXPECT_FALSE(r.is_command(DC::kWriteCardRegister));
  driver->fail_next_command(DC::kWriteCardRegister);
  EXPECT_EQ(::outport_bit(1, 1, 1), -1);
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0x00F0u);
  // The lock is released on every path: the next call goes through.
  EXPECT_EQ(::outport_bit(1, 1, 1), 0);
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs), 0x00F1u);
}

// Every card-based call checks its card against the cards found, after the
// guard and before it sends anything.
struct CardCallCase {
  const char* name;
  // Takes the card number alone; the other arguments are fixed to valid values, so a refusal can
  // be blamed on the card.
  std::function<int(int)> call;
};

class CardNumber : public ControlTest, public ::testing::WithParamInterface<CardCallCase> {
 protected:
  // Two cards make 3 the first number past the end and let card 2 serve as the valid one.
  void SetUp() override { start(2); }
};

TEST_P(CardNumber, OutsideTheCardsFound) {
  for (int card : {0, 3, -1}) {
    clear_requests();
    EXPECT_EQ(GetParam().call(card), -1) << card;
    EXPECT_EQ(::get_last_err(), err::kCardNumber);
    EXPECT_EQ(requests().size(), static_cast<std::size_t>(kGuardRequests));
  }
  // Success is tested as zero or more because the input calls return what they read, while the
  // output calls return 0.
  EXPECT_GE(GetParam().call(2), 0);
}

// Loads afresh and runs auto_set without init_board. Card 1 exists, so the error shows that the
// guard answers before the card number matters.
TEST_P(CardNumber, GuardRefusesFirst) {
  load_cards(2);
  ASSERT_EQ(::auto_set(), 8);
  EXPECT_EQ(GetParam().call(1), -1);
  EXPECT_EQ(::get_last_err(), err::kNotInitialised);
}

const CardCallCase kCardCalls[] = {
    {"CheckinByte", [](int c) { return ::checkin_byte(c); }},
    {"CheckinBit", [](int c) { return ::checkin_bit(c, 1); }},
    {"OutportByte", [](int c) { return ::outport_byte(c, 1); }},
    {"OutportBit", [](int c) { return ::outport_bit(c, 1, 1); }},
    {"CheckSFR", [](int c) { return ::check_SFR(c); }},
};

INSTANTIATE_TEST_SUITE_P(Exports, CardNumber, ::testing::ValuesIn(kCardCalls),
                         [](const auto& p) { return std::string(p.param.name); });

// A transport that answers reads of the dedicated-input word with a fixed
// value, for words the simulated card does not produce by itself.
class DedicatedInputs : public ForwardingTransport {
 public:
  // Takes ownership of the wrapped transport and hands it to the base class, which does the
  // forwarding.
  DedicatedInputs(std::unique_ptr<Transport> inner, std::uint32_t word)
      : ForwardingTransport(std::move(inner)), word_(word) {}
  // The request is recognised before it is forwarded, because the same block carries the answer
  // back. Word 2 is replaced after a successful read of the dedicated inputs; failures and other
  // commands pass through unchanged, so start-up still works through this transport.
  RequestResult device_command(DeviceCommand& block) override {
    const bool dedicated = block.word[0] == static_cast<std::int32_t>(DC::kReadCardRegister) &&
                           block.word[3] == reg::kDedicatedInputs;
    const RequestResult result = ForwardingTransport::device_command(block);
    if (result.succeeded() && dedicated) block.word[2] = static_cast<std::int32_t>(word_);
    return result;
  }

 private:
  std::uint32_t word_;
};

// The library owns its transport, so each word needs an unload, a new load and a full start-up.
// Bit 31 is dropped from the answer: 0xFFFFFFFF gives 0x7FFFFFFF and 0x80000000 gives 0. No input
// word can therefore look like the failure value -1, which the last lines check on the library
// loaded in the final round.
TEST_F(StatusIoTest, DedicatedInputsWithoutBit31) {
  for (std::uint32_t word : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x12345u}) {
    library_unload();
    ASSERT_TRUE(library_load(std::make_unique<DedicatedInputs>(make_sim_transport(driver), word)));
    ASSERT_EQ(::auto_set(), 4);
    ASSERT_EQ(::init_board(), 1);
    EXPECT_EQ(::check_SFR(1), static_cast<int>(word & 0x7FFFFFFFu)) << word;
  }
  fail_after_guard(1);
  EXPECT_EQ(::check_SFR(1), -1);
}

// The values land in the axis entry, indexed directly by axis number, and no request follows those
// of the guard. The guard still applies, so axis 5 is refused.
TEST_F(StatusIoTest, IoPosValuesAreStoredOnly) {
  EXPECT_EQ(::set_io_pos(3, -7, 123456), 0);
  EXPECT_EQ(lib().axes[3].io_pos_a, -7);
  EXPECT_EQ(lib().axes[3].io_pos_b, 123456);
  EXPECT_EQ(requests().size(), static_cast<std::size_t>(kGuardRequests));
  EXPECT_EQ(::set_io_pos(5, 1, 1), -1);
}

}  // namespace
}  // namespace vexa36::testing

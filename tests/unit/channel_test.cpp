// SPDX-License-Identifier: MIT
#include "core/channel.h"

#include <cstring>

#include "core/error_codes.h"
#include "fixture.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using vexa36sim::RequestKind;
using DC = vexa36::DriverCommand;

// Calls the channel operations directly on two loaded cards, without auto_set or init_board; a
// test that needs those runs them itself.
class ChannelTest : public LibraryTest {
 protected:
  void SetUp() override {
    load_cards(2);
    // An export runs under the call lock; a test that calls the operations directly has to hold it
    // itself.
    hold_call_lock();
  }
  // EXPECT_EQ lets the test go on after a wrong count, so an empty log gives a blank request
  // instead of an index past its end.
  vexa36sim::LoggedRequest only_request() {
    auto log = requests();
    EXPECT_EQ(log.size(), 1u);
    return log.empty() ? vexa36sim::LoggedRequest{} : log[0];
  }
};

// Every command operation builds its block from code, argument count and
// arguments, with zeros in the remaining words.
struct EncodingCase {
  const char* name;
  std::function<void()> send;
  DC code;
  // Expected in word 1. It is the count the command declares, not the number of non-zero args: the
  // version query declares 4 and sends zeros.
  int count;
  std::array<std::int32_t, 3> args;
};

class CommandEncoding : public ChannelTest, public ::testing::WithParamInterface<EncodingCase> {};

// The count stands in word 1, the arguments in words 2 to 4 and zeros in words 5 to 11. For the
// ReadAxis row, words 1 to 4 are 2, 3, 44 and 0.
TEST_P(CommandEncoding, BlockAsSent) {
  GetParam().send();
  auto r = only_request();
  EXPECT_EQ(r.command(), static_cast<int>(GetParam().code));
  EXPECT_EQ(r.word(1), GetParam().count);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.word(2 + i), GetParam().args[i]) << i;
  for (int i = 5; i < 12; ++i) EXPECT_EQ(r.word(i), 0) << i;
}

// Places for the out-parameters to write to. The encoding test looks only at what was sent, so
// several parameters can share one.
int g_i;
std::int8_t g_a, g_b;
std::uint32_t g_u;

// Two rows also check how a value is converted: write_port keeps the low byte, so 0x1FF goes out
// as 0xFF, and a register word with its top bit set travels unchanged in a signed word.
const EncodingCase kEncodings[] = {
    {"DriverVersion",
     [] { query_driver_version(&g_i, &g_i, &g_i); },
     DC::kDriverVersion,
     4,
     {0, 0, 0}},
    {"CardCount", [] { query_card_count(); }, DC::kCardCount, 0, {0, 0, 0}},
    {"BoardCheck", [] { query_board_check(); }, DC::kBoardCheck, 0, {0, 0, 0}},
    {"CardAxes", [] { query_card_axes(2, &g_a, &g_b); }, DC::kCardAxes, 1, {2, 0, 0}},
    {"PrepareCards", [] { prepare_cards(); }, DC::kPrepareCards, 0, {0, 0, 0}},
    {"ReadAxis", [] { read_axis_register(3, 44, &g_u); }, DC::kReadAxisRegister, 2, {3, 44, 0}},
    {"WriteAxis",
     [] { write_axis_register(3, 8, 0x80000001u); },
     DC::kWriteAxisRegister,
     3,
     {3, 8, static_cast<std::int32_t>(0x80000001u)}},
    {"ReadCard", [] { read_card_register(2, 264, &g_u); }, DC::kReadCardRegister, 2, {2, 264, 0}},
    {"WriteCard", [] { write_card_register(2, 260, 5); }, DC::kWriteCardRegister, 3, {2, 260, 5}},
    {"GroupSeq", [] { set_group_seq(7); }, DC::kSetGroupSeq, 1, {7, 0, 0}},
    {"ReadPort", [] { read_port(9); }, DC::kReadPort, 1, {9, 0, 0}},
    {"WritePortMasked", [] { write_port(9, 0x1FF); }, DC::kWritePort, 2, {9, 0xFF, 0}},
    {"PositionChange",
     [] { send_position_change(2, -4000); },
     DC::kPositionChange,
     2,
     {2, -4000, 0}},
    {"EncoderReset", [] { reset_encoder_position(2); }, DC::kEncoderReset, 1, {2, 0, 0}},
    {"AbsoluteRead",
     [] { read_absolute_position(2, &g_i); },
     DC::kReadAbsolutePosition,
     1,
     {2, 0, 0}},
    {"RelativeRead",
     [] { read_relative_position(2, &g_i); },
     DC::kReadRelativePosition,
     1,
     {2, 0, 0}},
    {"PositionReset", [] { reset_position_command(2); }, DC::kResetPosition, 1, {2, 0, 0}},
    {"Direction", [] { read_current_direction(2); }, DC::kReadDirection, 1, {2, 0, 0}},
    {"AbsoluteSet",
     [] { set_absolute_position_command(2, -77); },
     DC::kSetAbsolutePosition,
     2,
     {2, -77, 0}},
};

INSTANTIATE_TEST_SUITE_P(Commands, CommandEncoding, ::testing::ValuesIn(kEncodings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ChannelTest, NoDeviceRecordsDeviceError) {
  load_without_device();
  std::uint32_t value = 123;
  EXPECT_EQ(read_axis_register(1, 0, &value), -1);
  // A failed read must leave the caller's variable alone, hence the recognisable 123.
  EXPECT_EQ(value, 123u);
  EXPECT_EQ(::get_last_err(), err::kDevice);
  MotionCommand block{};
  EXPECT_EQ(motion_command(block), -1);
  BoardInformation info{};
  EXPECT_EQ(board_information_request(0, info), -1);
  EXPECT_EQ(lib().card.errors.total_records(), 1);  // the same code folds
}

TEST_F(ChannelTest, FailedRequestRecordsTransferError) {
  DeviceCommand block{};
  block.word[0] = 2;
  driver->fail_next(RequestKind::kDeviceCommand);
  // The block operations give -2 for a failed transfer, while read_axis_register turns the same
  // failure into -1.
  EXPECT_EQ(device_command(block), -2);
  EXPECT_EQ(::get_last_err(), err::kTransfer);

  std::uint32_t value = 123;
  driver->fail_next(RequestKind::kDeviceCommand);
  EXPECT_EQ(read_axis_register(1, 0, &value), -1);
  EXPECT_EQ(value, 123u);

  driver->fail_next(RequestKind::kMotionCommand);
  MotionCommand motion{};
  motion.axis = 1;
  EXPECT_EQ(motion_command(motion), -2);
}

TEST_F(ChannelTest, RefusedMotionBlock) {
  // A block the card can run: zero pulses at constant speed.
  MotionCommand block{};
  block.axis = 1;
  block.block_type = kConstantSpeedBlock;
  block.speed_slot = 1;
  block.speed_slot1 = 1;
  block.speed_divisor = 1;
  block.group_remaining = 1;
  EXPECT_EQ(motion_command(block), 0);
  driver->refuse_next_motion();
  // The request itself succeeds, as its status of 0 below shows; the card refuses the block in its
  // answer. Hence a result and an error code distinct from those of a failed transfer.
  EXPECT_EQ(motion_command(block), -3);
  EXPECT_EQ(::get_last_err(), err::kBlockRejected);
  auto log = requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].status, 0u);
  // The block goes out byte for byte as the caller filled it.
  EXPECT_EQ(std::memcmp(log[1].bytes.data(), &block, sizeof block), 0);
}

TEST_F(ChannelTest, DirectionReadFailureIsMinusTwo) {
  driver->fail_next_command(DC::kReadDirection);
  // This read reports failure as -2, not as the -1 of the register reads. The fault lasts for one
  // command, so the next call gets its answer.
  EXPECT_EQ(read_current_direction(1), -2);
  EXPECT_EQ(read_current_direction(1), 1);
}

TEST_F(ChannelTest, MalformedRequestFailsLikeATransfer) {
  std::uint32_t value = 0;
  // No fault is set here: the driver itself turns down axis 99, and the caller sees the same
  // result and error as for a failed transfer.
  EXPECT_EQ(read_axis_register(99, 0, &value), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

// The sequence goes into the motion block whatever the exchange gave: the
// next group is numbered from it.
TEST_F(ChannelTest, GroupSeqIsStoredEvenWhenTheExchangeFails) {
  ASSERT_EQ(::auto_set(), 8);
  ASSERT_EQ(::init_board(), 2);
  // Set only after init_board, which sends a sequence command of its own and would use up the
  // fault.
  driver->fail_next_command(DC::kSetGroupSeq);
  EXPECT_EQ(set_group_seq(41), -1);
  clear_requests();
  ASSERT_EQ(::con_pmove(1, 10), 0);
  const auto log = requests();
  ASSERT_FALSE(log.empty());
  ASSERT_TRUE(is_motion(log.back()));
  // The move takes the number after the stored 41. Since init_board leaves 0, a sequence dropped
  // on failure would show here as 1.
  EXPECT_EQ(log.back().motion().group_seq, 42);
}

TEST_F(ChannelTest, CardAxesReadsLowBytesSigned) {
  driver->report_card_axes(1, 0x1FF);
  std::int8_t axes = 0, value = 0;
  EXPECT_EQ(query_card_axes(1, &axes, &value), 0);
  // The low byte of 0x1FF is 0xFF, which is -1 as a signed byte.
  EXPECT_EQ(axes, -1);
  EXPECT_EQ(value, 1);
}

// Uses no fixture, because a library already loaded by one would make the first load fail.
TEST(LibraryLoad, OneLibraryAtATime) {
  ASSERT_TRUE(library_load(nullptr));
  EXPECT_FALSE(library_load(nullptr));
  // Leaves the library unloaded, so that a later test can load it.
  library_unload();
}

}  // namespace
}  // namespace vexa36::testing

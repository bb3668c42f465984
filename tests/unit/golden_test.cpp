// SPDX-License-Identifier: MIT
// Golden tests: the bytes that reach the driver, written out as literal
// numbers. The library and the simulated driver share the contract's names
// for command codes, register offsets and block layouts, so a wrong number
// there would pass every other test on both sides; these tests spell every
// number out and read the blocks from a transport of their own, which copies
// each request as the library hands it over, before the simulator decodes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "forwarding_transport.h"
#include "vexa36contract/driver_protocol.h"

namespace vexa36::testing {
namespace {

// ---- What the driver is handed, as text ----

// "cmd(48) 9 3 1 56 2106888 0 0 0 0 0 0 0": the twelve words of a device
// command.
std::string words_text(const void* bytes, std::size_t size) {
  // Appended piece by piece: GCC 12 at -O3 takes `" " + std::to_string(..)`
  // for an overlapping copy (-Wrestrict), which it is not.
  std::string text = std::string("cmd(").append(std::to_string(size)).append(")");
  for (std::size_t at = 0; at + 4 <= size; at += 4) {
    std::int32_t word;
    std::memcpy(&word, static_cast<const std::uint8_t*>(bytes) + at, 4);
    text.append(" ").append(std::to_string(word));
  }
  return text;
}

// "motion(104) [0]=1 [4]=2 ...": the bytes of a motion block that are not 0.
std::string block_text(const std::uint8_t* bytes, std::size_t size) {
  std::string text = std::string("motion(").append(std::to_string(size)).append(")");
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) {
      text.append(" [").append(std::to_string(i)).append("]=").append(std::to_string(bytes[i]));
    }
  }
  return text;
}

// "board(4) 3 0 0 0": the bytes of the board information selector.
std::string selector_text(const std::uint8_t* bytes, std::size_t size) {
  std::string text = std::string("board(").append(std::to_string(size)).append(")");
  for (std::size_t i = 0; i < size; ++i) text.append(" ").append(std::to_string(bytes[i]));
  return text;
}

// A device command as the driver expects it: code, argument count, the
// arguments, zeros up to the twelfth word.
std::string cmd(std::initializer_list<std::int32_t> words) {
  std::array<std::int32_t, 12> all{};
  std::copy(words.begin(), words.end(), all.begin());
  return words_text(all.data(), sizeof all);
}

// The two exchanges of the guard that opens every checked call: the driver
// version, then card 1's version register.
const std::vector<std::string> kGuard = {cmd({0, 4}), cmd({10, 2, 1, 508})};

// A motion block built byte by byte; every byte not set is 0.
class Block {
 public:
  Block& byte(std::size_t offset, std::uint8_t value) {
    bytes_[offset] = value;
    return *this;
  }
  Block& word(std::size_t offset, std::int32_t value) {
    std::memcpy(bytes_.data() + offset, &value, 4);
    return *this;
  }
  std::string text() const { return block_text(bytes_.data(), bytes_.size()); }

 private:
  std::array<std::uint8_t, 104> bytes_{};
};

// A transport that copies every request as the library hands it over.
class Recording : public ForwardingTransport {
 public:
  using ForwardingTransport::ForwardingTransport;
  RequestResult device_command(DeviceCommand& block) override {
    keep(words_text(&block, sizeof block));
    return ForwardingTransport::device_command(block);
  }
  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    keep(block_text(reinterpret_cast<const std::uint8_t*>(&block), sizeof block));
    return ForwardingTransport::motion_command(block, status);
  }
  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    keep(selector_text(reinterpret_cast<const std::uint8_t*>(&selector), sizeof selector));
    return ForwardingTransport::board_information(selector, info);
  }
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(sent_, {});
  }

 private:
  void keep(std::string text) {
    std::lock_guard lock(mutex_);
    sent_.push_back(std::move(text));
  }
  std::mutex mutex_;
  std::vector<std::string> sent_;
};

// Two cards on the simulated driver, reached through the recording transport.
class Golden : public LibraryTest {
 protected:
  void SetUp() override {
    load_cards(2);
    auto transport = std::make_unique<Recording>(make_sim_transport(driver));
    recording_ = transport.get();
    library_unload();
    ASSERT_TRUE(library_load(std::move(transport)));
  }
  // auto_set and init_board, their requests forgotten.
  void start_cards() {
    ASSERT_EQ(::auto_set(), 8);
    ASSERT_EQ(::init_board(), 2);
    sent();
  }
  // What the driver was handed since the last call.
  std::vector<std::string> sent() { return recording_->take(); }

 private:
  Recording* recording_ = nullptr;
};

std::vector<std::string> guarded(std::initializer_list<std::string> after_guard) {
  std::vector<std::string> all = kGuard;
  all.insert(all.end(), after_guard);
  return all;
}

// ---- The contract's constants ----

TEST(GoldenContract, IoControlCodesAndBlockSizes) {
  EXPECT_EQ(kIoctlDeviceCommand, 0x2223FCu);
  EXPECT_EQ(kIoctlMotionCommand, 0x222040u);
  EXPECT_EQ(kIoctlBoardInformation, 0x222028u);
  EXPECT_EQ(sizeof(DeviceCommand), 48u);  // in and out, in place
  EXPECT_EQ(sizeof(MotionCommand), 104u);
  EXPECT_EQ(sizeof(std::uint32_t), 4u);  // the motion command's status out; the selector in
  EXPECT_EQ(sizeof(BoardInformation), 40u);
}

TEST(GoldenContract, InterfaceClassAsTextAndAsNumbers) {
  EXPECT_STREQ(kDriverInterfaceClass, "{B86CD22A-DF71-4E3E-93BA-C56228A4A1DC}");
  const InterfaceClassId& id = kDriverInterfaceId;
  EXPECT_EQ(id.data1, 0xB86CD22Au);
  EXPECT_EQ(id.data2, 0xDF71u);
  EXPECT_EQ(id.data3, 0x4E3Eu);
  const std::array<std::uint8_t, 8> data4 = {0x93, 0xBA, 0xC5, 0x62, 0x28, 0xA4, 0xA1, 0xDC};
  EXPECT_EQ(std::memcmp(id.data4, data4.data(), 8), 0);
}

// ---- Start-up ----

TEST_F(Golden, AutoSetCountsTheCardsAsksEachForItsAxesAndChecksTheBoard) {
  ASSERT_EQ(::auto_set(), 8);
  EXPECT_EQ(sent(),
            (std::vector<std::string>{cmd({2, 0}), cmd({4, 1, 1}), cmd({4, 1, 2}), cmd({3, 0})}));
}

TEST_F(Golden, InitBoardRecountsPreparesAndProgramsTheFirstAxis) {
  ASSERT_EQ(::auto_set(), 8);
  sent();
  ASSERT_EQ(::init_board(), 2);
  const auto all = sent();
  const std::vector<std::string> first(all.begin(), all.begin() + 20);
  EXPECT_EQ(first, (std::vector<std::string>{
                       cmd({2, 0}), cmd({4, 1, 1}), cmd({4, 1, 2}), cmd({7, 0}),
                       // Axis 1: the mode word (bits 3, 9, 10, 13, 21), nine registers cleared.
                       cmd({9, 3, 1, 56, 0x202608}), cmd({9, 3, 1, 0, 0}), cmd({9, 3, 1, 4, 0}),
                       cmd({9, 3, 1, 8, 0}), cmd({9, 3, 1, 12, 0}), cmd({9, 3, 1, 32, 0}),
                       cmd({9, 3, 1, 36, 0}), cmd({9, 3, 1, 40, 0}), cmd({9, 3, 1, 48, 0}),
                       cmd({9, 3, 1, 52, 0}),
                       // Its speeds stored on the idle axis: each after a busy test.
                       cmd({0, 4}), cmd({10, 2, 1, 508}), cmd({8, 2, 1, 60}), cmd({0, 4}),
                       cmd({10, 2, 1, 508}), cmd({8, 2, 1, 60})}));
  // After the eight axes: group sequence 0, the driver and card versions, the board check.
  const std::vector<std::string> last(all.end() - 4, all.end());
  EXPECT_EQ(last, (std::vector<std::string>{cmd({13, 1, 0}), cmd({0, 4}), cmd({10, 2, 1, 508}),
                                            cmd({3, 0})}));
}

// ---- One call of each family: what the driver is handed ----

struct GoldenCall {
  const char* name;
  std::function<void()> call;
  std::vector<std::string> sent;
};

void PrintTo(const GoldenCall& c, std::ostream* os) {
  *os << c.name;
}

class GoldenCalls : public Golden, public ::testing::WithParamInterface<GoldenCall> {};

TEST_P(GoldenCalls, HandTheDriverExactlyTheseRequests) {
  start_cards();
  GetParam().call();
  EXPECT_EQ(sent(), GetParam().sent);
}

int g_out[10];

const GoldenCall kQueries[] = {
    {"DriverVersion", [] { ::get_sys_ver(&g_out[0], &g_out[1], &g_out[2]); }, {cmd({0, 4})}},
    {"CardNumbers",
     [] { ::get_cardno(&g_out[0], &g_out[1], &g_out[2], &g_out[3]); },
     {cmd({2, 0}), cmd({10, 2, 1, 500}), cmd({10, 2, 2, 500})}},
    {"CardNumberOfCard2", [] { ::check_IC(2); }, {cmd({10, 2, 2, 500})}},
    {"CardVersion",
     [] { ::get_card_ver(2, &g_out[0], &g_out[1], &g_out[2], &g_out[3]); },
     {cmd({10, 2, 2, 508})}},
    {"ErrorLogSendsNothing",
     [] {
       ::get_last_err();
       ::get_err(1, &g_out[0]);
       ::reset_err();
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(Queries, GoldenCalls, ::testing::ValuesIn(kQueries),
                         [](const auto& p) { return std::string(p.param.name); });

const GoldenCall kRawAccess[] = {
    {"ReadAxisRegister", [] { ::read_reg(1, 60, &g_out[0]); }, {cmd({8, 2, 1, 60})}},
    {"WriteAxisRegister", [] { ::write_reg(2, 48, 5); }, {cmd({9, 3, 2, 48, 5})}},
    {"WriteModeWord", [] { ::write_com(3, 0x202608); }, {cmd({9, 3, 3, 56, 0x202608})}},
    {"ReadCardRegister", [] { ::read_card_reg(2, 500, &g_out[0]); }, {cmd({10, 2, 2, 500})}},
    {"WriteCardRegister", [] { ::write_card_reg(1, 268, 3); }, {cmd({11, 3, 1, 268, 3})}},
    {"ReadPort", [] { ::Inport(5); }, {cmd({18, 1, 5})}},
    {"WritePortLowByte", [] { ::Outport(6, 0x1A5); }, {cmd({19, 2, 6, 0xA5})}},
    {"BoardInformation", [] { ::DmcGetBoardDBInfo(3, g_out); }, {"board(4) 3 0 0 0"}},
};
INSTANTIATE_TEST_SUITE_P(RawAccess, GoldenCalls, ::testing::ValuesIn(kRawAccess),
                         [](const auto& p) { return std::string(p.param.name); });

const GoldenCall kChecked[] = {
    // Speed profile on an idle axis: the guard, then the busy test (its own
    // guard and the status word).
    {"SetProfile", [] { ::set_profile(1, 2000.0, 8000.0, 80000.0); },
     guarded({cmd({0, 4}), cmd({10, 2, 1, 508}), cmd({8, 2, 1, 60})})},
    // Configuration: read-modify-write of the configuration word; disabling
    // the limits sets bits 21 and 22.
    {"DisableLimits", [] { ::enable_el(1, 0); },
     guarded({cmd({8, 2, 1, 48}), cmd({9, 3, 1, 48, 0x600000})})},
    {"HomingConfiguration", [] { ::set_home_mode(2, 1); },
     guarded({cmd({8, 2, 2, 52}), cmd({9, 3, 2, 52, 0x200000})})},
    {"IoPositionSwitch", [] { ::enable_io_pos(1, 1); }, guarded({cmd({11, 3, 1, 268, 1})})},
    // Status and positions.
    {"Status", [] { ::check_status(1); }, guarded({cmd({8, 2, 1, 60})})},
    {"AbsolutePosition", [] { ::get_abs_pos(3, &g_out[0]); }, guarded({cmd({25, 1, 3})})},
    {"RelativePosition", [] { ::get_rel_pos(3, &g_out[0]); }, guarded({cmd({26, 1, 3})})},
    {"ResetPosition", [] { ::reset_pos(2); }, guarded({cmd({8, 2, 2, 60}), cmd({27, 1, 2})})},
    {"SetAbsolutePosition", [] { ::set_abs_pos(2, 1234); },
     guarded({cmd({8, 2, 2, 60}), cmd({29, 2, 2, 1234})})},
    {"Direction", [] { ::get_cur_dir(4); }, guarded({cmd({28, 1, 4})})},
    {"EncoderReset", [] { ::reset_enc_pos(4); }, guarded({cmd({22, 1, 4})})},
    {"Encoder", [] { ::get_encoder(1, &g_out[0]); }, guarded({cmd({8, 2, 1, 40})})},
    {"CurrentSpeed", [] { ::get_rate(1); }, guarded({cmd({8, 2, 1, 44})})},
    // Acceleration registers: 33000000 / 1000000 pulses/s² x 1007 pulses/s
    // a count = 33231.
    {"ChangeAcceleration", [] { ::change_accel(1, 1000000.0); },
     guarded({cmd({9, 3, 1, 16, 33231}), cmd({9, 3, 1, 20, 33231})})},

    // I/O: general inputs, outputs (output 3 is bit 2), dedicated inputs.
    {"InputsOfCard2", [] { ::checkin_byte(2); }, guarded({cmd({10, 2, 2, 256})})},
    {"Output3On", [] { ::outport_bit(1, 3, 1); },
     guarded({cmd({10, 2, 1, 260}), cmd({11, 3, 1, 260, 4})})},
    {"DedicatedInputs", [] { ::check_SFR(1); }, guarded({cmd({10, 2, 1, 264})})},
};
INSTANTIATE_TEST_SUITE_P(Checked, GoldenCalls, ::testing::ValuesIn(kChecked),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Moves: the motion blocks byte by byte ----

// A move's share of a checked call: the guard, the busy test, the mode word read.
std::vector<std::string> before_block(int axis) {
  return guarded({cmd({0, 4}), cmd({10, 2, 1, 508}), cmd({8, 2, axis, 60}), cmd({8, 2, axis, 56})});
}

std::vector<std::string> then(std::vector<std::string> first,
                              std::initializer_list<std::string> more) {
  first.insert(first.end(), more);
  return first;
}

TEST_F(Golden, ConstantSpeedPointMove) {
  start_cards();
  ASSERT_EQ(::set_io_pos(1, 7, -9), 0);
  sent();
  ASSERT_EQ(::con_pmove(1, 1000), 0);
  // 2000 pulses/s at 1007 pulses/s a count: 1.99, rounded to 2. The mode
  // word as programmed (0x202608) with the stop request 10, a finite move,
  // positive, the constant-speed bits cleared: 0x202610.
  const std::string block = Block()
                                .word(0, 1)      // axis
                                .word(4, 2)      // constant speed
                                .byte(8, 1)      // speed slot 1
                                .word(20, 1000)  // pulses
                                .word(24, 2)     // speed slot 1
                                .word(48, 1)     // speed divisor
                                .word(52, 7)     // io_pos
                                .word(56, -9)
                                .word(76, 0x202610)
                                .byte(84, 1)  // the last block of its group
                                .word(96, 1007)
                                .word(100, 1)  // the first group since init_board
                                .text();
  EXPECT_EQ(sent(), then(before_block(1), {block}));
}

TEST_F(Golden, AcceleratedPointMove) {
  start_cards();
  ASSERT_EQ(::fast_pmove(2, -3000), 0);
  // Start 2000 and running 8000 pulses/s: counts 2 and 8; 80000 pulses/s²
  // needs a register beyond its range: 65535. Mode: bits 0, 2 and 12 for the
  // ramp, bit 11 for the negative direction: 0x203E15.
  const std::string block = Block()
                                .word(0, 2)
                                .word(4, 3)  // accelerated
                                .word(20, 3000)
                                .word(24, 2)
                                .word(28, 8)
                                .word(32, 8)
                                .word(36, 65535)
                                .word(40, 65535)
                                .word(48, 1)
                                .word(76, 0x203E15)
                                .byte(84, 1)
                                .word(96, 1007)
                                .word(100, 1)
                                .text();
  // Register 24 is cleared before every accelerated move.
  EXPECT_EQ(sent(), then(before_block(2), {cmd({9, 3, 2, 24, 0}), block}));
}

TEST_F(Golden, VelocityMove) {
  start_cards();
  ASSERT_EQ(::con_vmove(3, -1), 0);
  // Open-ended: 2147483647 pulses; the finite-move bit 10 cleared, bit 11 set.
  const std::string block = Block()
                                .word(0, 3)
                                .word(4, 2)
                                .byte(8, 1)
                                .word(20, 2147483647)
                                .word(24, 2)
                                .word(48, 1)
                                .word(76, 0x202A10)
                                .byte(84, 1)
                                .word(96, 1007)
                                .word(100, 1)
                                .text();
  EXPECT_EQ(sent(), then(before_block(3), {block}));
}

TEST_F(Golden, HomingMove) {
  start_cards();
  ASSERT_EQ(::fast_hmove(4, 1), 0);
  // Stop at the origin (bit 8), accelerated without bit 12: 0x202315.
  const std::string block = Block()
                                .word(0, 4)
                                .word(4, 3)
                                .word(20, 2147483647)
                                .word(24, 2)
                                .word(28, 8)
                                .word(32, 8)
                                .word(36, 65535)
                                .word(40, 65535)
                                .word(48, 1)
                                .word(76, 0x202315)
                                .byte(84, 1)
                                .word(96, 1007)
                                .word(100, 1)
                                .text();
  EXPECT_EQ(sent(), then(before_block(4), {cmd({9, 3, 4, 24, 0}), block}));
}

TEST_F(Golden, ConstantSpeedLine) {
  start_cards();
  ASSERT_EQ(::con_line2(1, 3000, 2, 4000), 0);
  // A path of 5000 pulses at 2000 pulses/s: 1200 and 1600 pulses/s. Each
  // axis's unit comes from its speed (speed / 8191), so the divisor is
  // 1007 / unit (6873 and 5155) and the register 8190 and 8191; the integer
  // unit, 0.14 and 0.19 pulses/s, is 0. Group of two: 2 blocks to go, then 1.
  const auto axis_block = [](int axis, int pulses, int slot, int divisor, std::uint8_t left) {
    return Block()
        .word(0, axis)
        .word(4, 2)
        .byte(8, 1)
        .word(20, pulses)
        .word(24, slot)
        .word(48, divisor)
        .word(76, 0x202610)
        .byte(84, left)
        .word(100, 1)
        .text();
  };
  const auto guard_and_busy = [](int axis) {
    return std::vector<std::string>{cmd({0, 4}), cmd({10, 2, 1, 508}), cmd({8, 2, axis, 60})};
  };
  // The guard of each axis, then each axis's busy test, then their mode words.
  std::vector<std::string> want = then(kGuard, {kGuard[0], kGuard[1]});
  for (int axis : {1, 2}) {
    const auto part = guard_and_busy(axis);
    want.insert(want.end(), part.begin(), part.end());
  }
  want = then(want, {cmd({8, 2, 1, 56}), cmd({8, 2, 2, 56}), axis_block(1, 3000, 8190, 6873, 2),
                     axis_block(2, 4000, 8191, 5155, 1)});
  EXPECT_EQ(sent(), want);
}

// ---- Stops and changes ----

struct GoldenStop {
  const char* name;
  int(VEXA36_CALL* stop)(int axis);
  std::int32_t mode;  // the mode word written: the move's, with bits 3 and 4 as asked
};

void PrintTo(const GoldenStop& s, std::ostream* os) {
  *os << s.name;
}

class GoldenStops : public Golden, public ::testing::WithParamInterface<GoldenStop> {};

TEST_P(GoldenStops, WriteTheStopRequestIntoTheModeWord) {
  start_cards();
  ASSERT_EQ(::con_pmove(1, 100000), 0);  // its mode word 0x202610: stop bits 10
  sent();
  ASSERT_EQ(GetParam().stop(1), 0);
  EXPECT_EQ(sent(),
            guarded({cmd({8, 2, 1, 60}), cmd({8, 2, 1, 56}), cmd({9, 3, 1, 56, GetParam().mode})}));
}

INSTANTIATE_TEST_SUITE_P(Stops, GoldenStops,
                         ::testing::Values(GoldenStop{"Sudden", ::sudden_stop, 0x202608},
                                           GoldenStop{"Decelerating", ::decel_stop, 0x202618}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Golden, ChangesOfARunningMove) {
  start_cards();
  ASSERT_EQ(::fast_pmove(1, 10000), 0);
  driver->advance(std::chrono::milliseconds(100));
  sent();
  // The end point 2000 pulses further: the position-change bit 8 of the
  // configuration word, the correction in register 12, then the command.
  ASSERT_EQ(::change_pos(1, 12000), 0);
  EXPECT_EQ(sent(), guarded({cmd({0, 4}), cmd({10, 2, 1, 508}), cmd({8, 2, 1, 60}),
                             cmd({10, 2, 1, 508}), cmd({8, 2, 1, 48}), cmd({9, 3, 1, 48, 0x100}),
                             cmd({26, 1, 1}), cmd({9, 3, 1, 12, 2000}), cmd({21, 2, 1, 2000})}));
  // 5000 pulses/s at 1007 pulses/s a count: 4.97, rounded to 5, into the
  // running speed register 8.
  ASSERT_EQ(::change_speed(1, 5000.0), 0);
  EXPECT_EQ(sent(), guarded({cmd({8, 2, 1, 56}), cmd({8, 2, 1, 60}), cmd({9, 3, 1, 8, 5})}));
}

}  // namespace
}  // namespace vexa36::testing

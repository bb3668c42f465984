// SPDX-License-Identifier: MIT
#include "core/error_codes.h"
#include "fixture.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using vexa36sim::RequestKind;

class RawAccessTest : public LibraryTest {
 protected:
  // Two cards give axes 1 to 8. No start-up call follows, so each test begins with the library not
  // yet initialised.
  void SetUp() override { load_cards(2); }
};

TEST_F(RawAccessTest, AxisRegistersWorkBeforeStartUp) {
  // Axis 5 lies beyond the first card's four axes, and the negative value shows that the sign
  // survives the round trip.
  EXPECT_EQ(::write_reg(5, 36, -12345), 0);
  int value = 0;
  EXPECT_EQ(::read_reg(5, 36, &value), 0);
  EXPECT_EQ(value, -12345);
  // Still 0: raw access does not trigger start-up on its own.
  EXPECT_EQ(lib().card.startup.init_state, 0);
}

TEST_F(RawAccessTest, WriteComIsWriteRegOfTheModeWord) {
  ASSERT_EQ(::write_com(3, 0x1234), 0);
  ASSERT_EQ(::write_reg(3, reg::kMode, 0x1234), 0);
  auto log = requests();
  ASSERT_EQ(log.size(), 2u);
  // Equal bytes mean the driver cannot tell the two calls apart.
  EXPECT_EQ(log[0].bytes, log[1].bytes);
}

TEST_F(RawAccessTest, NumbersPassUncheckedAndTheDriverDecides) {
  int value = 77;
  EXPECT_EQ(::read_reg(9, 0, &value), -1);   // axis 9 of a two-card system
  EXPECT_EQ(::read_reg(1, 62, &value), -1);  // not a register
  // A failed read leaves the caller's variable untouched.
  EXPECT_EQ(value, 77);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  // Both bad numbers were sent as requests, so the refusal came from the driver and not from a
  // check in the library.
  EXPECT_EQ(requests().size(), 2u);
}

TEST_F(RawAccessTest, CardRegisters) {
  EXPECT_EQ(::write_card_reg(2, reg::kGeneralOutputs, 0xA5A5), 0);
  int value = 0;
  EXPECT_EQ(::read_card_reg(2, reg::kGeneralOutputs, &value), 0);
  EXPECT_EQ(value, 0xA5A5);
  EXPECT_EQ(::read_card_reg(1, reg::kCardNumber, &value), 0);
  EXPECT_EQ(value, 1);
  // Identification registers keep their value.
  EXPECT_EQ(::write_card_reg(1, reg::kCardNumber, 99), 0);
  EXPECT_EQ(::read_card_reg(1, reg::kCardNumber, &value), 0);
  EXPECT_EQ(value, 1);
  // The last read left 1 here; a different value makes a stray write by the failing call visible.
  value = 5;
  EXPECT_EQ(::read_card_reg(3, reg::kCardNumber, &value), -1);
  EXPECT_EQ(value, 5);
}

TEST_F(RawAccessTest, PortsSendTheLowByte) {
  EXPECT_EQ(::Outport(4, 0x155), 0);
  EXPECT_EQ(::Inport(4), 0x55);
  // 0x155 is already cut to 0x55 in the request itself, before the driver sees it.
  EXPECT_EQ(requests()[0].word(3), 0x55);
  EXPECT_EQ(::Inport(4096), -1);
}

TEST_F(RawAccessTest, BoardInformationPassesThrough) {
  vexa36sim::Options o;
  // A distinct value per slot exposes swapped or shifted entries.
  for (int i = 0; i < 10; ++i) o.board_info[i] = 100 + i;
  load(o);
  int info[10] = {};
  EXPECT_EQ(::DmcGetBoardDBInfo(0x1234, info), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(info[i], 100 + i);
  auto log = requests();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, RequestKind::kBoardInformation);
  EXPECT_EQ(log[0].word(0), 0x1234);
}

TEST_F(RawAccessTest, BoardInformationFailures) {
  int info[10] = {1, 2, 3};
  driver->fail_next(RequestKind::kBoardInformation);
  // -2 means the request failed on an open device; without a device the result is -1.
  EXPECT_EQ(::DmcGetBoardDBInfo(0, info), -2);
  EXPECT_EQ(info[0], 1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  load_without_device();
  EXPECT_EQ(::DmcGetBoardDBInfo(0, info), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
}

TEST_F(RawAccessTest, DllInfoIsTenZeros) {
  double info[10];
  // Non-zero filler proves that the call writes all ten entries.
  for (double& d : info) d = 1.5;
  EXPECT_EQ(::DmcGetDllInfo(7, info), 0);
  for (double d : info) EXPECT_EQ(d, 0.0);
  EXPECT_EQ(requests().size(), 0u);
}

TEST_F(RawAccessTest, NullOutParametersAreBadArguments) {
  EXPECT_EQ(::read_reg(1, 0, nullptr), -1);
  EXPECT_EQ(::read_card_reg(1, 256, nullptr), -1);
  EXPECT_EQ(::DmcGetBoardDBInfo(0, nullptr), -1);
  EXPECT_EQ(::DmcGetDllInfo(0, nullptr), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  // The null check comes before any request is sent, in all four calls.
  EXPECT_EQ(requests().size(), 0u);
}

}  // namespace
}  // namespace vexa36::testing

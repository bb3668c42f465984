// The device-node backend and the choice of backend at load.
#include <cstdlib>

#include "core/error_codes.h"
#include "fixture.h"
#include "platform/transport.h"

namespace vexa36::testing {
namespace {

// Checks how VEXA36_DEVICE selects the backend and how a failed choice shows up later. load_with()
// sets the variable before opening the device and hands the result to library_load(), which
// succeeds even without a usable device; the error then appears at auto_set().
class DeviceSelection : public ::testing::Test {
 protected:
  void TearDown() override {
    library_unload();
    unsetenv("VEXA36_DEVICE");
  }
  void load_with(const char* device) {
    if (device) {
      setenv("VEXA36_DEVICE", device, 1);
    } else {
      // Removes a value inherited from the environment, which would otherwise select the device.
      unsetenv("VEXA36_DEVICE");
    }
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(library_load(open_card_device(kDriverInterfaceClass, kDriverMember)));
  }
};

TEST_F(DeviceSelection, MissingNodeGivesTheNullHandle) {
  load_with("/dev/vexa36-does-not-exist");
  EXPECT_EQ(lib().device, nullptr);
  EXPECT_EQ(::auto_set(), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
}

TEST_F(DeviceSelection, WithoutTheVariableTheDefaultNodeIsTriedNotTheSimulator) {
  load_with(nullptr);
  // This machine has no card driver: the library loads, start-up fails.
  EXPECT_EQ(::auto_set(), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
}

TEST_F(DeviceSelection, NodeThatRefusesTheRequestGivesTransferError) {
  // This node opens but does not support the driver's requests, so the error is kTransfer rather
  // than kDevice.
  load_with("/dev/null");
  EXPECT_NE(lib().device, nullptr);
  EXPECT_EQ(::auto_set(), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  int info[10];
  EXPECT_EQ(::DmcGetBoardDBInfo(0, info), -2);
}

TEST_F(DeviceSelection, SimulatedDriverByName) {
  load_with("sim:cards=2");
  // Two cards of four axes each.
  EXPECT_EQ(::auto_set(), 8);
  EXPECT_EQ(::get_board_num(), 2);
}

TEST_F(DeviceSelection, BadSimulatorOptionsOpenNothing) {
  ::testing::internal::CaptureStderr();
  load_with("sim:cards=9");
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lib().device, nullptr);
  EXPECT_NE(said.find("'cards'"), std::string::npos) << said;
}

TEST_F(DeviceSelection, UnknownDeviceNameOpensNothing) {
  ::testing::internal::CaptureStderr();
  // The captured text is dropped, so the wording of the message is not pinned.
  load_with("simulator");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lib().device, nullptr);
}

}  // namespace
}  // namespace vexa36::testing

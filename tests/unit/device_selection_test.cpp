// SPDX-License-Identifier: MIT
// The choice of device at load (VEXA36_DEVICE), and what the library does
// when the platform's driver is missing or refuses the requests.
#include <cstdlib>
#include <string>

#include "core/error_codes.h"
#include "fixture.h"
#include "platform/transport.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace vexa36::testing {
namespace {

void set_device_variable(const char* device) {
#if defined(_WIN32)
  _putenv_s("VEXA36_DEVICE", device ? device : "");
#else
  if (device) {
    setenv("VEXA36_DEVICE", device, 1);
  } else {
    unsetenv("VEXA36_DEVICE");
  }
#endif
}

class DeviceSelection : public ::testing::Test {
 protected:
  void TearDown() override {
    library_unload();
    set_device_variable(nullptr);
  }
  void load_with(const char* device) {
    set_device_variable(device);
    opened = open_card_device(kDriverInterfaceId, kDriverMember);
    ASSERT_TRUE(library_load(std::move(opened.transport)));
  }
  // What load was told about the device, for the trace.
  OpenedDevice opened;

  void expect_start_up_fails_with(int error) {
    EXPECT_EQ(::auto_set(), -1);
    EXPECT_EQ(::get_last_err(), error);
  }
};

TEST_F(DeviceSelection, WithoutTheVariableTheInstalledDriverIsTriedNotTheSimulator) {
  load_with(nullptr);
  // This machine has no card driver: the library loads, start-up fails.
  expect_start_up_fails_with(err::kDevice);
}

TEST_F(DeviceSelection, SimulatedDriverByName) {
  load_with("sim:cards=2");
  EXPECT_EQ(::auto_set(), 8);
  EXPECT_EQ(::get_board_num(), 2);
}

TEST_F(DeviceSelection, BadSimulatorOptionsOpenNothing) {
  ::testing::internal::CaptureStderr();
  load_with("sim:cards=9");
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("'cards'"), std::string::npos) << said;
  expect_start_up_fails_with(err::kDevice);
}

TEST_F(DeviceSelection, UnknownDeviceNameOpensNothing) {
  ::testing::internal::CaptureStderr();
  load_with("simulator");
  ::testing::internal::GetCapturedStderr();
  expect_start_up_fails_with(err::kDevice);
}

#if defined(_WIN32)

TEST_F(DeviceSelection, MissingDevicePathGivesTheNullHandle) {
  load_with(R"(\\.\vexa36-does-not-exist)");
  expect_start_up_fails_with(err::kDevice);
}

// A named pipe opens like a device but refuses every I/O control request.
TEST_F(DeviceSelection, HandleThatRefusesTheRequestsGivesTransferError) {
  const char* name = R"(\\.\pipe\vexa36-refusing-device)";
  HANDLE pipe = CreateNamedPipeA(name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  load_with(name);
  expect_start_up_fails_with(err::kTransfer);
  EXPECT_EQ(lib().card.last_request_failure.failure, RequestFailure::kRefused);
  int info[10];
  EXPECT_EQ(::DmcGetBoardDBInfo(0, info), -2);
  library_unload();
  CloseHandle(pipe);
}

#else

TEST_F(DeviceSelection, MissingNodeGivesTheNullHandle) {
  load_with("/dev/vexa36-does-not-exist");
  expect_start_up_fails_with(err::kDevice);
}

TEST_F(DeviceSelection, NodeThatRefusesTheRequestsGivesTransferError) {
  load_with("/dev/null");
  expect_start_up_fails_with(err::kTransfer);
  EXPECT_EQ(lib().card.last_request_failure.failure, RequestFailure::kRefused);
  int info[10];
  EXPECT_EQ(::DmcGetBoardDBInfo(0, info), -2);
}

#endif

}  // namespace
}  // namespace vexa36::testing

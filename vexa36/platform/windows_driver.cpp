// SPDX-License-Identifier: MIT
// The card driver on Windows: found through the device installation service
// by its interface class, opened with CreateFileA, and reached with one
// DeviceIoControl per request, with the buffers and sizes the driver expects.
#include <windows.h>
// setupapi.h needs the declarations of windows.h first.
#include <setupapi.h>

#include <memory>
#include <string>

#include "platform/native_device.h"

namespace vexa36 {
namespace {

constexpr DWORD kDeviceCommandBytes = sizeof(DeviceCommand);        // 48 in and out, in place
constexpr DWORD kMotionCommandBytes = sizeof(MotionCommand);        // 104 in
constexpr DWORD kStatusBytes = sizeof(std::uint32_t);               // 4 out
constexpr DWORD kSelectorBytes = sizeof(std::uint32_t);             // 4 in
constexpr DWORD kBoardInformationBytes = sizeof(BoardInformation);  // 40 out
static_assert(kDeviceCommandBytes == 48 && kMotionCommandBytes == 104 &&
              kBoardInformationBytes == 40);
// The service checks the size of the fixed part of the interface detail
// record: 8 on x64, 5 (packed) on x86.
static_assert(sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A) == (sizeof(void*) == 8 ? 8 : 5));

// What a failed DeviceIoControl says about the device.
RequestResult failed_request(DWORD error) {
  switch (error) {
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_INVALID_HANDLE:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_BROKEN_PIPE:
      return {RequestFailure::kDeviceGone, static_cast<int>(error)};
    case ERROR_SEM_TIMEOUT:
    case WAIT_TIMEOUT:
      return {RequestFailure::kTimedOut, static_cast<int>(error)};
    default:
      return RequestResult::refused(static_cast<int>(error));
  }
}

class WindowsDriverTransport final : public Transport {
 public:
  explicit WindowsDriverTransport(HANDLE handle) : handle_(handle) {}
  ~WindowsDriverTransport() override { CloseHandle(handle_); }
  WindowsDriverTransport(const WindowsDriverTransport&) = delete;
  WindowsDriverTransport& operator=(const WindowsDriverTransport&) = delete;

  RequestResult device_command(DeviceCommand& block) override {
    return request(kIoctlDeviceCommand, &block, kDeviceCommandBytes, &block, kDeviceCommandBytes);
  }

  RequestResult motion_command(const MotionCommand& block, std::uint32_t& status) override {
    // The driver takes the block as read-only input; the cast only meets
    // DeviceIoControl's signature.
    void* in = const_cast<MotionCommand*>(&block);
    std::uint32_t answer = 0;
    const RequestResult result =
        request(kIoctlMotionCommand, in, kMotionCommandBytes, &answer, kStatusBytes);
    if (result.succeeded()) status = answer;
    return result;
  }

  RequestResult board_information(std::uint32_t selector, BoardInformation& info) override {
    BoardInformation answer{};
    const RequestResult result = request(kIoctlBoardInformation, &selector, kSelectorBytes,
                                         answer.data(), kBoardInformationBytes);
    if (result.succeeded()) info = answer;
    return result;
  }

 private:
  RequestResult request(DWORD code, void* in, DWORD in_bytes, void* out, DWORD out_bytes) const {
    DWORD returned = 0;
    if (DeviceIoControl(handle_, code, in, in_bytes, out, out_bytes, &returned, nullptr)) {
      return RequestResult::ok();
    }
    return failed_request(GetLastError());
  }

  HANDLE handle_;
};

GUID to_guid(const InterfaceClassId& id) {
  GUID guid{};
  guid.Data1 = id.data1;
  guid.Data2 = id.data2;
  guid.Data3 = id.data3;
  for (int i = 0; i < 8; ++i) guid.Data4[i] = id.data4[i];
  return guid;
}

// The device path of one member of the interface class; empty, with the
// reason in `why`, when there is none.
std::string interface_path(HDEVINFO devices, const GUID& interface_class, int member,
                           std::string& why) {
  SP_DEVICE_INTERFACE_DATA data{};
  data.cbSize = sizeof data;
  if (!SetupDiEnumDeviceInterfaces(devices, nullptr, &interface_class, static_cast<DWORD>(member),
                                   &data)) {
    const DWORD error = GetLastError();
    why = error == ERROR_NO_MORE_ITEMS ? "no device of the card driver's interface class is present"
                                       : system_error_text(static_cast<int>(error));
    return {};
  }
  DWORD size = 0;
  SetupDiGetDeviceInterfaceDetailA(devices, &data, nullptr, 0, &size, nullptr);
  if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)) {
    why = "the device installation service gave no interface detail";
    return {};
  }
  // The detail record is variable-sized: a header followed by the path.
  std::unique_ptr<char[]> storage(new (std::nothrow) char[size]);
  if (!storage) {
    why = "no memory for the interface detail";
    return {};
  }
  auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(storage.get());
  // The size of the fixed part of the record, not of the whole allocation.
  detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
  if (!SetupDiGetDeviceInterfaceDetailA(devices, &data, detail, size, nullptr, nullptr)) {
    why = system_error_text(static_cast<int>(GetLastError()));
    return {};
  }
  return detail->DevicePath;
}

}  // namespace

std::unique_ptr<Transport> open_device_path(const std::string& path, std::string& why) {
  HANDLE handle =
      CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    why = system_error_text(static_cast<int>(GetLastError()));
    return nullptr;
  }
  return std::make_unique<WindowsDriverTransport>(handle);
}

std::string system_error_text(int os_error) {
  char text[256] = "";
  const DWORD n =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     static_cast<DWORD>(os_error), 0, text, sizeof text, nullptr);
  std::string said = "error " + std::to_string(os_error);
  std::string message(text, n);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  if (!message.empty()) said += ", " + message;
  return said;
}

std::unique_ptr<Transport> open_installed_driver(const InterfaceClassId& interface_class,
                                                 int member, std::string& name, std::string& why) {
  name = std::string("the card driver (interface class ") + kDriverInterfaceClass + ", device " +
         std::to_string(member) + ")";
  const GUID guid = to_guid(interface_class);
  HDEVINFO devices =
      SetupDiGetClassDevsA(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (devices == INVALID_HANDLE_VALUE) {
    why = system_error_text(static_cast<int>(GetLastError()));
    return nullptr;
  }
  const std::string path = interface_path(devices, guid, member, why);
  SetupDiDestroyDeviceInfoList(devices);
  if (path.empty()) return nullptr;
  name += " at " + path;
  return open_device_path(path, why);
}

}  // namespace vexa36

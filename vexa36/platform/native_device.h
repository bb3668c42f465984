// SPDX-License-Identifier: MIT
// The platform's own way to the card driver: the device node on Linux, the
// device installation service and DeviceIoControl on Windows. One source file
// per platform implements these three.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/transport.h"

namespace vexa36 {

// The installed driver's device for the member of the interface class; null,
// with the reason in `why`, when there is none or it cannot be opened. `name`
// is what was tried.
std::unique_ptr<Transport> open_installed_driver(const InterfaceClassId& interface_class,
                                                 int member, std::string& name, std::string& why);


// The device at that path; null, with the reason in `why`, when it cannot be
// opened for reading and writing.
std::unique_ptr<Transport> open_device_path(const std::string& path, std::string& why);

}  // namespace vexa36

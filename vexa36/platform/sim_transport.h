// SPDX-License-Identifier: MIT
// Backend for the in-process simulated driver.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/transport.h"

namespace vexa36sim {
class Driver;
}

namespace vexa36 {

std::unique_ptr<Transport> make_sim_transport(std::shared_ptr<vexa36sim::Driver> driver);

// Builds a simulated driver from an option string ("cards=2,axes=4"); null,
// with what is wrong in `why` (naming the key and what it takes), when the
// options are not valid.
std::unique_ptr<Transport> open_sim_transport(std::string_view options, std::string& why);

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The benchmark binary's own global operator new and delete: they count every
// allocation made in the process, the library's and the simulated driver's
// included.
#pragma once

#include <cstdint>

namespace vexa36bench {

std::uint64_t allocation_count();

}  // namespace vexa36bench

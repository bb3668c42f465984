// SPDX-License-Identifier: MIT
// The axis status word behind the guard: the busy test that moves, speed
// setters and status queries share.
#pragma once

#include <cstdint>

namespace vexa36 {

// Guard, then the axis status word (axis register 60); false when either fails.
bool guarded_status(int axis, std::uint32_t* status);

// A status bit as 0 or 1, or `failure` when the guard or the read fails.
int status_bit(int axis, std::uint32_t mask, int failure);

// The busy test: 1 moving, 0 idle, -1 refused or unreadable.
int impl_check_done(int axis);

}  // namespace vexa36

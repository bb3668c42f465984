// SPDX-License-Identifier: MIT
#include "core/axis_status.h"

#include "core/channel.h"
#include "core/startup.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {

// Turns one axis status read into an answer of 1, 0 or a failure value; the guard runs first, so a
// refused axis never reaches the register read.
bool guarded_status(int axis, std::uint32_t* status) {
  return validate_axis_call(axis) == 0 && read_axis_register(axis, reg::kStatus, status) == 0;
}

int status_bit(int axis, std::uint32_t mask, int failure) {
  std::uint32_t status = 0;
  if (!guarded_status(axis, &status)) return failure;
  return (status & mask) != 0 ? 1 : 0;
}

int impl_check_done(int axis) {
  return status_bit(axis, reg::kStatusBusy, -1);
}

}  // namespace vexa36

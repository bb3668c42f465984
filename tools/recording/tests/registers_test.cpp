// SPDX-License-Identifier: MIT
// The tools keep their own copy of the few registers they read (they see only
// the library's public headers); this holds it to the driver's contract, so
// that the copy cannot drift. A mismatch fails the build.
#include "vexa36rec/registers.h"

#include "vexa36contract/register_map.h"

namespace {

namespace tool = vexa36rec::reg;
namespace card = vexa36::reg;

static_assert(tool::kRemainingPulses == card::kRemainingPulses);
static_assert(tool::kEncoder == card::kEncoder);
static_assert(tool::kConfig == card::kConfig);
static_assert(tool::kMode == card::kMode);
static_assert(tool::kStatus == card::kStatus);
static_assert(tool::kConfigEncoderX4 == card::kConfigEncoderX4);
static_assert(tool::kModeNegative == card::kModeNegative);
static_assert(tool::kStatusSlowDown == card::kStatusSlowDown);
static_assert(tool::kStatusBusy == card::kStatusBusy);
static_assert(tool::kStatusAlarm == card::kStatusAlarm);
static_assert(tool::kStatusLimitMinus == card::kStatusLimitMinus);
static_assert(tool::kStatusLimitPlus == card::kStatusLimitPlus);
static_assert(tool::kStatusOrigin == card::kStatusOrigin);
static_assert(tool::kCardInputs == card::kGeneralInputs);
static_assert(tool::kCardOutputs == card::kGeneralOutputs);
static_assert(tool::kCardDedicatedInputs == card::kDedicatedInputs);

}  // namespace

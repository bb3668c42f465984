// SPDX-License-Identifier: MIT
// Every error code that the library records, by the names of the public
// error table (vexa36_errors.h).
#pragma once

#include <cstdint>

#include "vexa36_errors.h"

namespace vexa36::err {

// Gives the public error macros typed names for the library's own code. Each value comes from
// vexa36_errors.h, so a code is changed there and not here.
inline constexpr std::int32_t kInitBeforeAutoSet = VEXA36_ERR_INIT_BEFORE_AUTO_SET;
// Recorded by send_request when there is no device, before anything is sent.
inline constexpr std::int32_t kDevice = VEXA36_ERR_NO_DEVICE;
inline constexpr std::int32_t kTransfer = VEXA36_ERR_TRANSFER;
inline constexpr std::int32_t kNoCard = VEXA36_ERR_NO_CARD;
inline constexpr std::int32_t kInitCardNoAxes = VEXA36_ERR_INIT_NO_AXES;
inline constexpr std::int32_t kNotInitialised = VEXA36_ERR_NOT_INITIALISED;
inline constexpr std::int32_t kCardNoAxes = VEXA36_ERR_CARD_NO_AXES;
inline constexpr std::int32_t kBoardCheck4 = VEXA36_ERR_BOARD_CHECK_4;
inline constexpr std::int32_t kBoardCheck1 = VEXA36_ERR_BOARD_CHECK_1;
inline constexpr std::int32_t kBoardCheck2 = VEXA36_ERR_BOARD_CHECK_2;
inline constexpr std::int32_t kBoardCheck3 = VEXA36_ERR_BOARD_CHECK_3;
inline constexpr std::int32_t kDriverVersion = VEXA36_ERR_DRIVER_VERSION;
inline constexpr std::int32_t kCardType = VEXA36_ERR_CARD_TYPE;
inline constexpr std::int32_t kAxisNumber = VEXA36_ERR_AXIS_NUMBER;
inline constexpr std::int32_t kProfile = VEXA36_ERR_PROFILE;
inline constexpr std::int32_t kCardNumber = VEXA36_ERR_CARD_NUMBER;
inline constexpr std::int32_t kSameAxis = VEXA36_ERR_SAME_AXIS;
// Recorded by api::call when a pointer argument is null; the called function is then not run.
inline constexpr std::int32_t kBadArgument = VEXA36_ERR_BAD_ARGUMENT;
inline constexpr std::int32_t kBusy = VEXA36_ERR_BUSY;
// Recorded by motion_command when the request went through but came back with status 0, so one
// request never logs both this and kTransfer.
inline constexpr std::int32_t kBlockRejected = VEXA36_ERR_BLOCK_REJECTED;

}  // namespace vexa36::err

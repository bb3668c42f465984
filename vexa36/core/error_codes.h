// Every error code that the library records.
#pragma once

#include <cstdint>

namespace vexa36::err {

inline constexpr std::int32_t kInitBeforeAutoSet = 4;
inline constexpr std::int32_t kDevice = 5;
inline constexpr std::int32_t kTransfer = 6;
inline constexpr std::int32_t kNoCard = 7;
inline constexpr std::int32_t kInitCardNoAxes = 8;
inline constexpr std::int32_t kNotInitialised = 9;
inline constexpr std::int32_t kCardNoAxes = 11;
inline constexpr std::int32_t kBoardCheck4 = 13;
inline constexpr std::int32_t kBoardCheck1 = 14;
inline constexpr std::int32_t kBoardCheck2 = 15;
inline constexpr std::int32_t kBoardCheck3 = 16;
inline constexpr std::int32_t kDriverVersion = 18;
inline constexpr std::int32_t kCardType = 19;
inline constexpr std::int32_t kAxisNumber = 0x2000001;
inline constexpr std::int32_t kProfile = 0x2000002;
inline constexpr std::int32_t kCardNumber = 0x2000005;
inline constexpr std::int32_t kSameAxis = 0x2000017;
inline constexpr std::int32_t kBadArgument = 0x2000019;
inline constexpr std::int32_t kBusy = 0x200001e;
inline constexpr std::int32_t kBlockRejected = 0x30000000;

}  // namespace vexa36::err

// SPDX-License-Identifier: MIT
// The unchecked door to the card: raw register and port access, the board
// information block and the diagnostic table. No guard, no range checks: the
// numbers go to the driver as given.
#pragma once

#include <cstddef>

#include "vexa36contract/driver_protocol.h"

namespace vexa36 {

inline constexpr std::size_t kDllInfoWords = 10;

int impl_read_reg(int axis, int offset, int* value);
int impl_write_reg(int axis, int offset, int value);
int impl_write_com(int axis, int value);
int impl_read_card_reg(int card, int offset, int* value);
int impl_write_card_reg(int card, int offset, int value);
int impl_Inport(int port);
int impl_Outport(int port, int value);
// 0, -1 without a device, -2 when the request failed.
int impl_DmcGetBoardDBInfo(int selector, int (*info)[kBoardInformationWords]);
int impl_DmcGetDllInfo(int unused, double (*info)[kDllInfoWords]);

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The unchecked door to the card: raw register and port access, the board
// information block and the diagnostic table. No guard, no range checks: the
// numbers go to the driver as given.
#pragma once

#include <cstddef>

#include "vexa36contract/driver_protocol.h"

namespace vexa36 {

inline constexpr std::size_t kDllInfoWords = 10;

int read_reg(int axis, int offset, int* value);
int write_reg(int axis, int offset, int value);
int write_com(int axis, int value);
int read_card_reg(int card, int offset, int* value);
int write_card_reg(int card, int offset, int value);
int Inport(int port);
int Outport(int port, int value);
// 0, -1 without a device, -2 when the request failed.
int DmcGetBoardDBInfo(int selector, int (*info)[kBoardInformationWords]);
int DmcGetDllInfo(int unused, double (*info)[kDllInfoWords]);

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The unchecked door to the card: raw register and port access, the board
// information block and the diagnostic table. No guard, no range checks: the
// numbers go to the driver as given.
#include "core/raw_access.h"

#include <cstring>

#include "core/card_state.h"
#include "core/channel.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {

int impl_read_reg(int axis, int offset, int* value) {
  std::uint32_t v = 0;
  if (read_axis_register(axis, offset, &v) != 0) return -1;
  *value = static_cast<int>(v);
  return 0;
}

int impl_write_reg(int axis, int offset, int value) {
  return write_axis_register(axis, offset, static_cast<std::uint32_t>(value));
}

int impl_write_com(int axis, int value) {
  return impl_write_reg(axis, reg::kMode, value);
}

int impl_read_card_reg(int card, int offset, int* value) {
  std::uint32_t v = 0;
  if (read_card_register(card, offset, &v) != 0) return -1;
  *value = static_cast<int>(v);
  return 0;
}

int impl_write_card_reg(int card, int offset, int value) {
  return write_card_register(card, offset, static_cast<std::uint32_t>(value));
}

int impl_Inport(int port) {
  return read_port(port);
}

int impl_Outport(int port, int value) {
  return write_port(port, value);
}

int impl_DmcGetBoardDBInfo(int selector, int (*info)[kBoardInformationWords]) {
  BoardInformation block{};
  int rc = board_information_request(static_cast<std::uint32_t>(selector), block);
  if (rc != 0) return rc;
  std::memcpy(*info, block.data(), sizeof block);
  return 0;
}

int impl_DmcGetDllInfo(int /*unused*/, double (*info)[kDllInfoWords]) {
  const auto& table = cards().dll_info_table;
  std::memcpy(*info, table.data(), sizeof table);
  return 0;
}

}  // namespace vexa36

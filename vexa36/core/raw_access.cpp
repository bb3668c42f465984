// The unchecked door to the card: raw register and port access, the board
// information block and the diagnostic table. No guard, no range checks: the
// numbers go to the driver as given.
#include <cstring>

#include "core/api.h"
#include "core/channel.h"
#include "core/library.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

int read_reg(int axis, int offset, int* value) {
  std::uint32_t v = 0;
  if (read_axis_register(axis, offset, &v) != 0) return -1;
  *value = static_cast<int>(v);
  return 0;
}

int write_reg(int axis, int offset, int value) {
  return write_axis_register(axis, offset, static_cast<std::uint32_t>(value));
}

int write_com(int axis, int value) {
  return write_reg(axis, reg::kMode, value);
}

int read_card_reg(int card, int offset, int* value) {
  std::uint32_t v = 0;
  if (read_card_register(card, offset, &v) != 0) return -1;
  *value = static_cast<int>(v);
  return 0;
}

int write_card_reg(int card, int offset, int value) {
  return write_card_register(card, offset, static_cast<std::uint32_t>(value));
}

int Inport(int port) {
  return read_port(port);
}

int Outport(int port, int value) {
  return write_port(port, value);
}

int DmcGetBoardDBInfo(int selector, int* info) {
  BoardInformation block{};
  int rc = board_information_request(static_cast<std::uint32_t>(selector), block);
  if (rc != 0) return rc;
  std::memcpy(info, block.data(), sizeof block);
  return 0;
}

int DmcGetDllInfo(int /*unused*/, double* info) {
  const auto& table = lib().dll_info_table;
  std::memcpy(info, table.data(), sizeof table);
  return 0;
}

}  // namespace
}  // namespace vexa36

using namespace vexa36;

VEXA36_EXPORT int VEXA36_CALL read_reg(int axis, int offset, int* value) {
  return api::call(__func__, vexa36::read_reg, axis, offset, value);
}
VEXA36_EXPORT int VEXA36_CALL write_reg(int axis, int offset, int value) {
  return api::call(__func__, vexa36::write_reg, axis, offset, value);
}
VEXA36_EXPORT int VEXA36_CALL write_com(int axis, int value) {
  return api::call(__func__, vexa36::write_com, axis, value);
}
VEXA36_EXPORT int VEXA36_CALL read_card_reg(int card, int offset, int* value) {
  return api::call(__func__, vexa36::read_card_reg, card, offset, value);
}
VEXA36_EXPORT int VEXA36_CALL write_card_reg(int card, int offset, int value) {
  return api::call(__func__, vexa36::write_card_reg, card, offset, value);
}
VEXA36_EXPORT int VEXA36_CALL Inport(int port) {
  return api::call(__func__, vexa36::Inport, port);
}
VEXA36_EXPORT int VEXA36_CALL Outport(int port, int value) {
  return api::call(__func__, vexa36::Outport, port, value);
}
VEXA36_EXPORT int VEXA36_CALL DmcGetBoardDBInfo(int selector, int* info) {
  return api::call(__func__, vexa36::DmcGetBoardDBInfo, selector,
                   api::OutArray<int, kBoardInformationWords>{info});
}
VEXA36_EXPORT int VEXA36_CALL DmcGetDllInfo(int unused, double* info) {
  return api::call(__func__, vexa36::DmcGetDllInfo, unused, api::OutArray<double, 10>{info});
}

// SPDX-License-Identifier: MIT
// The command channel: every register access, query and motion request
// becomes one synchronous request on the driver handle. A failed request is
// recorded here (device error 5 without a handle, transfer error 6 when the
// request fails) and never again by the callers.
#pragma once

#include <cstdint>

#include "vexa36contract/driver_protocol.h"

namespace vexa36 {

// 0 success, -1 no device, -2 request failed.
int device_command(DeviceCommand& block);
// 0 accepted, -1 no device, -2 request failed, -3 refused (status 0).
int motion_command(const MotionCommand& block);
// 0 success, -1 no device, -2 request failed.
int board_information_request(std::uint32_t selector, BoardInformation& info);

// Command operations: 0 or -1 unless stated; out-parameters written only on success.
int query_driver_version(int* first, int* second, int* third);
int query_card_count();   // word 2, or -1
int query_board_check();  // word 2, or -1
int query_card_axes(int card, std::int8_t* axes, std::int8_t* card_value);
int prepare_cards();  // word 2, or -1
int read_axis_register(int axis, int offset, std::uint32_t* value);
int write_axis_register(int axis, int offset, std::uint32_t value);
int read_card_register(int card, int offset, std::uint32_t* value);
int write_card_register(int card, int offset, std::uint32_t value);
int set_group_seq(int sequence);      // stores it in motion_block first; word 2, or -1
int read_port(int port);              // word 2, or -1
int write_port(int port, int value);  // low 8 bits sent
int send_position_change(int axis, int distance);
int reset_encoder_position(int axis);
int read_absolute_position(int axis, int* position);
int read_relative_position(int axis, int* position);
int reset_position_command(int axis);
int read_current_direction(int axis);  // word 2, or -2
int set_absolute_position_command(int axis, int position);

}  // namespace vexa36

// SPDX-License-Identifier: MIT
#include "core/channel.h"

#include "core/card_state.h"
#include "core/error_codes.h"

namespace vexa36 {
namespace {

// Sends a command; 0 with its block holding the results, or -1.
int exchange(DeviceCommand& block) {
  // Both failures of device_command, -1 and -2, become -1 here; the error log still tells them
  // apart.
  return device_command(block) == 0 ? 0 : -1;
}

// Takes the block by value so that a temporary from make_command can be passed; exchange needs a
// block it can write the results into.
int exchange_word(DeviceCommand block) {
  return exchange(block) == 0 ? block.word[2] : -1;
}

int exchange_out(DeviceCommand block, int* out) {
  if (exchange(block) != 0) return -1;
  *out = block.word[2];
  return 0;
}

// One request to the device: 0; -1 (error 5) without a device; -2 (error 6)
// when the request failed.
template <class Send>
int send_request(Send&& send) {
  // Reaching the card state requires the call lock, so every request in this file must be made
  // from inside a call.
  CardState& l = cards();
  if (!l.device) {
    l.errors.record(err::kDevice);
    return -1;
  }
  const RequestResult result = send(*l.device);
  if (!result.succeeded()) {
    // Kept beside the error code because the log stores only the code, while this holds the
    // driver's own result of the request.
    l.last_request_failure = result;
    l.errors.record(err::kTransfer);
    return -2;
  }
  return 0;
}

}  // namespace

// The caller's block is captured by reference, so the answer lands in the same words that carried
// the command. The lambda runs before send_request returns.
int device_command(DeviceCommand& block) {
  return send_request([&](Transport& t) { return t.device_command(block); });
}

int motion_command(const MotionCommand& block) {
  // Starts at 0, the value that means refused, so a request that succeeds without filling it in
  // counts as a refusal.
  std::uint32_t status = 0;
  const int sent = send_request([&](Transport& t) { return t.motion_command(block, status); });
  // send_request has recorded this failure already; going on would judge a status that was never
  // delivered and log a second error.
  if (sent != 0) return sent;
  if (status == 0) {
    cards().errors.record(err::kBlockRejected);
    return -3;
  }
  return 0;
}

int board_information_request(std::uint32_t selector, BoardInformation& info) {
  return send_request([&](Transport& t) { return t.board_information(selector, info); });
}

int query_driver_version(int* first, int* second, int* third) {
  DeviceCommand block = make_command(DriverCommand::kDriverVersion);
  if (exchange(block) != 0) return -1;
  *first = block.word[2];
  *second = block.word[3];
  *third = block.word[4];
  return 0;
}

int query_card_count() {
  return exchange_word(make_command(DriverCommand::kCardCount));
}

int query_board_check() {
  return exchange_word(make_command(DriverCommand::kBoardCheck));
}

int query_card_axes(int card, std::int8_t* axes, std::int8_t* card_value) {
  DeviceCommand block = make_command(DriverCommand::kCardAxes, card);
  // Each result is the low byte of its word, read as signed: a word of 0x104 gives 4, and 0xFF
  // gives -1.
  if (exchange(block) != 0) return -1;
  *axes = static_cast<std::int8_t>(block.word[3] & 0xFF);
  *card_value = static_cast<std::int8_t>(block.word[2] & 0xFF);
  return 0;
}

int prepare_cards() {
  return exchange_word(make_command(DriverCommand::kPrepareCards));
}

// The block carries signed words and registers are unsigned; the cast keeps the bits, so a word of
// -1 is returned as 0xFFFFFFFF.
int read_axis_register(int axis, int offset, std::uint32_t* value) {
  DeviceCommand block = make_command(DriverCommand::kReadAxisRegister, axis, offset);
  if (exchange(block) != 0) return -1;
  *value = static_cast<std::uint32_t>(block.word[2]);
  return 0;
}

int write_axis_register(int axis, int offset, std::uint32_t value) {
  DeviceCommand block = make_command(DriverCommand::kWriteAxisRegister, axis, offset,
                                     static_cast<std::int32_t>(value));
  return exchange(block);
}

int read_card_register(int card, int offset, std::uint32_t* value) {
  DeviceCommand block = make_command(DriverCommand::kReadCardRegister, card, offset);
  if (exchange(block) != 0) return -1;
  *value = static_cast<std::uint32_t>(block.word[2]);
  return 0;
}

int write_card_register(int card, int offset, std::uint32_t value) {
  DeviceCommand block = make_command(DriverCommand::kWriteCardRegister, card, offset,
                                     static_cast<std::int32_t>(value));
  return exchange(block);
}

int set_group_seq(int sequence) {
  // Set before the request and not undone when it fails, so after a -1 the motion block still
  // holds the new sequence.
  cards().motion_block.group_seq = sequence;
  return exchange_word(make_command(DriverCommand::kSetGroupSeq, sequence));
}

int read_port(int port) {
  return exchange_word(make_command(DriverCommand::kReadPort, port));
}

int write_port(int port, int value) {
  // Higher bits are dropped without an error: a value of 300 is sent as 44.
  DeviceCommand block = make_command(DriverCommand::kWritePort, port, value & 0xFF);
  return exchange(block);
}

int send_position_change(int axis, int distance) {
  DeviceCommand block = make_command(DriverCommand::kPositionChange, axis, distance);
  return exchange(block);
}

int reset_encoder_position(int axis) {
  DeviceCommand block = make_command(DriverCommand::kEncoderReset, axis);
  return exchange(block);
}

// The position goes out through the pointer, so a position of -1 cannot be mistaken for a failed
// read.
int read_absolute_position(int axis, int* position) {
  return exchange_out(make_command(DriverCommand::kReadAbsolutePosition, axis), position);
}

int read_relative_position(int axis, int* position) {
  return exchange_out(make_command(DriverCommand::kReadRelativePosition, axis), position);
}

int reset_position_command(int axis) {
  DeviceCommand block = make_command(DriverCommand::kResetPosition, axis);
  return exchange(block);
}

int read_current_direction(int axis) {
  DeviceCommand block = make_command(DriverCommand::kReadDirection, axis);
  // Fails with -2 where the other queries give -1, so exchange_word does not serve here and a
  // direction word of -1 stays distinct from a failure.
  return exchange(block) == 0 ? block.word[2] : -2;
}

int set_absolute_position_command(int axis, int position) {
  DeviceCommand block = make_command(DriverCommand::kSetAbsolutePosition, axis, position);
  return exchange(block);
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
#include "loopback_model.h"

// The block is handled as whole 32-bit words, so a 48-byte command gives 12 words.
#define DEVICE_COMMAND_WORDS (LOOPBACK_DEVICE_COMMAND_SIZE / 4)
// Both values go back with LOOPBACK_DONE, so a caller has to read the status word to tell a
// refused block from an accepted one.
#define MOTION_ACCEPTED 1u
#define MOTION_REFUSED 0u

/* Requests arrive as bytes in a system buffer; the words are little-endian
 * whatever the buffer's alignment. */
static uint32_t load_word(const uint8_t* bytes, uint32_t offset) {
  // Each byte is widened to uint32_t before its shift; a plain byte would promote to int, and
  // shifting 0x80 or more by 24 would overflow it. Bytes 4D 3C 2B 1A give 0x1A2B3C4D.
  return (uint32_t)bytes[offset] | (uint32_t)bytes[offset + 1] << 8 |
         (uint32_t)bytes[offset + 2] << 16 | (uint32_t)bytes[offset + 3] << 24;
}

// The inverse of load_word: the lowest byte goes first, and each cast drops the higher bits.
static void store_word(uint8_t* bytes, uint32_t offset, uint32_t value) {
  bytes[offset] = (uint8_t)value;
  bytes[offset + 1] = (uint8_t)(value >> 8);
  bytes[offset + 2] = (uint8_t)(value >> 16);
  bytes[offset + 3] = (uint8_t)(value >> 24);
}

// Requests number axes from 1 while the arrays start at 0. Handlers must pass this test before
// they index by axis - 1.
static int valid_axis(int32_t axis) {
  return axis >= 1 && axis <= LOOPBACK_AXES;
}

// The offset is in bytes and must name a whole word. The test for negatives is needed as well as
// the remainder, since -4 % 4 is 0 too.
static int valid_axis_offset(int32_t offset) {
  return offset >= 0 && offset <= LOOPBACK_LAST_AXIS_REGISTER && offset % 4 == 0;
}

// Card registers start at their own base, so small offsets that are valid for an axis are refused
// here. Offset 258 lies inside the range but fails the alignment test.
static int valid_card_offset(int32_t offset) {
  return offset >= LOOPBACK_FIRST_CARD_REGISTER && offset <= LOOPBACK_LAST_CARD_REGISTER &&
         offset % 4 == 0;
}

// Checks nothing itself: the axis and offset must already have passed valid_axis and
// valid_axis_offset. Axis 2 with offset 8 becomes axis_registers[1][2].
static uint32_t* axis_register(struct loopback_model* model, int32_t axis, int32_t offset) {
  return &model->axis_registers[axis - 1][offset / 4];
}

// Needs an offset that valid_card_offset accepts. With the first register at 256, offset 260
// becomes index 1.
static uint32_t* card_register(struct loopback_model* model, int32_t offset) {
  return &model->card_registers[(offset - LOOPBACK_FIRST_CARD_REGISTER) / 4];
}

// Compares the masked field with the two stop values instead of testing for nonzero, because the
// field can hold a value that is no stop, such as mode word 0x10.
static int is_stop_request(uint32_t mode) {
  uint32_t stop = mode & LOOPBACK_MODE_STOP_MASK;
  return stop == LOOPBACK_MODE_STOP_IMMEDIATE || stop == LOOPBACK_MODE_STOP_DECELERATE;
}

// Clears the statistics along with the registers, ports and positions, then sets the few values
// that do not start at zero.
void loopback_model_reset(struct loopback_model* model) {
  *model = (struct loopback_model){0};
  *card_register(model, LOOPBACK_REG_CARD_VERSION) = LOOPBACK_CARD_VERSION_WORD;
  *card_register(model, LOOPBACK_REG_CARD_NUMBER) = LOOPBACK_CARD;
  // Zero is not a direction: read_direction answers 1 for forwards and -1 for backwards.
  for (int axis = 0; axis < LOOPBACK_AXES; ++axis) model->direction[axis] = 1;
}

/* ---- Device commands: word 2.. carry the arguments in and the results out ---- */

typedef int (*command_handler)(struct loopback_model* model, int32_t* word);

// Writes all three result words, because the caller's own arguments are still in them and would
// otherwise be sent back as the answer.
static int driver_version(struct loopback_model* model, int32_t* word) {
  (void)model;
  word[2] = LOOPBACK_DRIVER_VERSION_MAJOR;
  word[3] = 0;
  word[4] = 0;
  return 1;
}

// The request carries no argument, yet the result still goes in word 2, where the first argument
// would be.
static int card_count(struct loopback_model* model, int32_t* word) {
  (void)model;
  word[2] = 1;
  return 1;
}

// Shared by the board check and the card preparation, whose answers are both a plain zero.
static int answer_zero(struct loopback_model* model, int32_t* word) {
  (void)model;
  word[2] = 0;
  return 1;
}

// The card number stays in word 2 and the axis count goes in word 3, so card 1 is answered with 1
// and then the count.
static int card_axes(struct loopback_model* model, int32_t* word) {
  (void)model;
  if (word[2] != LOOPBACK_CARD) return 0;
  word[3] = LOOPBACK_AXES;
  return 1;
}

// Word 2 carries the axis in and the register's value out, so the axis is lost once the result is
// stored.
static int read_axis_register(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2]) || !valid_axis_offset(word[3])) return 0;
  word[2] = (int32_t)*axis_register(model, word[2], word[3]);
  return 1;
}

/* A stop request in the mode word ends the axis's move at once: the model has
 * no deceleration in time. */
static int write_axis_register(struct loopback_model* model, int32_t* word) {
  const int32_t axis = word[2], offset = word[3];
  const uint32_t value = (uint32_t)word[4];
  if (!valid_axis(axis) || !valid_axis_offset(offset)) return 0;
  *axis_register(model, axis, offset) = value;
  // Only the mode register has this side effect. The word itself is already stored, so a later
  // read returns the stop request as it was written.
  if (offset == LOOPBACK_REG_MODE && is_stop_request(value)) {
    // Counted even when the axis is idle; clearing the busy bit then changes nothing.
    ++model->stop_requests;
    *axis_register(model, axis, LOOPBACK_REG_STATUS) &= ~LOOPBACK_STATUS_BUSY;
  }
  return 1;
}

static int read_card_register(struct loopback_model* model, int32_t* word) {
  if (word[2] != LOOPBACK_CARD || !valid_card_offset(word[3])) return 0;
  word[2] = (int32_t)*card_register(model, word[3]);
  return 1;
}

// The version and number registers can be overwritten like the others; a reset puts their values
// back.
static int write_card_register(struct loopback_model* model, int32_t* word) {
  if (word[2] != LOOPBACK_CARD || !valid_card_offset(word[3])) return 0;
  *card_register(model, word[3]) = (uint32_t)word[4];
  return 1;
}

static int set_group_seq(struct loopback_model* model, int32_t* word) {
  (void)model;
  (void)word; /* the sequence number comes back as it went */
  return 1;
}

// The port number is used directly as the array index, so both ends of the range are tested first.
static int read_port(struct loopback_model* model, int32_t* word) {
  if (word[2] < 0 || word[2] >= LOOPBACK_PORTS) return 0;
  word[2] = model->ports[word[2]];
  return 1;
}

// A port holds one byte: 255 is stored, while 256 is refused rather than cut down to 0.
static int write_port(struct loopback_model* model, int32_t* word) {
  if (word[2] < 0 || word[2] >= LOOPBACK_PORTS || word[3] < 0 || word[3] > 0xFF) return 0;
  model->ports[word[2]] = word[3];
  return 1;
}

/* No move runs in time here, so there is no length to change: the request is
 * only checked. */
static int position_change(struct loopback_model* model, int32_t* word) {
  (void)model;
  return valid_axis(word[2]);
}

// Clears the register that read_axis_register reads, so the two commands agree.
static int encoder_reset(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2])) return 0;
  *axis_register(model, word[2], LOOPBACK_REG_ENCODER) = 0;
  return 1;
}

// Positions live apart from the axis registers, and a motion block does not change them; they
// change through the position commands and a reset.
static int read_absolute_position(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2])) return 0;
  word[2] = model->absolute_position[word[2] - 1];
  return 1;
}

static int read_relative_position(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2])) return 0;
  word[2] = model->relative_position[word[2] - 1];
  return 1;
}

static int reset_position(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2])) return 0;
  model->absolute_position[word[2] - 1] = 0;
  model->relative_position[word[2] - 1] = 0;
  return 1;
}

// The sign comes from the axis's last accepted motion block, or is 1 if there was none since the
// reset.
static int read_direction(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2])) return 0;
  word[2] = model->direction[word[2] - 1];
  return 1;
}

// The relative position keeps its value; reset_position is the command that clears both.
static int set_absolute_position(struct loopback_model* model, int32_t* word) {
  if (!valid_axis(word[2])) return 0;
  model->absolute_position[word[2] - 1] = word[3];
  return 1;
}

struct command_entry {
  int32_t code;
  int32_t argument_count; /* word 1 must say exactly this */
  command_handler handler;
};

// A new command needs only a handler and a row here. The count is what the caller must put in word
// 1, not the number of results: the card count takes 0 and still returns one word.
static const struct command_entry kCommands[] = {
    {LOOPBACK_CMD_DRIVER_VERSION, 4, driver_version},
    {LOOPBACK_CMD_CARD_COUNT, 0, card_count},
    {LOOPBACK_CMD_BOARD_CHECK, 0, answer_zero},
    {LOOPBACK_CMD_CARD_AXES, 1, card_axes},
    {LOOPBACK_CMD_PREPARE_CARDS, 0, answer_zero},
    {LOOPBACK_CMD_READ_AXIS_REGISTER, 2, read_axis_register},
    {LOOPBACK_CMD_WRITE_AXIS_REGISTER, 3, write_axis_register},
    {LOOPBACK_CMD_READ_CARD_REGISTER, 2, read_card_register},
    {LOOPBACK_CMD_WRITE_CARD_REGISTER, 3, write_card_register},
    {LOOPBACK_CMD_SET_GROUP_SEQ, 1, set_group_seq},
    {LOOPBACK_CMD_READ_PORT, 1, read_port},
    {LOOPBACK_CMD_WRITE_PORT, 2, write_port},
    {LOOPBACK_CMD_POSITION_CHANGE, 2, position_change},
    {LOOPBACK_CMD_ENCODER_RESET, 1, encoder_reset},
    {LOOPBACK_CMD_READ_ABSOLUTE_POSITION, 1, read_absolute_position},
    {LOOPBACK_CMD_READ_RELATIVE_POSITION, 1, read_relative_position},
    {LOOPBACK_CMD_RESET_POSITION, 1, reset_position},
    {LOOPBACK_CMD_READ_DIRECTION, 1, read_direction},
    {LOOPBACK_CMD_SET_ABSOLUTE_POSITION, 2, set_absolute_position},
};

// Returns null for an unknown code, which device_command must test before it uses the entry.
static const struct command_entry* find_command(int32_t code) {
  for (unsigned i = 0; i < sizeof kCommands / sizeof kCommands[0]; ++i) {
    if (kCommands[i].code == code) return &kCommands[i];
  }
  return 0;
}

// The handler works on a copy of the words. A refused command therefore leaves the buffer as it
// came, even if the handler had changed some words.
static enum loopback_outcome device_command(struct loopback_model* model, uint8_t* bytes) {
  int32_t word[DEVICE_COMMAND_WORDS];
  for (uint32_t i = 0; i < DEVICE_COMMAND_WORDS; ++i) word[i] = (int32_t)load_word(bytes, 4 * i);
  const struct command_entry* command = find_command(word[0]);
  // The order matters: the entry must exist before its count is read, and the count must match
  // before the handler may change the model.
  if (!command || word[1] != command->argument_count || !command->handler(model, word)) {
    return LOOPBACK_BAD_ARGUMENT;
  }
  // All words are stored, so those the handler left alone return to the caller unchanged.
  for (uint32_t i = 0; i < DEVICE_COMMAND_WORDS; ++i) store_word(bytes, 4 * i, (uint32_t)word[i]);
  return LOOPBACK_DONE;
}

/* ---- Motion commands ---- */

/* An axis out of range fails the request; a block of a type the card does not
 * run is answered but refused, as the card's status word allows. */
static enum loopback_outcome motion_command(struct loopback_model* model, uint8_t* bytes) {
  // Input and status share the buffer, so every field must be read before the status overwrites
  // word 0.
  const int32_t axis = (int32_t)load_word(bytes, LOOPBACK_MOTION_AXIS);
  const int32_t type = (int32_t)load_word(bytes, LOOPBACK_MOTION_BLOCK_TYPE);
  if (!valid_axis(axis)) return LOOPBACK_BAD_ARGUMENT;
  // This comes before any change to the model, so a refused block is not counted and does not make
  // its axis busy.
  if (type != LOOPBACK_CONSTANT_SPEED_BLOCK && type != LOOPBACK_ACCELERATED_BLOCK) {
    store_word(bytes, 0, MOTION_REFUSED);
    return LOOPBACK_DONE;
  }
  const uint32_t mode = load_word(bytes, LOOPBACK_MOTION_MODE);
  ++model->motion_blocks;
  model->last_motion_axis = axis;
  model->last_motion_pulses = (int32_t)load_word(bytes, LOOPBACK_MOTION_PULSES);
  // The direction comes from the mode flag alone; the sign of the pulse count plays no part.
  model->direction[axis - 1] = (mode & LOOPBACK_MODE_NEGATIVE) ? -1 : 1;
  *axis_register(model, axis, LOOPBACK_REG_STATUS) |= LOOPBACK_STATUS_BUSY;
  store_word(bytes, 0, MOTION_ACCEPTED);
  return LOOPBACK_DONE;
}

/* ---- Board information ---- */

static uint32_t busy_axes(struct loopback_model* model) {
  uint32_t mask = 0;
  for (int32_t axis = 1; axis <= LOOPBACK_AXES; ++axis) {
    if (*axis_register(model, axis, LOOPBACK_REG_STATUS) & LOOPBACK_STATUS_BUSY) {
      // Axis n sets bit n - 1, so axes 2 and 4 give 0xA.
      mask |= 1u << (axis - 1);
    }
  }
  return mask;
}

// Words start at zero, so a reset or an unknown selector is answered with zeros.
static void board_information(struct loopback_model* model, uint8_t* bytes) {
  uint32_t word[LOOPBACK_BOARD_INFORMATION_WORDS] = {0};
  // The selector sits where the first answer word will go, so it is read before anything is
  // stored.
  const uint32_t selector = load_word(bytes, 0);
  if (selector == LOOPBACK_SELECT_STATISTICS) {
    /* The request reading the figures is not among them. */
    word[LOOPBACK_STAT_REQUESTS] = model->requests - 1;
    word[LOOPBACK_STAT_MOTION_BLOCKS] = model->motion_blocks;
    word[LOOPBACK_STAT_LAST_AXIS] = (uint32_t)model->last_motion_axis;
    word[LOOPBACK_STAT_LAST_PULSES] = (uint32_t)model->last_motion_pulses;
    word[LOOPBACK_STAT_STOP_REQUESTS] = model->stop_requests;
    word[LOOPBACK_STAT_BUSY_AXES] = busy_axes(model);
  } else if (selector == LOOPBACK_SELECT_RESET) {
    // This clears the request count too, including the reset request itself, so counting starts
    // with the next request.
    loopback_model_reset(model);
  }
  for (uint32_t i = 0; i < LOOPBACK_BOARD_INFORMATION_WORDS; ++i) store_word(bytes, 4 * i, word[i]);
}

/* ---- Dispatch ---- */

static int lengths_are(uint32_t in_length, uint32_t out_length, uint32_t in, uint32_t out) {
  // A buffer that is too long is refused as well as one that is too short.
  return in_length == in && out_length == out;
}

enum loopback_outcome loopback_model_serve(struct loopback_model* model, uint32_t code,
                                           void* buffer, uint32_t in_length, uint32_t out_length,
                                           uint32_t* answered) {
  uint8_t* bytes = buffer;
  // Counted before any check, so requests with a wrong length or an unknown code are included.
  ++model->requests;
  switch (code) {
    case LOOPBACK_IOCTL_DEVICE_COMMAND:
      // The lengths must be right before a handler touches the buffer, since the handlers read and
      // write at fixed offsets without checking them.
      if (!lengths_are(in_length, out_length, LOOPBACK_DEVICE_COMMAND_SIZE,
                       LOOPBACK_DEVICE_COMMAND_SIZE)) {
        return LOOPBACK_BAD_LENGTH;
      }
      *answered = LOOPBACK_DEVICE_COMMAND_SIZE;
      return device_command(model, bytes);
    case LOOPBACK_IOCTL_MOTION_COMMAND:
      if (!lengths_are(in_length, out_length, LOOPBACK_MOTION_COMMAND_SIZE,
                       LOOPBACK_MOTION_STATUS_SIZE)) {
        return LOOPBACK_BAD_LENGTH;
      }
      *answered = LOOPBACK_MOTION_STATUS_SIZE;
      return motion_command(model, bytes);
    case LOOPBACK_IOCTL_BOARD_INFORMATION:
      if (!lengths_are(in_length, out_length, LOOPBACK_SELECTOR_SIZE,
                       LOOPBACK_BOARD_INFORMATION_SIZE)) {
        return LOOPBACK_BAD_LENGTH;
      }
      *answered = LOOPBACK_BOARD_INFORMATION_SIZE;
      board_information(model, bytes);
      return LOOPBACK_DONE;
    default:
      return LOOPBACK_UNKNOWN_CODE;
  }
}

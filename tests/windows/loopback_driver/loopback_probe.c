// SPDX-License-Identifier: MIT
/* The loopback driver's own test. It reaches the driver only as the library
 * will on Windows, through the device installation service (interface class,
 * member 0, the detail path), CreateFileA and DeviceIoControl, and checks the
 * driver's side of the contract: answers, refusals, lengths, the register
 * model, motion and stops, statistics, reset and state that outlives a handle.
 *
 *   loopback_probe                  every check; exits 1 on any failure
 *   loopback_probe --leave-state    leaves a mark in the driver and exits
 *   loopback_probe --check-state    finds that mark (a later program), then resets
 *
 * Ends with "loopback_probe: N passed, M failed". */
#include <windows.h>
/* The device installation header needs windows.h first. */
#include <setupapi.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "loopback_protocol.h"

/* The detail block's size, which SetupDiGetDeviceInterfaceDetailA checks. */
_Static_assert(sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A) == (sizeof(void*) == 8 ? 8 : 5),
               "SP_DEVICE_INTERFACE_DETAIL_DATA_A.cbSize is 8 on x64 and 5 on x86");

// The measured time is divided by this count, so the figure printed is an average.
#define TIMED_REQUESTS 200
// leave_state and check_left_state run in different processes and share only these values. The
// register must be a valid card offset, and the value must differ from what a reset leaves there.
#define MARK_REGISTER 400
#define MARK_VALUE 0x1A2B3C4D
#define MARK_AXIS 3
#define MARK_PULSES 4321

// Must be the class the driver registers, or the device is not found. check_interface_class_text
// compares it with the text form.
static const GUID kInterfaceClass = LOOPBACK_INTERFACE_CLASS_INIT;

// The handle is replaced when check_reopen runs and may then be INVALID_HANDLE_VALUE. The two
// counters decide the exit code.
struct probe {
  HANDLE device;
  int passed;
  int failed;
};

// A failed check is counted and printed but does not end the run, so later checks still execute.
// The message describes the failure and is formatted only then.
static void check(struct probe* probe, int ok, const char* format, ...) {
  if (ok) {
    ++probe->passed;
    return;
  }
  ++probe->failed;
  va_list args;
  va_start(args, format);
  printf("FAILED: ");
  vprintf(format, args);
  printf("\n");
  va_end(args);
}

/* ---- The device path, as the library takes it ---- */

static int report(const char* step) {
  // The system error must still be the one from the failed call, so nothing may come between the
  // two. The 0 returned lets callers write `call(...) || report(...)` and get a false result.
  printf("loopback_probe: %s failed: error %lu\n", step, GetLastError());
  return 0;
}

// Takes the first present member of the interface class and copies its path to the caller's
// buffer. Each step runs only if the one before it succeeded, and the common exit releases the
// detail block and the device list.
static int interface_path(char* path, size_t size) {
  HDEVINFO set =
      SetupDiGetClassDevsA(&kInterfaceClass, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE) return report("SetupDiGetClassDevsA");
  // The system checks cbSize on input, so it has to be set before the enumeration.
  SP_DEVICE_INTERFACE_DATA member = {.cbSize = sizeof member};
  DWORD required = 0;
  SP_DEVICE_INTERFACE_DETAIL_DATA_A* detail = NULL;
  int ok = SetupDiEnumDeviceInterfaces(set, NULL, &kInterfaceClass, 0, &member) ||
           report("SetupDiEnumDeviceInterfaces (is the driver installed?)");
  // The first call passes no buffer and is expected to fail with ERROR_INSUFFICIENT_BUFFER, having
  // stored the needed size in `required`. Any other result leaves `detail` null, which the next
  // step reports.
  if (ok && !SetupDiGetDeviceInterfaceDetailA(set, &member, NULL, 0, &required, NULL) &&
      GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    detail = HeapAlloc(GetProcessHeap(), 0, required);
  }
  ok = ok && (detail || report("SetupDiGetDeviceInterfaceDetailA (size)"));
  if (ok) {
    // This is the size of the fixed structure, not of the allocated block, which is longer because
    // the path follows.
    detail->cbSize = sizeof *detail;
    ok = (SetupDiGetDeviceInterfaceDetailA(set, &member, detail, required, NULL, NULL) ||
          report("SetupDiGetDeviceInterfaceDetailA")) &&
         strlen(detail->DevicePath) < size;
    // The strict length test before this leaves room for the terminating zero.
    if (ok) strcpy(path, detail->DevicePath);
  }
  HeapFree(GetProcessHeap(), 0, detail);
  SetupDiDestroyDeviceInfoList(set);
  return ok;
}

// The caller owns the handle and must close it. On failure the cause has already been printed.
static HANDLE open_device(void) {
  char path[MAX_PATH];
  if (!interface_path(path, sizeof path)) return INVALID_HANDLE_VALUE;
  HANDLE device =
      CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  // The path takes the place of the step name in the message, which shows which device could not
  // be opened.
  if (device == INVALID_HANDLE_VALUE) report(path);
  return device;
}

/* ---- Requests ---- */

/* The system error of one request, 0 when the driver served it. */
static DWORD request(HANDLE device, DWORD code, void* in, DWORD in_length, void* out,
                     DWORD out_length, DWORD* returned) {
  // DeviceIoControl needs somewhere to put the byte count when no OVERLAPPED is given, even if the
  // caller does not want it.
  DWORD ignored;
  return DeviceIoControl(device, code, in, in_length, out, out_length,
                         returned ? returned : &ignored, NULL)
             ? 0
             : GetLastError();
}

// Word 0 is the command code, word 1 the argument count, and the arguments start at word 2, where
// the results come back. Twelve words make the 48 bytes the driver insists on.
struct command {
  int32_t word[12];
};

// Words 5 to 11 are not named in the initializer and are therefore zero.
static struct command make_command(int32_t code, int32_t count, int32_t a, int32_t b, int32_t c) {
  struct command block = {{code, count, a, b, c}};
  return block;
}

/* One device command, answered in place. */
static DWORD command(HANDLE device, struct command* block) {
  // The same block is input and output, so the arguments are gone after a served command and a
  // block must be filled again before it is reused.
  return request(device, LOOPBACK_IOCTL_DEVICE_COMMAND, block, sizeof *block, block, sizeof *block,
                 NULL);
}

// Returns word 2, where the commands read this way put their result. A failed request is recorded
// as a failed check, and the value returned then means nothing.
static int32_t read_word(struct probe* probe, int32_t code, int32_t count, int32_t a, int32_t b) {
  struct command block = make_command(code, count, a, b, 0);
  const DWORD error = command(probe->device, &block);
  check(probe, error == 0, "command %d(%d, %d) failed with error %lu", code, a, b, error);
  return block.word[2];
}

// For commands whose answer carries nothing of interest: only success is checked, and the effect
// has to be read back separately.
static void send_command(struct probe* probe, int32_t code, int32_t count, int32_t a, int32_t b,
                         int32_t c) {
  struct command block = make_command(code, count, a, b, c);
  const DWORD error = command(probe->device, &block);
  check(probe, error == 0, "command %d(%d, %d, %d) failed with error %lu", code, a, b, c, error);
}

// Command words are signed while registers are not; the cast keeps the bits, so 0x80000100
// survives the trip.
static uint32_t axis_register(struct probe* probe, int32_t axis, int32_t offset) {
  return (uint32_t)read_word(probe, LOOPBACK_CMD_READ_AXIS_REGISTER, 2, axis, offset);
}

static void set_axis_register(struct probe* probe, int32_t axis, int32_t offset, uint32_t value) {
  send_command(probe, LOOPBACK_CMD_WRITE_AXIS_REGISTER, 3, axis, offset, (int32_t)value);
}

// The card number is fixed here; check_refusals builds its own commands to try other cards.
static uint32_t card_register(struct probe* probe, int32_t offset) {
  return (uint32_t)read_word(probe, LOOPBACK_CMD_READ_CARD_REGISTER, 2, LOOPBACK_CARD, offset);
}

static void set_card_register(struct probe* probe, int32_t offset, uint32_t value) {
  send_command(probe, LOOPBACK_CMD_WRITE_CARD_REGISTER, 3, LOOPBACK_CARD, offset, (int32_t)value);
}

// memcpy works at any offset, whatever the alignment of the byte array.
static void put_word(uint8_t* bytes, unsigned offset, uint32_t value) {
  memcpy(bytes + offset, &value, sizeof value); /* x86 and x64 are little-endian */
}

/* A motion block of one axis; the system error, 0 when the driver served it. */
static DWORD send_motion(HANDLE device, int32_t axis, int32_t type, int32_t pulses, uint32_t mode,
                         uint32_t* status) {
  // Fields not set below stay zero.
  uint8_t block[LOOPBACK_MOTION_COMMAND_SIZE] = {0};
  put_word(block, LOOPBACK_MOTION_AXIS, (uint32_t)axis);
  put_word(block, LOOPBACK_MOTION_BLOCK_TYPE, (uint32_t)type);
  put_word(block, LOOPBACK_MOTION_PULSES, (uint32_t)pulses);
  put_word(block, LOOPBACK_MOTION_MODE, mode);
  // This field is a single byte, so it is stored directly and not through put_word.
  block[LOOPBACK_MOTION_GROUP_REMAINING] = 0;
  put_word(block, LOOPBACK_MOTION_GROUP_SEQ, 1);
  // The output is only the status word and has its own buffer, so the block is not overwritten.
  return request(device, LOOPBACK_IOCTL_MOTION_COMMAND, block, sizeof block, status, sizeof *status,
                 NULL);
}

/* A motion block that must be served; returns the status word. */
static uint32_t motion(struct probe* probe, int32_t axis, int32_t type, int32_t pulses,
                       uint32_t mode) {
  // Zero is also the status of a refused block, so a request that fails outright cannot be taken
  // for an accepted one.
  uint32_t status = 0;
  const DWORD error = send_motion(probe->device, axis, type, pulses, mode, &status);
  check(probe, error == 0, "motion block for axis %d failed with error %lu", axis, error);
  return status;
}

struct board_information {
  uint32_t word[LOOPBACK_BOARD_INFORMATION_WORDS];
};

static struct board_information board_information(struct probe* probe, uint32_t selector) {
  struct board_information info;
  memset(&info, 0xEE, sizeof info); /* so that words left unwritten show */
  DWORD returned = 0;
  const DWORD error = request(probe->device, LOOPBACK_IOCTL_BOARD_INFORMATION, &selector,
                              sizeof selector, &info, sizeof info, &returned);
  // The byte count is checked too, so an answer that succeeds but comes back short is caught.
  check(probe, error == 0 && returned == sizeof info,
        "board information %lu: error %lu, %lu bytes returned", selector, error, returned);
  return info;
}

static struct board_information statistics(struct probe* probe) {
  return board_information(probe, LOOPBACK_SELECT_STATISTICS);
}

// The answer is dropped, but the request still counts as one check, so a reset that fails is
// reported.
static void reset_model(struct probe* probe) {
  board_information(probe, LOOPBACK_SELECT_RESET);
}

/* ---- Checks ---- */

/* The interface class in the two forms this folder spells it in. */
static void check_interface_class_text(struct probe* probe) {
  // The text takes 38 characters: 32 digits, four hyphens and two braces.
  char text[64];
  const GUID* g = &kInterfaceClass;
  // The last group joins six bytes of Data4, while its first two bytes form the group before.
  snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g->Data1,
           g->Data2, g->Data3, g->Data4[0], g->Data4[1], g->Data4[2], g->Data4[3], g->Data4[4],
           g->Data4[5], g->Data4[6], g->Data4[7]);
  check(probe, strcmp(text, LOOPBACK_INTERFACE_CLASS_TEXT) == 0, "interface class %s, want %s",
        text, LOOPBACK_INTERFACE_CLASS_TEXT);
}

// One command, its first argument and the words it must answer with.
struct fixed_answer {
  int32_t code, count, argument;
  int result_words; /* how many of words 2..4 carry a result */
  int32_t result[3];
};

// Compares only the words that carry a result, since the others still hold what was sent.
static int results_match(const struct fixed_answer* c, const struct command* block) {
  for (int i = 0; i < c->result_words; ++i) {
    if (block->word[2 + i] != c->result[i]) return 0;
  }
  return 1;
}

/* What start-up asks before it touches a register. */
static void check_fixed_answers(struct probe* probe) {
  // The card axes case has two result words because the card number in word 2 must come back along
  // with the axis count in word 3. The sequence number is likewise expected back as 77.
  static const struct fixed_answer cases[] = {
      {LOOPBACK_CMD_DRIVER_VERSION, 4, -1, 3, {3, 0, 0}},
      {LOOPBACK_CMD_CARD_COUNT, 0, -1, 1, {1}},
      {LOOPBACK_CMD_BOARD_CHECK, 0, -1, 1, {0}},
      {LOOPBACK_CMD_CARD_AXES, 1, 1, 2, {1, 4}},
      {LOOPBACK_CMD_PREPARE_CARDS, 0, -1, 1, {0}},
      {LOOPBACK_CMD_SET_GROUP_SEQ, 1, 77, 1, {77}},
  };
  for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct fixed_answer* c = &cases[i];
    /* Unused words start at -1: the driver must write every result word. */
    struct command block = make_command(c->code, c->count, c->argument, -1, -1);
    const DWORD error = command(probe->device, &block);
    // The words are compared only if the request was served.
    check(probe, error == 0 && results_match(c, &block),
          "command %d: error %lu, words %d %d %d, want %d %d %d", c->code, error, block.word[2],
          block.word[3], block.word[4], c->result[0], c->result[1], c->result[2]);
  }
  // Holds only after a reset, because both card registers can be written.
  check(probe, card_register(probe, LOOPBACK_REG_CARD_VERSION) == LOOPBACK_CARD_VERSION_WORD,
        "card version register");
  check(probe, card_register(probe, LOOPBACK_REG_CARD_NUMBER) == LOOPBACK_CARD,
        "card number register");
}

// One request and the name its failure is printed under.
struct refusal {
  const char* what;
  int32_t code, count, a, b, c;
};

/* Requests the driver must refuse, so that DeviceIoControl returns FALSE. */
static void check_refusals(struct probe* probe) {
  // Apart from the unknown codes, each case has one thing wrong, so a refusal can only come from
  // the rule it names. Limits are tried just outside: axes 0 and 5, axis offsets -4 and 64, card
  // offsets 252 and 512. Offset 2 matters for the last check below, since 2 / 4 is index 0 and an
  // unchecked write would land in axis 1's register 0.
  static const struct refusal cases[] = {
      {"unknown command 1", 1, 0, 0, 0, 0},
      {"unknown command 30", 30, 1, 1, 0, 0},
      {"negative command", -1, 0, 0, 0, 0},
      {"wrong argument count", LOOPBACK_CMD_READ_AXIS_REGISTER, 3, 1, 0, 0},
      {"axis 0", LOOPBACK_CMD_READ_AXIS_REGISTER, 2, 0, 0, 0},
      {"axis 5", LOOPBACK_CMD_WRITE_AXIS_REGISTER, 3, 5, 0, 1},
      {"axis offset 64", LOOPBACK_CMD_READ_AXIS_REGISTER, 2, 1, 64, 0},
      {"axis offset -4", LOOPBACK_CMD_READ_AXIS_REGISTER, 2, 1, -4, 0},
      {"axis offset 2", LOOPBACK_CMD_WRITE_AXIS_REGISTER, 3, 1, 2, 1},
      {"card 0", LOOPBACK_CMD_READ_CARD_REGISTER, 2, 0, 256, 0},
      {"card 2", LOOPBACK_CMD_WRITE_CARD_REGISTER, 3, 2, 256, 1},
      {"card offset 252", LOOPBACK_CMD_READ_CARD_REGISTER, 2, 1, 252, 0},
      {"card offset 512", LOOPBACK_CMD_READ_CARD_REGISTER, 2, 1, 512, 0},
      {"card offset 4096", LOOPBACK_CMD_READ_CARD_REGISTER, 2, 1, 4096, 0},
      {"card offset 258", LOOPBACK_CMD_WRITE_CARD_REGISTER, 3, 1, 258, 1},
      {"axes of card 2", LOOPBACK_CMD_CARD_AXES, 1, 2, 0, 0},
      {"port -1", LOOPBACK_CMD_READ_PORT, 1, -1, 0, 0},
      {"port 256", LOOPBACK_CMD_WRITE_PORT, 2, 256, 1, 0},
      {"port value 256", LOOPBACK_CMD_WRITE_PORT, 2, 0, 256, 0},
      {"position change of axis 5", LOOPBACK_CMD_POSITION_CHANGE, 2, 5, 10, 0},
      {"encoder reset of axis 0", LOOPBACK_CMD_ENCODER_RESET, 1, 0, 0, 0},
      {"absolute position of axis 5", LOOPBACK_CMD_READ_ABSOLUTE_POSITION, 1, 5, 0, 0},
      {"relative position of axis 0", LOOPBACK_CMD_READ_RELATIVE_POSITION, 1, 0, 0, 0},
      {"position reset of axis 5", LOOPBACK_CMD_RESET_POSITION, 1, 5, 0, 0},
      {"direction of axis 0", LOOPBACK_CMD_READ_DIRECTION, 1, 0, 0, 0},
      {"set position of axis 5", LOOPBACK_CMD_SET_ABSOLUTE_POSITION, 2, 5, 1, 0},
  };
  for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct refusal* c = &cases[i];
    struct command block = make_command(c->code, c->count, c->a, c->b, c->c);
    const DWORD error = command(probe->device, &block);
    // The exact error is required, so a request that fails for another reason, such as its length,
    // does not pass as a refusal.
    check(probe, error == ERROR_INVALID_PARAMETER, "%s: error %lu, want %d", c->what, error,
          ERROR_INVALID_PARAMETER);
  }
  /* A refused write leaves nothing behind. */
  check(probe, axis_register(probe, 1, 0) == 0, "a refused write changed axis 1");
}

// A request code, the two lengths to send with it and the error that must come back.
struct length_case {
  DWORD code, in_length, out_length, error;
};

/* Each request kind takes exactly its lengths; an unknown code is refused. */
static void check_lengths(struct probe* probe) {
  // The right pairs are 48 and 48, 104 and 4, and 4 and 40. Most cases change one side only, so
  // input and output lengths are tested apart. The last case has the lengths of a device command,
  // so only its code can be the reason for the refusal.
  static const struct length_case cases[] = {
      {LOOPBACK_IOCTL_DEVICE_COMMAND, 44, 48, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_DEVICE_COMMAND, 48, 44, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_DEVICE_COMMAND, 52, 52, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_DEVICE_COMMAND, 0, 0, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_MOTION_COMMAND, 100, 4, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_MOTION_COMMAND, 104, 0, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_MOTION_COMMAND, 104, 8, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_BOARD_INFORMATION, 0, 40, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_BOARD_INFORMATION, 8, 40, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_BOARD_INFORMATION, 4, 36, ERROR_BAD_LENGTH},
      {LOOPBACK_IOCTL_BOARD_INFORMATION, 4, 44, ERROR_BAD_LENGTH},
      {0x222044, 48, 48, ERROR_INVALID_FUNCTION},
  };
  // Both buffers are larger than the longest length in the table, so no case reaches past them.
  uint8_t in[128] = {0}, out[128];
  in[0] = LOOPBACK_CMD_CARD_COUNT; /* a well-formed command, should the length pass */
  for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct length_case* c = &cases[i];
    // A zero length goes with a null pointer, as for a request without that buffer.
    const DWORD error = request(probe->device, c->code, c->in_length ? in : NULL, c->in_length,
                                c->out_length ? out : NULL, c->out_length, NULL);
    check(probe, error == c->error, "code 0x%lx with %lu in, %lu out: error %lu, want %lu", c->code,
          c->in_length, c->out_length, error, c->error);
  }
}

// Combines axis and index so that no two registers share a value: axis 3, index 2 gives
// 0x80000302. The top bit shows whether a register keeps all 32 bits through the signed command
// words.
static uint32_t axis_pattern(int32_t axis, unsigned register_index) {
  return 0x80000000u | (uint32_t)axis << 8 | register_index;
}

/* Distinct values in every axis and at the ends of the card's range show a
 * register written through another's address. */
static void check_registers(struct probe* probe) {
  // Offset 8 must stay out of this list, because the last check expects it to be untouched.
  static const int32_t axis_offsets[] = {0, 4, 40, 52};
  static const int32_t card_offsets[] = {256, 260, 504, LOOPBACK_REG_CARD_VERSION};
  const unsigned axis_count = sizeof axis_offsets / sizeof axis_offsets[0];
  // Every write comes before the first read. If each register were read back at once, a write that
  // also hit another register would go unseen.
  for (int32_t axis = 1; axis <= LOOPBACK_AXES; ++axis) {
    for (unsigned i = 0; i < axis_count; ++i) {
      set_axis_register(probe, axis, axis_offsets[i], axis_pattern(axis, i));
    }
  }
  for (unsigned i = 0; i < sizeof card_offsets / sizeof card_offsets[0]; ++i) {
    // The offset is part of the value, so offset 256 holds 0xC0DE0100. This also overwrites the
    // card version, which stays wrong until the next reset.
    set_card_register(probe, card_offsets[i], 0xC0DE0000u + (uint32_t)card_offsets[i]);
  }
  for (int32_t axis = 1; axis <= LOOPBACK_AXES; ++axis) {
    for (unsigned i = 0; i < axis_count; ++i) {
      const uint32_t want = axis_pattern(axis, i);
      const uint32_t got = axis_register(probe, axis, axis_offsets[i]);
      check(probe, got == want, "axis %d register %d: 0x%08lx, want 0x%08lx", axis, axis_offsets[i],
            (unsigned long)got, (unsigned long)want);
    }
  }
  for (unsigned i = 0; i < sizeof card_offsets / sizeof card_offsets[0]; ++i) {
    const uint32_t got = card_register(probe, card_offsets[i]);
    check(probe, got == 0xC0DE0000u + (uint32_t)card_offsets[i], "card register %d: 0x%08lx",
          card_offsets[i], (unsigned long)got);
  }
  // Depends on the reset in run_all, since the register must have been zero from the start.
  check(probe, axis_register(probe, 2, 8) == 0, "axis 2 register 8 was never written");
}

static void check_ports(struct probe* probe) {
  // Ports 0 and 255 are the ends of the range, and 0xFF is the largest value a port takes.
  send_command(probe, LOOPBACK_CMD_WRITE_PORT, 2, 0, 0x5A, 0);
  send_command(probe, LOOPBACK_CMD_WRITE_PORT, 2, 255, 0xFF, 0);
  check(probe, read_word(probe, LOOPBACK_CMD_READ_PORT, 1, 0, 0) == 0x5A, "port 0");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_PORT, 1, 255, 0) == 0xFF, "port 255");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_PORT, 1, 1, 0) == 0, "port 1 was never written");
}

static void check_positions(struct probe* probe) {
  // A negative value shows that the sign survives the trip. The reads after it check that neither
  // a neighbouring axis nor the relative position moved along.
  send_command(probe, LOOPBACK_CMD_SET_ABSOLUTE_POSITION, 2, 3, -12345, 0);
  check(probe, read_word(probe, LOOPBACK_CMD_READ_ABSOLUTE_POSITION, 1, 3, 0) == -12345,
        "absolute position of axis 3");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_ABSOLUTE_POSITION, 1, 2, 0) == 0,
        "absolute position of axis 2 changed with axis 3");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_RELATIVE_POSITION, 1, 3, 0) == 0,
        "relative position of axis 3 moved with the absolute one");
  send_command(probe, LOOPBACK_CMD_RESET_POSITION, 1, 3, 0, 0);
  check(probe, read_word(probe, LOOPBACK_CMD_READ_ABSOLUTE_POSITION, 1, 3, 0) == 0,
        "position reset of axis 3");
  // Only success is checked, as the model has no running move whose length could change.
  send_command(probe, LOOPBACK_CMD_POSITION_CHANGE, 2, 3, 500, 0);
  // The register needs a nonzero value first, or reading zero afterwards would prove nothing about
  // the reset.
  set_axis_register(probe, 4, LOOPBACK_REG_ENCODER, 77);
  send_command(probe, LOOPBACK_CMD_ENCODER_RESET, 1, 4, 0, 0);
  check(probe, axis_register(probe, 4, LOOPBACK_REG_ENCODER) == 0, "encoder reset of axis 4");
}

// Compares totals since the last reset, not changes since the previous call, so the expected
// numbers build up through a test. Bit n - 1 of the mask stands for axis n.
static void expect_statistics(struct probe* probe, const char* when, uint32_t blocks,
                              uint32_t stops, uint32_t busy_mask) {
  const struct board_information s = statistics(probe);
  check(probe,
        s.word[LOOPBACK_STAT_MOTION_BLOCKS] == blocks &&
            s.word[LOOPBACK_STAT_STOP_REQUESTS] == stops &&
            s.word[LOOPBACK_STAT_BUSY_AXES] == busy_mask,
        "%s: %lu blocks, %lu stops, busy 0x%lx; want %lu, %lu, 0x%lx", when,
        (unsigned long)s.word[LOOPBACK_STAT_MOTION_BLOCKS],
        (unsigned long)s.word[LOOPBACK_STAT_STOP_REQUESTS],
        (unsigned long)s.word[LOOPBACK_STAT_BUSY_AXES], (unsigned long)blocks, (unsigned long)stops,
        (unsigned long)busy_mask);
}

// Gives exactly 0 or 1, whatever bit the flag is.
static int busy(struct probe* probe, int32_t axis) {
  return (axis_register(probe, axis, LOOPBACK_REG_STATUS) & LOOPBACK_STATUS_BUSY) != 0;
}

/* A block makes its axis busy; only a stop request in the mode word ends that. */
static void check_motion_and_stops(struct probe* probe) {
  // The figures expected below are totals, so they need a start from zero.
  reset_model(probe);
  check(probe, motion(probe, 2, LOOPBACK_CONSTANT_SPEED_BLOCK, 5000, 0) != 0, "block refused");
  check(probe, busy(probe, 2) && !busy(probe, 1), "only axis 2 is busy after its block");
  const struct board_information s = statistics(probe);
  check(probe, s.word[LOOPBACK_STAT_LAST_AXIS] == 2 && s.word[LOOPBACK_STAT_LAST_PULSES] == 5000,
        "last block: axis %lu, %lu pulses", (unsigned long)s.word[LOOPBACK_STAT_LAST_AXIS],
        (unsigned long)s.word[LOOPBACK_STAT_LAST_PULSES]);
  // Axis 2 is bit 1, hence 0x2.
  expect_statistics(probe, "after one block", 1, 0, 0x2);

  // With axis 4 busy too, bits 1 and 3 are set and the mask becomes 0xA.
  check(probe, motion(probe, 4, LOOPBACK_ACCELERATED_BLOCK, 100, LOOPBACK_MODE_NEGATIVE) != 0,
        "accelerated block refused");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_DIRECTION, 1, 4, 0) == -1,
        "a backward block turns axis 4 backwards");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_DIRECTION, 1, 2, 0) == 1, "axis 2 runs forwards");
  expect_statistics(probe, "after two blocks", 2, 0, 0xA);

  // The request itself must succeed, which motion() checks; the refusal shows only in the status
  // word. The figures that follow must stay as they were, with axis 1 not busy.
  check(probe, motion(probe, 1, 5, 100, 0) == 0, "a block of unknown type was accepted");
  expect_statistics(probe, "after a refused block", 2, 0, 0xA);

  set_axis_register(probe, 2, LOOPBACK_REG_MODE, 0x10); /* bits 4:3 = 10, not a stop */
  expect_statistics(probe, "after a mode write that is no stop", 2, 0, 0xA);
  set_axis_register(probe, 2, LOOPBACK_REG_MODE, 0x202608); /* start-up mode: bits 4:3 = 01 */
  expect_statistics(probe, "after stopping axis 2", 2, 1, 0x8);
  // The stop acts on the busy bit in the status register; the mode register must still return the
  // word as written.
  check(probe, axis_register(probe, 2, LOOPBACK_REG_MODE) == 0x202608, "mode word kept");
  set_axis_register(probe, 4, LOOPBACK_REG_MODE, LOOPBACK_MODE_STOP_DECELERATE);
  expect_statistics(probe, "after stopping axis 4", 2, 2, 0);
  // No axis is busy by now, so the mask stays 0 while the stop count still rises to 3.
  set_axis_register(probe, 1, LOOPBACK_REG_MODE, LOOPBACK_MODE_STOP_IMMEDIATE);
  expect_statistics(probe, "after a stop of an idle axis", 2, 3, 0);

  static const int32_t axes_out_of_range[] = {0, LOOPBACK_AXES + 1};
  for (unsigned i = 0; i < 2; ++i) {
    uint32_t status = 0;
    // Sent without motion(), which would record the expected error as a failed check.
    const DWORD error = send_motion(probe->device, axes_out_of_range[i],
                                    LOOPBACK_CONSTANT_SPEED_BLOCK, 10, 0, &status);
    check(probe, error == ERROR_INVALID_PARAMETER, "a block for axis %d: error %lu",
          axes_out_of_range[i], error);
  }
  // The failed blocks must have changed neither the counts nor the busy mask.
  expect_statistics(probe, "after blocks for axes out of range", 2, 3, 0);
}

/* Every request counts, refused ones too; the one that reads the figures does
 * not count itself. */
static void check_request_count(struct probe* probe) {
  // Each call below sends exactly one request, so an extra helper call here would change the
  // expected counts.
  reset_model(probe);
  read_word(probe, LOOPBACK_CMD_CARD_COUNT, 0, 0, 0);
  struct command refused = make_command(99, 0, 0, 0, 0);
  // The result is ignored because this command is meant to be refused; only its arrival matters.
  command(probe->device, &refused);
  motion(probe, 1, LOOPBACK_CONSTANT_SPEED_BLOCK, 10, 0);
  // Three requests came before this one, so it reports 3. The second reading then includes the
  // first one and reports 4.
  const uint32_t first = statistics(probe).word[LOOPBACK_STAT_REQUESTS];
  const uint32_t second = statistics(probe).word[LOOPBACK_STAT_REQUESTS];
  check(probe, first == 3 && second == 4, "requests counted: %lu then %lu, want 3 then 4",
        (unsigned long)first, (unsigned long)second);
}

// Relies on board_information filling the block with 0xEE first, so a word the driver did not
// write is not zero and is noticed.
static int all_zero(const struct board_information* info) {
  for (unsigned i = 0; i < LOOPBACK_BOARD_INFORMATION_WORDS; ++i) {
    if (info->word[i] != 0) return 0;
  }
  return 1;
}

// Changes one thing of each kind first, all to values a reset does not leave, so that every later
// check can tell whether the reset reached it.
static void check_reset(struct probe* probe) {
  set_axis_register(probe, 3, 0, 99);
  set_card_register(probe, LOOPBACK_REG_CARD_VERSION, 1);
  send_command(probe, LOOPBACK_CMD_WRITE_PORT, 2, 7, 7, 0);
  send_command(probe, LOOPBACK_CMD_SET_ABSOLUTE_POSITION, 2, 1, 42, 0);
  motion(probe, 3, LOOPBACK_CONSTANT_SPEED_BLOCK, 10, LOOPBACK_MODE_NEGATIVE);
  // Called directly and not through reset_model, because the answer is examined.
  const struct board_information answer = board_information(probe, LOOPBACK_SELECT_RESET);
  check(probe, all_zero(&answer), "the reset answers with zeros");
  // An unknown selector is served, not refused, so board_information's own check must pass here as
  // well.
  const struct board_information other = board_information(probe, 7);
  check(probe, all_zero(&other), "an unknown selector answers with zeros");
  check(probe, axis_register(probe, 3, 0) == 0, "reset clears axis registers");
  check(probe, card_register(probe, LOOPBACK_REG_CARD_VERSION) == LOOPBACK_CARD_VERSION_WORD,
        "reset restores the card version");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_PORT, 1, 7, 0) == 0, "reset clears ports");
  check(probe, read_word(probe, LOOPBACK_CMD_READ_ABSOLUTE_POSITION, 1, 1, 0) == 0,
        "reset clears positions");
  // Axis 3 was turned backwards by the block above, so 1 can only come from the reset.
  check(probe, read_word(probe, LOOPBACK_CMD_READ_DIRECTION, 1, 3, 0) == 1,
        "reset turns every axis forwards");
  expect_statistics(probe, "after a reset", 0, 0, 0);
}

/* The state belongs to the device, not to the handle that wrote it. */
static void check_reopen(struct probe* probe) {
  // The old handle is closed before the new one is opened, so for that moment this program holds
  // none. The new handle takes its place in `probe` for all later checks.
  set_card_register(probe, MARK_REGISTER, MARK_VALUE);
  CloseHandle(probe->device);
  probe->device = open_device();
  check(probe, probe->device != INVALID_HANDLE_VALUE, "reopening the device");
  // Without a handle the read below would only add a second failure; run_all and main test for the
  // same case.
  if (probe->device == INVALID_HANDLE_VALUE) return;
  check(probe, card_register(probe, MARK_REGISTER) == MARK_VALUE, "a register kept over a reopen");
}

static void measure_requests(struct probe* probe) {
  LARGE_INTEGER start, end, frequency;
  int failures = 0;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < TIMED_REQUESTS; ++i) {
    /* Made anew each time: the answer overwrites the arguments. */
    struct command block = make_command(LOOPBACK_CMD_READ_CARD_REGISTER, 2, LOOPBACK_CARD,
                                        LOOPBACK_REG_CARD_VERSION, 0);
    // Failures are added up and checked once after the loop, so that no printing falls within the
    // measured time.
    failures += command(probe->device, &block) != 0;
  }
  // Read before the check, which may print.
  QueryPerformanceCounter(&end);
  check(probe, failures == 0, "%d of %d timed requests failed", failures, TIMED_REQUESTS);
  // Ticks divided by the frequency give seconds: 20000 ticks at 10 MHz are 2000 us, or 10.0 us for
  // each of 200 requests.
  printf(
      "loopback_probe: %.1f us per request (%d requests)\n",
      1e6 * (double)(end.QuadPart - start.QuadPart) / (double)frequency.QuadPart / TIMED_REQUESTS,
      TIMED_REQUESTS);
}

/* ---- State across programs ---- */

static void leave_state(struct probe* probe) {
  // check_left_state expects exactly one motion block, so anything counted earlier has to go
  // first.
  reset_model(probe);
  set_card_register(probe, MARK_REGISTER, MARK_VALUE);
  // No stop follows, so the axis stays busy for the later program to find.
  check(probe, motion(probe, MARK_AXIS, LOOPBACK_CONSTANT_SPEED_BLOCK, MARK_PULSES, 0) != 0,
        "block refused");
}

// Must run before anything else resets the model or sends a motion block. Reading the register
// first does no harm, as the request count is not compared.
static void check_left_state(struct probe* probe) {
  check(probe, card_register(probe, MARK_REGISTER) == MARK_VALUE,
        "the register an earlier program wrote");
  const struct board_information s = statistics(probe);
  // Axis 3 alone is busy, so the mask must be 1 << 2, which is 0x4.
  check(probe,
        s.word[LOOPBACK_STAT_MOTION_BLOCKS] == 1 && s.word[LOOPBACK_STAT_LAST_AXIS] == MARK_AXIS &&
            s.word[LOOPBACK_STAT_LAST_PULSES] == MARK_PULSES &&
            s.word[LOOPBACK_STAT_BUSY_AXES] == 1u << (MARK_AXIS - 1),
        "the motion block an earlier program sent");
  // The mark is gone after this, so a second --check-state needs another --leave-state before it.
  reset_model(probe);
}

// The order matters. The fixed answers and the refusals need freshly reset registers, so they come
// before check_registers, which overwrites them. The tests that compare totals reset the model
// themselves.
static void run_all(struct probe* probe) {
  check_interface_class_text(probe);
  reset_model(probe);
  check_fixed_answers(probe);
  check_refusals(probe);
  check_lengths(probe);
  check_registers(probe);
  check_ports(probe);
  check_positions(probe);
  check_motion_and_stops(probe);
  check_request_count(probe);
  check_reset(probe);
  check_reopen(probe);
  // check_reopen may have failed to open the device again, and the remaining steps need a handle.
  if (probe->device == INVALID_HANDLE_VALUE) return;
  measure_requests(probe);
  // Leaves the driver in its starting state for the next program.
  reset_model(probe);
}

int main(int argc, char** argv) {
  const char* mode = argc == 2 ? argv[1] : "";
  // Arguments are checked before the device is opened, so a wrong call sends the driver nothing
  // and exits with 2, apart from the 1 that reports failed checks.
  if (argc > 2 ||
      (argc == 2 && strcmp(mode, "--leave-state") != 0 && strcmp(mode, "--check-state") != 0)) {
    fprintf(stderr, "usage: loopback_probe [--leave-state | --check-state]\n");
    return 2;
  }
  struct probe probe = {open_device(), 0, 0};
  // A device that cannot be opened counts as a failed check, so the summary line is still printed
  // and the exit code is 1.
  check(&probe, probe.device != INVALID_HANDLE_VALUE, "opening the loopback device");
  if (probe.device != INVALID_HANDLE_VALUE) {
    if (strcmp(mode, "--leave-state") == 0) {
      leave_state(&probe);
    } else if (strcmp(mode, "--check-state") == 0) {
      check_left_state(&probe);
    } else {
      run_all(&probe);
    }
    // Tested again because run_all can end with an invalid handle after a failed reopen.
    if (probe.device != INVALID_HANDLE_VALUE) CloseHandle(probe.device);
  }
  printf("loopback_probe: %d passed, %d failed\n", probe.passed, probe.failed);
  return probe.failed == 0 ? 0 : 1;
}

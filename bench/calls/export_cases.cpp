// SPDX-License-Identifier: MIT
#include "calls/export_cases.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "vexa36.h"

namespace vexa36bench {
namespace {

// The building blocks of the counts.
constexpr int kGuard = 2;              // driver version, then card 1's version register
// The test brings a guard of its own, even when its caller has just run one. An export that guards
// and then tests therefore pays twice: set_maxspeed is kGuard + kBusyTest = 2 + 3 = 5 requests,
// not 3.
constexpr int kBusyTest = kGuard + 1;  // check_done: the guard, then the status word
// Equal to kBusyTest in value but used for a different thing: the full cost of an export that runs
// the guard and then makes one exchange. Where such an export is called from another one, its
// guard counts again, as in checkin_bit: 2 + 3 = 5.
constexpr int kGuardedRead = kGuard + 1;
// One guard covers both the read and the write, which gives 2 + 1 + 1 = 4. set_dir puts a busy
// test in front and comes to 3 + 4 = 7. outport_bit has the same pattern on a card register
// instead of an axis register.
constexpr int kReadModifyWrite = kGuard + 2;  // guard, read the register, write it back
// A point move's or a line's share per axis: guard, busy test, mode word read
// (and, accelerated, register 24 cleared), the motion block.
constexpr int kConstantAxis = kGuard + kBusyTest + 1 + 1;
// The one request more is the clearing of register 24, so an accelerated axis costs 7 + 1 = 8.
// Exports for several axes multiply this without any saving, because each axis repeats its guard
// and busy test: fast_line3 is 3 * 8 = 24, against 3 * 7 = 21 for con_line3.
constexpr int kFastAxis = kConstantAxis + 1;
// A stop's share per moving axis: guard, status word, mode word read and write.
constexpr int kStopAxis = kGuard + 3;

// Has to agree with the "cards=2" of kCallsSystem, which is what the simulated system is built
// from. Changing only one of them makes the expected counts of auto_set, get_cardno and init_board
// differ from the measured ones.
constexpr int kCards = 2;
// All 8 axes of the system, not the kCaseAxes = 4 that the cases move: init_board programs the
// axes of the second card as well, so its count has to include them.
constexpr int kAxes = 4 * kCards;
// Start-up: auto_set counts the cards, asks each for its axes, runs the board
// check; init_board recounts, prepares the cards, programs every axis (mode
// word, nine cleared registers, then conspeed and profile stored on an idle
// axis, each after a busy test), resets the group sequence and checks driver
// version, card type and board.
constexpr int kAutoSet = 1 + kCards + 1;
// Comes to 1 + 9 + 3 + 3 = 16 requests. The two busy tests belong to the storing of conspeed and
// of the profile, and each has its own guard, so together they cost 6. Storing the values adds no
// request, just as set_conspeed and set_profile count nothing beyond guard and busy test.
constexpr int kProgramAxis = 1 + 9 + kBusyTest + kBusyTest;
// The terms follow the order of the steps: 1 for the recount, 2 for the cards, 1 to prepare them,
// 8 * 16 = 128 for the axes, then one each for group sequence, driver version, card type and
// board, 136 in all. The axes dominate, so a single request more in the programming of an axis
// raises the total by 8. The figure holds for the first call after auto_set only, which is why the
// case asks for Needs::kAfterAutoSet.
constexpr int kInitBoard = 1 + kCards + 1 + kAxes * kProgramAxis + 1 + 1 + 1 + 1;

// Targets for the exports that return integers through pointers. They are at namespace scope
// because a case's call is a lambda without captures, which is what lets it convert to the plain
// function pointer in ExportCase; it could not reach a local buffer. The cases share the array and
// overwrite each other's results, which is harmless as nothing here reads them.
int g_out[10];
// The same for results of type double: the profile getters take the first three elements one by
// one, DmcGetDllInfo takes the whole array.
double g_real[10];

// One case: the export named once, for the case's name and its call.
#define EXPORT_CASE(fn, requests, needs, arguments, note) \
  ExportCase {                                            \
#fn, requests, needs, [] { ::fn arguments; }, note    \
  }

// The array's size is deduced from the entries, so a new case needs no count changed. A call's
// arguments stay in parentheses so that the preprocessor sees them as one macro argument, commas
// included. The con_pmove2 entry thus becomes the name "con_pmove2", the count 2 * 7 = 14 and a
// lambda calling ::con_pmove2(1, 1000, 2, 1000). Cases on an initialised library run one after
// another on the same system, so settings written by one are still there for the next. The
// allocation check also repeats each call 10000 times, so a call must bear repetition.
constexpr std::array kCases = {
    // ---- Start-up and queries ----
    EXPORT_CASE(auto_set, kAutoSet, Needs::kFreshLibrary, (),
                "first call: card count, axes of each of the 2 cards, board check; later calls "
                "return at once (0)"),
    EXPORT_CASE(get_max_axe, 0, Needs::kIdle, (), ""),
    EXPORT_CASE(get_board_num, 0, Needs::kIdle, (), ""),
    EXPORT_CASE(get_axe, 0, Needs::kIdle, (1), ""),
    EXPORT_CASE(get_cardno, 1 + kCards, Needs::kIdle, (&g_out[0], &g_out[1], &g_out[2], &g_out[3]),
                "card count, then register 500 of each card"),
    EXPORT_CASE(check_IC, 1, Needs::kIdle, (1), "no guard"),
    EXPORT_CASE(get_lib_ver, 0, Needs::kIdle, (&g_out[0], &g_out[1], &g_out[2]), ""),
    EXPORT_CASE(get_sys_ver, 1, Needs::kIdle, (&g_out[0], &g_out[1], &g_out[2]), ""),
    EXPORT_CASE(get_card_ver, 1, Needs::kIdle, (1, &g_out[0], &g_out[1], &g_out[2], &g_out[3]),
                "no guard"),
    // ---- Error log ----
    EXPORT_CASE(get_last_err, 0, Needs::kIdle, (), ""),
    EXPORT_CASE(get_err, 0, Needs::kIdle, (1, &g_out[0]), ""),
    EXPORT_CASE(reset_err, 0, Needs::kIdle, (), ""),
    // ---- Raw access: one exchange each, no guard ----
    EXPORT_CASE(read_reg, 1, Needs::kIdle, (1, 60, &g_out[0]), ""),
    EXPORT_CASE(write_reg, 1, Needs::kIdle, (1, 4, 0), ""),
    EXPORT_CASE(write_com, 1, Needs::kIdle, (1, 0x202608), ""),
    EXPORT_CASE(read_card_reg, 1, Needs::kIdle, (1, 500, &g_out[0]), ""),
    EXPORT_CASE(write_card_reg, 1, Needs::kIdle, (1, 268, 0), ""),
    EXPORT_CASE(Inport, 1, Needs::kIdle, (0), ""),
    EXPORT_CASE(Outport, 1, Needs::kIdle, (0, 0x55), ""),
    EXPORT_CASE(DmcGetBoardDBInfo, 1, Needs::kIdle, (0, g_out), "the board information request"),
    EXPORT_CASE(DmcGetDllInfo, 0, Needs::kIdle, (0, g_real), "the library's own table"),
    // ---- Board initialisation ----
    EXPORT_CASE(init_board, kInitBoard, Needs::kAfterAutoSet, (),
                "first call, 8 axes: recount 1+2, prepare 1, per axis 10 writes + 2 busy tests "
                "(3 each), group sequence, version, card type, board check; later calls 0"),
    // ---- Speed profiles ----
    EXPORT_CASE(set_maxspeed, kGuard + kBusyTest, Needs::kIdle, (1, 100000.0), "guard, busy test"),
    EXPORT_CASE(set_conspeed, kGuard + kBusyTest, Needs::kIdle, (1, 2000.0), "guard, busy test"),
    EXPORT_CASE(get_conspeed, kGuard, Needs::kIdle, (1), "the guard only"),
    EXPORT_CASE(set_profile, kGuard + kBusyTest, Needs::kIdle, (1, 2000.0, 8000.0, 80000.0),
                "guard, busy test"),
    EXPORT_CASE(get_profile, kGuard, Needs::kIdle, (1, &g_real[0], &g_real[1], &g_real[2]),
                "the guard only"),
    EXPORT_CASE(set_vector_conspeed, kGuard, Needs::kIdle, (2000.0), "guard with axis 1"),
    EXPORT_CASE(set_vector_profile, kGuard, Needs::kIdle, (2000.0, 8000.0, 80000.0),
                "guard with axis 1"),
    EXPORT_CASE(get_vector_conspeed, kGuard, Needs::kIdle, (), "guard with axis 1"),
    EXPORT_CASE(get_vector_profile, kGuard, Needs::kIdle, (&g_real[0], &g_real[1], &g_real[2]),
                "guard with axis 1"),
    EXPORT_CASE(get_rate, kGuardedRead, Needs::kIdle, (1), "register 44"),
    EXPORT_CASE(set_ramp_flag, 0, Needs::kIdle, (0), "no guard"),
    // ---- Point moves ----
    EXPORT_CASE(con_pmove, kConstantAxis, Needs::kIdle, (1, 1000),
                "guard, busy test, mode word, block"),
    EXPORT_CASE(fast_pmove, kFastAxis, Needs::kIdle, (1, 1000),
                "as con_pmove, and register 24 cleared"),
    EXPORT_CASE(con_pmove2, 2 * kConstantAxis, Needs::kIdle, (1, 1000, 2, 1000), ""),
    EXPORT_CASE(fast_pmove2, 2 * kFastAxis, Needs::kIdle, (1, 1000, 2, 1000), ""),
    EXPORT_CASE(con_pmove3, 3 * kConstantAxis, Needs::kIdle, (1, 1000, 2, 1000, 3, 1000), ""),
    EXPORT_CASE(fast_pmove3, 3 * kFastAxis, Needs::kIdle, (1, 1000, 2, 1000, 3, 1000), ""),
    EXPORT_CASE(con_pmove4, 4 * kConstantAxis, Needs::kIdle, (1, 1000, 2, 1000, 3, 1000, 4, 1000),
                ""),
    EXPORT_CASE(fast_pmove4, 4 * kFastAxis, Needs::kIdle, (1, 1000, 2, 1000, 3, 1000, 4, 1000), ""),
    // ---- Velocity and homing moves: the same exchanges as point moves ----
    EXPORT_CASE(con_vmove, kConstantAxis, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(fast_vmove, kFastAxis, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(con_vmove2, 2 * kConstantAxis, Needs::kIdle, (1, 1, 2, 1), ""),
    EXPORT_CASE(fast_vmove2, 2 * kFastAxis, Needs::kIdle, (1, 1, 2, 1), ""),
    EXPORT_CASE(con_vmove3, 3 * kConstantAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1), ""),
    EXPORT_CASE(fast_vmove3, 3 * kFastAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1), ""),
    EXPORT_CASE(con_vmove4, 4 * kConstantAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1, 4, 1), ""),
    EXPORT_CASE(fast_vmove4, 4 * kFastAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1, 4, 1), ""),
    EXPORT_CASE(con_hmove, kConstantAxis, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(fast_hmove, kFastAxis, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(con_hmove2, 2 * kConstantAxis, Needs::kIdle, (1, 1, 2, 1), ""),
    EXPORT_CASE(fast_hmove2, 2 * kFastAxis, Needs::kIdle, (1, 1, 2, 1), ""),
    EXPORT_CASE(con_hmove3, 3 * kConstantAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1), ""),
    EXPORT_CASE(fast_hmove3, 3 * kFastAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1), ""),
    EXPORT_CASE(con_hmove4, 4 * kConstantAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1, 4, 1), ""),
    EXPORT_CASE(fast_hmove4, 4 * kFastAxis, Needs::kIdle, (1, 1, 2, 1, 3, 1, 4, 1), ""),
    // ---- Lines: per axis the exchanges of a point move ----
    EXPORT_CASE(con_line2, 2 * kConstantAxis, Needs::kIdle, (1, 3000, 2, 4000), ""),
    EXPORT_CASE(con_line3, 3 * kConstantAxis, Needs::kIdle, (1, 3000, 2, 4000, 3, 5000), ""),
    EXPORT_CASE(con_line4, 4 * kConstantAxis, Needs::kIdle, (1, 3000, 2, 4000, 3, 5000, 4, 6000),
                ""),
    EXPORT_CASE(fast_line2, 2 * kFastAxis, Needs::kIdle, (1, 3000, 2, 4000), ""),
    EXPORT_CASE(fast_line3, 3 * kFastAxis, Needs::kIdle, (1, 3000, 2, 4000, 3, 5000), ""),
    EXPORT_CASE(fast_line4, 4 * kFastAxis, Needs::kIdle, (1, 3000, 2, 4000, 3, 5000, 4, 6000), ""),
    // ---- Stops and changes, on moving axes ----
    EXPORT_CASE(sudden_stop, kStopAxis, Needs::kMoving, (1),
                "guard, status word, mode word read and write"),
    EXPORT_CASE(sudden_stop2, 2 * kStopAxis, Needs::kMoving, (1, 2), ""),
    EXPORT_CASE(sudden_stop3, 3 * kStopAxis, Needs::kMoving, (1, 2, 3), ""),
    EXPORT_CASE(sudden_stop4, 4 * kStopAxis, Needs::kMoving, (1, 2, 3, 4), ""),
    EXPORT_CASE(decel_stop, kStopAxis, Needs::kMoving, (1), ""),
    EXPORT_CASE(decel_stop2, 2 * kStopAxis, Needs::kMoving, (1, 2), ""),
    EXPORT_CASE(decel_stop3, 3 * kStopAxis, Needs::kMoving, (1, 2, 3), ""),
    EXPORT_CASE(decel_stop4, 4 * kStopAxis, Needs::kMoving, (1, 2, 3, 4), ""),
    EXPORT_CASE(change_pos, kGuard + kBusyTest + 1 + 2 + 3, Needs::kMoving, (1, kLongMove - 1000),
                "guard, busy test, firmware version, register 48 read and write, then the relative "
                "position, register 12 and the position-change command"),
    EXPORT_CASE(change_speed, kGuard + 3, Needs::kMoving, (1, 5000.0),
                "guard, mode and status words, register 8"),
    EXPORT_CASE(change_accel, kGuard + 2, Needs::kIdle, (1, 80000.0), "guard, registers 16 and 20"),
    // ---- Axis configuration ----
    EXPORT_CASE(set_outmode, kReadModifyWrite, Needs::kIdle, (1, 1, 0), ""),
    EXPORT_CASE(set_home_mode, kReadModifyWrite, Needs::kIdle, (1, 0), ""),
    EXPORT_CASE(set_dir, kBusyTest + kReadModifyWrite, Needs::kIdle, (1, 1),
                "guard, busy test, mode word read and write"),
    EXPORT_CASE(enable_sd, kReadModifyWrite, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(enable_el, kReadModifyWrite, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(enable_org, kReadModifyWrite, Needs::kIdle, (1, 1), ""),
    EXPORT_CASE(set_sd_logic, kReadModifyWrite, Needs::kIdle, (1, 0), ""),
    EXPORT_CASE(set_el_logic, kReadModifyWrite, Needs::kIdle, (1, 0), ""),
    EXPORT_CASE(set_org_logic, kReadModifyWrite, Needs::kIdle, (1, 0), ""),
    EXPORT_CASE(set_alm_logic, kGuard + 4 * 2, Needs::kIdle, (1, 0),
                "guard, register 48 of the card's four axes read and written"),
    EXPORT_CASE(set_encoder_mode, kReadModifyWrite, Needs::kIdle, (1, 1, 1, 0), ""),
    EXPORT_CASE(
        set_getpos_mode, kGuard + 1 + (kGuard + 2) + 1, Needs::kIdle, (1, 0),
        "guard, register 48 read, reset_pos (guard, status word, reset), register 48 write"),
    EXPORT_CASE(enable_io_pos, kGuard + 1, Needs::kIdle, (1, 0),
                "guard with axis 1, card register 268"),
    EXPORT_CASE(set_backlash, kGuard, Needs::kIdle, (1, 20), "the guard only"),
    EXPORT_CASE(start_backlash, kGuard, Needs::kIdle, (1), "the guard only"),
    EXPORT_CASE(end_backlash, kGuard, Needs::kIdle, (1), "the guard only"),
    // ---- Positions, status and I/O ----
    EXPORT_CASE(set_abs_pos, kGuard + 2, Needs::kIdle, (1, 0),
                "guard, status word, position command"),
    EXPORT_CASE(reset_pos, kGuard + 2, Needs::kIdle, (1), "guard, status word, reset command"),
    EXPORT_CASE(reset_enc_pos, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(get_abs_pos, kGuardedRead, Needs::kIdle, (1, &g_out[0]), ""),
    EXPORT_CASE(get_rel_pos, kGuardedRead, Needs::kIdle, (1, &g_out[0]), ""),
    EXPORT_CASE(get_encoder, kGuardedRead, Needs::kIdle, (1, &g_out[0]), ""),
    EXPORT_CASE(get_cur_dir, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(check_status, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(check_done, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(check_limit, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(check_home, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(check_SD, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(check_alarm, kGuardedRead, Needs::kIdle, (1), ""),
    EXPORT_CASE(get_cmd_counter, 0, Needs::kIdle, (), "no guard"),
    EXPORT_CASE(set_cmd_counter, 0, Needs::kIdle, (0), "no guard"),
    EXPORT_CASE(reset_cmd_counter, 0, Needs::kIdle, (), "no guard"),
    EXPORT_CASE(checkin_byte, kGuardedRead, Needs::kIdle, (1),
                "guard with axis 1, card register 256"),
    EXPORT_CASE(checkin_bit, kGuard + kGuardedRead, Needs::kIdle, (1, 1),
                "its own guard, then checkin_byte with its guard"),
    EXPORT_CASE(outport_byte, kGuard + 1, Needs::kIdle, (1, 0),
                "guard with axis 1, card register 260"),
    EXPORT_CASE(outport_bit, kReadModifyWrite, Needs::kIdle, (1, 1, 0),
                "guard with axis 1, card register 260 read and written"),
    EXPORT_CASE(check_SFR, kGuardedRead, Needs::kIdle, (1), "guard with axis 1, card register 264"),
    EXPORT_CASE(set_io_pos, kGuard, Needs::kIdle, (1, 0, 0), "the guard only"),
};

#undef EXPORT_CASE

// The exports of the export table, in its order.
constexpr std::string_view kExportNames[] = {
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args) #name,
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
};

// One case per export, in the table's order: a case missing, extra, out of
// place or misspelt fails the build.
constexpr bool one_case_per_export() {
  // Compared first because the loop uses one index for both arrays. Equal sizes keep it inside
  // kExportNames, and a surplus entry at the end of either list is caught here.
  if (kCases.size() != std::size(kExportNames)) return false;
  // Goes by position rather than searching for each name, so two swapped cases fail just as a
  // missing one does.
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    // The const char* name converts to a string_view, so this compares characters and length, not
    // addresses: con_pmove and con_pmove2 differ. Both sides come from stringised macro arguments,
    // hence the spelling has to match exactly, upper and lower case included.
    if (kCases[i].name != kExportNames[i]) return false;
  }
  return true;
}
// A new export needs its case at the same place in kCases as its row in the table before this file
// builds again. Only names and order are checked here. A wrong count, state or argument compiles,
// and shows up at the earliest when the request counts are measured.
static_assert(one_case_per_export(), "the cases differ from the export table");

}  // namespace

// The span refers to kCases itself, which has static storage, so callers may keep it for the life
// of the program and nothing is copied or allocated. The entries are read-only through it.
std::span<const ExportCase> export_cases() {
  return kCases;
}

}  // namespace vexa36bench

#include "calls/export_cases.h"

#include <array>

#include "vexa36.h"

namespace vexa36bench {
namespace {

// The building blocks of the counts.
constexpr int kGuard = 2;              // driver version, then card 1's version register
constexpr int kBusyTest = kGuard + 1;  // check_done: the guard, then the status word
constexpr int kGuardedRead = kGuard + 1;
constexpr int kReadModifyWrite = kGuard + 2;  // guard, read the register, write it back
// A point move's or a line's share per axis: guard, busy test, mode word read
// (and, accelerated, register 24 cleared), the motion block.
constexpr int kConstantAxis = kGuard + kBusyTest + 1 + 1;
constexpr int kFastAxis = kConstantAxis + 1;
// A stop's share per moving axis: guard, status word, mode word read and write.
constexpr int kStopAxis = kGuard + 3;

constexpr int kCards = 2;
constexpr int kAxes = 4 * kCards;
// Start-up: auto_set counts the cards, asks each for its axes, runs the board
// check; init_board recounts, prepares the cards, programs every axis (mode
// word, nine cleared registers, then conspeed and profile stored on an idle
// axis, each after a busy test), resets the group sequence and checks driver
// version, card type and board.
constexpr int kAutoSet = 1 + kCards + 1;
constexpr int kProgramAxis = 1 + 9 + kBusyTest + kBusyTest;
constexpr int kInitBoard = 1 + kCards + 1 + kAxes * kProgramAxis + 1 + 1 + 1 + 1;

int g_out[10];
double g_real[10];

const std::array kCases = {
    // ---- Start-up and queries ----
    ExportCase{"auto_set", kAutoSet, Needs::kFreshLibrary, [] { ::auto_set(); },
               "first call: card count, axes of each of the 2 cards, board check; later calls "
               "return at once (0)"},
    ExportCase{"get_max_axe", 0, Needs::kIdle, [] { ::get_max_axe(); }, ""},
    ExportCase{"get_board_num", 0, Needs::kIdle, [] { ::get_board_num(); }, ""},
    ExportCase{"get_axe", 0, Needs::kIdle, [] { ::get_axe(1); }, ""},
    ExportCase{"get_cardno", 1 + kCards, Needs::kIdle,
               [] { ::get_cardno(&g_out[0], &g_out[1], &g_out[2], &g_out[3]); },
               "card count, then register 500 of each card"},
    ExportCase{"check_IC", 1, Needs::kIdle, [] { ::check_IC(1); }, "no guard"},
    ExportCase{"get_lib_ver", 0, Needs::kIdle,
               [] { ::get_lib_ver(&g_out[0], &g_out[1], &g_out[2]); }, ""},
    ExportCase{"get_sys_ver", 1, Needs::kIdle,
               [] { ::get_sys_ver(&g_out[0], &g_out[1], &g_out[2]); }, ""},
    ExportCase{"get_card_ver", 1, Needs::kIdle,
               [] { ::get_card_ver(1, &g_out[0], &g_out[1], &g_out[2], &g_out[3]); }, "no guard"},
    // ---- Error log ----
    ExportCase{"get_last_err", 0, Needs::kIdle, [] { ::get_last_err(); }, ""},
    ExportCase{"get_err", 0, Needs::kIdle, [] { ::get_err(1, &g_out[0]); }, ""},
    ExportCase{"reset_err", 0, Needs::kIdle, [] { ::reset_err(); }, ""},
    // ---- Raw access: one exchange each, no guard ----
    ExportCase{"read_reg", 1, Needs::kIdle, [] { ::read_reg(1, 60, &g_out[0]); }, ""},
    ExportCase{"write_reg", 1, Needs::kIdle, [] { ::write_reg(1, 4, 0); }, ""},
    ExportCase{"write_com", 1, Needs::kIdle, [] { ::write_com(1, 0x202608); }, ""},
    ExportCase{"read_card_reg", 1, Needs::kIdle, [] { ::read_card_reg(1, 500, &g_out[0]); }, ""},
    ExportCase{"write_card_reg", 1, Needs::kIdle, [] { ::write_card_reg(1, 268, 0); }, ""},
    ExportCase{"Inport", 1, Needs::kIdle, [] { ::Inport(0); }, ""},
    ExportCase{"Outport", 1, Needs::kIdle, [] { ::Outport(0, 0x55); }, ""},
    ExportCase{"DmcGetBoardDBInfo", 1, Needs::kIdle, [] { ::DmcGetBoardDBInfo(0, g_out); },
               "the board information request"},
    ExportCase{"DmcGetDllInfo", 0, Needs::kIdle, [] { ::DmcGetDllInfo(0, g_real); },
               "the library's own table"},
    // ---- Board initialisation ----
    ExportCase{"init_board", kInitBoard, Needs::kAfterAutoSet, [] { ::init_board(); },
               "first call, 8 axes: recount 1+2, prepare 1, per axis 10 writes + 2 busy tests "
               "(3 each), group sequence, version, card type, board check; later calls 0"},
    // ---- Speed profiles ----
    ExportCase{"set_maxspeed", kGuard + kBusyTest, Needs::kIdle,
               [] { ::set_maxspeed(1, 100000.0); }, "guard, busy test"},
    ExportCase{"set_conspeed", kGuard + kBusyTest, Needs::kIdle, [] { ::set_conspeed(1, 2000.0); },
               "guard, busy test"},
    ExportCase{"get_conspeed", kGuard, Needs::kIdle, [] { ::get_conspeed(1); }, "the guard only"},
    ExportCase{"set_profile", kGuard + kBusyTest, Needs::kIdle,
               [] { ::set_profile(1, 2000.0, 8000.0, 80000.0); }, "guard, busy test"},
    ExportCase{"get_profile", kGuard, Needs::kIdle,
               [] { ::get_profile(1, &g_real[0], &g_real[1], &g_real[2]); }, "the guard only"},
    ExportCase{"set_vector_conspeed", kGuard, Needs::kIdle, [] { ::set_vector_conspeed(2000.0); },
               "guard with axis 1"},
    ExportCase{"set_vector_profile", kGuard, Needs::kIdle,
               [] { ::set_vector_profile(2000.0, 8000.0, 80000.0); }, "guard with axis 1"},
    ExportCase{"get_vector_conspeed", kGuard, Needs::kIdle, [] { ::get_vector_conspeed(); },
               "guard with axis 1"},
    ExportCase{"get_vector_profile", kGuard, Needs::kIdle,
               [] { ::get_vector_profile(&g_real[0], &g_real[1], &g_real[2]); },
               "guard with axis 1"},
    ExportCase{"get_rate", kGuardedRead, Needs::kIdle, [] { ::get_rate(1); }, "register 44"},
    ExportCase{"set_ramp_flag", 0, Needs::kIdle, [] { ::set_ramp_flag(0); }, "no guard"},
    // ---- Point moves ----
    ExportCase{"con_pmove", kConstantAxis, Needs::kIdle, [] { ::con_pmove(1, 1000); },
               "guard, busy test, mode word, block"},
    ExportCase{"fast_pmove", kFastAxis, Needs::kIdle, [] { ::fast_pmove(1, 1000); },
               "as con_pmove, and register 24 cleared"},
    ExportCase{"con_pmove2", 2 * kConstantAxis, Needs::kIdle,
               [] { ::con_pmove2(1, 1000, 2, 1000); }, ""},
    ExportCase{"fast_pmove2", 2 * kFastAxis, Needs::kIdle, [] { ::fast_pmove2(1, 1000, 2, 1000); },
               ""},
    ExportCase{"con_pmove3", 3 * kConstantAxis, Needs::kIdle,
               [] { ::con_pmove3(1, 1000, 2, 1000, 3, 1000); }, ""},
    ExportCase{"fast_pmove3", 3 * kFastAxis, Needs::kIdle,
               [] { ::fast_pmove3(1, 1000, 2, 1000, 3, 1000); }, ""},
    ExportCase{"con_pmove4", 4 * kConstantAxis, Needs::kIdle,
               [] { ::con_pmove4(1, 1000, 2, 1000, 3, 1000, 4, 1000); }, ""},
    ExportCase{"fast_pmove4", 4 * kFastAxis, Needs::kIdle,
               [] { ::fast_pmove4(1, 1000, 2, 1000, 3, 1000, 4, 1000); }, ""},
    // ---- Velocity and homing moves: the same exchanges as point moves ----
    ExportCase{"con_vmove", kConstantAxis, Needs::kIdle, [] { ::con_vmove(1, 1); }, ""},
    ExportCase{"fast_vmove", kFastAxis, Needs::kIdle, [] { ::fast_vmove(1, 1); }, ""},
    ExportCase{"con_vmove2", 2 * kConstantAxis, Needs::kIdle, [] { ::con_vmove2(1, 1, 2, 1); }, ""},
    ExportCase{"fast_vmove2", 2 * kFastAxis, Needs::kIdle, [] { ::fast_vmove2(1, 1, 2, 1); }, ""},
    ExportCase{"con_vmove3", 3 * kConstantAxis, Needs::kIdle,
               [] { ::con_vmove3(1, 1, 2, 1, 3, 1); }, ""},
    ExportCase{"fast_vmove3", 3 * kFastAxis, Needs::kIdle, [] { ::fast_vmove3(1, 1, 2, 1, 3, 1); },
               ""},
    ExportCase{"con_vmove4", 4 * kConstantAxis, Needs::kIdle,
               [] { ::con_vmove4(1, 1, 2, 1, 3, 1, 4, 1); }, ""},
    ExportCase{"fast_vmove4", 4 * kFastAxis, Needs::kIdle,
               [] { ::fast_vmove4(1, 1, 2, 1, 3, 1, 4, 1); }, ""},
    ExportCase{"con_hmove", kConstantAxis, Needs::kIdle, [] { ::con_hmove(1, 1); }, ""},
    ExportCase{"fast_hmove", kFastAxis, Needs::kIdle, [] { ::fast_hmove(1, 1); }, ""},
    ExportCase{"con_hmove2", 2 * kConstantAxis, Needs::kIdle, [] { ::con_hmove2(1, 1, 2, 1); }, ""},
    ExportCase{"fast_hmove2", 2 * kFastAxis, Needs::kIdle, [] { ::fast_hmove2(1, 1, 2, 1); }, ""},
    ExportCase{"con_hmove3", 3 * kConstantAxis, Needs::kIdle,
               [] { ::con_hmove3(1, 1, 2, 1, 3, 1); }, ""},
    ExportCase{"fast_hmove3", 3 * kFastAxis, Needs::kIdle, [] { ::fast_hmove3(1, 1, 2, 1, 3, 1); },
               ""},
    ExportCase{"con_hmove4", 4 * kConstantAxis, Needs::kIdle,
               [] { ::con_hmove4(1, 1, 2, 1, 3, 1, 4, 1); }, ""},
    ExportCase{"fast_hmove4", 4 * kFastAxis, Needs::kIdle,
               [] { ::fast_hmove4(1, 1, 2, 1, 3, 1, 4, 1); }, ""},
    // ---- Lines: per axis the exchanges of a point move ----
    ExportCase{"con_line2", 2 * kConstantAxis, Needs::kIdle, [] { ::con_line2(1, 3000, 2, 4000); },
               ""},
    ExportCase{"con_line3", 3 * kConstantAxis, Needs::kIdle,
               [] { ::con_line3(1, 3000, 2, 4000, 3, 5000); }, ""},
    ExportCase{"con_line4", 4 * kConstantAxis, Needs::kIdle,
               [] { ::con_line4(1, 3000, 2, 4000, 3, 5000, 4, 6000); }, ""},
    ExportCase{"fast_line2", 2 * kFastAxis, Needs::kIdle, [] { ::fast_line2(1, 3000, 2, 4000); },
               ""},
    ExportCase{"fast_line3", 3 * kFastAxis, Needs::kIdle,
               [] { ::fast_line3(1, 3000, 2, 4000, 3, 5000); }, ""},
    ExportCase{"fast_line4", 4 * kFastAxis, Needs::kIdle,
               [] { ::fast_line4(1, 3000, 2, 4000, 3, 5000, 4, 6000); }, ""},
    // ---- Stops and changes, on moving axes ----
    ExportCase{"sudden_stop", kStopAxis, Needs::kMoving, [] { ::sudden_stop(1); },
               "guard, status word, mode word read and write"},
    ExportCase{"sudden_stop2", 2 * kStopAxis, Needs::kMoving, [] { ::sudden_stop2(1, 2); }, ""},
    ExportCase{"sudden_stop3", 3 * kStopAxis, Needs::kMoving, [] { ::sudden_stop3(1, 2, 3); }, ""},
    ExportCase{"sudden_stop4", 4 * kStopAxis, Needs::kMoving, [] { ::sudden_stop4(1, 2, 3, 4); },
               ""},
    ExportCase{"decel_stop", kStopAxis, Needs::kMoving, [] { ::decel_stop(1); }, ""},
    ExportCase{"decel_stop2", 2 * kStopAxis, Needs::kMoving, [] { ::decel_stop2(1, 2); }, ""},
    ExportCase{"decel_stop3", 3 * kStopAxis, Needs::kMoving, [] { ::decel_stop3(1, 2, 3); }, ""},
    ExportCase{"decel_stop4", 4 * kStopAxis, Needs::kMoving, [] { ::decel_stop4(1, 2, 3, 4); }, ""},
    ExportCase{"change_pos", kGuard + kBusyTest + 1 + 2 + 3, Needs::kMoving,
               [] { ::change_pos(1, kLongMove - 1000); },
               "guard, busy test, firmware version, register 48 read and write, then the relative "
               "position, register 12 and the position-change command"},
    ExportCase{"change_speed", kGuard + 3, Needs::kMoving, [] { ::change_speed(1, 5000.0); },
               "guard, mode and status words, register 8"},
    ExportCase{"change_accel", kGuard + 2, Needs::kIdle, [] { ::change_accel(1, 80000.0); },
               "guard, registers 16 and 20"},
    // ---- Axis configuration ----
    ExportCase{"set_outmode", kReadModifyWrite, Needs::kIdle, [] { ::set_outmode(1, 1, 0); }, ""},
    ExportCase{"set_home_mode", kReadModifyWrite, Needs::kIdle, [] { ::set_home_mode(1, 0); }, ""},
    ExportCase{"set_dir", kBusyTest + kReadModifyWrite, Needs::kIdle, [] { ::set_dir(1, 1); },
               "guard, busy test, mode word read and write"},
    ExportCase{"enable_sd", kReadModifyWrite, Needs::kIdle, [] { ::enable_sd(1, 1); }, ""},
    ExportCase{"enable_el", kReadModifyWrite, Needs::kIdle, [] { ::enable_el(1, 1); }, ""},
    ExportCase{"enable_org", kReadModifyWrite, Needs::kIdle, [] { ::enable_org(1, 1); }, ""},
    ExportCase{"set_sd_logic", kReadModifyWrite, Needs::kIdle, [] { ::set_sd_logic(1, 0); }, ""},
    ExportCase{"set_el_logic", kReadModifyWrite, Needs::kIdle, [] { ::set_el_logic(1, 0); }, ""},
    ExportCase{"set_org_logic", kReadModifyWrite, Needs::kIdle, [] { ::set_org_logic(1, 0); }, ""},
    ExportCase{"set_alm_logic", kGuard + 4 * 2, Needs::kIdle, [] { ::set_alm_logic(1, 0); },
               "guard, register 48 of the card's four axes read and written"},
    ExportCase{"set_encoder_mode", kReadModifyWrite, Needs::kIdle,
               [] { ::set_encoder_mode(1, 1, 1, 0); }, ""},
    ExportCase{"set_getpos_mode", kGuard + 1 + (kGuard + 2) + 1, Needs::kIdle,
               [] { ::set_getpos_mode(1, 0); },
               "guard, register 48 read, reset_pos (guard, status word, reset), register 48 write"},
    ExportCase{"enable_io_pos", kGuard + 1, Needs::kIdle, [] { ::enable_io_pos(1, 0); },
               "guard with axis 1, card register 268"},
    ExportCase{"set_backlash", kGuard, Needs::kIdle, [] { ::set_backlash(1, 20); },
               "the guard only"},
    ExportCase{"start_backlash", kGuard, Needs::kIdle, [] { ::start_backlash(1); },
               "the guard only"},
    ExportCase{"end_backlash", kGuard, Needs::kIdle, [] { ::end_backlash(1); }, "the guard only"},
    // ---- Positions, status and I/O ----
    ExportCase{"set_abs_pos", kGuard + 2, Needs::kIdle, [] { ::set_abs_pos(1, 0); },
               "guard, status word, position command"},
    ExportCase{"reset_pos", kGuard + 2, Needs::kIdle, [] { ::reset_pos(1); },
               "guard, status word, reset command"},
    ExportCase{"reset_enc_pos", kGuardedRead, Needs::kIdle, [] { ::reset_enc_pos(1); }, ""},
    ExportCase{"get_abs_pos", kGuardedRead, Needs::kIdle, [] { ::get_abs_pos(1, &g_out[0]); }, ""},
    ExportCase{"get_rel_pos", kGuardedRead, Needs::kIdle, [] { ::get_rel_pos(1, &g_out[0]); }, ""},
    ExportCase{"get_encoder", kGuardedRead, Needs::kIdle, [] { ::get_encoder(1, &g_out[0]); }, ""},
    ExportCase{"get_cur_dir", kGuardedRead, Needs::kIdle, [] { ::get_cur_dir(1); }, ""},
    ExportCase{"check_status", kGuardedRead, Needs::kIdle, [] { ::check_status(1); }, ""},
    ExportCase{"check_done", kGuardedRead, Needs::kIdle, [] { ::check_done(1); }, ""},
    ExportCase{"check_limit", kGuardedRead, Needs::kIdle, [] { ::check_limit(1); }, ""},
    ExportCase{"check_home", kGuardedRead, Needs::kIdle, [] { ::check_home(1); }, ""},
    ExportCase{"check_SD", kGuardedRead, Needs::kIdle, [] { ::check_SD(1); }, ""},
    ExportCase{"check_alarm", kGuardedRead, Needs::kIdle, [] { ::check_alarm(1); }, ""},
    ExportCase{"get_cmd_counter", 0, Needs::kIdle, [] { ::get_cmd_counter(); }, "no guard"},
    ExportCase{"set_cmd_counter", 0, Needs::kIdle, [] { ::set_cmd_counter(0); }, "no guard"},
    ExportCase{"reset_cmd_counter", 0, Needs::kIdle, [] { ::reset_cmd_counter(); }, "no guard"},
    ExportCase{"checkin_byte", kGuardedRead, Needs::kIdle, [] { ::checkin_byte(1); },
               "guard with axis 1, card register 256"},
    ExportCase{"checkin_bit", kGuard + kGuardedRead, Needs::kIdle, [] { ::checkin_bit(1, 1); },
               "its own guard, then checkin_byte with its guard"},
    ExportCase{"outport_byte", kGuard + 1, Needs::kIdle, [] { ::outport_byte(1, 0); },
               "guard with axis 1, card register 260"},
    ExportCase{"outport_bit", kReadModifyWrite, Needs::kIdle, [] { ::outport_bit(1, 1, 0); },
               "guard with axis 1, card register 260 read and written"},
    ExportCase{"check_SFR", kGuardedRead, Needs::kIdle, [] { ::check_SFR(1); },
               "guard with axis 1, card register 264"},
    ExportCase{"set_io_pos", kGuard, Needs::kIdle, [] { ::set_io_pos(1, 0, 0); }, "the guard only"},
};

static_assert(kCases.size() == 112, "every export of the header has its case");

}  // namespace

std::span<const ExportCase> export_cases() {
  return kCases;
}

}  // namespace vexa36bench

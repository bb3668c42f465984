// SPDX-License-Identifier: MIT
// Start-up: counting cards and axes (auto_set), the start-up queries and the
// API guard through which every axis- and card-level export enters.
#pragma once

namespace vexa36 {

struct StartupState;

inline constexpr int kLibraryVersion[3] = {3, 1, 4};
inline constexpr int kRequiredDriverVersion[3] = {3, 0, 0};
inline constexpr int kRequiredCardType = 0;

// 0 pass; -2 not initialised, -1 axis out of range or card 1 unreadable,
// -5 driver version, -6 card type. Every refusal is recorded. Costs two
// driver exchanges (driver version, card 1's version register).
int validate_axis_call(int axis);

// Steps that auto_set and init_board share: the card count as the driver
// reports it (its low byte, signed); the board check, which records the error
// of a failing status (1..4) and returns -10, else 0 (a failed exchange
// passes too); the driver version read into the last triple (a failed read
// keeps it) and compared with the required one.
int reported_card_count();
int check_board();
bool driver_version_matches(StartupState& s);

// True when card lies in 1..board_count.
bool valid_card_number(int card);

// The guard of a call that addresses a card: the API guard for axis 1, then
// the card number. False, with the error recorded, when either fails.
bool validate_card_call(int card);

int impl_auto_set();
int impl_get_max_axe();
int impl_get_board_num();
int impl_get_axe(int card);
int impl_get_cardno(int* c1, int* c2, int* c3, int* c4);
int impl_check_IC(int card);
int impl_get_lib_ver(int* major, int* minor, int* build);
int impl_get_sys_ver(int* major, int* minor, int* build);
int impl_get_card_ver(int card, int* type, int* major, int* minor, int* build);

}  // namespace vexa36

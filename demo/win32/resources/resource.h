// SPDX-License-Identifier: MIT
// Numbers of the demo's resources and controls, shared by the resource
// scripts and the program. They are the numbers that operators' scripts and
// the tests address the windows by, so they never change.
#pragma once

// Templates, menu, icon and bitmap.
#define IDD_ABOUTBOX 100
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDD_BOARD_SETTINGS 129
#define IDR_MAIN_MENU 129
#define IDD_IO 130
#define IDD_SIMPLE_MOTION 132
#define IDD_SYSTEM_INFORMATION 133
#define IDB_BANNER 139
#define IDD_MESSAGE 140

// Strings.
#define IDS_ABOUTBOX 101

// System-menu command of the About box.
#define IDM_ABOUTBOX 16

// Main window.
#define IDC_PAGE_AREA 1003
#define IDC_STATUS_RIGHT_EN 1013
#define IDC_STATUS_LEFT_EN 1014

// Menu commands.
#define ID_FILE_EXIT 32771
#define ID_FUNCTION_IO 32772
#define ID_FUNCTION_MOTION 32773
#define ID_SETTINGS_BOARD 32775
#define ID_INFORMATION_SYSTEM 32777

// Simple motion page.
#define IDC_AXIS_X 1001
#define IDC_AXIS_Y 1002
#define IDC_AXIS_Z 1003
#define IDC_AXIS_A 1004
#define IDC_NEG_DIR_X 1005
#define IDC_NEG_DIR_Y 1006
#define IDC_NEG_DIR_Z 1007
#define IDC_NEG_DIR_A 1008
#define IDC_CW_CCW_X 1009
#define IDC_CW_CCW_Y 1010
#define IDC_CW_CCW_Z 1011
#define IDC_CW_CCW_A 1012
#define IDC_LOW_SPEED 1014
#define IDC_HIGH_SPEED 1015
#define IDC_DECELERATION 1016
#define IDC_DISPLACEMENT 1017
#define IDC_ACCELERATION 1018
#define IDC_SUDDEN_STOP 1019
#define IDC_DECEL_STOP 1020
#define IDC_RESET_POS 1021
#define IDC_START 1022
#define IDC_RECIPROCATE_TIMES 1023
#define IDC_RECIPROCATE_START 1024
#define IDC_RECIPROCATE_STOP 1025
#define IDC_RECIPROCATE_DELAY 1026
#define IDC_MOVE_KIND 1028
#define IDC_SPEED_TYPE 1029
#define IDC_MANUAL 1030
#define IDC_RECIPROCATE_ENABLE 1032
#define IDC_SPEED_TEXT 1033
#define IDC_POSITION_TEXT 1034
#define IDC_ENCODER_TEXT 1104

// I/O page: rows of sixteen or four buttons, ids rising with the channel.
#define IDC_OUT1 1036
#define IDC_IN1 1052
#define IDC_ORG1 1068
#define IDC_SD1 1072
#define IDC_ELP1 1076
#define IDC_ELN1 1080
#define IDC_ALARM 1084
#define IDC_EA1 1085
#define IDC_EB1 1089
#define IDC_EZ1 1093
#define IDC_CARD 1097

// Board settings page (the card list is IDC_CARD as on the I/O page).
#define IDC_CONFIRM 1005
#define IDC_PULSE_MODE 1098
#define IDC_ORG_MODE 1099
#define IDC_POSITION_MODE 1100
#define IDC_ENCODER_MODE 1101
#define IDC_ENCODER_MULTIPLIER 1102
#define IDC_AXIS1_ORG 1032
#define IDC_ALARM_ENABLE 1044
#define IDC_AXIS5_ORG 1045
#define IDC_AXIS1_ORG_LOGIC 1103
#define IDC_ALARM_LOGIC 1115
#define IDC_AXIS5_ORG_LOGIC 1116

// System information page and message box.
#define IDC_BANNER 1000
#define IDC_SYSTEM_TEXT 1007
#define IDC_MESSAGE_TEXT 1012
#define IDC_ABOUT_ICON 1001

// SPDX-License-Identifier: MIT
// The numbered controls of the demo's windows, its timers and its menu
// commands. A front end maps each id to one of its controls: the Windows
// dialog templates use these numbers as they are, the Qt pages through a table.
// Ids repeat between pages (each page is a dialog of its own), never within one.
#pragma once

#include <array>

namespace vexa36demo {

enum class Language { kEnglish, kChinese };

// The four pages of the main window, in the order the menu lists them.
enum class Page { kMotion, kIo, kBoard, kSystem };
inline constexpr std::array<Page, 4> kPages{Page::kMotion, Page::kIo, Page::kBoard, Page::kSystem};

namespace ids {

// Main window (template 102).
inline constexpr int kMainTemplate = 102;
inline constexpr int kPageArea = 1003;
inline constexpr int kStatusText1013 = 1013;
inline constexpr int kStatusText1014 = 1014;
// The English build shows the start-up result in 1014 (left) and "Ready" or
// the error code in 1013 (right); the Chinese build exchanges both the places
// and the roles of the two ids, so the left text is always the start-up result.
constexpr int initResultText(Language language) {
  return language == Language::kEnglish ? kStatusText1014 : kStatusText1013;
}
constexpr int readyText(Language language) {
  return language == Language::kEnglish ? kStatusText1013 : kStatusText1014;
}

// Menu 129 and the system menu.
inline constexpr int kMenu = 129;
inline constexpr int kCommandExit = 32771;
inline constexpr int kCommandIo = 32772;
inline constexpr int kCommandMotion = 32773;
inline constexpr int kCommandBoard = 32775;
inline constexpr int kCommandSystem = 32777;
inline constexpr int kSystemCommandAbout = 16;  // compared with (command & 0xFFF0)
inline constexpr int kAboutMenuString = 101;    // string table entry of the system-menu item
constexpr int pageCommand(Page page) {
  switch (page) {
    case Page::kMotion:
      return kCommandMotion;
    case Page::kIo:
      return kCommandIo;
    case Page::kBoard:
      return kCommandBoard;
    case Page::kSystem:
      return kCommandSystem;
  }
  return 0;
}

// Templates of the pages and boxes; icon and bitmap resources.
inline constexpr int kAboutTemplate = 100;
inline constexpr int kBoardTemplate = 129;
inline constexpr int kIoTemplate = 130;
inline constexpr int kMotionTemplate = 132;
inline constexpr int kSystemTemplate = 133;
inline constexpr int kMessageTemplate = 140;
inline constexpr int kIconResource = 128;
inline constexpr int kBannerBitmap = 139;

// Simple motion page (template 132). Rows X, Y, Z, A.
inline constexpr std::array<int, 4> kAxisEdit{1001, 1002, 1003, 1004};
inline constexpr std::array<int, 4> kNegativeDirectionCheck{1005, 1006, 1007, 1008};
inline constexpr std::array<int, 4> kCwCcwCheck{1009, 1010, 1011, 1012};
inline constexpr int kSpeedTypeList = 1029;  // 0 constant speed, 1 fast speed
inline constexpr int kMoveKindList = 1028;   // 0 pmove, 1 vmove, 2 hmove
inline constexpr int kLowSpeedEdit = 1014;
inline constexpr int kHighSpeedEdit = 1015;
inline constexpr int kDecelerationEdit = 1016;
inline constexpr int kDisplacementEdit = 1017;
inline constexpr int kAccelerationEdit = 1018;
inline constexpr int kStartButton = 1022;
inline constexpr int kSuddenStopButton = 1019;
inline constexpr int kDecelStopButton = 1020;
inline constexpr int kResetPosButton = 1021;
inline constexpr int kManualButton = 1030;  // jog: button down starts, up stops
inline constexpr int kReciprocatingEnableCheck = 1032;
inline constexpr int kTimesEdit = 1023;
inline constexpr int kDelayTimeEdit = 1026;
inline constexpr int kReciprocatingStartButton = 1024;
inline constexpr int kReciprocatingStopButton = 1025;
inline constexpr int kSpeedText = 1033;
inline constexpr int kPositionText = 1034;
inline constexpr int kEncoderText = 1104;
// Window messages the "Manual" button sends to the motion page.
inline constexpr int kJogStartMessage = 3025;
inline constexpr int kJogStopMessage = 3026;

// I/O page (template 130). Each array is indexed by axis or channel - 1.
inline constexpr int kIoOriginFirst = 1068;         // ORG1..ORG4: 1068..1071
inline constexpr int kIoSlowDownFirst = 1072;       // SD1..SD4
inline constexpr int kIoPositiveLimitFirst = 1076;  // EL1+..EL4+
inline constexpr int kIoNegativeLimitFirst = 1080;  // EL1-..EL4-
inline constexpr int kIoAlarm = 1084;
inline constexpr int kIoEncoderAFirst = 1085;  // EA1..EA4
inline constexpr int kIoEncoderBFirst = 1089;  // EB1..EB4
inline constexpr int kIoEncoderZFirst = 1093;  // EZ1..EZ4
inline constexpr int kIoInputFirst = 1052;     // "IN 1".."IN 16": 1052..1067
inline constexpr int kIoOutputFirst = 1036;    // OUT1..OUT16: 1036..1051
inline constexpr int kIoCardList = 1097;
inline constexpr int kIoChannels = 16;
inline constexpr int kIoDedicatedBits = 29;  // bits 29-31 of the check_SFR word are not shown
// The indicator that shows bit `bit` (0..28) of the check_SFR word.
constexpr int dedicatedIndicator(int bit) {
  if (bit < 16) {
    const int axis = bit / 4;
    switch (bit % 4) {
      case 0:
        return kIoSlowDownFirst + axis;
      case 1:
        return kIoNegativeLimitFirst + axis;
      case 2:
        return kIoPositiveLimitFirst + axis;
      default:
        return kIoOriginFirst + axis;
    }
  }
  if (bit == 16) return kIoAlarm;
  const int axis = (bit - 17) / 3;
  switch ((bit - 17) % 3) {
    case 0:
      return kIoEncoderAFirst + axis;
    case 1:
      return kIoEncoderBFirst + axis;
    default:
      return kIoEncoderZFirst + axis;
  }
}

// Board settings page (template 129).
inline constexpr int kPulseModeList = 1098;
inline constexpr int kOrgModeList = 1099;
inline constexpr int kPositionModeList = 1100;
inline constexpr int kEncoderModeList = 1101;
inline constexpr int kMultiplierList = 1102;
inline constexpr int kBoardCardList = 1097;
inline constexpr int kConfirmButton = 1005;
inline constexpr int kAlarmCheck = 1044;
inline constexpr int kAlarmLogicList = 1115;
// Per axis of the card (index axis - 1, axes 1..6; 5 and 6 are shown only):
// the check boxes ORG, EL, SD and their logic lists in the same order.
struct AxisInputControls {
  int orgCheck, elCheck, sdCheck;
  int orgLogic, elLogic, sdLogic;
};
inline constexpr std::array<AxisInputControls, 6> kAxisInputs{{
    {1032, 1033, 1034, 1103, 1104, 1105},
    {1035, 1036, 1037, 1106, 1107, 1108},
    {1038, 1039, 1040, 1109, 1110, 1111},
    {1041, 1042, 1043, 1112, 1113, 1114},
    {1045, 1046, 1047, 1116, 1117, 1118},
    {1048, 1049, 1050, 1119, 1120, 1121},
}};

// System information page (template 133) and the message box (template 140).
inline constexpr int kInformationText = 1007;
inline constexpr int kMessageText = 1012;

}  // namespace ids

// Window timers: id and period in milliseconds. Each belongs to its page.
namespace timers {
inline constexpr int kMessageClose = 11;  // the message box closes itself
inline constexpr int kMessageClosePeriodMs = 2000;
inline constexpr int kDedicatedInputs = 12;  // I/O page: check_SFR
inline constexpr int kDedicatedInputsPeriodMs = 10;
inline constexpr int kGeneralInputs = 13;  // I/O page: checkin_byte
inline constexpr int kGeneralInputsPeriodMs = 15;
inline constexpr int kDisplay = 14;  // motion page: speed, position, encoder
inline constexpr int kDisplayPeriodMs = 20;
// Motion page: steps the reciprocating run (polls check_done, ends pauses);
// runs only while a run is in progress.
inline constexpr int kReciprocatingStep = 15;
inline constexpr int kReciprocatingStepPeriodMs = 10;
}  // namespace timers

}  // namespace vexa36demo

// SPDX-License-Identifier: MIT
// Private window messages that a test program (or an operator's script) sends
// to see what only the program itself can read: the face colour of an I/O
// button and the menu's texts and check marks (another process reads no menu
// text under Wine).
#pragma once

#include <windows.h>

// To a page: wParam = control id. Result: the button's face colour as a
// COLORREF, or CLR_INVALID for a control without a face colour.
constexpr UINT WM_VEXA36DEMO_FACE_COLOUR = WM_APP + 1;

// To the main window: wParam = a menu command id (IDM_ABOUTBOX: the system
// menu's entry). Result: a global atom named "<checked 0 or 1>|<item text>",
// which the caller reads and deletes, or 0 when there is no such item.
// wParam = kMenuBarPosition + n asks for the menu bar's popup at position n.
constexpr UINT WM_VEXA36DEMO_MENU_ITEM = WM_APP + 2;
constexpr int kMenuBarPosition = 0x10000;

// Jog messages of the "Manual" button to the motion page (button down, up).
constexpr UINT WM_JOG_START = 3025;
constexpr UINT WM_JOG_STOP = 3026;

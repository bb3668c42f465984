// SPDX-License-Identifier: MIT
// The "Manual" button: besides clicking as any button does, it sends
// WM_JOG_START to the motion page when the left mouse button goes down on it
// and WM_JOG_STOP when the button goes up (or the press is lost), before the
// button's own handling.
#pragma once

#include <windows.h>

void attachManualButton(HWND button, HWND motionPage);

// SPDX-License-Identifier: MIT
// The two small boxes: the message box (template 140) that closes itself
// after two seconds, and the About box (template 100).
#pragma once

#include <windows.h>

#include <string>

void runSelfClosingMessage(HINSTANCE instance, HWND owner, const std::wstring& text);
void runAboutBox(HINSTANCE instance, HWND owner);

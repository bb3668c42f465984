// SPDX-License-Identifier: MIT
// Vexa36DEMO.exe and Vexa36DEMO_zh.exe: the same program; VEXA36_DEMO_CHINESE
// chooses the language, whose texts the resources and the core carry.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  MainWindow window(instance, VEXA36_DEMO_CHINESE ? vexa36demo::Language::kChinese
                                                  : vexa36demo::Language::kEnglish);
  return window.run();
}

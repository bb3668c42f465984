// SPDX-License-Identifier: MIT
// Vexa36DEMO and Vexa36DEMO_zh: the same program, VEXA36_DEMO_CHINESE picks the build.
#include <cstdio>
#include <cstdlib>

#include "demo_app.h"

namespace {

// Starts the program once a display seems to be configured. The check comes before the application
// object is built, because Qt ends the process when it cannot start a platform plugin; this way
// the user gets a hint and exit code 1.
bool displayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    std::fprintf(stderr, "%s: no display found; run it under a virtual one: xvfb-run -a %s\n",
                 argv[0], argv[0]);
    return 1;
  }
  CVexa36DEMOApp app(argc, argv);
  CVexa36DEMOApp::UseVariant(VEXA36_DEMO_CHINESE ? BuildVariant::kChinese : BuildVariant::kEnglish);
  return app.InitInstance();
}

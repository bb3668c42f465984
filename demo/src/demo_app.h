// SPDX-License-Identifier: MIT
// The application object: chooses the build's texts, then creates the main
// window and runs it modally; the program ends when it closes.
#pragma once

#include <QApplication>

#include "build_variant.h"

class CVexa36DEMOApp : public QApplication {
  Q_OBJECT

 public:
  CVexa36DEMOApp(int& argc, char** argv);

  // Returns the process exit code: 0 after a normal run, 1 when the window
  // could not open (another copy runs).
  int InitInstance();

  // Sets the build variant and installs its texts; the screenshot tool
  // switches between the two builds with it.
  static void UseVariant(BuildVariant variant);
};

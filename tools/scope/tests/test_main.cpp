// SPDX-License-Identifier: MIT
// Runs the scope's Qt Test classes: all of them, or the one named as the
// first argument (each has its own ctest entry), with Qt Test's options after it.
#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>
#include <vector>

#include "scope_fixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QString only = argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1]) : QString();
  std::vector<char*> args{argv[0]};
  for (int i = only.isEmpty() ? 1 : 2; i < argc; ++i) args.push_back(argv[i]);
  int failures = 0;
  bool found = false;
  for (const auto& [name, make] : scope_testing::testClasses()) {
    if (!only.isEmpty() && name != only) continue;
    found = true;
    const auto test = make();
    failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
  }
  if (!found) {
    std::fprintf(stderr, "no test class named %s\n", qPrintable(only));
    return 2;
  }
  return failures == 0 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// The demo's test classes register themselves here; test_main runs them.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace demo_testing {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<std::pair<const char*, TestFactory>>& testClasses();

struct Registration {
  Registration(const char* name, TestFactory make) {
    testClasses().emplace_back(name, std::move(make));
  }
};

}  // namespace demo_testing

#define DEMO_TEST(Class)                                      \
  static const demo_testing::Registration Class##_registered( \
      #Class, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); })

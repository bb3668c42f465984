// SPDX-License-Identifier: MIT
// What a front end reports to a page's controller: the page's initialisation,
// the operator's clicks and list choices, and the ticks of the page's timers.
#pragma once

#include <cstdint>
#include <functional>

#include "vexa36demo/view.h"

namespace vexa36demo {

class PageController {
 public:
  virtual ~PageController() = default;
  // Page initialisation, once, after the front end has created the page's
  // window; the view lives as long as the controller.
  virtual void onInitDialog(View& view) = 0;
  // A push button or check box that the operator clicked.
  virtual void onClicked(int id) { (void)id; }
  // The operator chose another item of a list.
  virtual void onSelectionChanged(int id) { (void)id; }
  // A tick of one of the timers the page started.
  virtual void onTimer(int timerId) { (void)timerId; }
};

// Milliseconds of elapsed time, from any start. The front end or a test may
// supply its own; steadyMilliseconds() reads the system's monotonic clock.
using MillisecondClock = std::function<std::int64_t()>;
MillisecondClock steadyMilliseconds();

}  // namespace vexa36demo

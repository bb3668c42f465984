// SPDX-License-Identifier: MIT
// The library's one thread of its own (the change tracker's worker), behind
// the platform's way of running it. On Windows the body runs as a work item
// of the system's thread pool: when the body returns, the thread is back in
// the system's code, so the DLL can be unloaded right after waiting for it
// (a thread of the DLL's own would still have to leave through the DLL, and
// its exit needs the loader lock that an unloading DLL holds).
#pragma once

#include <memory>

namespace vexa36 {

class WorkerThread {
 public:
  using Body = void (*)(void* context);

  WorkerThread();
  // Waits for a body still running.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs body(context) on the worker thread, after the previous body has
  // returned (the caller makes sure that it is returning). False when the
  // system could not start it.
  bool start(Body body, void* context);
  // Waits until the body has returned and the thread runs none of the
  // library's code any more. A body that was started but has not begun yet
  // may be dropped instead.
  void wait();
  // The process is ending and the system has already ended the thread:
  // forgets it without waiting or releasing anything.
  void abandon();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vexa36

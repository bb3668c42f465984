// SPDX-License-Identifier: MIT
// The worker as a standard thread, where a thread's exit needs nothing that
// an unloading library holds.
#include <system_error>
#include <thread>

#include "platform/worker_thread.h"

namespace vexa36 {

struct WorkerThread::State {
  std::thread thread;
};

WorkerThread::WorkerThread() : state_(std::make_unique<State>()) {}

WorkerThread::~WorkerThread() {
  wait();
}

bool WorkerThread::start(Body body, void* context) {
  wait();
  try {
    state_->thread = std::thread(body, context);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void WorkerThread::wait() {
  if (state_ && state_->thread.joinable()) state_->thread.join();
}

void WorkerThread::abandon() {
  if (state_ && state_->thread.joinable()) state_->thread.detach();
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The worker as a work item of the system's thread pool. Waiting for it is
// safe inside the DLL's detach: the pool's thread needs no loader lock to
// finish the callback, and after the callback it runs only system code.
#include <windows.h>

#include "platform/worker_thread.h"

namespace vexa36 {

struct WorkerThread::State {
  PTP_WORK work = nullptr;
  Body body = nullptr;
  void* context = nullptr;

  static void CALLBACK run(PTP_CALLBACK_INSTANCE, void* self, PTP_WORK) {
    auto* state = static_cast<State*>(self);
    state->body(state->context);
  }
};

WorkerThread::WorkerThread() : state_(std::make_unique<State>()) {}

WorkerThread::~WorkerThread() {
  if (!state_ || !state_->work) return;
  wait();
  CloseThreadpoolWork(state_->work);
}

bool WorkerThread::start(Body body, void* context) {
  if (!state_->work) {
    state_->work = CreateThreadpoolWork(&State::run, state_.get(), nullptr);
    if (!state_->work) return false;
  }
  WaitForThreadpoolWorkCallbacks(state_->work, FALSE);
  state_->body = body;
  state_->context = context;
  SubmitThreadpoolWork(state_->work);
  return true;
}

void WorkerThread::wait() {
  // A callback not begun yet is dropped: it may need a new pool thread,
  // whose start waits for the loader lock that an unloading DLL holds.
  if (state_ && state_->work) WaitForThreadpoolWorkCallbacks(state_->work, TRUE);
}

void WorkerThread::abandon() {
  if (state_) state_->work = nullptr;
}

}  // namespace vexa36

// SPDX-License-Identifier: MIT
// The library's one lock. Every call into the library (an application's
// export call, a pass of the change tracker's worker, the unload step) runs
// as one unit under it, so that threads never see each other's half-done
// work on the shared state: the card state, the axis table, the motion block
// and the change tracker's records. Nobody waits for a thread while holding it.
#pragma once

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vexa36 {

#if defined(__linux__)
// The call lock's kind on Linux: a lock of one word. Every export call takes
// and releases it, so its free path is one compare-and-swap in and one
// exchange out. A thread that finds it taken sleeps on the word in the kernel
// (a futex; no spinning) until the holder, seeing that someone waits, wakes
// one: the same hand-over as the C library's mutex, at less cost.
class CallLock {
 public:
  void lock() {
    int seen = kFree;
    if (state_.compare_exchange_strong(seen, kHeld, std::memory_order_acquire)) return;
    // Contended: mark the lock as waited for, and sleep until it is free.
    while (state_.exchange(kWaitedFor, std::memory_order_acquire) != kFree) {
      futex(FUTEX_WAIT_PRIVATE, kWaitedFor);
    }
  }
  bool try_lock() {
    int seen = kFree;
    return state_.compare_exchange_strong(seen, kHeld, std::memory_order_acquire);
  }
  void unlock() {
    if (state_.exchange(kFree, std::memory_order_release) == kWaitedFor) {
      futex(FUTEX_WAKE_PRIVATE, 1);
    }
  }

 private:
  static constexpr int kFree = 0, kHeld = 1, kWaitedFor = 2;
  void futex(int op, int value) {
    ::syscall(SYS_futex, reinterpret_cast<int*>(&state_), op, value, nullptr, nullptr, 0);
  }
  std::atomic<int> state_{kFree};
  static_assert(sizeof(std::atomic<int>) == sizeof(int));
};
#else
// Elsewhere (Windows) the C++ runtime's mutex.
using CallLock = std::mutex;
#endif

// The call depth sits in the thread's static TLS block on ELF systems: a
// shared object's thread-local otherwise lives in dynamic TLS, which costs a
// __tls_get_addr call on every use and an allocation at each thread's first
// call. The C library keeps room in every thread's static block for the few
// bytes of libraries that are loaded later with dlopen.
#if defined(__ELF__)
#define VEXA36_INITIAL_EXEC_TLS __attribute__((tls_model("initial-exec")))
#else
#define VEXA36_INITIAL_EXEC_TLS
#endif

namespace detail {
inline thread_local int t_call_depth VEXA36_INITIAL_EXEC_TLS = 0;
// The loaded library's lock, set by its load and unload.
extern CallLock* g_call_mutex;
}  // namespace detail

// The lock itself; the export layer, which owns the process's state, owns it.
// Inline: every call takes it.
inline CallLock& call_mutex() {
  return *detail::g_call_mutex;
}

// True when this thread is inside a call, and so holds the lock.
inline bool call_lock_held() {
  return detail::t_call_depth > 0;
}

// One call into the library on this thread: the outermost takes the lock,
// calls nested inside it are the library's own.
class CallScope {
 public:
  CallScope() : outermost_(detail::t_call_depth == 0) {
    if (outermost_) call_mutex().lock();
    ++detail::t_call_depth;
  }
  // Takes the lock only if no other thread holds it; owns_lock() tells.
  explicit CallScope(std::try_to_lock_t) : outermost_(detail::t_call_depth == 0) {
    if (outermost_ && !call_mutex().try_lock()) {
      owns_ = false;
      return;
    }
    ++detail::t_call_depth;
  }
  ~CallScope() {
    if (!owns_) return;
    --detail::t_call_depth;
    if (outermost_) call_mutex().unlock();
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

  bool outermost() const { return outermost_; }
  bool owns_lock() const { return owns_; }

 private:
  bool outermost_;
  bool owns_ = true;
};

}  // namespace vexa36

// Where shared state is reached, the call lock must be held. Checked in the
// builds that define VEXA36_LOCK_CHECKS (the sanitizer builds), whatever
// their optimisation: a breach ends the process with the place named.
#if defined(VEXA36_LOCK_CHECKS)
#define VEXA36_ASSERT_LOCKED()                                                              \
  do {                                                                                      \
    if (!::vexa36::call_lock_held()) {                                                      \
      std::fprintf(stderr, "%s:%d: shared state reached outside the call lock\n", __FILE__, \
                   __LINE__);                                                               \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)
#else
#define VEXA36_ASSERT_LOCKED() ((void)0)
#endif

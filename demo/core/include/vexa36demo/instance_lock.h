// SPDX-License-Identifier: MIT
// The single-instance lock. On Windows a named mutex (CreateMutexW; a mutex
// of that name that exists already means another copy holds it), held until
// the process ends. Elsewhere an exclusive flock on a file named after the
// lock in the runtime directory ($XDG_RUNTIME_DIR, else /tmp); the system
// drops it when its holder ends, even by a crash, so a stale file never blocks.
#pragma once

#include <string>

namespace vexa36demo {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Result { kAcquired, kHeldElsewhere, kUnavailable };

  // Takes the lock for the life of this object. kUnavailable: the lock could
  // not be made (for instance a symlink planted in the lock file's place).
  Result acquire(const char* name);
  bool held() const { return handle_ != nullptr || fd_ >= 0; }
  // The system's error number (errno or GetLastError) of the last failed acquire.
  int lastError() const { return error_; }
  // Where the lock lives, for messages: the file path, or the mutex name.
  static std::string pathFor(const char* name);

 private:
  void* handle_ = nullptr;  // Windows: the mutex
  int fd_ = -1;             // elsewhere: the lock file
  int error_ = 0;
};

}  // namespace vexa36demo

// SPDX-License-Identifier: MIT
// The single-instance lock: an exclusive flock on a file named after the lock
// in the runtime directory ($XDG_RUNTIME_DIR, else /tmp). The system drops the
// lock when its holder ends, even by a crash, so a stale file never blocks.
#pragma once

#include <string>

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Result { kAcquired, kHeldElsewhere, kUnavailable };

  // Takes the lock for the life of this object. kUnavailable: the lock file
  // could not be opened (for instance a symlink planted in its place).
  Result acquire(const char* name);
  bool held() const { return fd_ >= 0; }
  // The errno of the last failed acquire.
  int lastError() const { return error_; }

  static std::string pathFor(const char* name);

 private:
  int fd_ = -1;
  int error_ = 0;
};

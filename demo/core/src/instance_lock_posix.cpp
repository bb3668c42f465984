// SPDX-License-Identifier: MIT
// The single-instance lock as an flock on a file in the runtime directory.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "vexa36demo/instance_lock.h"

namespace vexa36demo {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string InstanceLock::pathFor(const char* name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string directory = runtime != nullptr && *runtime == '/' ? runtime : "/tmp";
  return directory + "/" + name;
}

InstanceLock::Result InstanceLock::acquire(const char* name) {
  if (fd_ >= 0) return Result::kAcquired;
  const std::string path = pathFor(name);
  // No symlink is followed and the file is private, so another user cannot
  // point the lock at a file of theirs or of root's.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = errno;
    return Result::kUnavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    error_ = errno;
    const bool busy = error_ == EWOULDBLOCK;
    ::close(fd);
    return busy ? Result::kHeldElsewhere : Result::kUnavailable;
  }
  fd_ = fd;
  return Result::kAcquired;
}

}  // namespace vexa36demo

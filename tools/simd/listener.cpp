// SPDX-License-Identifier: MIT
#include "listener.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "vexa36sim/unix_socket.h"

namespace vexa36simd {
namespace {

namespace unix_socket = vexa36sim::unix_socket;

// The caller passes the number instead of leaving it to be read here, because listen_privately has
// to save errno across a later call before it can report it.
std::string failure(const std::string& what, int error_number) {
  return what + ": " + std::strerror(error_number);
}

// Only kNone and kStale let claim go on. The other two come with *error already filled in.
enum class Occupant { kNone, kStale, kLive, kUnknown };

// What sits at the path now. A connection attempt tells a live daemon (it
// accepts, or its queue is full) from a stale socket file (refused).
Occupant occupant_of(const std::string& path, std::string* error) {
  struct stat st {};
  // lstat does not follow symbolic links, so a link that leads to a socket is judged as a link and
  // refused below.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Occupant::kNone;
    *error = failure("cannot look at " + path, errno);
    return Occupant::kUnknown;
  }
  if (!S_ISSOCK(st.st_mode)) {
    *error = path + " exists and is not a socket; it is left alone (choose another --socket)";
    return Occupant::kUnknown;
  }
  // Non-blocking, so that a full queue shows as EAGAIN instead of making the start wait. The probe
  // closes on return; a live daemon sees it as a client that leaves after 0 requests.
  const Fd probe(unix_socket::connect_to(path, SOCK_NONBLOCK));
  if (probe.valid() || errno == EAGAIN) {
    *error = path +
             " is in use by a running vexa36-simd; stop that one first (SIGTERM) "
             "or choose another --socket";
    return Occupant::kLive;
  }
  // Only a refused connection proves the file stale. After any other error, such as missing
  // permission, the file stays and the claim fails.
  if (errno == ECONNREFUSED) return Occupant::kStale;
  *error = failure("cannot tell whether a daemon listens on " + path, errno);
  return Occupant::kUnknown;
}

// A listening socket at the path, never open to others, not even for a
// moment: the file is created under a umask that leaves mode 0600.
Fd listen_privately(const std::string& path, std::string* error) {
  // 0777 without the bits of 0177 is 0600. The umask belongs to the whole process, so it is put
  // back right after the call, whether that worked or not.
  const mode_t old_mask = ::umask(0177);
  Fd fd(unix_socket::listen_at(path, SOMAXCONN, SOCK_NONBLOCK));
  // Saved at once, before a later call can change errno.
  const int error_number = errno;
  ::umask(old_mask);
  if (!fd.valid()) {
    *error = failure("cannot create the socket " + path, error_number);
  } else if (::chmod(path.c_str(), 0600) != 0) {
    *error = failure("cannot make " + path + " private", errno);
    ::unlink(path.c_str());
    // An invalid descriptor is how claim learns of the failure; the file is already gone by then.
    fd.reset();
  }
  return fd;
}

}  // namespace

ListeningSocket::ListeningSocket(Fd fd, std::string path, bool replaced_stale)
    : fd_(std::move(fd)), path_(std::move(path)), replaced_stale_(replaced_stale) {
  struct stat st {};
  // Device and inode together identify the file just created; the destructor compares them, since
  // the path alone could by then name another file.
  if (::stat(path_.c_str(), &st) == 0) {
    device_ = st.st_dev;
    inode_ = st.st_ino;
  }
}

std::unique_ptr<ListeningSocket> ListeningSocket::claim(const std::string& path,
                                                        std::string* error) {
  sockaddr_un address;
  // Checked before the path is touched. One byte of sun_path is kept for the terminating null, so
  // its 108 bytes on Linux allow 107 characters.
  if (!unix_socket::address_of(path, address)) {
    *error = "socket path '" + path + "' must have 1 to " +
             std::to_string(sizeof address.sun_path - 1) + " characters";
    return nullptr;
  }
  const Occupant occupant = occupant_of(path, error);
  if (occupant == Occupant::kLive || occupant == Occupant::kUnknown) return nullptr;
  // ENOENT is no failure here: the file vanished after the probe, and the path is free as wanted.
  if (occupant == Occupant::kStale && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
    *error = failure("cannot remove the stale socket " + path, errno);
    return nullptr;
  }
  Fd fd = listen_privately(path, error);
  if (!fd.valid()) return nullptr;
  return std::unique_ptr<ListeningSocket>(
      new ListeningSocket(std::move(fd), path, occupant == Occupant::kStale));
}

ListeningSocket::~ListeningSocket() {
  fd_.reset();
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_) {
    ::unlink(path_.c_str());
  }
}

}  // namespace vexa36simd

#include "listener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>

namespace vexa36simd {
namespace {

std::string failure(const std::string& what, int error_number) {
  return what + ": " + std::strerror(error_number);
}

bool address_of(const std::string& path, sockaddr_un* address, std::string* error) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address->sun_path) {
    *error = "socket path '" + path + "' must have 1 to " +
             std::to_string(sizeof address->sun_path - 1) + " characters";
    return false;
  }
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

const sockaddr* as_generic(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

enum class Occupant { kNone, kStale, kLive, kUnknown };

// What sits at the path now. A connection attempt tells a live daemon (it
// accepts, or its queue is full) from a stale socket file (refused).
Occupant occupant_of(const std::string& path, const sockaddr_un& address, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Occupant::kNone;
    *error = failure("cannot look at " + path, errno);
    return Occupant::kUnknown;
  }
  if (!S_ISSOCK(st.st_mode)) {
    *error = path + " exists and is not a socket; it is left alone (choose another --socket)";
    return Occupant::kUnknown;
  }
  Fd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!probe.valid()) {
    *error = failure("cannot create a socket", errno);
    return Occupant::kUnknown;
  }
  if (::connect(probe.get(), as_generic(address), sizeof address) == 0 || errno == EAGAIN) {
    *error = path +
             " is in use by a running vexa36-simd; stop that one first (SIGTERM) "
             "or choose another --socket";
    return Occupant::kLive;
  }
  if (errno == ECONNREFUSED) return Occupant::kStale;
  *error = failure("cannot tell whether a daemon listens on " + path, errno);
  return Occupant::kUnknown;
}

// A listening socket bound at the address, never readable by others, not
// even for a moment: the file is created under a umask that leaves 0600.
Fd bind_and_listen(const std::string& path, const sockaddr_un& address, std::string* error) {
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!fd.valid()) {
    *error = failure("cannot create a socket", errno);
    return {};
  }
  const mode_t old_mask = ::umask(0177);
  const int bound = ::bind(fd.get(), as_generic(address), sizeof address);
  const int bind_error = errno;
  ::umask(old_mask);
  if (bound != 0) {
    *error = failure("cannot create the socket " + path, bind_error);
    return {};
  }
  if (::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), SOMAXCONN) != 0) {
    *error = failure("cannot listen on " + path, errno);
    ::unlink(path.c_str());
    return {};
  }
  return fd;
}

}  // namespace

ListeningSocket::ListeningSocket(Fd fd, std::string path, bool replaced_stale)
    : fd_(std::move(fd)), path_(std::move(path)), replaced_stale_(replaced_stale) {
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0) {
    device_ = st.st_dev;
    inode_ = st.st_ino;
  }
}

std::unique_ptr<ListeningSocket> ListeningSocket::claim(const std::string& path,
                                                        std::string* error) {
  sockaddr_un address;
  if (!address_of(path, &address, error)) return nullptr;
  const Occupant occupant = occupant_of(path, address, error);
  if (occupant == Occupant::kLive || occupant == Occupant::kUnknown) return nullptr;
  if (occupant == Occupant::kStale && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
    *error = failure("cannot remove the stale socket " + path, errno);
    return nullptr;
  }
  Fd fd = bind_and_listen(path, address, error);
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

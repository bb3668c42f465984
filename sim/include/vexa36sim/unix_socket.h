// SPDX-License-Identifier: MIT
// Unix-domain stream sockets at a path, as the shared simulated machine, the
// library's transport, and their tests and benchmark open them. POSIX only.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace vexa36sim::unix_socket {

// False, with errno ENAMETOOLONG, when the path does not fit an address.
inline bool address_of(std::string_view path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

namespace detail {

// A new close-on-exec stream socket (socket() `flags` added, SOCK_NONBLOCK
// say) after `step` succeeded on it with the path's address; -1 with errno.
template <class Step>
int socket_after(std::string_view path, int flags, Step step) {
  sockaddr_un address;
  if (!address_of(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
  if (fd < 0) return -1;
  if (step(fd, reinterpret_cast<const sockaddr*>(&address), socklen_t{sizeof address}) != 0) {
    const int error_number = errno;
    ::close(fd);
    errno = error_number;
    return -1;
  }
  return fd;
}

}  // namespace detail

// A socket connected to whatever listens at `path`. Non-blocking, a
// connection never waits: it fails with EAGAIN when the listener's queue is full.
inline int connect_to(std::string_view path, int flags = 0) {
  return detail::socket_after(path, flags, [](int fd, const sockaddr* address, socklen_t size) {
    return ::connect(fd, address, size);
  });
}

// A socket bound at `path` (which must not exist) and listening.
inline int listen_at(std::string_view path, int backlog = SOMAXCONN, int flags = 0) {
  return detail::socket_after(path, flags,
                              [backlog](int fd, const sockaddr* address, socklen_t size) {
                                return ::bind(fd, address, size) == 0 ? ::listen(fd, backlog) : -1;
                              });
}

}  // namespace vexa36sim::unix_socket

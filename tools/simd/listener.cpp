// SPDX-License-Identifier: MIT
#include "listener.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "vexa36sim/unix_socket.h"
#include "vexa36sim/wire.h"

namespace vexa36simd {
namespace {

namespace unix_socket = vexa36sim::unix_socket;
namespace wire = vexa36sim::wire;

// Claims a Unix socket path for a daemon and removes the file again at the end. claim checks the
// path's length, then the private folder if one is given, then who holds the path; a free path or
// a stale socket goes on to listen_privately. Each refusal leaves its reason in *error. The
// constructor notes the device and inode of the new file, and the destructor unlinks the path if
// they still match.
std::string failure(const std::string& what, int error_number) {
  return what + ": " + std::strerror(error_number);
}

// kNone and kStale let the claim go on; kLive and kUnknown end it, with *error already set.
enum class Occupant { kNone, kStale, kLive, kUnknown };

// Whether the connection greets as a daemon does, within a second.
bool greets_as_daemon(int fd) {
  std::uint8_t bytes[wire::kMaxFrameSize];
  std::size_t used = 0;
  // A stream may deliver the greeting in pieces, so the bytes pile up and are decoded again from
  // the start after each read.
  while (true) {
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, 1000) <= 0) return false;
    // With the buffer full the length is 0, recv returns 0 and the loop ends, so a peer cannot
    // keep it going without a complete frame.
    const ssize_t got = ::recv(fd, bytes + used, sizeof bytes - used, MSG_DONTWAIT);
    if (got <= 0) return false;
    used += static_cast<std::size_t>(got);
    const auto decoded = wire::decode_answer(std::span(bytes, used));
    if (decoded.status == wire::DecodeStatus::kMalformed) return false;
    if (decoded.status == wire::DecodeStatus::kComplete) {
      return decoded.frame.kind() == wire::Kind::kGreeting;
    }
  }
}

// Who accepts on a live socket, as far as the connection tells.
std::string who_listens(const Fd& probe) {
  const std::string remedy = "; choose another --socket";
  // occupant_of passes an invalid probe just for EAGAIN, when there is no connection to ask about
  // its peer.
  if (!probe.valid()) return "a program whose queue of connections is full" + remedy;
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(probe.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
    return "a program" + remedy;
  }
  const std::string pid = " (pid " + std::to_string(peer.pid) + ")";
  // Another user's program is reported by its user and pid, without waiting for a greeting.
  if (peer.uid != ::getuid()) {
    return "a program of another user, " + std::to_string(peer.uid) + pid + remedy;
  }
  if (greets_as_daemon(probe.get())) {
    return "a running vexa36-simd" + pid +
           "; stop that one first (SIGTERM) or choose another --socket";
  }
  return "a program" + pid + " that does not greet as vexa36-simd does" + remedy;
}

std::string octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// The folder of the default socket: this user's alone, or refused.
bool claim_private_folder(const std::string& folder, std::string* error) {
  // An existing folder is no error here, but it has to pass the same checks below as a new one.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = failure("cannot make the folder " + folder, errno);
    return false;
  }
  struct stat st {};
  // lstat does not follow a link, so a link to a folder fails the S_ISDIR test.
  if (::lstat(folder.c_str(), &st) != 0) {
    *error = failure("cannot look at " + folder, errno);
    return false;
  }
  const std::string remedy = "; set XDG_RUNTIME_DIR or choose another --socket";
  if (!S_ISDIR(st.st_mode)) {
    *error = folder + " is not a folder (a link or a file, say) and is left alone" + remedy;
  } else if (st.st_uid != ::getuid()) {
    *error = folder + " belongs to user " + std::to_string(st.st_uid) +
             ", not to you: it cannot hold your socket" + remedy;
  } else if ((st.st_mode & 077) != 0) {
    *error = folder + " has mode " + octal(st.st_mode) +
             "; the socket's folder must be yours alone (chmod 700 " + folder + ")" + remedy;
  } else {
    return true;
  }
  return false;
}

// What sits at the path now. A connection attempt tells a live daemon (it
// accepts, or its queue is full) from a stale socket file (refused).
Occupant occupant_of(const std::string& path, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    // Just a missing file counts as a free path; any other failure leaves the occupant unknown and
    // refuses the claim.
    if (errno == ENOENT) return Occupant::kNone;
    *error = failure("cannot look at " + path, errno);
    return Occupant::kUnknown;
  }
  if (!S_ISSOCK(st.st_mode)) {
    *error = path + " exists and is not a socket; it is left alone (choose another --socket)";
    return Occupant::kUnknown;
  }
  // Non-blocking, so that a full queue gives EAGAIN at once instead of holding up the start.
  const Fd probe(unix_socket::connect_to(path, SOCK_NONBLOCK));
  if (probe.valid() || errno == EAGAIN) {
    *error = path + " is in use by " + who_listens(probe);
    return Occupant::kLive;
  }
  if (errno == ECONNREFUSED) return Occupant::kStale;
  *error = failure("cannot tell whether a daemon listens on " + path, errno);
  return Occupant::kUnknown;
}

// A listening socket at the path, never open to others, not even for a
// moment: the file is created under a umask that leaves mode 0600 (bind
// creates it so; nothing changes its mode afterwards, which could follow a
// link put in its place).
Fd listen_privately(const std::string& path, std::string* error) {
  // 0777 without the bits of 0177 is 0600. The umask belongs to the whole process, so the old one
  // is put back right after the socket is made.
  const mode_t old_mask = ::umask(0177);
  Fd fd(unix_socket::listen_at(path, SOMAXCONN, SOCK_NONBLOCK));
  // Kept at once, before a later call can change errno.
  const int error_number = errno;
  ::umask(old_mask);
  if (!fd.valid()) *error = failure("cannot create the socket " + path, error_number);
  return fd;
}

}  // namespace

ListeningSocket::ListeningSocket(Fd fd, std::string path, bool replaced_stale)
    : fd_(std::move(fd)), path_(std::move(path)), replaced_stale_(replaced_stale) {
  // If stat fails, both ids stay at 0.
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0) {
    device_ = st.st_dev;
    inode_ = st.st_ino;
  }
}

std::unique_ptr<ListeningSocket> ListeningSocket::claim(const std::string& path,
                                                        const std::string& private_folder,
                                                        std::string* error) {
  // One byte of sun_path is kept for the terminating zero, hence the "- 1" in the message.
  sockaddr_un address;
  if (!unix_socket::address_of(path, address)) {
    *error = "socket path '" + path + "' must have 1 to " +
             std::to_string(sizeof address.sun_path - 1) + " characters";
    return nullptr;
  }
  // The folder comes first, so that the path is examined inside a folder already found to be this
  // user's.
  if (!private_folder.empty() && !claim_private_folder(private_folder, error)) return nullptr;
  const Occupant occupant = occupant_of(path, error);
  if (occupant == Occupant::kLive || occupant == Occupant::kUnknown) return nullptr;
  // ENOENT means that the stale file has gone in the meantime, which serves as well as removing
  // it.
  if (occupant == Occupant::kStale && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
    *error = failure("cannot remove the stale socket " + path, errno);
    return nullptr;
  }
  Fd fd = listen_privately(path, error);
  if (!fd.valid()) return nullptr;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<ListeningSocket>(
      new ListeningSocket(std::move(fd), path, occupant == Occupant::kStale));
}

ListeningSocket::~ListeningSocket() {
  // Once this closes, another daemon may find the file stale and put its own there; the comparison
  // below then leaves that one in place.
  fd_.reset();
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_) {
    ::unlink(path_.c_str());
  }
}

}  // namespace vexa36simd

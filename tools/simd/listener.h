// SPDX-License-Identifier: MIT
// The daemon's listening socket: a Unix-domain stream socket at a path, only
// for its owner (created with mode 0600), removed again when the daemon stops.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "fd.h"

namespace vexa36simd {

class ListeningSocket {
 public:
  // Claims `path`. A path that a live daemon accepts connections on, or that
  // is not a socket, is refused; a stale socket (nobody accepts on it) is
  // replaced. When `private_folder` is not empty, the path lies in it and it
  // must be the user's alone: made with mode 0700 when missing, refused when
  // it is another user's, a link, or open to others. Null, with the reason in
  // *error, when the path cannot be had.
  static std::unique_ptr<ListeningSocket> claim(const std::string& path,
                                                const std::string& private_folder,
                                                std::string* error);

  ~ListeningSocket();
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  int fd() const { return fd_.get(); }
  const std::string& path() const { return path_; }
  bool replaced_stale() const { return replaced_stale_; }

 private:
  ListeningSocket(Fd fd, std::string path, bool replaced_stale);

  Fd fd_;
  std::string path_;
  bool replaced_stale_;
  // The file this daemon created, so that it never removes one that another
  // daemon put at the path after it.
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace vexa36simd

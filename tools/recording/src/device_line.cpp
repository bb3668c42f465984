// SPDX-License-Identifier: MIT
#include "vexa36rec/device_line.h"

#include <cstdio>
#include <string>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vexa36rec {
namespace {

#if defined(_WIN32)
int duplicate(int fd) {
  return _dup(fd);
}
int duplicate_onto(int fd, int onto) {
  return _dup2(fd, onto);
}
void close_fd(int fd) {
  _close(fd);
}
int fd_of(std::FILE* file) {
  return _fileno(file);
}
#else
int duplicate(int fd) {
  return dup(fd);
}
int duplicate_onto(int fd, int onto) {
  return dup2(fd, onto);
}
void close_fd(int fd) {
  close(fd);
}
int fd_of(std::FILE* file) {
  return fileno(file);
}
#endif

constexpr std::string_view kPrefix = "vexa36: ";
constexpr std::string_view kSuffix = "; no device opened";

// Where standard error goes meanwhile: a file in memory where the system
// has one, because a temporary file (in /tmp, on disk on many systems),
// created and removed at every start, is a good part of a short command's
// time.
std::FILE* capture_file() {
#if defined(__linux__)
  const int fd = memfd_create("vexa36-stderr", MFD_CLOEXEC);
  if (fd >= 0) {
    // From here the FILE owns the descriptor and fclose closes it; if fdopen fails, it is closed
    // by hand and the temporary file is tried.
    if (std::FILE* file = fdopen(fd, "w+")) return file;
    close_fd(fd);
  }
#endif
  // May give null, which call_catching_device_line handles.
  return std::tmpfile();
}

// Everything written to the file so far.
std::string contents_of(std::FILE* file) {
  std::string text;
  std::fflush(file);
  // The copy on descriptor 2 shares its file offset with this one, so the offset stands at the end
  // of what was written.
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

bool is_device_line(std::string_view line) {
  // The length test demands a reason between the two parts and keeps them from overlapping, so
  // device_line_reason can cut both off.
  return line.starts_with(kPrefix) && line.ends_with(kSuffix) &&
         line.size() > kPrefix.size() + kSuffix.size();
}

std::string device_line_reason(std::string_view line) {
  if (!is_device_line(line)) return std::string(line);
  line.remove_prefix(kPrefix.size());
  line.remove_suffix(kSuffix.size());
  return std::string(line);
}

// Points descriptor 2 at the capture file during the call. The descriptor belongs to the whole
// process, so what other threads write to it meanwhile is captured too.
std::string call_catching_device_line(const std::function<void()>& first_call) {
  // Text buffered before the call must go to the real standard error, not into the capture.
  std::fflush(stderr);
  std::FILE* capture = capture_file();
  const int saved = capture != nullptr ? duplicate(2) : -1;
  // If the capture cannot be set up, the call still runs, with its output going straight out and
  // no device line returned.
  if (saved < 0 || duplicate_onto(fd_of(capture), 2) < 0) {
    if (saved >= 0) close_fd(saved);
    if (capture != nullptr) std::fclose(capture);
    first_call();
    return {};
  }
  const auto restore = [&] {
    // Flushed before switching back, so that buffered output of the call still lands in the
    // capture.
    std::fflush(stderr);
    duplicate_onto(saved, 2);
    close_fd(saved);
  };
  try {
    first_call();
  } catch (...) {
    // Comes before the rethrow, so that whoever handles the exception has the real standard error
    // again.
    restore();
    std::fclose(capture);
    throw;
  }
  restore();
  const std::string text = contents_of(capture);
  std::fclose(capture);

  std::string device_line;
  std::string others;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    const bool whole = end != std::string::npos;
    // A last line without a newline ends at the text's end; `start` then passes the size and the
    // loop stops.
    if (!whole) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    // The first device line alone is held back; a second one is passed on with the rest.
    if (device_line.empty() && is_device_line(line)) {
      device_line = line;
    } else {
      others.append(line);
      if (whole) others += '\n';
    }
    start = end + 1;
  }
  // Descriptor 2 is the real one again, so the other lines appear after all, in their order.
  if (!others.empty()) {
    std::fwrite(others.data(), 1, others.size(), stderr);
    std::fflush(stderr);
  }
  return device_line;
}

}  // namespace vexa36rec

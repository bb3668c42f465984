// SPDX-License-Identifier: MIT
#include "log.h"

#include <pthread.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vexa36simd {
namespace {

// Lines waiting for standard error; enough for any burst a terminal that
// keeps up would see.
constexpr std::size_t kQueuedLines = 256;

std::string stamped(const char* text) {
  timeval now{};
  gettimeofday(&now, nullptr);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "vexa36-simd %02d:%02d:%02d.%03ld ", local.tm_hour,
                local.tm_min, local.tm_sec, static_cast<long>(now.tv_usec / 1000));
  return std::string(stamp) + text + "\n";
}

std::string dropped_notice(unsigned long long dropped) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%llu log lines dropped: standard error took nothing for a while", dropped);
  return stamped(text);
}

// Writes all of a line; false when standard error is gone for good.
bool write_all(const std::string& line) {
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

class Log {
 public:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    start_writer();
    // After a drop the notice goes first, so that the lines stay in order.
    const std::size_t needed = dropped_ > 0 ? 2 : 1;
    if (!writable_ || queue_.size() + needed > kQueuedLines) {
      ++dropped_;
      return;
    }
    if (dropped_ > 0) queue_.push_back(dropped_notice(std::exchange(dropped_, 0)));
    queue_.push_back(std::move(line));
    wake_.notify_one();
  }

  void flush(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!writer_started_) return;
    drained_.wait_for(lock, patience, [&] { return (queue_.empty() && !writing_) || !writable_; });
  }

 private:
  // The writer inherits a mask with every signal blocked, so that the stop
  // signals always reach the serving thread.
  void start_writer() {
    if (writer_started_) return;
    writer_started_ = true;
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread([this] { write_lines(); }).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }

  void write_lines() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return !queue_.empty() || dropped_ > 0; });
      std::string line;
      if (!queue_.empty()) {
        line = std::move(queue_.front());
        queue_.pop_front();
      } else {
        // Everything queued is out: writing works again, so say what was lost.
        line = dropped_notice(std::exchange(dropped_, 0));
      }
      writing_ = true;
      lock.unlock();
      const bool written = write_all(line);
      lock.lock();
      writing_ = false;
      if (!written) {
        writable_ = false;
        queue_.clear();
        drained_.notify_all();
        return;
      }
      if (queue_.empty()) drained_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, drained_;
  std::deque<std::string> queue_;
  unsigned long long dropped_ = 0;
  bool writer_started_ = false;
  bool writing_ = false;
  bool writable_ = true;
};

// Never destroyed: the writer may still be in a write when the process ends.
Log& the_log() {
  static Log* log = new Log;
  return *log;
}

}  // namespace

void log_line(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  the_log().add(stamped(text));
}

void flush_log(std::chrono::milliseconds patience) {
  the_log().flush(patience);
}

}  // namespace vexa36simd

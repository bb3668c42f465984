// SPDX-License-Identifier: MIT
// The samples that a scope window shows: taken live or read from a recorded
// file, kept in time order, and the part of them that a time window shows.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <deque>
#include <vector>

#include "vexa36_system.h"
#include "vexa36rec/sample.h"

namespace vexa36scope {

// The highest axis number of a machine.
inline constexpr int kHighestAxis = VEXA36_MAX_AXES;
// A window plots this many axes at most (the window's choice, not the
// machine's size).
inline constexpr int kMaxPlottedAxes = 4;

// One reading of one axis (time_ms, axis, position, encoder, speed,
// status), as the tool's recordings keep it too.
using Sample = vexa36rec::Sample;

// What a recorded file says about itself on its first comment line.
struct RecordingInfo {
  int periodMs = 0;  // 0: not known
  QString device;
};

class Recording {
 public:
  // Live sampling keeps at most this many samples; beyond it the oldest go,
  // so that a scope left running for days does not exhaust the memory.
  static constexpr std::size_t kDefaultCapacity = 4'000'000;

  explicit Recording(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void clear();
  // Samples come in time order; one that goes back in time is the caller's
  // fault and is taken at the time of the last sample.
  void append(const Sample& sample);
  void append(const QList<Sample>& samples);

  bool empty() const { return samples_.empty(); }
  std::size_t size() const { return samples_.size(); }
  const std::deque<Sample>& samples() const { return samples_; }
  qint64 firstMs() const { return empty() ? 0 : samples_.front().time_ms; }
  qint64 lastMs() const { return empty() ? 0 : samples_.back().time_ms; }
  // Axes in the order of their first sample.
  const QList<int>& axes() const { return axes_; }
  // True once samples were dropped to stay within the capacity.
  bool droppedOldest() const { return dropped_; }

  RecordingInfo info;

 private:
  std::size_t capacity_;
  std::deque<Sample> samples_;
  QList<int> axes_;
  bool dropped_ = false;
};

// The part of a recording that a time window shows, without a copy: the
// plots read hours of samples through it several times a second.
struct ShownSpan {
  qint64 fromMs = 0;  // the time axis's range
  qint64 toMs = 0;
  std::deque<Sample>::const_iterator begin;  // every axis, in time order
  std::deque<Sample>::const_iterator end;
};

// A window of `windowMs` (0: everything) that ends at `endMs`. A recording
// shorter than the window fills it from the left, as a scope's trace does.
ShownSpan shownSpan(const Recording& recording, qint64 windowMs, qint64 endMs);

// The samples of a window for a choice of axes, as they are exported.
struct ShownData {
  qint64 fromMs = 0;
  qint64 toMs = 0;
  std::vector<Sample> samples;  // of the chosen axes, in time order
};
ShownData shownData(const Recording& recording, const QList<int>& axes, qint64 windowMs,
                    qint64 endMs);

// The sampling period that a recording's times show: the most common step
// between successive sample times (0 for fewer than two times).
int periodFromTimes(const Recording& recording);

}  // namespace vexa36scope

Q_DECLARE_METATYPE(vexa36rec::Sample)

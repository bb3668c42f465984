// SPDX-License-Identifier: MIT
// The samples that a scope window shows: taken live or read from a recorded
// file, kept in time order, and the part of them that a time window shows.
//
// Each axis keeps its samples in a column of its own (time, position,
// encoder, status and speed in 24 bytes; the axis is the column's), with
// summaries of blocks of 16, 256, 4096 and 65536 samples beside them (56
// bytes each, about 3.7 bytes a sample): the lowest and the highest
// position, encoder and speed of each block. A plot a few hundred
// pixels wide then reads a summary for a block that falls inside one of its
// pixel columns instead of every sample in it, so that a redraw costs about
// the same for hours of samples as for seconds.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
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

// The pixel columns of a plot: [from, to] seconds cut into `count` columns of
// equal width; a time outside falls into the first or the last.
struct Columns {
  Columns(double fromSeconds, double toSeconds, int count);
  int of(double seconds) const;

  double from;
  int count;
  double width;
};

// What a plot reads of a sample.
enum class Field { kPosition, kEncoder, kSpeed };
inline constexpr int kFieldCount = 3;

class Recording {
 public:
  // Live sampling keeps at most this many samples; beyond it the oldest go,
  // so that a scope left running for days does not exhaust the memory.
  static constexpr std::size_t kDefaultCapacity = 4'000'000;

  explicit Recording(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void clear();
  // Samples come in time order; one that goes back in time is the caller's
  // fault and is taken at the time of the last sample. Times are kept to the
  // millisecond for 49 days from the first sample; later ones are taken at
  // that limit.
  void append(const Sample& sample);
  void append(const QList<Sample>& samples);

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  qint64 firstMs() const;
  qint64 lastMs() const { return empty() ? 0 : lastMs_; }
  // Axes in the order of their first sample.
  const QList<int>& axes() const { return axes_; }
  // True once samples were dropped to stay within the capacity.
  bool droppedOldest() const { return dropped_; }
  // The memory that the samples and their summaries take now.
  std::size_t bytesUsed() const;

  // Every sample in time order, a copy (samples of one time in the order of
  // axes()).
  std::vector<Sample> samples() const { return samplesBetween(axes_, firstMs(), lastMs()); }
  // The times of the first `count` samples of the first axis.
  std::vector<qint64> firstTimes(std::size_t count) const;
  // The samples of some axes from fromMs to toMs (both included), likewise.
  std::vector<Sample> samplesBetween(const QList<int>& axes, qint64 fromMs, qint64 toMs) const;

  // The points of one axis from fromMs to toMs (both included) that a plot of
  // `columns` draws, in time order: `take(field, time_ms, value)` for each of
  // the fields asked for. Of each column only the first, the lowest, the
  // highest and the last sample come, which is all that a line thinned to
  // its columns keeps (LineThinner).
  using PointHandler = std::function<void(Field field, qint64 timeMs, double value)>;
  void visitPlotted(int axis, std::array<bool, kFieldCount> fields, qint64 fromMs, qint64 toMs,
                    const Columns& columns, const PointHandler& take) const;

  RecordingInfo info;

 private:
  // One sample of one axis: 24 bytes.
  struct Row {
    std::uint32_t offsetMs;  // from baseMs_
    std::int32_t position;
    std::int32_t encoder;
    std::int32_t status;
    double speed;
  };
  // A block's lowest and highest sample of each field: their values, so that
  // a plot compares blocks without reading their samples, and their places
  // within the block (of equal values the earliest); and the times of its
  // first and last sample, so that a plot finds the block's columns without
  // reading the samples themselves. 56 bytes.
  struct Summary {
    std::uint32_t firstOffsetMs;
    std::uint32_t lastOffsetMs;
    std::array<std::int32_t, 2> lowValue;  // position, encoder
    std::array<std::int32_t, 2> highValue;
    double lowSpeed;
    double highSpeed;
    std::array<std::uint16_t, kFieldCount> lowest;
    std::array<std::uint16_t, kFieldCount> highest;

    double low(std::size_t field) const { return field < 2 ? lowValue[field] : lowSpeed; }
    double high(std::size_t field) const { return field < 2 ? highValue[field] : highSpeed; }
  };
  static constexpr int kLevels = 4;  // blocks of 16^1 .. 16^4 samples
  struct Track {
    int axis = 0;
    std::deque<Row> rows;
    std::uint64_t firstIndex = 0;  // the number of rows.front() since the start
    // Per level: summaries of whole blocks, the first of block number firstBlock.
    std::array<std::deque<Summary>, kLevels> summaries;
    std::array<std::uint64_t, kLevels> firstBlock{};

    std::uint64_t endIndex() const { return firstIndex + rows.size(); }
    const Row& row(std::uint64_t index) const { return rows[index - firstIndex]; }
  };

  static double valueOf(const Row& row, int field);
  Track& trackFor(int axis);
  const Track* trackOf(int axis) const;
  qint64 timeOf(const Row& row) const { return baseMs_ + row.offsetMs; }
  // The first row at or after fromMs, and the first after toMs.
  std::pair<std::uint64_t, std::uint64_t> indexRange(const Track& track, qint64 fromMs,
                                                     qint64 toMs) const;
  void summarise(Track& track);
  void dropOldest();

  std::size_t capacity_;
  std::size_t size_ = 0;
  qint64 baseMs_ = 0;
  qint64 lastMs_ = 0;
  std::vector<Track> tracks_;  // in the order of axes_
  QList<int> axes_;
  bool dropped_ = false;
};

// The part of a recording that a time window shows: the time axis's range
// and the last time on show.
struct ShownSpan {
  qint64 fromMs = 0;  // the time axis's range
  qint64 toMs = 0;
  qint64 endMs = 0;  // samples up to this time are shown
  const Recording* recording = nullptr;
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

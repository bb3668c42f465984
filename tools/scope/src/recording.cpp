// SPDX-License-Identifier: MIT
#include "recording.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>

namespace vexa36scope {

namespace {

// Keeps each axis's samples in a deque of rows and, beside it, layers of block summaries that
// append builds as rows arrive and dropOldest trims. Rows go by a running index that dropping does
// not shift, so block b of a level begins at b times the block size for as long as it is kept.
// indexRange turns a time span into such indexes, and visitPlotted walks the blocks over them,
// reading a summary where one will do and rows elsewhere. The free functions at the end work out
// the window on show and the sampling period from the class's public methods.
constexpr int kFanOut = 16;
// Must stay the base-2 logarithm of kFanOut (2^4 = 16): blockSize shifts by this, while summarise
// and visitPlotted count a block's parts with kFanOut.
constexpr int kFanOutBits = 4;

// Samples in one block: 1 at level 0, 16 at level 1, 256 at level 2 and 65536 at level 4.
constexpr std::uint64_t blockSize(int level) {
  return std::uint64_t{1} << (kFanOutBits * level);
}

}  // namespace

// Members are initialised in the order the struct declares them, so width divides by the count
// already raised to at least 1.
Columns::Columns(double fromSeconds, double toSeconds, int columns)
    : from(fromSeconds), count(std::max(1, columns)), width((toSeconds - fromSeconds) / count) {}

// With 0 to 10 s in 500 columns the width is 0.02 s: 3.01 s gives 150.5 and falls into column 150,
// while 10 s gives 500 and is held at 499.
int Columns::of(double seconds) const {
  // Put as a negation so that a NaN width is caught along with zero and negative ones.
  if (!(width > 0)) return 0;
  return std::clamp(static_cast<int>((seconds - from) / width), 0, count - 1);
}

// The capacity stays. New tracks count their rows from 0 again, and the next sample sets a new
// base time.
void Recording::clear() {
  tracks_.clear();
  axes_.clear();
  size_ = 0;
  baseMs_ = 0;
  lastMs_ = 0;
  dropped_ = false;
  info = {};
}

// The field numbers double as places in the summary arrays: 0 position, 1 encoder, 2 speed. A
// double holds each 32-bit integer exactly, so comparing as doubles loses nothing.
double Recording::valueOf(const Row& row, int field) {
  switch (static_cast<Field>(field)) {
    case Field::kPosition:
      return row.position;
    case Field::kEncoder:
      return row.encoder;
    case Field::kSpeed:
      return row.speed;
  }
  return 0;
}

// Adds a new axis to axes_ and tracks_ together, which keeps the two in the same order. The
// reference holds only until another track is added, since tracks_ may then move its elements.
Recording::Track& Recording::trackFor(int axis) {
  for (Track& track : tracks_) {
    if (track.axis == axis) return track;
  }
  axes_ << axis;
  Track& track = tracks_.emplace_back();
  track.axis = axis;
  return track;
}

const Recording::Track* Recording::trackOf(int axis) const {
  for (const Track& track : tracks_) {
    if (track.axis == axis) return &track;
  }
  return nullptr;
}

void Recording::append(const Sample& sample) {
  if (empty()) baseMs_ = sample.time_ms;
  // Keeps each track's rows sorted by time, which the binary searches in indexRange need. With a
  // last time of 1500 and a base of 1000, a sample at 1400 is stored at offset 500.
  const qint64 time = std::max<qint64>(sample.time_ms, empty() ? baseMs_ : lastMs_);
  const auto offset = static_cast<std::uint32_t>(
      std::min<qint64>(time - baseMs_, std::numeric_limits<std::uint32_t>::max()));
  Track& track = trackFor(sample.axis);
  track.rows.push_back({offset, sample.position, sample.encoder, sample.status, sample.speed});
  // Taken from the stored offset rather than from the sample, so that it agrees with the row even
  // at the offset's limit.
  lastMs_ = baseMs_ + offset;
  ++size_;
  // Comes after the push, because endIndex must count the new row for a block to be seen as
  // complete.
  summarise(track);
  if (size_ > capacity_) dropOldest();
}

void Recording::append(const QList<Sample>& samples) {
  for (const Sample& sample : samples) append(sample);
}

// Writes a summary for each block that the newest row completes, smallest first, as each level is
// built from the one below. At end = 512 it adds block 31 of level 1 and block 1 of level 2, then
// stops at level 3, since 512 is no multiple of 4096.
void Recording::summarise(Track& track) {
  const std::uint64_t end = track.endIndex();
  for (int level = 1; level <= kLevels; ++level) {
    if (end % blockSize(level) != 0) break;
    const std::uint64_t start = end - blockSize(level);
    Summary summary{};
    // A block whose start has gone keeps a place, never read: a plot reads
    // only blocks that lie wholly within the kept samples.
    if (start >= track.firstIndex) {
      std::array<std::uint64_t, kFieldCount> lowest{}, highest{};
      std::array<double, kFieldCount> low{}, high{};
      // Lets the first entry in for all three fields, as it is cleared only after the inner loop.
      // Without it the initial zeros would compete, and a block of positions 500 to 600 would
      // report a lowest of 0.
      bool first = true;
      // Strictly lower or higher: of equal values the earliest stays, as a
      // line thinned sample by sample keeps it.
      const auto take = [&](std::size_t f, std::uint64_t lowAt, double lowValue,
                            std::uint64_t highAt, double highValue) {
        if (first || lowValue < low[f]) {
          low[f] = lowValue;
          lowest[f] = lowAt;
        }
        if (first || highValue > high[f]) {
          high[f] = highValue;
          highest[f] = highAt;
        }
      };
      if (level == 1) {
        for (std::uint64_t index = start; index < end; ++index, first = false) {
          for (std::size_t f = 0; f < kFieldCount; ++f) {
            const double value = valueOf(track.row(index), static_cast<int>(f));
            take(f, index, value, index, value);
          }
        }
      } else {
        // The level below sits at level - 2 because summaries[0] holds level 1. Block 1 of level 2
        // starts at 256, so it reads blocks 16 to 31 of level 1, the last of them pushed earlier
        // in this same call.
        const auto l = static_cast<std::size_t>(level - 2);
        const std::uint64_t firstChild = start / blockSize(level - 1);
        for (std::uint64_t child = firstChild; child < firstChild + kFanOut;
             ++child, first = false) {
          const Summary& of = track.summaries[l][child - track.firstBlock[l]];
          const std::uint64_t childStart = child * blockSize(level - 1);
          for (std::size_t f = 0; f < kFieldCount; ++f) {
            take(f, childStart + of.lowest[f], of.low(f), childStart + of.highest[f], of.high(f));
          }
        }
      }
      for (std::size_t f = 0; f < kFieldCount; ++f) {
        // A place within a block fits 16 bits up to level 4, where the largest is 65535; a further
        // level would need a wider type.
        summary.lowest[f] = static_cast<std::uint16_t>(lowest[f] - start);
        summary.highest[f] = static_cast<std::uint16_t>(highest[f] - start);
      }
      summary.lowValue = {static_cast<std::int32_t>(low[0]), static_cast<std::int32_t>(low[1])};
      summary.highValue = {static_cast<std::int32_t>(high[0]), static_cast<std::int32_t>(high[1])};
      summary.lowSpeed = low[2];
      summary.highSpeed = high[2];
      summary.firstOffsetMs = track.row(start).offsetMs;
      summary.lastOffsetMs = track.row(end - 1).offsetMs;
    }
    // Pushed even when left unfilled, so that entry p of the deque is block firstBlock + p without
    // gaps.
    track.summaries[static_cast<std::size_t>(level - 1)].push_back(summary);
  }
}

// Each track is in time order, so comparing front rows is enough to find the oldest sample; of
// equal times the earlier track gives its row up. A track left without rows keeps its place and
// its axis.
void Recording::dropOldest() {
  Track* oldest = nullptr;
  for (Track& track : tracks_) {
    if (track.rows.empty()) continue;
    if (oldest == nullptr || track.rows.front().offsetMs < oldest->rows.front().offsetMs) {
      oldest = &track;
    }
  }
  if (oldest == nullptr) return;
  oldest->rows.pop_front();
  ++oldest->firstIndex;
  --size_;
  dropped_ = true;
  for (int level = 1; level <= kLevels; ++level) {
    const auto l = static_cast<std::size_t>(level - 1);
    auto& summaries = oldest->summaries[l];
    // A summary goes once the last row of its block has gone: block 0 of level 1 stays while
    // firstIndex is 1 to 15 and is removed at 16.
    while (!summaries.empty() &&
           (oldest->firstBlock[l] + 1) * blockSize(level) <= oldest->firstIndex) {
      summaries.pop_front();
      ++oldest->firstBlock[l];
    }
  }
}

// Looks at the front rows instead of returning baseMs_, because the rows at the base time may have
// been dropped.
qint64 Recording::firstMs() const {
  if (empty()) return 0;
  std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
  for (const Track& track : tracks_) {
    if (!track.rows.empty()) first = std::min(first, track.rows.front().offsetMs);
  }
  return baseMs_ + first;
}

std::vector<qint64> Recording::firstTimes(std::size_t count) const {
  std::vector<qint64> times;
  if (tracks_.empty()) return times;
  const Track& first = tracks_.front();
  for (std::size_t i = 0; i < first.rows.size() && i < count; ++i) {
    times.push_back(timeOf(first.rows[i]));
  }
  return times;
}

// Counts the elements alone, not the deques' own overhead: 16 rows of one axis come to 16 x 24 +
// 56 = 440 bytes.
std::size_t Recording::bytesUsed() const {
  std::size_t bytes = size_ * sizeof(Row);
  for (const Track& track : tracks_) {
    for (const auto& summaries : track.summaries) bytes += summaries.size() * sizeof(Summary);
  }
  return bytes;
}

// Returns running indexes, the end exclusive. With firstIndex 100 and rows at 0, 10, 20 and 30 ms,
// the span 10 to 20 gives {101, 103}. When toMs lies before fromMs both ends are equal and the
// range is empty.
std::pair<std::uint64_t, std::uint64_t> Recording::indexRange(const Track& track, qint64 fromMs,
                                                              qint64 toMs) const {
  const auto before = [this](const Row& row, qint64 time) { return timeOf(row) < time; };
  const auto after = [this](qint64 time, const Row& row) { return time < timeOf(row); };
  const auto begin = std::lower_bound(track.rows.begin(), track.rows.end(), fromMs, before);
  const auto end = std::upper_bound(begin, track.rows.end(), toMs, after);
  return {track.firstIndex + static_cast<std::uint64_t>(begin - track.rows.begin()),
          track.firstIndex + static_cast<std::uint64_t>(end - track.rows.begin())};
}

std::vector<Sample> Recording::samplesBetween(const QList<int>& axes, qint64 fromMs,
                                              qint64 toMs) const {
  struct Cursor {
    const Track* track;
    std::uint64_t next, end;
  };
  std::vector<Cursor> cursors;
  std::size_t count = 0;
  for (const Track& track : tracks_) {
    if (!axes.contains(track.axis)) continue;
    const auto [begin, end] = indexRange(track, fromMs, toMs);
    cursors.push_back({&track, begin, end});
    count += end - begin;
  }
  std::vector<Sample> samples;
  samples.reserve(count);
  // Merged by time; of one time, in the order of the tracks.
  for (;;) {
    // Offsets of different tracks compare directly because they all count from the one baseMs_.
    Cursor* earliest = nullptr;
    for (Cursor& cursor : cursors) {
      if (cursor.next == cursor.end) continue;
      if (earliest == nullptr ||
          cursor.track->row(cursor.next).offsetMs < earliest->track->row(earliest->next).offsetMs) {
        earliest = &cursor;
      }
    }
    if (earliest == nullptr) break;
    const Row& row = earliest->track->row(earliest->next++);
    samples.push_back(
        {timeOf(row), earliest->track->axis, row.position, row.encoder, row.speed, row.status});
  }
  return samples;
}

void Recording::visitPlotted(int axis, std::array<bool, kFieldCount> fields, qint64 fromMs,
                             qint64 toMs, const Columns& columns, const PointHandler& take) const {
  const Track* track = trackOf(axis);
  if (track == nullptr) return;
  const auto [low, high] = indexRange(*track, fromMs, toMs);
  if (low >= high) return;
  const auto columnAt = [&](std::uint32_t offsetMs) {
    return columns.of(static_cast<double>(baseMs_ + offsetMs) / 1000.0);
  };
  const auto columnOf = [&](std::uint64_t index) { return columnAt(track->row(index).offsetMs); };
  const auto value = [&](std::uint64_t index, std::size_t field) {
    return valueOf(track->row(index), static_cast<int>(field));
  };
  // Of each field, the column being gathered: its first, lowest, highest and
  // last sample (of equal values the earliest), handed on when the next
  // column starts, as a thinned line keeps them.
  struct Gathered {
    int column = -1;
    std::uint64_t first = 0, lowest = 0, highest = 0, last = 0;
    double low = 0, high = 0;
  };
  std::array<Gathered, kFieldCount> gathered;
  // Index order is time order, so sorting the indexes puts the points in time order and brings
  // repeats together: first 40, lowest 52, highest 40, last 63 gives three calls, for 40, 52 and
  // 63.
  const auto handOn = [&](std::size_t field) {
    Gathered& column = gathered[field];
    if (column.column < 0) return;
    std::array<std::uint64_t, 4> points{column.first, column.lowest, column.highest, column.last};
    std::sort(points.begin(), points.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i > 0 && points[i] == points[i - 1]) continue;
      take(static_cast<Field>(field), timeOf(track->row(points[i])), value(points[i], field));
    }
    column.column = -1;
  };
  // Samples first..last, all in one column, whose lowest and highest of
  // each field are known.
  const auto gather = [&](std::size_t f, int column, std::uint64_t first, std::uint64_t last,
                          std::uint64_t lowest, double lowValue, std::uint64_t highest,
                          double highValue) {
    Gathered& into = gathered[f];
    // Blocks are visited in index order and times never fall, so a column that has been left does
    // not come back and can be handed on at once.
    if (into.column != column) {
      handOn(f);
      into = {column, first, lowest, highest, last, lowValue, highValue};
      return;
    }
    if (lowValue < into.low) {
      into.low = lowValue;
      into.lowest = lowest;
    }
    if (highValue > into.high) {
      into.high = highValue;
      into.highest = highest;
    }
    into.last = last;
  };
  // A block is read as its summary when it lies wholly within the span and
  // within one column; otherwise as its sixteen parts, down to the samples.
  const std::function<void(int, std::uint64_t)> visit = [&](int level, std::uint64_t block) {
    const std::uint64_t start = block * blockSize(level);
    const std::uint64_t end = start + blockSize(level);
    if (end <= low || start >= high) return;
    if (level == 0) {
      const int column = columnOf(start);
      for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (!fields[f]) continue;
        const double sampled = value(start, f);
        gather(f, column, start, start, start, sampled, start, sampled);
      }
      return;
    }
    const auto l = static_cast<std::size_t>(level - 1);
    const auto& summaries = track->summaries[l];
    // Starting at or after `low` rules out the unfilled entries of blocks whose start was dropped.
    // The firstBlock test must precede the unsigned subtraction, and the size test turns away a
    // last block that is not yet full.
    const bool summarised = start >= low && end <= high && block >= track->firstBlock[l] &&
                            block - track->firstBlock[l] < summaries.size();
    if (summarised) {
      const Summary& summary = summaries[block - track->firstBlock[l]];
      const int column = columnAt(summary.firstOffsetMs);
      // Rows are in time order, so if the first and last share a column, those between do too.
      if (column == columnAt(summary.lastOffsetMs)) {
        for (std::size_t f = 0; f < kFieldCount; ++f) {
          if (!fields[f]) continue;
          gather(f, column, start, end - 1, start + summary.lowest[f], summary.low(f),
                 start + summary.highest[f], summary.high(f));
        }
        return;
      }
    }
    // For indexes 10 to 299 in a single column this reads samples 10 to 15, the summaries of level
    // 1 blocks 1 to 17, and samples 288 to 299.
    for (std::uint64_t part = 0; part < kFanOut; ++part) visit(level - 1, block * kFanOut + part);
  };
  // The early return above ensures high is at least 1, so high - 1 cannot wrap. Indexes 70000 to
  // 199999 lie in top blocks 1 to 3.
  for (std::uint64_t block = low / blockSize(kLevels); block <= (high - 1) / blockSize(kLevels);
       ++block) {
    visit(kLevels, block);
  }
  // The last column has no successor to push it out. Fields not asked for still have column -1 and
  // yield nothing.
  for (std::size_t f = 0; f < kFieldCount; ++f) handOn(f);
}

// The span points to the recording, which must outlive it. With a first sample at 2000 and a
// window of 10000, an end of 5000 gives the range 2000 to 12000, and an end of 20000 gives 10000
// to 20000.
ShownSpan shownSpan(const Recording& recording, qint64 windowMs, qint64 endMs) {
  ShownSpan span;
  span.recording = &recording;
  span.endMs = endMs;
  const qint64 first = recording.firstMs();
  if (windowMs <= 0) {
    span.fromMs = first;
    span.toMs = std::max(endMs, first);
  } else if (endMs - first <= windowMs) {
    span.fromMs = first;
    span.toMs = first + windowMs;
  } else {
    span.fromMs = endMs - windowMs;
    span.toMs = endMs;
  }
  return span;
}

ShownData shownData(const Recording& recording, const QList<int>& axes, qint64 windowMs,
                    qint64 endMs) {
  const ShownSpan span = shownSpan(recording, windowMs, endMs);
  // Reads up to endMs, not toMs, which can lie later when the window is longer than the recording.
  return {span.fromMs, span.toMs, recording.samplesBetween(axes, span.fromMs, span.endMs)};
}

int periodFromTimes(const Recording& recording) {
  // A few thousand steps tell the period; a whole day's recording need not be read.
  constexpr int kStepsLooked = 4000;
  std::map<qint64, int> stepCounts;
  qint64 previous = -1;
  int looked = 0;
  for (const qint64 time : recording.firstTimes(kStepsLooked + 1)) {
    // Samples that share a time would otherwise count as steps of 0.
    if (time == previous) continue;
    if (previous >= 0) ++stepCounts[time - previous];
    previous = time;
    if (++looked > kStepsLooked) break;
  }
  // The map is ordered by step and max_element returns the first maximum, so a tie goes to the
  // shorter step. Times 0, 10, 20, 30 and 45 give 10 three times and 15 once, hence 10.
  const auto mostCommon =
      std::max_element(stepCounts.begin(), stepCounts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return mostCommon == stepCounts.end() ? 0 : static_cast<int>(mostCommon->first);
}

}  // namespace vexa36scope

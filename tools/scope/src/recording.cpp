// SPDX-License-Identifier: MIT
#include "recording.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace vexa36scope {

void Recording::clear() {
  samples_.clear();
  axes_.clear();
  dropped_ = false;
  info = {};
}

void Recording::append(const Sample& sample) {
  Sample kept = sample;
  if (!samples_.empty()) kept.time_ms = std::max(kept.time_ms, samples_.back().time_ms);
  samples_.push_back(kept);
  if (!axes_.contains(kept.axis)) axes_ << kept.axis;
  if (samples_.size() > capacity_) {
    samples_.pop_front();
    dropped_ = true;
  }
}

void Recording::append(const QList<Sample>& samples) {
  for (const Sample& sample : samples) append(sample);
}

ShownSpan shownSpan(const Recording& recording, qint64 windowMs, qint64 endMs) {
  ShownSpan span;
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
  const auto& samples = recording.samples();
  const auto before = [](const Sample& sample, qint64 time) { return sample.time_ms < time; };
  const auto after = [](qint64 time, const Sample& sample) { return time < sample.time_ms; };
  span.begin = std::lower_bound(samples.begin(), samples.end(), span.fromMs, before);
  span.end = std::upper_bound(span.begin, samples.end(), endMs, after);
  return span;
}

ShownData shownData(const Recording& recording, const QList<int>& axes, qint64 windowMs,
                    qint64 endMs) {
  const ShownSpan span = shownSpan(recording, windowMs, endMs);
  ShownData shown{span.fromMs, span.toMs, {}};
  std::copy_if(span.begin, span.end, std::back_inserter(shown.samples),
               [&](const Sample& sample) { return axes.contains(sample.axis); });
  return shown;
}

int periodFromTimes(const Recording& recording) {
  // A few thousand steps tell the period; a whole day's recording need not be read.
  constexpr int kStepsLooked = 4000;
  std::map<qint64, int> stepCounts;
  qint64 previous = -1;
  int looked = 0;
  for (const Sample& sample : recording.samples()) {
    if (sample.time_ms == previous) continue;
    if (previous >= 0) ++stepCounts[sample.time_ms - previous];
    previous = sample.time_ms;
    if (++looked > kStepsLooked) break;
  }
  const auto mostCommon =
      std::max_element(stepCounts.begin(), stepCounts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return mostCommon == stepCounts.end() ? 0 : static_cast<int>(mostCommon->first);
}

}  // namespace vexa36scope

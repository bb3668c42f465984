// SPDX-License-Identifier: MIT
// Live sampling on a thread of its own, so that a slow driver request never
// stalls the window: every period it reads position, encoder, speed and
// status of each axis and hands them to the window's thread as one batch.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "recording.h"

namespace vexa36scope {

class Sampler : public QObject {
  Q_OBJECT

 public:
  explicit Sampler(QObject* parent = nullptr);
  ~Sampler() override;

  // Starts sampling the axes every periodMs; times count from now. A running
  // sampling is stopped first.
  void start(const QList<int>& axes, int periodMs);
  // Returns once the sampling thread has ended; batches already sent may
  // still arrive.
  void stop();
  // Counts the starts: batches of an earlier run may still be queued when a
  // new one starts, and the receiver tells them apart by it.
  int run() const { return run_; }

 signals:
  // One batch a period: a sample of each axis, all of the same time.
  void sampled(int run, const QList<vexa36scope::Sample>& batch);
  // A library call failed; the sampling has ended.
  void failed(int run, const QString& message);

 private:
  void sample(int run, QList<int> axes, int periodMs);
  // One sample of each axis, or the failure's message.
  bool takeBatch(const QList<int>& axes, qint64 timeMs, QList<Sample>& batch, QString& error);
  // Sleeps until `until` or a stop request, whichever comes first; false on a stop request.
  bool waitUntil(std::chrono::steady_clock::time_point until);

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopRequested_ = false;
  int run_ = 0;
};

}  // namespace vexa36scope

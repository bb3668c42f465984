// SPDX-License-Identifier: MIT
// Live sampling for the window: vexa36rec's sampler on a thread of its own,
// so that a slow driver request never stalls the window, with each period's
// batch handed to the window's thread as a signal.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "recording.h"
#include "vexa36rec/sampler.h"

namespace vexa36scope {

class Sampler : public QObject {
  Q_OBJECT

 public:
  explicit Sampler(QObject* parent = nullptr);
  ~Sampler() override;

  // What a sampling reads.
  struct Reading {
    // Raw (the register exports alone) for a watcher, or through the
    // library's guarded calls for the program that started the cards.
    vexa36rec::Access access = vexa36rec::Access::kProgrammed;
    // The speed shown is the one measured from the encoder's change over
    // time rather than get_rate's, which counts in the unit of the process
    // that started the move.
    bool measuredSpeed = false;
  };

  // Starts sampling the axes every periodMs; times count from now. A running
  // sampling is stopped first. Sampled raw, the position is the encoder
  // count: the absolute position is the driver's, read only through the
  // guarded get_abs_pos.
  void start(const QList<int>& axes, int periodMs, Reading reading);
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
  // Written only while no sampling runs; the sampling thread reads it.
  int run_ = 0;
  Reading reading_;
  vexa36rec::Sampler sampler_;  // last: its thread ends before the rest goes
};

}  // namespace vexa36scope

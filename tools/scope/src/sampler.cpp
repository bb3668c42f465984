// SPDX-License-Identifier: MIT
#include "sampler.h"

#include <QCoreApplication>

#include "machine.h"
#include "vexa36.h"
#include "vexa36_results.h"

namespace vexa36scope {

namespace {

using Clock = std::chrono::steady_clock;

QString failure(const char* call, int axis) {
  return QCoreApplication::translate("vexa36scope::Sampler",
                                     "%1(%2) failed, so sampling stopped. %3")
      .arg(QLatin1String(call))
      .arg(axis)
      .arg(describeError(get_last_err()));
}

}  // namespace

Sampler::Sampler(QObject* parent) : QObject(parent) {
  qRegisterMetaType<QList<vexa36scope::Sample>>();
}

Sampler::~Sampler() {
  stop();
}

void Sampler::start(const QList<int>& axes, int periodMs) {
  stop();
  stopRequested_ = false;
  ++run_;
  thread_ = std::thread([this, run = run_, axes, periodMs] { sample(run, axes, periodMs); });
}

void Sampler::stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

bool Sampler::waitUntil(Clock::time_point until) {
  std::unique_lock lock(mutex_);
  return !wake_.wait_until(lock, until, [this] { return stopRequested_; });
}

void Sampler::sample(int run, QList<int> axes, int periodMs) {
  const auto period = std::chrono::milliseconds(periodMs);
  const Clock::time_point start = Clock::now();
  Clock::time_point next = start;
  do {
    const Clock::time_point now = Clock::now();
    const auto sinceStart = std::chrono::round<std::chrono::milliseconds>(now - start);
    QList<Sample> batch;
    QString error;
    if (!takeBatch(axes, sinceStart.count(), batch, error)) {
      Q_EMIT failed(run, error);
      return;
    }
    Q_EMIT sampled(run, batch);
    // Ticks keep their phase; a late one is not made up with a burst.
    next += period;
    if (next <= now) next = now + period;
  } while (waitUntil(next));
}

bool Sampler::takeBatch(const QList<int>& axes, qint64 timeMs, QList<Sample>& batch,
                        QString& error) {
  for (int axis : axes) {
    Sample sample;
    sample.timeMs = timeMs;
    sample.axis = axis;
    if (vexa36_result_failed(VEXA36_RESULT_get_abs_pos, get_abs_pos(axis, &sample.position))) {
      error = failure("get_abs_pos", axis);
      return false;
    }
    if (vexa36_result_failed(VEXA36_RESULT_get_encoder, get_encoder(axis, &sample.encoder))) {
      error = failure("get_encoder", axis);
      return false;
    }
    sample.speed = get_rate(axis);
    if (vexa36_result_failed(VEXA36_RESULT_get_rate, sample.speed)) {
      error = failure("get_rate", axis);
      return false;
    }
    sample.status = check_status(axis);
    if (vexa36_result_failed(VEXA36_RESULT_check_status, sample.status)) {
      error = failure("check_status", axis);
      return false;
    }
    batch << sample;
  }
  return true;
}

}  // namespace vexa36scope

// SPDX-License-Identifier: MIT
#include "sampler.h"

#include <QCoreApplication>

#include "machine.h"
#include "vexa36.h"

namespace vexa36scope {

namespace {

// On the sampling thread, right after the call: the error log's newest code
// is the call's.
QString failure(const vexa36rec::CallFailure& call) {
  return QCoreApplication::translate("vexa36scope::Sampler",
                                     "%1(%2) failed, so sampling stopped. %3")
      .arg(QLatin1String(call.call))
      .arg(call.axis)
      .arg(describeError(get_last_err()));
}

}  // namespace

Sampler::Sampler(QObject* parent)
    : QObject(parent),
      sampler_(
          [this](std::vector<Sample>&& batch) {
            // A sample read without an absolute position takes the encoder count instead, so the
            // window finds a usable position in either way of reading.
            for (Sample& sample : batch) {
              if (!sample.has_position) sample.position = sample.encoder;
              if (reading_.measuredSpeed) sample.speed = sample.measured_speed;
            }
            // Emitted on the sampling thread, so a receiver in the window's thread gets it queued,
            // with the run number as it was at the start.
            Q_EMIT sampled(run_, QList<Sample>(batch.begin(), batch.end()));
          },
          [this](const vexa36rec::CallFailure& call) { Q_EMIT failed(run_, failure(call)); }) {
  // Queued delivery copies the arguments, which needs the list's type registered.
  qRegisterMetaType<QList<vexa36scope::Sample>>();
}

Sampler::~Sampler() {
  stop();
}

void Sampler::start(const QList<int>& axes, int periodMs, Reading reading) {
  // Ends the old thread first: its callbacks read run_ and reading_ without a lock, and both
  // change below.
  stop();
  ++run_;
  reading_ = reading;
  sampler_.start(std::vector<int>(axes.begin(), axes.end()), std::chrono::milliseconds(periodMs),
                 vexa36rec::Sampler::First::kOnThread, reading.access);
}

void Sampler::stop() {
  sampler_.stop();
}

}  // namespace vexa36scope

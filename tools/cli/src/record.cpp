// SPDX-License-Identifier: MIT
// record: samples axes on a timer thread into a CSV file while a subcommand
// runs in this process, or for a time.
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "arguments.h"
#include "command_line.h"
#include "device.h"
#include "failure.h"
#include "library_call.h"
#include "terminal.h"
#include "text.h"
#include "vexa36.h"

namespace vexa36cli {
namespace {

using Clock = std::chrono::steady_clock;

// Samples every period until told to finish: at once, or with the first
// sample taken once every axis is idle, so that the file ends with the
// axes at rest. A failing call ends the sampling and is kept for the caller.
class Sampler {
 public:
  // The first sample is taken here, before whatever is recorded starts: it
  // shows the axes as they were, and an axis that cannot be read fails the
  // recording before anything moves.
  Sampler(std::vector<int> axes, std::chrono::milliseconds period, std::ostream& csv)
      : axes_(std::move(axes)), period_(period), csv_(csv), start_(Clock::now()) {
    sample(0);
    thread_ = std::thread([this] { run(); });
  }
  Sampler(const Sampler&) = delete;
  Sampler& operator=(const Sampler&) = delete;
  ~Sampler() { finish(true); }

  // Ends the sampling and waits for the thread; idempotent.
  void finish(bool now) {
    {
      std::lock_guard lock(mutex_);
      if (state_ == State::kRunning) state_ = now ? State::kStopNow : State::kStopWhenIdle;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  int samples() const { return samples_; }
  double duration_s() const { return last_time_s_; }
  std::exception_ptr failure() const { return failure_; }

 private:
  enum class State { kRunning, kStopWhenIdle, kStopNow };

  void run() {
    try {
      sample_until_finished();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  void sample_until_finished() {
    Clock::time_point next = start_ + period_;
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait_until(lock, next, [this] { return state_ == State::kStopNow; });
      lock.unlock();
      const State state = current_state();
      if (state == State::kStopNow) return;
      const bool last = state == State::kStopWhenIdle && (all_idle() || interrupt_requested());
      sample(std::chrono::duration<double>(Clock::now() - start_).count());
      if (last) return;
      // A slow sample skips the ticks it ran over instead of catching up.
      const Clock::time_point now = Clock::now();
      while (next <= now) next += period_;
    }
  }

  State current_state() {
    std::lock_guard lock(mutex_);
    return state_;
  }

  bool all_idle() const {
    for (const int axis : axes_) {
      if (CHECKED(check_done, axis) != 0) return false;
    }
    return true;
  }

  void sample(double time_s) {
    for (const int axis : axes_) {
      int position = 0, encoder = 0;
      CHECKED(get_abs_pos, axis, &position);
      CHECKED(get_encoder, axis, &encoder);
      const double speed = CHECKED(get_rate, axis);
      const int status = CHECKED(check_status, axis);
      char time_text[32];
      std::snprintf(time_text, sizeof time_text, "%.3f", time_s);
      csv_ << time_text << ',' << axis << ',' << position << ',' << encoder << ','
           << number_text(speed) << ',' << status << '\n';
    }
    ++samples_;
    last_time_s_ = time_s;
  }

  const std::vector<int> axes_;
  const std::chrono::milliseconds period_;
  std::ostream& csv_;
  const Clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable wake_;
  State state_ = State::kRunning;
  int samples_ = 0;
  double last_time_s_ = 0;
  std::exception_ptr failure_;
  std::thread thread_;
};

struct RecordArgs {
  std::string axes;
  std::optional<std::string> during;
  std::optional<double> for_s;
  int period_ms = 10;
  std::string file;
};

std::ofstream open_csv(const RecordArgs& args, const std::vector<int>& axes) {
  std::ofstream csv(args.file);
  if (!csv) throw Failure("cannot write " + args.file + ": " + std::strerror(errno));
  csv << "# vexa36 record: axes " << join(axes) << "; period " << args.period_ms << " ms; device "
      << current_device().name << '\n'
      << "time_s,axis,position,encoder,speed,status\n";
  return csv;
}

// Runs what the recording covers; a failure of it is returned, not thrown,
// so that the file is completed first.
std::exception_ptr run_covered(Session& session, const RecordArgs& args, const CommandLine* during,
                               nlohmann::ordered_json& doc) {
  try {
    if (during != nullptr) {
      doc["during"] = run_parsed(session, *during);
    } else if (!sleep_unless_interrupted(*args.for_s)) {
      doc["interrupted"] = true;
      rearm_interrupts();  // Ctrl-C ends a timed recording early
    }
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

Outcome run_record(Session& session, const RecordArgs& args) {
  const std::vector<int> axes = resolve_axes(args.axes, session.axis_count());
  const std::unique_ptr<CommandLine> during =
      args.during ? parse_line(*args.during, "record") : nullptr;
  std::ofstream csv = open_csv(args, axes);
  nlohmann::ordered_json doc = {{"file", args.file}, {"axes", axes}, {"period_ms", args.period_ms}};
  Sampler sampler(axes, std::chrono::milliseconds(args.period_ms), csv);
  const std::exception_ptr covered_failure = run_covered(session, args, during.get(), doc);
  // After a subcommand, the axes it set moving are followed to rest.
  sampler.finish(!args.during.has_value());
  if (interrupt_requested()) rearm_interrupts();
  csv.close();
  doc["samples"] = sampler.samples();
  doc["duration_s"] = sampler.duration_s();
  if (!csv) throw Failure("writing " + args.file + " failed", doc);
  if (covered_failure || sampler.failure()) {
    session.warn("the recording until the failure is in " + args.file, doc);
    std::rethrow_exception(covered_failure ? covered_failure : sampler.failure());
  }
  return {doc};
}

void print_record(const nlohmann::ordered_json& doc, std::ostream& out) {
  out << "recorded " << doc["samples"].get<int>() << " samples of "
      << (doc["axes"].size() == 1 ? "axis " : "axes ") << join(doc["axes"].get<std::vector<int>>())
      << " over " << number_text(doc["duration_s"].get<double>(), 2) << " s to "
      << doc["file"].get<std::string>() << '\n';
}

}  // namespace

void add_record_command(Registry& registry) {
  auto args = std::make_shared<RecordArgs>();
  CLI::App* command = registry.add(
      "record",
      "Sample position, encoder, speed and status of axes into a CSV file while a subcommand "
      "runs, or for a time",
      [args](Session& s) { return run_record(s, *args); }, print_record);
  command->add_option("AXES", args->axes, "Axes: 1, 1,3, 1-4 or all")
      ->required()
      ->check(kAxisSelectionForm);
  CLI::Option_group* source = command->add_option_group("what to record");
  source->add_option("--during", args->during,
                     "A subcommand line to run in this process, e.g. 'move 1 5000 --speed 2000'; "
                     "sampling goes on until the axes are at rest");
  source->add_option("--for", args->for_s, "Seconds to record for (Ctrl-C ends it early)")
      ->check(CLI::PositiveNumber);
  source->require_option(1);
  command->add_option("--period", args->period_ms, "Sampling period in ms")
      ->check(CLI::Range(1, 60000))
      ->capture_default_str();
  command->add_option("--out", args->file, "CSV file to write")->required();
}

}  // namespace vexa36cli

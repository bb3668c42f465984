// SPDX-License-Identifier: MIT
// record: samples axes on a timer thread (vexa36rec) into a CSV file while a subcommand
// runs in this process, or for a time.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "command_line.h"
#include "device.h"
#include "failure.h"
#include "library_call.h"
#include "terminal.h"
#include "text.h"
#include "vexa36.h"
#include "vexa36rec/csv.h"
#include "vexa36rec/sampler.h"

namespace vexa36cli {
namespace {

// Writes the batches of a vexa36rec::Sampler into the file as they come,
// and keeps a failing call for the caller.
class FileRecorder {
 public:
  explicit FileRecorder(std::ostream& csv)
      : csv_(csv),
        sampler_([this](std::vector<vexa36rec::Sample>&& batch) { write(batch); },
                 [this](const vexa36rec::CallFailure& f) { keep(f); }) {}

  // The first batch is taken here, before whatever is recorded starts: it
  // shows the axes as they were, and an axis that cannot be read fails the
  // recording before anything moves.
  void start(std::vector<int> axes, std::chrono::milliseconds period) {
    if (!sampler_.start(std::move(axes), period, vexa36rec::Sampler::First::kHere)) {
      std::rethrow_exception(failure_);
    }
  }
  // At once, or with the last batch taken once every axis is at rest (or
  // Ctrl-C was pressed), so that the file ends with the axes at rest.
  void finish(bool now) {
    if (now) {
      sampler_.stop();
    } else {
      sampler_.stop_when_idle([] { return interrupt_requested(); });
    }
  }

  int samples() const { return samples_; }
  double duration_s() const { return static_cast<double>(last_ms_) / 1000; }
  std::exception_ptr failure() const { return failure_; }

 private:
  void write(const std::vector<vexa36rec::Sample>& batch) {
    for (const vexa36rec::Sample& sample : batch) csv_ << vexa36rec::csv_row(sample);
    ++samples_;
    if (!batch.empty()) last_ms_ = batch.front().time_ms;
  }
  // On the thread that made the call, so that its error code is the newest.
  void keep(const vexa36rec::CallFailure& f) {
    failure_ = std::make_exception_ptr(call_failure(call_text(f.call, f.axis), f.result));
  }

  std::ostream& csv_;
  int samples_ = 0;
  std::int64_t last_ms_ = 0;
  std::exception_ptr failure_;
  vexa36rec::Sampler sampler_;  // last: its thread ends before the rest goes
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
  csv << vexa36rec::csv_head(axes, args.period_ms, current_device().name);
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
  FileRecorder sampler(csv);
  sampler.start(axes, std::chrono::milliseconds(args.period_ms));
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
      ->check(kPositiveNumber);
  source->require_option(1);
  command->add_option("--period", args->period_ms, "Sampling period in ms")
      ->check(CLI::Range(1, 60000))
      ->capture_default_str();
  command->add_option("--out", args->file, "CSV file to write")->required();
}

}  // namespace vexa36cli

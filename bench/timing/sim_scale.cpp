// SPDX-License-Identifier: MIT
#include "timing/sim_scale.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "api/library.h"
#include "common/interleave.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "platform/transport.h"
#include "vexa36.h"
#include "vexa36contract/driver_protocol.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"

namespace vexa36bench {
namespace {

namespace reg = vexa36::reg;
using std::chrono::milliseconds;
using DriverPtr = std::shared_ptr<vexa36sim::Driver>;

// Limits at +-30000 with slow-down zones of 3000 in front of them, the origin
// switch at 200: every kind of move meets a sensor within a few seconds.
constexpr const char* kScaleSystem = "cards=6,limit=30000,slowdown=3000,origin=200";
constexpr int kAxes = 24;
constexpr milliseconds kPollPeriod{1};
constexpr int kPollsPerSecond = 1000;
constexpr int kLateSeconds = 1000;

// Who polls: the status word straight from the driver (one request per axis
// and poll), or the library's check_done (the guard's two requests and the
// status word).
enum class Client { kRawStatusRead, kCheckDone };

bool raw_busy(vexa36sim::Driver& driver, int axis) {
  vexa36::DeviceCommand block =
      vexa36::make_command(vexa36::DriverCommand::kReadAxisRegister, axis, reg::kStatus);
  driver.device_command(block);
  return (static_cast<std::uint32_t>(block.word[2]) & reg::kStatusBusy) != 0;
}

// The library's device for figure 5: several simulated machines of the same
// cards behind one library. Start-up goes to all of them alike (so that each
// is initialised as an application would), later requests to the machine in
// use, so that two machines of different ages can be measured in turn.
class MachineSwitch final : public vexa36::Transport {
 public:
  explicit MachineSwitch(std::vector<DriverPtr> drivers) : drivers_(std::move(drivers)) {}

  void use(vexa36sim::Driver& driver) {
    current_ = &driver;
    broadcast_ = false;
  }

  vexa36::RequestResult device_command(vexa36::DeviceCommand& block) override {
    for (auto& d : others()) {
      vexa36::DeviceCommand copy = block;
      d->device_command(copy);
    }
    return answered(current().device_command(block));
  }
  vexa36::RequestResult motion_command(const vexa36::MotionCommand& block,
                                       std::uint32_t& status) override {
    for (auto& d : others()) {
      std::uint32_t ignored = 0;
      d->motion_command(block, ignored);
    }
    return answered(current().motion_command(block, status));
  }
  vexa36::RequestResult board_information(std::uint32_t selector,
                                          vexa36::BoardInformation& info) override {
    for (auto& d : others()) {
      vexa36::BoardInformation ignored{};
      d->board_information(selector, ignored);
    }
    return answered(current().board_information(selector, info));
  }

 private:
  static vexa36::RequestResult answered(bool ok) {
    return ok ? vexa36::RequestResult::ok() : vexa36::RequestResult::refused();
  }
  vexa36sim::Driver& current() { return current_ ? *current_ : *drivers_.front(); }
  std::vector<DriverPtr> others() {
    if (!broadcast_) return {};
    return {drivers_.begin() + 1, drivers_.end()};
  }

  std::vector<DriverPtr> drivers_;
  vexa36sim::Driver* current_ = nullptr;
  bool broadcast_ = true;
};

// The library loaded onto the given machines and started (auto_set,
// init_board) on all of them; unloaded at the end.
class SharedLibrary {
 public:
  explicit SharedLibrary(const std::vector<DriverPtr>& drivers) {
    auto device = std::make_unique<MachineSwitch>(drivers);
    switch_ = device.get();
    if (!vexa36::library_load(std::move(device)) || ::auto_set() != kAxes || ::init_board() <= 0) {
      std::fprintf(stderr, "bench: start-up failed on '%s'\n", kScaleSystem);
      std::exit(2);
    }
  }
  ~SharedLibrary() { vexa36::library_unload(); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  void use(vexa36sim::Driver& driver) { switch_->use(driver); }

 private:
  MachineSwitch* switch_;
};

// The 24 axes of one machine, each running its own cycle of moves: the
// client starts the next move of an axis when a poll finds it idle.
class Machine {
 public:
  Machine(SharedLibrary& library, DriverPtr driver, Client client)
      : library_(library), driver_(std::move(driver)), client_(client) {
    library_.use(*driver_);
    for (int axis = 1; axis <= kAxes; ++axis) {
      // Slightly different speeds per card, so that the axes do not keep step.
      const double card_speed = 1000.0 * ((axis - 1) / 4);
      ::set_conspeed(axis, 4000.0 + card_speed);
      ::set_profile(axis, 500.0, 9000.0 + card_speed, 20000.0);
      start_next_move(axis);
    }
  }

  // One poll of every axis (on the manual clock, one period later).
  void poll() {
    library_.use(*driver_);
    for (int axis = 1; axis <= kAxes; ++axis) {
      if (!idle(axis)) continue;
      note_how_it_stopped(axis);
      start_next_move(axis);
    }
  }

  void run_for(int seconds) {
    for (int i = 0; i < seconds * kPollsPerSecond; ++i) {
      driver_->advance(kPollPeriod);
      poll();
    }
  }

  vexa36sim::Driver& driver() { return *driver_; }
  std::uint64_t moves_started() const { return moves_; }
  // Moves that a switch ended: evidence that the sensors were in play.
  std::uint64_t sensor_stops() const { return sensor_stops_; }

 private:
  bool idle(int axis) {
    if (client_ == Client::kRawStatusRead) return !raw_busy(*driver_, axis);
    return ::check_done(axis) == 0;
  }

  void note_how_it_stopped(int axis) {
    const vexa36sim::StopCause cause = driver_->model()->move_state(axis).cause;
    sensor_stops_ +=
        cause == vexa36sim::StopCause::kLimit || cause == vexa36sim::StopCause::kOrigin;
  }

  // By the axis's place on its card: constant-speed point moves back and
  // forth, accelerated ones, homing onto the origin switch from 8000 pulses
  // below it, velocity moves from limit to limit through the slow-down zones.
  void start_next_move(int axis) {
    const int n = next_[axis]++;
    const int sign = n % 2 == 0 ? 1 : -1;
    switch ((axis - 1) % 4) {
      case 0:
        ::con_pmove(axis, sign * 20000);
        break;
      case 1:
        ::fast_pmove(axis, sign * 25000);
        break;
      case 2:
        if (sign > 0) {
          ::con_hmove(axis, 1);
        } else {
          ::con_pmove(axis, -8000);
        }
        break;
      default:
        ::fast_vmove(axis, sign);
        break;
    }
    ++moves_;
  }

  SharedLibrary& library_;
  DriverPtr driver_;
  Client client_;
  std::array<int, kAxes + 1> next_{};
  std::uint64_t moves_ = 0;
  std::uint64_t sensor_stops_ = 0;
};

std::string load_context(double before) {
  char text[64];
  std::snprintf(text, sizeof text, "load average %.2f -> %.2f", before, load_average());
  return text;
}

void null_syscalls(int n) {
  for (int i = 0; i < n; ++i) syscall(SYS_getppid);
}

// Figures 5a and 5b: one poll of the 24 moving axes on the real clock (every
// request reads it, as every request of a real program does) against 24 null
// system calls. At a poll period of 1 ms, the real-time factor is 1 ms over
// the poll's cost.
void figure_5ab(const std::string& folder, Client client) {
  const double load = load_average();
  auto driver = make_driver(kScaleSystem);
  SharedLibrary library({driver});
  Machine machine(library, driver, client);
  constexpr int kPollsPerBatch = 50;
  const Paired p = interleave(
      [&](int n) {
        for (int i = 0; i < n; ++i) machine.poll();
      },
      [](int n) { null_syscalls(n * kAxes); }, 101, kPollsPerBatch, thread_cpu_ns);
  const bool raw = client == Client::kRawStatusRead;
  char context[320];
  std::snprintf(context, sizeof context,
                "one poll of 24 moving axes %.0f ns (real-time factor %.0f at a 1 ms period), 24 "
                "x getppid %.0f ns; %llu moves started; %s",
                p.measured_ns, 1e6 / p.measured_ns, p.reference_ns,
                static_cast<unsigned long long>(machine.moves_started()),
                load_context(load).c_str());
  if (raw) {
    report(folder, {"5a", "24-axis poll, raw status reads, real clock / 24 getppid", p.ratio,
                    "<= 1.00", p.ratio <= 1.00, context});
  } else {
    report(folder,
           {"5b", "24-axis poll, check_done, real clock / 24 getppid", p.ratio, "", true, context});
  }
}

// Figures 5c and 5d: two machines of the same cards and the same moves, one
// 1000 simulated seconds old, the other 1 s, measured in turn on the manual
// clock.
void figure_5cd(const std::string& folder) {
  const double load = load_average();
  auto young_driver = make_driver(kScaleSystem, /*manual_clock=*/true);
  auto old_driver = make_driver(kScaleSystem, /*manual_clock=*/true);
  SharedLibrary library({young_driver, old_driver});
  Machine young(library, young_driver, Client::kRawStatusRead);
  Machine old(library, old_driver, Client::kRawStatusRead);
  young.run_for(1);
  old.run_for(kLateSeconds);
  const std::uint64_t old_moves = old.moves_started();

  auto burst = [](Machine& m) {
    return [&m](int n) {
      for (int i = 0; i < n; ++i) raw_busy(m.driver(), i % kAxes + 1);
    };
  };
  const Paired request = interleave(burst(old), burst(young), 101, 24000, thread_cpu_ns);
  char context[320];
  std::snprintf(context, sizeof context,
                "one status read %.1f ns at %d s (%llu moves made), %.1f ns at 1 s; %s",
                request.measured_ns, kLateSeconds, static_cast<unsigned long long>(old_moves),
                request.reference_ns, load_context(load).c_str());
  report(folder, {"5c", "cost of a request at 1000 s / at 1 s", request.ratio, "<= 1.10",
                  request.ratio <= 1.10, context});

  const double load_d = load_average();
  const Paired second = interleave([&](int n) { old.run_for(n); }, [&](int n) { young.run_for(n); },
                                   21, 1, thread_cpu_ns);
  std::snprintf(context, sizeof context,
                "one simulated second %.2f ms CPU from %d s on, %.2f ms from 1 s on (%d seconds "
                "each, in turn); %s",
                second.measured_ns * 1e-6, kLateSeconds, second.reference_ns * 1e-6,
                second.rounds + 1, load_context(load_d).c_str());
  report(folder, {"5d", "cost of a simulated second at 1000 s / at 1 s", second.ratio, "<= 1.10",
                  second.ratio <= 1.10, context});
}

}  // namespace

void run_sim_scale(const std::string& folder) {
  figure_5ab(folder, Client::kRawStatusRead);
  figure_5ab(folder, Client::kCheckDone);
  figure_5cd(folder);
}

}  // namespace vexa36bench

// SPDX-License-Identifier: MIT
// The simulated card driver: honours the driver contract (the three request
// kinds, every command code, the register file of each card) and keeps a model
// of the cards whose axes move in time. Thread-safe: every request and every
// test-side call runs under one lock.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "vexa36contract/driver_protocol.h"
#include "vexa36sim/host_clock.h"
#include "vexa36sim/options.h"

namespace vexa36sim {

class CardModel;

enum class RequestKind { kDeviceCommand, kMotionCommand, kBoardInformation };

// One request as the driver saw it.
struct LoggedRequest {
  RequestKind kind;
  // The block as sent: DeviceCommand (48 bytes), MotionCommand (104) or the
  // board information selector (4).
  std::array<std::uint8_t, 104> bytes{};
  std::size_t size = 0;
  bool ok = false;           // false: the request failed
  std::uint32_t status = 0;  // motion block status (0 = refused)

  std::int32_t word(int n) const;  // 32-bit word n of the block
  std::int32_t command() const { return word(0); }
  vexa36::MotionCommand motion() const;
  bool is_command(vexa36::DriverCommand code) const {
    return kind == RequestKind::kDeviceCommand && command() == static_cast<std::int32_t>(code);
  }
};

class Driver {
 public:
  using Nanos = std::chrono::nanoseconds;

  explicit Driver(Options options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // ---- The driver contract: false means "the request failed". ----
  bool device_command(vexa36::DeviceCommand& block);
  bool motion_command(const vexa36::MotionCommand& block, std::uint32_t& status);
  bool board_information(std::uint32_t selector, vexa36::BoardInformation& info);

  const Options& options() const { return options_; }

  // ---- Clock ----
  // Real time (the default) follows the host's clock (host_clock.h), read
  // once at each request. The manual clock stands still until a test advances it.
  void use_manual_clock();
  void advance(Nanos duration);
  Nanos now();

  // ---- Fault injection ----
  void fail_next(RequestKind kind, int count = 1);
  void fail_next_command(vexa36::DriverCommand code, int count = 1);
  // The request `index` requests from now (1 = the next one) fails.
  void fail_request_in(int index);
  void refuse_next_motion(int count = 1);
  // Reported counts that differ from the model (nullopt: report the model).
  void report_card_count(std::optional<std::int32_t> count);
  void report_card_axes(int card, std::optional<std::int32_t> axes);
  void clear_faults();

  // ---- Inspection and stimulus ----
  // Register words as the driver would return them (computed words included).
  std::uint32_t axis_register(int axis, int offset);
  std::uint32_t card_register(int card, int offset);
  void set_axis_register(int axis, int offset, std::uint32_t value);
  void set_card_register(int card, int offset, std::uint32_t value);
  std::int32_t port(int port);
  // Bits ORed into every read of an axis's status word (register 60), for
  // tests that need a state the card model would not reach by itself.
  void force_status_bits(int axis, std::uint32_t bits);

  // Request log: off by default; tests switch it on.
  void enable_log(bool on = true);
  std::vector<LoggedRequest> log();
  void clear_log();
  std::size_t request_count();

  // Direct access to the card model, for tests that drive inputs or inspect
  // motion. Callers hold the driver's lock through the returned guard.
  struct ModelAccess {
    std::unique_lock<std::mutex> lock;
    CardModel& model;
    CardModel* operator->() const { return &model; }
  };
  ModelAccess model();

 private:
  // Whether an injected fault fails this request; the counters are only
  // looked at once a fault was ever asked for.
  bool fault_due(RequestKind kind, std::int32_t code);
  bool consume_request_fault(RequestKind kind, std::int32_t code);
  // The table of the driver's commands and their handlers (driver.cpp).
  struct Commands;
  bool execute(vexa36::DeviceCommand& block);
  std::uint32_t read_axis_word(int axis, int offset);
  void record(RequestKind kind, const void* bytes, std::size_t size, bool ok, std::uint32_t status);
  Nanos clock_now();

  Options options_;
  std::mutex mutex_;
  std::unique_ptr<CardModel> model_;

  bool manual_clock_ = false;
  Nanos manual_now_{0};
  HostClock real_clock_;

  bool faults_armed_ = false;  // a request fault was asked for since the last clear_faults
  std::array<int, 3> fail_kind_{};
  std::vector<std::pair<std::int32_t, int>> fail_code_;
  int fail_in_ = 0;
  int refuse_motion_ = 0;
  std::optional<std::int32_t> reported_cards_;
  std::array<std::optional<std::int32_t>, kMaxCards + 1> reported_axes_{};

  bool log_on_ = false;
  std::vector<LoggedRequest> log_;
  std::size_t requests_ = 0;
  std::array<std::int32_t, 256> ports_{};
  std::vector<std::uint32_t> forced_status_;
};

}  // namespace vexa36sim

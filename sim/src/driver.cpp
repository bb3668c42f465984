// SPDX-License-Identifier: MIT
#include "vexa36sim/driver.h"

#include <algorithm>
#include <cstring>

#include "vexa36contract/register_map.h"
#include "vexa36sim/card_model.h"

namespace vexa36sim {

namespace reg = vexa36::reg;
using vexa36::DeviceCommand;
using vexa36::DriverCommand;
using vexa36::MotionCommand;

namespace {

// Answers the requests a host sends to a simulated motion card: device commands, motion blocks and
// board information. Each public call takes the one mutex that guards model, clock, ports, fault
// settings and log. A device or motion request first brings the model up to the present, then asks
// whether an injected fault is due, then runs, and finally is recorded. Device commands go through
// a table of handlers keyed by code. Test hooks further down arm faults, override answers and
// reach registers without passing through the request path, so they are neither counted nor
// logged.
constexpr int kPortCount = 256;
// Once the log holds 1,048,576 entries, later requests are still counted but no longer stored.
constexpr std::size_t kLogLimit = 1u << 20;

bool valid_axis_offset(std::int32_t offset) {
  return offset >= 0 && offset <= reg::kLastAxisRegister && offset % 4 == 0;
}

bool valid_card_offset(std::int32_t offset) {
  return offset >= reg::kFirstCardRegister && offset <= reg::kLastCardRegister && offset % 4 == 0;
}

int kind_index(RequestKind kind) {
  return static_cast<int>(kind);
}

}  // namespace

// Reads past the logged size give 0 instead of stale bytes. For a 4-byte entry word(0) is read,
// while word(1) would need 8 bytes and yields 0.
std::int32_t LoggedRequest::word(int n) const {
  std::int32_t w = 0;
  if (n >= 0 && static_cast<std::size_t>(4 * n + 4) <= size) std::memcpy(&w, &bytes[4 * n], 4);
  return w;
}

// Meaningful only for an entry of kind kMotionCommand; the kind is not checked here.
MotionCommand LoggedRequest::motion() const {
  MotionCommand block{};
  std::memcpy(&block, bytes.data(), sizeof block);
  return block;
}

// The model is built from options_, so that member has to be declared before model_ in the class:
// members are initialised in declaration order.
Driver::Driver(Options options)
    : options_(options), model_(std::make_unique<CardModel>(options_)) {}

// Defined where CardModel is a complete type, which unique_ptr needs in order to destroy it.
Driver::~Driver() = default;

// The caller must hold mutex_: reading the real clock also updates state inside it.
Driver::Nanos Driver::clock_now() {
  if (manual_clock_) return manual_now_;
  return real_clock_.elapsed();
}

void Driver::use_manual_clock() {
  std::lock_guard lock(mutex_);
  // Sampled before the flag is set, so manual time continues from the present. With the flag set
  // first, clock_now would return the old manual_now_. A second call changes nothing.
  manual_now_ = clock_now();
  manual_clock_ = true;
}

void Driver::advance(Nanos duration) {
  std::lock_guard lock(mutex_);
  // Time never runs backwards: zero and negative durations are ignored. On the real clock the
  // duration has no effect, but the model still catches up.
  if (manual_clock_ && duration.count() > 0) manual_now_ += duration;
  model_->advance_to(clock_now());
}

Driver::Nanos Driver::now() {
  std::lock_guard lock(mutex_);
  return clock_now();
}

// With no fault armed this costs one test, and none of the counters is touched.
bool Driver::fault_due(RequestKind kind, std::int32_t code) {
  return faults_armed_ && consume_request_fault(kind, code);
}

// The three fault sources are counted down independently, so one request can use up several at
// once and still fails only once.
bool Driver::consume_request_fault(RequestKind kind, std::int32_t code) {
  bool fail = false;
  // Counts requests of every kind. Starting from 3 it goes 2, 1, 0 and the third request fails; at
  // 0 it is idle.
  if (fail_in_ > 0 && --fail_in_ == 0) fail = true;
  int& by_kind = fail_kind_[kind_index(kind)];
  if (by_kind > 0) {
    --by_kind;
    fail = true;
  }
  if (kind == RequestKind::kDeviceCommand) {
    for (auto& [c, n] : fail_code_) {
      if (c == code && n > 0) {
        --n;
        fail = true;
      }
    }
  }
  return fail;
}

void Driver::record(RequestKind kind, const void* bytes, std::size_t size, bool ok,
                    std::uint32_t status) {
  // Counted before the log is consulted, so the total includes failed requests and those made
  // while logging is off.
  ++requests_;
  if (!log_on_ || log_.size() >= kLogLimit) return;
  LoggedRequest entry;
  entry.kind = kind;
  entry.size = size;
  std::memcpy(entry.bytes.data(), bytes, size);
  entry.ok = ok;
  entry.status = status;
  log_.push_back(entry);
}

bool Driver::device_command(DeviceCommand& block) {
  std::lock_guard lock(mutex_);
  model_->advance_to(clock_now());
  // The log keeps the block as sent. A host polls through here thousands of
  // times a second, so the copy is made only while logging (record reads it
  // only then).
  DeviceCommand sent;
  if (log_on_) sent = block;
  // A due fault skips execute, so the block, the model and the ports stay as they were.
  const bool ok = !fault_due(RequestKind::kDeviceCommand, block.word[0]) && execute(block);
  record(RequestKind::kDeviceCommand, &sent, sizeof sent, ok, 0);
  return ok;
}

bool Driver::motion_command(const MotionCommand& block, std::uint32_t& status) {
  std::lock_guard lock(mutex_);
  model_->advance_to(clock_now());
  // Tested before the refusal counter, so a request that fails outright does not use up a pending
  // refusal.
  bool ok = !fault_due(RequestKind::kMotionCommand, 0);
  std::uint32_t answer = 0;
  if (ok) {
    // A refusal is not a failed request: the call returns true and the status is 0.
    if (refuse_motion_ > 0) {
      --refuse_motion_;
      model_->refuse_block(block);
    } else {
      answer = model_->accept_block(block);
    }
    // Written only on success; after a failure the caller's variable keeps its former value.
    status = answer;
  }
  record(RequestKind::kMotionCommand, &block, sizeof block, ok, answer);
  return ok;
}

bool Driver::board_information(std::uint32_t selector, vexa36::BoardInformation& info) {
  std::lock_guard lock(mutex_);
  bool ok = !fault_due(RequestKind::kBoardInformation, 0);
  // The same information is returned whatever the selector, which is only logged.
  if (ok) info = options_.board_info;
  record(RequestKind::kBoardInformation, &selector, sizeof selector, ok, 0);
  return ok;
}

// The driver's commands, one handler each: the words of the request in,
// the answer written back into them; false refuses the request.
struct Driver::Commands {
  using Words = std::int32_t*;
  using Handler = bool (*)(Driver&, Words);
  // Handlers receive the whole block. Word 0 is the code and word 1 the argument count, both
  // already checked by execute, so arguments start at w[2] and answers overwrite them from there.
  struct Entry {
    DriverCommand code;
    Handler run;
  };

  // Register words travel as signed values; these casts keep the bits, so -1 and 0xFFFFFFFF are
  // the same word.
  static std::uint32_t u(std::int32_t v) { return static_cast<std::uint32_t>(v); }
  static std::int32_t s(std::uint32_t v) { return static_cast<std::int32_t>(v); }
  static bool axis_ok(Driver& d, Words w) { return d.model_->valid_axis(w[2]); }
  static bool axis_register_ok(Driver& d, Words w) {
    return axis_ok(d, w) && valid_axis_offset(w[3]);
  }
  static bool card_register_ok(Driver& d, Words w) {
    return d.model_->valid_card(w[2]) && valid_card_offset(w[3]);
  }
  static bool port_ok(Words w) { return w[2] >= 0 && w[2] < kPortCount; }

  static bool driver_version(Driver& d, Words w) {
    w[2] = d.options_.driver.major;
    w[3] = d.options_.driver.minor;
    w[4] = d.options_.driver.build;
    return true;
  }
  static bool card_count(Driver& d, Words w) {
    // An override changes only this answer; the model keeps its real cards, and register access is
    // still checked against those.
    w[2] = d.reported_cards_.value_or(d.model_->card_count());
    return true;
  }
  static bool board_check(Driver& d, Words w) {
    w[2] = d.options_.board_check;
    return true;
  }
  static bool card_axes(Driver& d, Words w) {
    const CardModel& m = *d.model_;
    const int card = w[2];
    // The range test guards the array index, since the card number comes straight from the
    // request.
    const auto& reported =
        card >= 1 && card <= kMaxCards ? d.reported_axes_[card] : std::optional<std::int32_t>{};
    // An override is enough for a card the model lacks: after report_card_axes(3, 4), card 3
    // answers 4 axes even if absent.
    if (!m.valid_card(card) && !reported) return false;
    w[2] = card;  // the card value that accompanies the count
    // The argument of value_or is evaluated even when an override exists, hence the second
    // validity test before axes_of_card.
    w[3] = reported.value_or(m.valid_card(card) ? m.axes_of_card(card) : 0);
    return true;
  }
  static bool prepare_cards(Driver&, Words w) {
    w[2] = 0;
    return true;
  }
  static bool read_axis_register(Driver& d, Words w) {
    if (!axis_register_ok(d, w)) return false;
    // Goes through read_axis_word so that forced status bits show up here too.
    w[2] = s(d.read_axis_word(w[2], w[3]));
    return true;
  }
  static bool write_axis_register(Driver& d, Words w) {
    if (!axis_register_ok(d, w)) return false;
    d.model_->write_axis(w[2], w[3], u(w[4]));
    return true;
  }
  static bool read_card_register(Driver& d, Words w) {
    if (!card_register_ok(d, w)) return false;
    w[2] = s(d.model_->read_card(w[2], w[3]));
    return true;
  }
  static bool write_card_register(Driver& d, Words w) {
    if (!card_register_ok(d, w)) return false;
    d.model_->write_card(w[2], w[3], u(w[4]));
    return true;
  }
  static bool set_group_seq(Driver& d, Words w) {
    w[2] = d.model_->set_group_seq(w[2]);
    return true;
  }
  static bool read_port(Driver& d, Words w) {
    if (!port_ok(w)) return false;
    w[2] = d.ports_[w[2]];
    return true;
  }
  static bool write_port(Driver& d, Words w) {
    // A port holds one byte, so values outside 0 to 255 are refused and the stored value stays.
    if (!port_ok(w) || w[3] < 0 || w[3] > 0xFF) return false;
    d.ports_[w[2]] = w[3];
    return true;
  }
  static bool position_change(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    d.model_->change_position(w[2], w[3]);
    return true;
  }
  static bool encoder_reset(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    d.model_->reset_encoder(w[2]);
    return true;
  }
  static bool read_absolute_position(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    w[2] = d.model_->absolute_position(w[2]);
    return true;
  }
  static bool read_relative_position(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    w[2] = d.model_->relative_position(w[2]);
    return true;
  }
  static bool reset_position(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    d.model_->reset_position(w[2]);
    return true;
  }
  static bool read_direction(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    w[2] = d.model_->current_direction(w[2]);
    return true;
  }
  static bool set_absolute_position(Driver& d, Words w) {
    if (!axis_ok(d, w)) return false;
    d.model_->set_absolute_position(w[2], w[3]);
    return true;
  }

  // Searched by code, so the order of entries does not matter.
  static constexpr Entry kTable[] = {
      {DriverCommand::kDriverVersion, driver_version},
      {DriverCommand::kCardCount, card_count},
      {DriverCommand::kBoardCheck, board_check},
      {DriverCommand::kCardAxes, card_axes},
      {DriverCommand::kPrepareCards, prepare_cards},
      {DriverCommand::kReadAxisRegister, read_axis_register},
      {DriverCommand::kWriteAxisRegister, write_axis_register},
      {DriverCommand::kReadCardRegister, read_card_register},
      {DriverCommand::kWriteCardRegister, write_card_register},
      {DriverCommand::kSetGroupSeq, set_group_seq},
      {DriverCommand::kReadPort, read_port},
      {DriverCommand::kWritePort, write_port},
      {DriverCommand::kPositionChange, position_change},
      {DriverCommand::kEncoderReset, encoder_reset},
      {DriverCommand::kReadAbsolutePosition, read_absolute_position},
      {DriverCommand::kReadRelativePosition, read_relative_position},
      {DriverCommand::kResetPosition, reset_position},
      {DriverCommand::kReadDirection, read_direction},
      {DriverCommand::kSetAbsolutePosition, set_absolute_position},
  };

  // Every command of the contract has a handler, and only those.
  static constexpr bool covers_the_contract() {
    // Must not be lower than the highest code in use, or the check would miss codes above it. The
    // loop starts at -1 to include a negative code.
    constexpr std::int32_t kCodesChecked = 64;
    for (std::int32_t code = -1; code <= kCodesChecked; ++code) {
      bool handled = false;
      for (const Entry& e : kTable) handled = handled || static_cast<std::int32_t>(e.code) == code;
      if (handled != (vexa36::driver_argument_count(code) >= 0)) return false;
    }
    return true;
  }

  static Handler find(std::int32_t code) {
    for (const Entry& e : kTable) {
      if (static_cast<std::int32_t>(e.code) == code) return e.run;
    }
    return nullptr;
  }
};

// Carries out one DeviceCommand; false refuses a malformed request: an
// unknown code, or a word count other than the code's.
bool Driver::execute(DeviceCommand& block) {
  // Placed outside Commands because a constexpr member function cannot be evaluated at compile
  // time until its class is complete.
  static_assert(Commands::covers_the_contract());
  const std::int32_t code = block.word[0];
  const int expected = vexa36::driver_argument_count(code);
  if (expected < 0 || block.word[1] != expected) return false;
  const Commands::Handler run = Commands::find(code);
  return run != nullptr && run(*this, block.word);
}

void Driver::fail_next(RequestKind kind, int count) {
  std::lock_guard lock(mutex_);
  faults_armed_ = true;
  // Counts add up here: two calls with 2 make the next four requests of the kind fail.
  fail_kind_[kind_index(kind)] += count;
}

void Driver::fail_next_command(DriverCommand code, int count) {
  std::lock_guard lock(mutex_);
  faults_armed_ = true;
  // One entry per code, so that a long run of injected faults does not make
  // every later request search a growing list. Faults of one code overlap,
  // as they always have: the next max(n) commands of the code fail.
  for (auto& [c, n] : fail_code_) {
    if (c == static_cast<std::int32_t>(code)) {
      // With 2 failures left, a call with 3 gives 3, not 5, and a call with 1 leaves 2.
      n = std::max(n, count);
      return;
    }
  }
  fail_code_.emplace_back(static_cast<std::int32_t>(code), count);
}

// An index of 1 fails the very next request. A new call replaces the earlier index, and 0 cancels
// it.
void Driver::fail_request_in(int index) {
  std::lock_guard lock(mutex_);
  faults_armed_ = true;
  fail_in_ = index;
}

void Driver::refuse_next_motion(int count) {
  std::lock_guard lock(mutex_);
  // Needs no arming, as motion_command tests this counter directly.
  refuse_motion_ += count;
}

// An empty value restores the model's own count.
void Driver::report_card_count(std::optional<std::int32_t> count) {
  std::lock_guard lock(mutex_);
  reported_cards_ = count;
}

void Driver::report_card_axes(int card, std::optional<std::int32_t> axes) {
  std::lock_guard lock(mutex_);
  if (card >= 1 && card <= kMaxCards) reported_axes_[card] = axes;
}

// Also drops the overridden answers and forced status bits. Log, request count, ports, clock and
// registers are kept.
void Driver::clear_faults() {
  std::lock_guard lock(mutex_);
  faults_armed_ = false;
  fail_kind_ = {};
  fail_code_.clear();
  fail_in_ = 0;
  refuse_motion_ = 0;
  reported_cards_.reset();
  reported_axes_ = {};
  forced_status_.clear();
}

// Expects the lock held and the axis and offset already validated. Forced bits are only added: a
// register of 0x1 with 0x4 forced reads 0x5, and the model's own word is unchanged.
std::uint32_t Driver::read_axis_word(int axis, int offset) {
  std::uint32_t word = model_->read_axis(axis, offset);
  if (offset == reg::kStatus && static_cast<std::size_t>(axis) < forced_status_.size()) {
    word |= forced_status_[static_cast<std::size_t>(axis)];
  }
  return word;
}

std::uint32_t Driver::axis_register(int axis, int offset) {
  std::lock_guard lock(mutex_);
  // An invalid axis or offset reads as 0, which a caller cannot tell from a register holding 0.
  if (!model_->valid_axis(axis) || !valid_axis_offset(offset)) return 0;
  model_->advance_to(clock_now());
  return read_axis_word(axis, offset);
}

void Driver::force_status_bits(int axis, std::uint32_t bits) {
  std::lock_guard lock(mutex_);
  if (axis < 1 || axis > model_->axis_count()) return;
  // One extra element lets the one-based axis number serve as index. New elements are 0, and bits
  // set earlier for other axes survive.
  forced_status_.resize(static_cast<std::size_t>(model_->axis_count()) + 1);
  // Replaces the bits forced earlier on this axis; 0 removes them.
  forced_status_[static_cast<std::size_t>(axis)] = bits;
}

std::uint32_t Driver::card_register(int card, int offset) {
  std::lock_guard lock(mutex_);
  if (!model_->valid_card(card) || !valid_card_offset(offset)) return 0;
  model_->advance_to(clock_now());
  return model_->read_card(card, offset);
}

void Driver::set_axis_register(int axis, int offset, std::uint32_t value) {
  std::lock_guard lock(mutex_);
  if (!model_->valid_axis(axis) || !valid_axis_offset(offset)) return;
  model_->advance_to(clock_now());
  model_->write_axis(axis, offset, value);
}

void Driver::set_card_register(int card, int offset, std::uint32_t value) {
  std::lock_guard lock(mutex_);
  if (!model_->valid_card(card) || !valid_card_offset(offset)) return;
  // Stores straight into the register array without going through write_card. The first card
  // register has index 0, and an offset 8 bytes higher has index 2.
  model_->card(card).regs[(offset - reg::kFirstCardRegister) / 4] = value;
}

std::int32_t Driver::port(int port) {
  std::lock_guard lock(mutex_);
  // A port outside the array throws std::out_of_range; a negative number becomes a huge index and
  // throws as well.
  return ports_.at(static_cast<std::size_t>(port));
}

void Driver::enable_log(bool on) {
  std::lock_guard lock(mutex_);
  // Switching off keeps the entries already logged.
  log_on_ = on;
}

std::vector<LoggedRequest> Driver::log() {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the caller can read it while new requests are being logged.
  return log_;
}

void Driver::clear_log() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

std::size_t Driver::request_count() {
  std::lock_guard lock(mutex_);
  return requests_;
}

Driver::ModelAccess Driver::model() {
  std::unique_lock lock(mutex_);
  model_->advance_to(clock_now());
  // The lock moves into the returned object, so other Driver calls wait for as long as it is held
  // there. Keep that object short-lived.
  return ModelAccess{std::move(lock), *model_};
}

}  // namespace vexa36sim

// SPDX-License-Identifier: MIT
// io, out, reg and card-reg.
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "command_line.h"
#include "library_call.h"
#include "text.h"
#include "vexa36.h"
#include "vexa36_system.h"
#include "vexa36rec/registers.h"

namespace vexa36cli {
namespace {

// Reads a card's inputs and outputs, switches single outputs, and reads or writes raw registers of
// cards and axes. Each run function checks the card or axis number, makes checked library calls
// and returns a JSON document, which its print function turns into text. The add functions bind
// command-line options to shared argument structs that the runners read later. Printers see only
// the document, so its keys are the contract between the two halves.
constexpr int kChannels = VEXA36_IO_CHANNELS;  // general inputs and outputs of a card
// The interface has no call that reads the outputs back: they are a card
// register, outputs 1..16 in bits 0..15.
constexpr int kGeneralOutputsRegister = vexa36rec::reg::kCardOutputs;
// Keeps bits 0..15, one for each general channel, and drops the rest of the 32-bit register.
constexpr int kChannelMask = 0xFFFF;

// The dedicated-input word of check_SFR: four bits an axis from bit 0
// (slow-down, - limit, + limit, origin), the card's alarm input at bit 16,
// then three encoder bits an axis (A, B, Z) from bit 17.
struct DedicatedInput {
  // Names the value in each axis's JSON object; print_io looks it up again by the same key.
  const char* key;
  const char* heading;
  // For the axis at index j on its card the bit is first_bit + j * bits_per_axis. On the third
  // axis (j = 2), limit+ is bit 2 + 2 * 4 = 10 and enc-B is bit 18 + 2 * 3 = 24.
  int first_bit;
  int bits_per_axis;
};
// The order here is the order of the JSON members and of the printed columns.
constexpr DedicatedInput kDedicatedInputs[] = {
    {"slow_down", "slow-down", 0, 4}, {"limit_minus", "limit-", 1, 4},
    {"limit_plus", "limit+", 2, 4},   {"origin", "origin", 3, 4},
    {"encoder_a", "enc-A", 17, 3},    {"encoder_b", "enc-B", 18, 3},
    {"encoder_z", "enc-Z", 19, 3},
};
constexpr int kAlarmBit = 16;

// The unsigned cast keeps the shift from copying the sign bit; n must be 0..31.
bool bit(int word, int n) {
  return ((static_cast<unsigned>(word) >> n) & 1u) != 0;
}

// {"word": .., "hex": .., <key>: [numbers of the set bits, from 1]}
nlohmann::ordered_json channels_json(int word, const char* key) {
  nlohmann::ordered_json set = nlohmann::ordered_json::array();
  // Bits count from 0 but channels from 1: a word of 0x0005 gives [1, 3].
  for (int n = 0; n < kChannels; ++n) {
    if (bit(word, n)) set.push_back(n + 1);
  }
  return {{"word", word}, {"hex", hex32(word)}, {key, set}};
}

nlohmann::ordered_json dedicated_json(int card, int word) {
  nlohmann::ordered_json axes = nlohmann::ordered_json::array();
  // Asks the library how many axes this card has, so the list holds no entries for absent ones.
  // Below, j picks the bits within the card's word, while first_axis_of(card) + j is the axis
  // number the user sees.
  const int count = CHECKED(get_axe, card);
  for (int j = 0; j < count; ++j) {
    nlohmann::ordered_json axis = {{"axis", first_axis_of(card) + j}};
    for (const DedicatedInput& input : kDedicatedInputs) {
      axis[input.key] = bit(word, input.first_bit + j * input.bits_per_axis);
    }
    axes.push_back(axis);
  }
  return {{"word", word}, {"hex", hex32(word)}, {"alarm", bit(word, kAlarmBit)}, {"axes", axes}};
}

// CHECKED throws on a failed read, so a caller never takes the initial 0 for a register's content.
int card_register(int card, int offset) {
  int value = 0;
  CHECKED(read_card_reg, card, offset, &value);
  return value;
}

// Read raw, as checkin_byte and check_SFR would answer: the inputs are
// active low, and the dedicated-input word's bit 31 is not an input.
Outcome run_io(Session& session, int card) {
  existing_card(card, session.card_count());
  // Inverting turns active-low bits into 1 for active: a raw 0xFFFE becomes 1 after the mask, so
  // only input 1 is active. Without the mask the inverted upper bits would show up in the word.
  const int inputs = ~card_register(card, vexa36rec::reg::kCardInputs) & kChannelMask;
  const int outputs = card_register(card, vexa36rec::reg::kCardOutputs) & kChannelMask;
  const int dedicated = card_register(card, vexa36rec::reg::kCardDedicatedInputs) & 0x7FFFFFFF;
  nlohmann::ordered_json doc = {{"card", card},
                                {"inputs", channels_json(inputs, "active")},
                                {"outputs", channels_json(outputs, "on")},
                                {"dedicated", dedicated_json(card, dedicated)}};
  return {doc};
}

std::vector<std::string> channel_row(const std::string& name,
                                     const nlohmann::ordered_json& channels) {
  std::vector<std::string> row = {name};
  const int word = channels["word"].get<int>();
  for (int n = 0; n < kChannels; ++n) row.push_back(bit(word, n) ? "x" : ".");
  // Drops the first six characters of the hex32 text; of "0x" and eight digits the last four
  // remain, enough for 16 channels.
  row.push_back(hex32(word).substr(6));
  return row;
}

void print_io(const nlohmann::ordered_json& doc, std::ostream& out) {
  out << "card " << doc["card"].get<int>() << " (x: input active, output on)\n";
  // The empty cell stands above the row names, and "hex" above the last one, so the heading has as
  // many cells as channel_row makes.
  std::vector<std::string> heading = {""};
  for (int n = 1; n <= kChannels; ++n) heading.push_back(std::to_string(n));
  heading.push_back("hex");
  out << table(
      {heading, channel_row("inputs", doc["inputs"]), channel_row("outputs", doc["outputs"])});
  // Row 0 is the heading. It is completed from the same table that fills the axis rows, which
  // keeps the columns in step.
  std::vector<std::vector<std::string>> rows = {{"axis"}};
  for (const DedicatedInput& input : kDedicatedInputs) rows[0].push_back(input.heading);
  for (const auto& axis : doc["dedicated"]["axes"]) {
    std::vector<std::string> row = {std::to_string(axis["axis"].get<int>())};
    for (const DedicatedInput& input : kDedicatedInputs) {
      row.push_back(axis[input.key].get<bool>() ? "x" : ".");
    }
    rows.push_back(row);
  }
  out << '\n' << table(rows);
  out << "alarm input of the card: " << (doc["dedicated"]["alarm"].get<bool>() ? "x" : ".")
      << "  (dedicated inputs " << doc["dedicated"]["hex"].get<std::string>() << ")\n";
}

struct OutArgs {
  int card = 0;
  int output = 0;
  std::string state;
};

Outcome run_out(Session& session, const OutArgs& args) {
  existing_card(args.card, session.card_count());
  // Whatever is not "on" switches the output off; the IsMember check in add_out_command lets only
  // the two words through.
  const bool on = args.state == "on";
  CHECKED(outport_bit, args.card, args.output, on ? 1 : 0);
  // Read after the switch, so the document shows the state of all 16 outputs as the card then
  // reports it.
  int outputs = 0;
  CHECKED(read_card_reg, args.card, kGeneralOutputsRegister, &outputs);
  return {{{"card", args.card},
           {"output", args.output},
           {"state", args.state},
           {"outputs", channels_json(outputs & kChannelMask, "on")}}};
}

void print_out(const nlohmann::ordered_json& doc, std::ostream& out) {
  out << "card " << doc["card"].get<int>() << " output " << doc["output"].get<int>() << " "
      << doc["state"].get<std::string>() << " (outputs " << doc["outputs"]["hex"].get<std::string>()
      << ")\n";
}

std::string channels_text() {
  return "1.." + std::to_string(kChannels);
}

void add_io_command(Registry& registry) {
  // The option writes into this int while parsing and the runner reads it after this function has
  // returned; the copy of the shared_ptr in the lambda keeps it alive.
  auto card = std::make_shared<int>(0);
  registry
      .add_reader(
          "io", "General inputs and outputs " + channels_text() + " and dedicated inputs of a card",
          [card](Session& s) { return run_io(s, *card); }, print_io)
      ->add_option("CARD", *card, "Card number")
      ->required();
}

void add_out_command(Registry& registry) {
  auto args = std::make_shared<OutArgs>();
  CLI::App* command = registry.add(
      "out", "Switch a general output of a card on or off",
      [args](Session& s) { return run_out(s, *args); }, print_out);
  command->add_option("CARD", args->card, "Card number")->required();
  // The range is checked while parsing, so run_out gets a number from 1 to 16.
  command->add_option("OUTPUT", args->output, "Output " + channels_text())
      ->required()
      ->check(CLI::Range(1, kChannels));
  command->add_option("STATE", args->state, "on or off")
      ->required()
      ->check(CLI::IsMember({"on", "off"}));
}

// ---- Registers of an axis or a card ----

// A register call with its name and result convention.
template <typename F>
struct RegisterCall {
  const char* name;
  int convention;
  // F is a function type, as decltype of a function's name gives it, so the pointer is formed here
  // and keeps the calling convention.
  F* function;
};
// Takes name, convention and pointer from one token, so that the three cannot belong to different
// functions.
#define REGISTER_CALL(function)                   \
  RegisterCall<decltype(function)> {              \
#function, VEXA36_RESULT_##function, function \
  }

struct RegisterSpace {
  const char* command;  // "reg", "card-reg"
  const char* owner;    // "axis", "card"
  RegisterCall<int VEXA36_CALL(int, int, int*)> read;
  RegisterCall<int VEXA36_CALL(int, int, int)> write;
  // Selects the card or axis check in run_register and the wording of the group's help.
  bool of_card;
};

constexpr RegisterSpace kAxisRegisters{"reg", "axis", REGISTER_CALL(read_reg),
                                       REGISTER_CALL(write_reg), false};
constexpr RegisterSpace kCardRegisters{"card-reg", "card", REGISTER_CALL(read_card_reg),
                                       REGISTER_CALL(write_card_reg), true};
#undef REGISTER_CALL

struct RegisterArgs {
  int owner = 0;
  // Kept as text because decimal and 0x forms are both accepted; run_register converts it, and
  // value likewise.
  std::string offset;
  std::string value;
};

Outcome run_register(Session& session, const RegisterSpace& space, const RegisterArgs& args,
                     bool write) {
  if (space.of_card) existing_card(args.owner, session.card_count());
  if (!space.of_card) existing_axis(args.owner, session.axis_count());
  const int offset = parse_register_number(args.offset);
  nlohmann::ordered_json doc = {{space.owner, args.owner}, {"offset", offset}};
  if (write) {
    // Converted before the write call, so a text that cannot be converted throws while the
    // register is still untouched.
    const int value = parse_register_number(args.value);
    checked(space.write.convention, space.write.name, space.write.function, args.owner, offset,
            value);
    // What was sent stays apart from "value", which is read back below: a register need not return
    // what was written to it.
    doc["written"] = value;
    doc["written_hex"] = hex32(value);
  }
  // Both modes end with this read; for a write it is the read-back.
  int value = 0;
  checked(space.read.convention, space.read.name, space.read.function, args.owner, offset, &value);
  doc["value"] = value;
  doc["hex"] = hex32(value);
  return {doc};
}

void print_register(const nlohmann::ordered_json& doc, std::ostream& out) {
  // The owner's key is "card" or "axis", taken from the RegisterSpace, and so tells which kind of
  // register this is.
  const bool card = doc.contains("card");
  const int offset = doc["offset"].get<int>();
  out << (card ? "card " : "axis ") << doc[card ? "card" : "axis"].get<int>() << " register "
      << offset << " (" << hex(offset) << ")";
  if (doc.contains("written")) {
    out << " <- " << doc["written"].get<int>() << " (" << doc["written_hex"].get<std::string>()
        << "), reads";
  } else {
    out << " =";
  }
  out << " " << doc["value"].get<int>() << " (" << doc["hex"].get<std::string>() << ")\n";
}

// The runners keep only the address of space, so it must outlive the registry; the two constants
// passed in last as long as the program.
void add_register_commands(Registry& registry, const RegisterSpace& space) {
  const std::string owner = space.owner;
  CLI::App* group = registry.add_group(space.command, std::string("Read or write a register of ") +
                                                          (space.of_card ? "a card" : "an axis") +
                                                          " (byte offsets; decimal or 0x hex)");
  // One pass for each subcommand, each with its own RegisterArgs, so read and write never share
  // parsed values.
  for (const bool write : {false, true}) {
    auto args = std::make_shared<RegisterArgs>();
    const RegisterSpace* s = &space;
    const char* name = write ? "write" : "read";
    const char* description = write ? "Write a register, then read it back" : "Read a register";
    Runner run = [s, args, write](Session& session) {
      return run_register(session, *s, *args, write);
    };
    CLI::App* command = write ? registry.add(name, description, run, print_register, group)
                              : registry.add_reader(name, description, run, print_register, group);
    command->add_option(owner == "axis" ? "AXIS" : "CARD", args->owner, owner + " number")
        ->required();
    // The form check only looks at the text while parsing; whether the offset exists is left to
    // the library call.
    command->add_option("OFFSET", args->offset, "Byte offset")
        ->required()
        ->check(kRegisterNumberForm);
    if (write) {
      command->add_option("VALUE", args->value, "32-bit value")
          ->required()
          ->check(kRegisterNumberForm);
    }
  }
}

}  // namespace

// A command is built only when the registry wants it. The register commands take their names from
// the same constants that add_group uses, so the test and the registration agree.
void add_io_commands(Registry& registry) {
  if (registry.wants("io")) add_io_command(registry);
  if (registry.wants("out")) add_out_command(registry);
  if (registry.wants(kAxisRegisters.command)) add_register_commands(registry, kAxisRegisters);
  if (registry.wants(kCardRegisters.command)) add_register_commands(registry, kCardRegisters);
}

}  // namespace vexa36cli

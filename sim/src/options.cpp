// SPDX-License-Identifier: MIT
#include "vexa36sim/options.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace vexa36sim {
namespace {

// Turns a comma-separated list of key=value items into Options, or into a one-line refusal.
// parse_options splits the text, finds each name in the kKeys table and calls that entry's apply
// function, which stores a value only once it has parsed completely. Rules that tie two options
// together wait until the loop is over, so the items may come in any order. The first problem ends
// parsing, and no partly filled Options is handed back.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    // An npos length makes substr run to the end of the text, which is how the last part is taken.
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    // After a trailing separator start equals the text's size, which find and substr accept, so
    // "a," gives "a" and an empty part.
    start = end + 1;
  }
}

// The number must fill the whole text: "12x" fails because from_chars stops before the x, and a
// leading space or plus sign fails too. Overflow is reported through ec. *out is written on
// success alone, so a refused value leaves the target as it was.
bool parse_int(std::string_view text, int lo, int hi, int* out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (value < lo || value > hi) return false;
  *out = value;
  return true;
}

// Parses into a local Version, so "1.2.x" can't leave the first two numbers behind in *out. An
// empty field, as in "1..3", is refused by parse_int.
bool parse_version(std::string_view text, Version* out) {
  auto parts = split(text, '.');
  if (parts.size() != 3) return false;
  Version v;
  if (!parse_int(parts[0], 0, 255, &v.major) || !parse_int(parts[1], 0, 255, &v.minor) ||
      !parse_int(parts[2], 0, 255, &v.build)) {
    return false;
  }
  *out = v;
  return true;
}

// One value applies to every card; a list gives one value per card in turn.
// `listed` is how many counts the list gave.
bool parse_axes(std::string_view text, Options* options, std::size_t* listed) {
  auto parts = split(text, '/');
  // This bound comes before the loop because parts[i] is written to axes[i], which has kMaxCards
  // entries.
  if (parts.size() > static_cast<std::size_t>(kMaxCards)) return false;
  std::array<int, kMaxCards> axes{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parse_int(parts[i], 0, kMaxAxesPerCard, &axes[i])) return false;
  }
  for (std::size_t i = parts.size(); i < axes.size(); ++i) {
    // "2" gives every card 2 axes, while "2/3" gives the first two cards 2 and 3 and the rest
    // kMaxAxesPerCard.
    axes[i] = parts.size() == 1 ? axes[0] : kMaxAxesPerCard;
  }
  options->axes = axes;
  *listed = parts.size();
  return true;
}

// Both this value and its negation fit a 32-bit int. The ranges spelled out in the kKeys texts
// repeat it, so the two must change together.
constexpr int kMaxDistance = 2000000000;

bool parse_flag(std::string_view text, bool* out) {
  int value = 0;
  if (!parse_int(text, 0, 1, &value)) return false;
  *out = value != 0;
  return true;
}

std::string version_text(const Version& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build);
}

// What the option parser knows of one key: what its value may be (said in a
// refusal and in help), what it sets, how to take it and how to show the
// default.
struct Key {
  std::string_view name;
  std::string_view takes;
  std::string_view sets;
  bool (*apply)(std::string_view value, Options* options, std::size_t* axes_listed);
  std::string (*shown)(const Options& options);
};

constexpr Key kKeys[] = {
    {"cards", "a card count, 0..6", "number of cards",
     [](std::string_view v, Options* o, std::size_t*) {
       return parse_int(v, 0, kMaxCards, &o->cards);
     },
     [](const Options& o) { return std::to_string(o.cards); }},
    {"axes", "axes per card, 0..4, or one count per card as A1/A2/... (at most 6)",
     "axes of every card, or of each card in turn",
     [](std::string_view v, Options* o, std::size_t* listed) { return parse_axes(v, o, listed); },
     [](const Options& o) { return std::to_string(o.axes[0]); }},
    {"driver", "a version X.Y.Z, each 0..255", "driver version",
     [](std::string_view v, Options* o, std::size_t*) { return parse_version(v, &o->driver); },
     [](const Options& o) { return version_text(o.driver); }},
    {"type", "a card type, 0..255", "card type",
     [](std::string_view v, Options* o, std::size_t*) {
       return parse_int(v, 0, 255, &o->card_type);
     },
     [](const Options& o) { return std::to_string(o.card_type); }},
    {"firmware", "a version X.Y.Z, each 0..255", "card firmware",
     [](std::string_view v, Options* o, std::size_t*) { return parse_version(v, &o->firmware); },
     [](const Options& o) { return version_text(o.firmware); }},
    {"check", "a board check status, -128..127", "board check status",
     [](std::string_view v, Options* o, std::size_t*) {
       return parse_int(v, -128, 127, &o->board_check);
     },
     [](const Options& o) { return std::to_string(o.board_check); }},
    {"origin", "a machine position, -2000000000..2000000000", "origin switch at this position",
     [](std::string_view v, Options* o, std::size_t*) {
       return parse_int(v, -kMaxDistance, kMaxDistance, &o->origin);
     },
     [](const Options& o) { return std::to_string(o.origin); }},
    {"limit", "a distance, 1..2000000000", "limit switches at + and - this distance",
     [](std::string_view v, Options* o, std::size_t*) {
       return parse_int(v, 1, kMaxDistance, &o->limit);
     },
     [](const Options& o) { return std::to_string(o.limit); }},
    {"slowdown", "a distance, 0..2000000000, at most the limit",
     "slow-down zone before each limit, 0 for none",
     [](std::string_view v, Options* o, std::size_t*) {
       return parse_int(v, 0, kMaxDistance, &o->slowdown);
     },
     [](const Options& o) { return std::to_string(o.slowdown); }},
    {"loopback", "0 or 1", "output k of each card drives its input k",
     [](std::string_view v, Options* o, std::size_t*) { return parse_flag(v, &o->loopback); },
     [](const Options& o) { return std::to_string(o.loopback ? 1 : 0); }},
};

// Returns the address of the table entry, which parse_options also uses as the key's identity.
// Names must match exactly, including case; an unknown name gives null.
const Key* find_key(std::string_view name) {
  for (const Key& key : kKeys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

std::string key_names() {
  std::string names;
  for (const Key& key : kKeys) {
    if (!names.empty()) names += ", ";
    names += key.name;
  }
  return names;
}

// Echoes outside text into a one-line message: printable ASCII as it is,
// anything else as \xNN, and at most 40 characters of it.
std::string quoted(std::string_view text) {
  // The limit counts input bytes, not output: 40 unprintable bytes become 160 characters of
  // escapes.
  constexpr std::size_t kLimit = 40;
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < kLimit; ++i) {
    // Going through unsigned char keeps bytes from 0x80 up positive; as a negative char they would
    // give a wrong index into kHex.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      // The high half comes first, so a newline (0x0A) is written as \x0a.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  if (text.size() > kLimit) out += "...";
  return out + "'";
}

}  // namespace

std::vector<OptionHelp> option_help() {
  const Options defaults;
  std::vector<OptionHelp> help;
  for (const Key& key : kKeys) {
    help.push_back({std::string(key.name), std::string(key.sets), std::string(key.takes),
                    key.shown(defaults)});
  }
  return help;
}

// Counts the axes of the cards in use: with cards = 2 and axes 4/3 the total is 7, whatever the
// later entries hold.
int Options::total_axes() const {
  int total = 0;
  for (int c = 0; c < cards && c < kMaxCards; ++c) total += axes[c];
  return total;
}

// Packs type, major, minor and build from the top byte down: type 1 with firmware 2.3.4 gives
// 0x01020304. The casts come before the shifts because a type of 128 or more shifted by 24 would
// not fit a signed int.
std::uint32_t Options::card_version_word() const {
  return (static_cast<std::uint32_t>(card_type & 0xFF) << 24) |
         (static_cast<std::uint32_t>(firmware.major & 0xFF) << 16) |
         (static_cast<std::uint32_t>(firmware.minor & 0xFF) << 8) |
         static_cast<std::uint32_t>(firmware.build & 0xFF);
}

std::optional<Options> parse_options(std::string_view text, std::string* error) {
  // Returns nullopt so that a caller can report and leave in one statement. A null error pointer
  // just drops the message.
  const auto refuse = [error](std::string why) {
    if (error) *error = "vexa36 simulator: " + std::move(why);
    return std::nullopt;
  };
  Options options;
  // Splitting an empty text would give one empty item, which would then be refused as an unknown
  // option.
  if (text.empty()) return options;
  std::vector<const Key*> given;
  // Stays 0 when "axes" is absent and is 1 for a single shared value, so neither case meets the
  // per-card check below, even with no cards.
  std::size_t axes_listed = 0;
  for (std::string_view item : split(text, ',')) {
    std::size_t eq = item.find('=');
    // Without '=' eq is npos and the name is the whole item. The name is looked up before the
    // missing value is reported, so a misspelled option is called unknown first.
    std::string_view name = item.substr(0, eq);
    const Key* key = find_key(name);
    if (!key) return refuse("unknown option " + quoted(name) + "; the options are " + key_names());
    if (eq == std::string_view::npos) {
      return refuse("option " + quoted(name) + " needs a value: " + std::string(key->takes));
    }
    // Comparing table addresses is enough, since each name leads to one entry.
    if (std::find(given.begin(), given.end(), key) != given.end()) {
      return refuse("option " + quoted(name) + " is given twice");
    }
    given.push_back(key);
    std::string_view value = item.substr(eq + 1);
    if (!key->apply(value, &options, &axes_listed)) {
      return refuse("bad value " + quoted(value) + " for option " + quoted(name) + ": it takes " +
                    std::string(key->takes));
    }
  }
  // A list of axes counts has one per card, and no more than there are cards.
  if (axes_listed > 1 && axes_listed > static_cast<std::size_t>(options.cards)) {
    return refuse("option 'axes' gives " + std::to_string(axes_listed) + " per-card counts for " +
                  std::to_string(options.cards) + " card(s)");
  }
  // The slow-down zones lie inside the limits.
  if (options.slowdown > options.limit) {
    return refuse("option 'slowdown' (" + std::to_string(options.slowdown) +
                  ") is wider than 'limit' (" + std::to_string(options.limit) + ")");
  }
  return options;
}

}  // namespace vexa36sim

#include "vexa36sim/options.h"

#include <charconv>
#include <vector>

namespace vexa36sim {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool parse_int(std::string_view text, int lo, int hi, int* out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (value < lo || value > hi) return false;
  *out = value;
  return true;
}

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

bool parse_axes(std::string_view text, Options* options) {
  auto parts = split(text, '/');
  if (parts.size() > static_cast<std::size_t>(kMaxCards)) return false;
  std::array<int, kMaxCards> axes{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parse_int(parts[i], 0, kMaxAxesPerCard, &axes[i])) return false;
  }
  // One value applies to every card; a list gives one value per card.
  for (std::size_t i = parts.size(); i < axes.size(); ++i) {
    axes[i] = parts.size() == 1 ? axes[0] : kMaxAxesPerCard;
  }
  options->axes = axes;
  return true;
}

constexpr int kMaxDistance = 2000000000;

bool parse_flag(std::string_view text, bool* out) {
  int value = 0;
  if (!parse_int(text, 0, 1, &value)) return false;
  *out = value != 0;
  return true;
}

bool apply(std::string_view key, std::string_view value, Options* options) {
  if (key == "cards") return parse_int(value, 0, kMaxCards, &options->cards);
  if (key == "axes") return parse_axes(value, options);
  if (key == "driver") return parse_version(value, &options->driver);
  if (key == "type") return parse_int(value, 0, 255, &options->card_type);
  if (key == "firmware") return parse_version(value, &options->firmware);
  if (key == "check") return parse_int(value, -128, 127, &options->board_check);
  if (key == "origin") return parse_int(value, -kMaxDistance, kMaxDistance, &options->origin);
  if (key == "limit") return parse_int(value, 1, kMaxDistance, &options->limit);
  if (key == "slowdown") return parse_int(value, 0, kMaxDistance, &options->slowdown);
  if (key == "loopback") return parse_flag(value, &options->loopback);
  return false;
}

// Echoes outside text into a one-line message: printable ASCII as it is,
// anything else as \xNN, and at most 40 characters of it.
std::string quoted(std::string_view text) {
  constexpr std::size_t kLimit = 40;
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < kLimit; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  if (text.size() > kLimit) out += "...";
  return out + "'";
}

bool known_key(std::string_view key) {
  for (std::string_view k : {"cards", "axes", "driver", "type", "firmware", "check", "origin",
                             "limit", "slowdown", "loopback"}) {
    if (key == k) return true;
  }
  return false;
}

std::string bad_value(std::string_view key, std::string_view value) {
  return "vexa36 simulator: bad value " + quoted(value) + " for option " + quoted(key);
}

}  // namespace

int Options::total_axes() const {
  int total = 0;
  for (int c = 0; c < cards && c < kMaxCards; ++c) total += axes[c];
  return total;
}

std::uint32_t Options::card_version_word() const {
  return (static_cast<std::uint32_t>(card_type & 0xFF) << 24) |
         (static_cast<std::uint32_t>(firmware.major & 0xFF) << 16) |
         (static_cast<std::uint32_t>(firmware.minor & 0xFF) << 8) |
         static_cast<std::uint32_t>(firmware.build & 0xFF);
}

std::optional<Options> parse_options(std::string_view text, std::string* error) {
  Options options;
  if (text.empty()) return options;
  for (std::string_view item : split(text, ',')) {
    std::size_t eq = item.find('=');
    std::string_view key = item.substr(0, eq);
    if (eq == std::string_view::npos) {
      if (error) *error = "vexa36 simulator: option " + quoted(key) + " needs a value";
      return std::nullopt;
    }
    std::string_view value = item.substr(eq + 1);
    if (!known_key(key)) {
      if (error) *error = "vexa36 simulator: unknown option " + quoted(key);
      return std::nullopt;
    }
    if (!apply(key, value, &options)) {
      if (error) *error = bad_value(key, value);
      return std::nullopt;
    }
  }
  // The slow-down zones lie inside the limits.
  if (options.slowdown > options.limit) {
    if (error) {
      *error = "vexa36 simulator: option 'slowdown' (" + std::to_string(options.slowdown) +
               ") is wider than 'limit' (" + std::to_string(options.limit) + ")";
    }
    return std::nullopt;
  }
  return options;
}

}  // namespace vexa36sim

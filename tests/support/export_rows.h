// SPDX-License-Identifier: MIT
// The export table's rows as data, for the tests' tables that must hold one
// entry per export: they are written from these rows, or keyed by names that
// export_name() holds against them at compile time.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace vexa36::testing {

// The families of the export table, spelt as it spells them: a row with a
// family missing here does not compile.
enum class ExportFamily {
  startup,
  errors,
  raw,
  board,
  profile,
  point_move,
  velocity_homing,
  line,
  stop_change,
  config,
  status_io,
};

struct ExportRow {
  std::string_view name;
  ExportFamily family;
  std::string_view params;  // as the table writes them: "(int axis, int* value)"
};

inline constexpr ExportRow kExportRows[] = {
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args) \
  {#name, ExportFamily::family, #params},
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
};

inline constexpr std::size_t kExportCount = std::size(kExportRows);

// The index of the row of that name; kExportCount when there is none.
constexpr std::size_t export_row_index(std::string_view name) {
  for (std::size_t i = 0; i < kExportCount; ++i) {
    if (kExportRows[i].name == name) return i;
  }
  return kExportCount;
}

// A name that must be one of the exports': a misspelt name does not compile.
consteval std::string_view export_name(std::string_view name) {
  if (export_row_index(name) == kExportCount) throw "not the name of an export";
  return name;
}

// The parameters of a row one by one: the name (the last word) and whether
// the parameter is a pointer. "(void)" has none.
struct Parameter {
  std::string_view name;
  bool pointer = false;
};

class ParameterList {
 public:
  constexpr explicit ParameterList(std::string_view params) : rest_(strip(params)) {
    if (rest_ == "void") rest_ = {};
  }

  // The next parameter; false once there is none.
  constexpr bool next(Parameter& out) {
    if (rest_.empty()) return false;
    const std::size_t comma = rest_.find(',');
    std::string_view one = comma == std::string_view::npos ? rest_ : rest_.substr(0, comma);
    rest_ = comma == std::string_view::npos ? std::string_view{} : rest_.substr(comma + 1);
    one = trim(one);
    const std::size_t space = one.find_last_of(" *");
    out.name = space == std::string_view::npos ? one : one.substr(space + 1);
    out.pointer = one.find('*') != std::string_view::npos;
    return true;
  }

 private:
  static constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  }
  static constexpr std::string_view strip(std::string_view params) {
    params = trim(params);
    if (params.size() >= 2 && params.front() == '(' && params.back() == ')') {
      params = params.substr(1, params.size() - 2);
    }
    return trim(params);
  }

  std::string_view rest_;
};

}  // namespace vexa36::testing

// SPDX-License-Identifier: MIT
// The export surface: libvexa36.so exports exactly the functions of the
// export table, the public header declares exactly those, and the module
// definition gives each its fixed ordinal under its export name.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Compares one compiled-in table of exports with three outside views of the library: the names a
// regular expression finds in the public header, the names nm prints for the shared object, and
// the name and ordinal pairs of the module definition. Each view is reduced to a set or map, so
// the order of entries does not matter and a failure shows both collections. The paths come from
// macros that the build has to define.
struct Row {
  const char* name;
  int ordinal;
  bool decorated;
};

// The export table is included with a local row macro, so each entry becomes one initializer. The
// naming token is compared as text, and a row is decorated when that token spells exactly
// "decorated".
const Row kTable[] = {
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params, args) \
  {#name, ordinal, std::string_view(#naming) == "decorated"},
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
};

std::set<std::string> table_names() {
  std::set<std::string> names;
  for (const Row& row : kTable) names.insert(row.name);
  return names;
}

std::set<std::string> header_declarations() {
  std::ifstream header(VEXA36_HEADER);
  std::set<std::string> names;
  // Matching is line by line, so a declaration has to start in the first column and reach its
  // opening parenthesis on the same line. The parameters may run on to later lines.
  std::regex decl(
      R"(^VEXA36_API\s+[A-Za-z_][A-Za-z0-9_ *]*?\bVEXA36_CALL\s+([A-Za-z_][A-Za-z0-9_]*)\s*\()");
  for (std::string line; std::getline(header, line);) {
    std::smatch m;
    if (std::regex_search(line, m, decl)) names.insert(m[1]);
  }
  return names;
}

std::set<std::string> exported_functions() {
  // The -D option reads the dynamic symbol table, and --defined-only drops the symbols that the
  // library itself imports.
  std::string command = std::string("nm -D --defined-only ") + VEXA36_LIBRARY;
  std::FILE* pipe = popen(command.c_str(), "r");
  // A fatal assertion cannot be used in a function that returns a value, so the pipe is tested
  // again below.
  EXPECT_NE(pipe, nullptr);
  std::set<std::string> names;
  char line[512];
  while (pipe && std::fgets(line, sizeof line, pipe)) {
    std::istringstream fields(line);
    std::string address, type, name;
    fields >> address >> type >> name;
    names.insert(name);
  }
  if (pipe) {
    EXPECT_EQ(pclose(pipe), 0);
  }
  return names;
}

TEST(ExportTable, HasTheLibrarysExports) {
  // 10 given ordinals, 99 from 1001 to 1099 and 3 from 1101 to 1103 make 112.
  EXPECT_EQ(std::size(kTable), 112u);
  // The set folds equal names together, so a duplicate makes it smaller than the table.
  EXPECT_EQ(table_names().size(), std::size(kTable)) << "a name twice";
}

TEST(ExportTable, HeaderDeclaresExactlyTheTable) {
  EXPECT_EQ(header_declarations(), table_names());
}

// Every export's result convention is a macro of vexa36_results.h (the
// library's build refuses an export without one); no macro names a function
// that is not exported.
std::set<std::string> result_conventions() {
  std::ifstream header(VEXA36_RESULTS_HEADER);
  std::set<std::string> names;
  std::regex define(R"(^#define VEXA36_RESULT_([A-Za-z_][A-Za-z0-9_]*) )");
  for (std::string line; std::getline(header, line);) {
    std::smatch m;
    if (std::regex_search(line, m, define)) names.insert(m[1]);
  }
  return names;
}

TEST(ExportTable, ResultConventionsNameExactlyTheTable) {
  EXPECT_EQ(result_conventions(), table_names());
}

TEST(ExportSurface, SharedObjectExportsExactlyTheTable) {
  EXPECT_EQ(exported_functions(), table_names());
}

// The ordinals that applications bind are fixed: the ten given ones, then
// 1001..1099 and 1101..1103 in the table's order of names.
TEST(ExportTable, OrdinalsAreTheFixedOnes) {
  const std::map<std::string, int> fixed = {
      {"auto_set", 1000},     {"con_pmove", 1100},    {"sudden_stop", 1200},
      {"set_abs_pos", 1300},  {"get_abs_pos", 1400},  {"checkin_byte", 1500},
      {"set_backlash", 1600}, {"write_reg", 1700},    {"set_getpos_mode", 1800},
      {"get_err", 1900},      {"change_accel", 1006}, {"write_com", 1103}};
  std::set<int> ordinals;
  for (const Row& row : kTable) {
    EXPECT_TRUE(ordinals.insert(row.ordinal).second) << "ordinal twice: " << row.ordinal;
    const bool in_range = (row.ordinal >= 1000 && row.ordinal <= 1103) ||
                          (row.ordinal % 100 == 0 && row.ordinal <= 1900);
    EXPECT_TRUE(in_range) << row.name << " @" << row.ordinal;
    if (auto it = fixed.find(row.name); it != fixed.end()) {
      EXPECT_EQ(row.ordinal, it->second) << row.name;
    }
  }
}

TEST(ModuleDefinition, EveryExportOnceUnderItsNameWithItsOrdinal) {
  std::ifstream def(VEXA36_DEF);
  ASSERT_TRUE(def.good()) << VEXA36_DEF;
  std::map<std::string, int> found;
  std::regex entry(R"(^\s+(\S+)\s+@(\d+)\s*$)");
  for (std::string line; std::getline(def, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, entry)) continue;
    EXPECT_TRUE(found.emplace(m[1], std::stoi(m[2])).second) << "twice: " << m[1];
  }
  std::map<std::string, int> expected;
  for (const Row& row : kTable) {
    // change_accel keeps its x86 stdcall name on every platform.
    // Appended, not `"_" + std::string(..)`: GCC 12 at -O3 warns of an
    // overlapping copy there (-Wrestrict) that does not happen.
    const std::string name =
        row.decorated ? std::string("_").append(row.name).append("@12") : std::string(row.name);
    expected.emplace(name, row.ordinal);
  }
  EXPECT_EQ(found, expected);
}

}  // namespace

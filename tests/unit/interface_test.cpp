// The export surface: libvexa36.so exports exactly the functions that the
// public header declares, and the module definition gives every export its
// fixed ordinal.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> header_declarations() {
  std::ifstream header(VEXA36_HEADER);
  std::set<std::string> names;
  std::regex decl(R"(^VEXA36_API\s+[A-Za-z_][A-Za-z0-9_ *]*?\b([A-Za-z_][A-Za-z0-9_]*)\s*\()");
  for (std::string line; std::getline(header, line);) {
    std::smatch m;
    if (std::regex_search(line, m, decl)) names.insert(m[1]);
  }
  return names;
}

std::set<std::string> exported_functions() {
  std::string command = std::string("nm -D --defined-only ") + VEXA36_LIBRARY;
  std::FILE* pipe = popen(command.c_str(), "r");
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

TEST(ExportSurface, SharedObjectExportsExactlyTheHeaderDeclarations) {
  std::set<std::string> declared = header_declarations();
  std::set<std::string> exported = exported_functions();
  ASSERT_FALSE(declared.empty());
  EXPECT_EQ(exported, declared);
}

// The ordinals are fixed: the ten given ones, then 1001..1099 and 1101..1103
// in their given order.
const std::map<std::string, int> kOrdinals = {
    {"auto_set", 1000},
    {"DmcGetBoardDBInfo", 1001},
    {"DmcGetDllInfo", 1002},
    {"set_cmd_counter", 1003},
    {"Inport", 1004},
    {"Outport", 1005},
    {"_change_accel@12", 1006},
    {"change_pos", 1007},
    {"change_speed", 1008},
    {"check_IC", 1009},
    {"check_SD", 1010},
    {"check_SFR", 1011},
    {"check_alarm", 1012},
    {"check_done", 1013},
    {"check_home", 1014},
    {"check_limit", 1015},
    {"check_status", 1016},
    {"checkin_bit", 1017},
    {"con_hmove2", 1018},
    {"con_hmove3", 1019},
    {"con_hmove4", 1020},
    {"con_hmove", 1021},
    {"con_line2", 1022},
    {"con_line3", 1023},
    {"con_line4", 1024},
    {"con_pmove2", 1025},
    {"con_pmove3", 1026},
    {"con_pmove4", 1027},
    {"con_vmove2", 1028},
    {"con_vmove3", 1029},
    {"con_vmove4", 1030},
    {"con_vmove", 1031},
    {"decel_stop2", 1032},
    {"decel_stop3", 1033},
    {"decel_stop4", 1034},
    {"decel_stop", 1035},
    {"enable_el", 1036},
    {"enable_io_pos", 1037},
    {"enable_org", 1038},
    {"enable_sd", 1039},
    {"end_backlash", 1040},
    {"fast_hmove2", 1041},
    {"fast_hmove3", 1042},
    {"fast_hmove4", 1043},
    {"fast_hmove", 1044},
    {"fast_line2", 1045},
    {"fast_line3", 1046},
    {"fast_line4", 1047},
    {"fast_pmove2", 1048},
    {"fast_pmove3", 1049},
    {"fast_pmove4", 1050},
    {"fast_pmove", 1051},
    {"fast_vmove2", 1052},
    {"fast_vmove3", 1053},
    {"fast_vmove4", 1054},
    {"fast_vmove", 1055},
    {"get_axe", 1056},
    {"get_board_num", 1057},
    {"get_card_ver", 1058},
    {"get_cardno", 1059},
    {"get_cmd_counter", 1060},
    {"get_conspeed", 1061},
    {"get_cur_dir", 1062},
    {"get_encoder", 1063},
    {"get_last_err", 1064},
    {"get_lib_ver", 1065},
    {"get_max_axe", 1066},
    {"get_profile", 1067},
    {"get_rate", 1068},
    {"get_rel_pos", 1069},
    {"get_sys_ver", 1070},
    {"get_vector_conspeed", 1071},
    {"get_vector_profile", 1072},
    {"init_board", 1073},
    {"outport_bit", 1074},
    {"outport_byte", 1075},
    {"read_card_reg", 1076},
    {"read_reg", 1077},
    {"reset_cmd_counter", 1078},
    {"reset_enc_pos", 1079},
    {"reset_err", 1080},
    {"reset_pos", 1081},
    {"set_alm_logic", 1082},
    {"set_conspeed", 1083},
    {"set_dir", 1084},
    {"set_el_logic", 1085},
    {"set_encoder_mode", 1086},
    {"set_home_mode", 1087},
    {"set_io_pos", 1088},
    {"set_maxspeed", 1089},
    {"set_org_logic", 1090},
    {"set_outmode", 1091},
    {"set_profile", 1092},
    {"set_ramp_flag", 1093},
    {"set_sd_logic", 1094},
    {"set_vector_conspeed", 1095},
    {"set_vector_profile", 1096},
    {"start_backlash", 1097},
    {"sudden_stop2", 1098},
    {"sudden_stop3", 1099},
    {"con_pmove", 1100},
    {"sudden_stop4", 1101},
    {"write_card_reg", 1102},
    {"write_com", 1103},
    {"sudden_stop", 1200},
    {"set_abs_pos", 1300},
    {"get_abs_pos", 1400},
    {"checkin_byte", 1500},
    {"set_backlash", 1600},
    {"write_reg", 1700},
    {"set_getpos_mode", 1800},
    {"get_err", 1900},
};

TEST(ModuleDefinition, EveryExportOnceWithItsOrdinal) {
  std::ifstream def(VEXA36_DEF);
  ASSERT_TRUE(def.good());
  std::map<std::string, int> found;
  std::set<int> ordinals;
  std::regex entry(R"(^\s+(\S+)\s+@(\d+)\s*$)");
  for (std::string line; std::getline(def, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, entry)) continue;
    EXPECT_TRUE(found.emplace(m[1], std::stoi(m[2])).second) << "twice: " << m[1];
    EXPECT_TRUE(ordinals.insert(std::stoi(m[2])).second) << "ordinal twice: " << m[2];
  }
  EXPECT_EQ(found.size(), 112u);
  EXPECT_EQ(found, kOrdinals);
}

TEST(ModuleDefinition, NamesTheHeaderFunctions) {
  // Every declared function appears in the module definition (change_accel
  // under its decorated name).
  std::set<std::string> names;
  for (const auto& [name, ordinal] : kOrdinals) {
    names.insert(name == "_change_accel@12" ? "change_accel" : name);
  }
  for (const std::string& declared : header_declarations()) {
    EXPECT_TRUE(names.count(declared)) << declared;
  }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "vexa36demo/texts.h"

#include <array>
#include <cstddef>

namespace vexa36demo {
namespace {

// Holds the program's texts in both languages in one constant table and finds them by id. A row's
// position equals the number of its id, so text() indexes the table directly, and a compile-time
// check keeps it that way. The two columns of a format row must take the same conversions in the
// same order, because callers pass the same arguments for either language. The pointers handed out
// refer to string literals and stay valid for the whole run.
struct Entry {
  TextId id;
  const char* english;
  const char* chinese;
};

// One row per text; the Chinese column repeats the English text where the
// Chinese build shows it unchanged.
constexpr std::array<Entry, static_cast<std::size_t>(TextId::kCount)> kTexts{{
    {TextId::kInitSuccess, "Initialization Success！", "初始化成功 ！"},
    {TextId::kInitFails, "Initialization Fails！", "初始化失败！"},
    {TextId::kReady, "Ready", "准备就绪 ！"},
    {TextId::kErrorCodeFormat, "ErrorCode： 0x%08x", "ErrorCode： 0x%08x"},
    {TextId::kSingleInstance, "Can't open mutiple instances！", "不能同时打开多个实例！"},
    {TextId::kAboutEntry, "&About Vexa52DEMO...", "&About Vexa52DEMO..."},
    {TextId::kWindowCaption, "Vexa I/O DEMO", "Vexa I/O DEMO"},
    {TextId::kCountsFormat, " %d card(s) inserted， %d axe in total：\r\n",
     "共 %d 张板卡，共 %d 个轴：\r\n"},
    {TextId::kCardVersionFormat, "\tCard Type： %ld , Firmware Ver.： %ld.%ld.%ld \r\n",
     "\t板卡类型： %ld , 固件版本： %ld.%ld.%ld \r\n"},
    {TextId::kLibraryVersionFormat, "\tLibrary Ver.： %ld.%ld.%ld \r\n",
     "\t函数库版本： %ld.%ld.%ld \r\n"},
    {TextId::kDriverVersionFormat, "\tDriver Ver.： %ld.%ld.%ld \r\n",
     "\t驱动程序版本： %ld.%ld.%ld \r\n"},
    {TextId::kConstantSpeed, "constant speed", "常速"},
    {TextId::kFastSpeed, "fast speed", "快速"},
    {TextId::kPointMove, "pmove", "点位"},
    {TextId::kVelocityMove, "vmove", "连续"},
    {TextId::kHomingMove, "hmove", "回零"},
    {TextId::kPulseModeCwCcw, "CW/CCW", "CW/CCW"},
    {TextId::kPulseModePulDir, "PUL/DIR", "PUL/DIR"},
    {TextId::kPositionModePulse, "PULSE", "PULSE"},
    {TextId::kPositionModeEncoder, "ENCODER", "ENCODER"},
    {TextId::kEncoderModeAB90, "A/B Phase Difference of 90 Degree", "A/B 相位差 90 度"},
}};

// The table is in id order, so an id is its own index.
constexpr bool inIdOrder() {
  // The table's size comes from kCount, so a forgotten row leaves a zero-filled entry at the end.
  // Its id 0 differs from its index, and the build stops.
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  }
  return true;
}
static_assert(inIdOrder(), "the text table must list every id once, in id order");

}  // namespace

const char* text(TextId id, Language language) {
  const auto index = static_cast<std::size_t>(id);
  // An id past the table, kCount included, gives an empty string, so callers can pass the result
  // on without a null test.
  if (index >= kTexts.size()) return "";
  return language == Language::kChinese ? kTexts[index].chinese : kTexts[index].english;
}

const char* instanceLockName(Language language) {
  // The names differ, so a running English copy does not keep the Chinese one from starting, nor
  // the reverse.
  return language == Language::kChinese ? "Vexa36B_Orvane" : "Vexa52_Orvane";
}

}  // namespace vexa36demo

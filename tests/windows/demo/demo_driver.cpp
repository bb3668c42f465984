// SPDX-License-Identifier: MIT
// Drives Vexa36DEMO.exe or Vexa36DEMO_zh.exe from outside, as an operator's
// script would: through its controls (WM_SETTEXT, WM_GETTEXT, BM_CLICK, CB_*),
// posted menu commands and the demo's two private query messages.
//
//   demo_driver <demo.exe> en|zh script            the scripted session, checked
//   demo_driver <demo.exe> en|zh screenshots <dir> every page and box as
//                                                  <dir>/windows_<lang>_<page>.bmp
//
// The demo runs on whatever VEXA36_DEVICE says (the tests: two simulated
// cards with loopback wiring). Exit status 0 when every check passed.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "resource.h"
#include "test_messages.h"

namespace {

using Clock = std::chrono::steady_clock;

// Raised by check() and never reset, so both sessions of script() add up in it. The final count
// decides the driver's exit status.
int failures = 0;
// Set once in wmain, before either mode runs. It selects the window captions and the texts the
// checks expect; any language argument other than zh counts as English.
bool chinese = false;

// Converts to UTF-8 in two calls: the first measures, the second fills. The length is passed
// explicitly, so no terminating null is counted. Empty text returns early because
// WideCharToMultiByte treats a length of 0 as an error.
std::string narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

// Reports and counts but does not stop the run, so a caller that needs the checked thing (a
// window, a process) must test it again itself. The flush keeps the lines already printed visible
// if the driver later hangs or is killed.
void check(bool ok, const std::string& what, const std::string& detail = {}) {
  std::printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", what.c_str(), detail.empty() ? "" : ": ",
              detail.c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
}

void checkText(const std::wstring& actual, const std::wstring& expected, const std::string& what) {
  check(actual == expected, what,
        "\"" + narrow(actual) + "\"" +
            (actual == expected ? "" : " expected \"" + narrow(expected) + "\""));
}

void pause(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Polls until `done` holds or the time is up; true if it held.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < end) {
    if (done()) return true;
    pause(20);
  }
  // One last look after the deadline: a condition that came true during the final sleep still
  // counts, and a timeout of 0 still tests once.
  return done();
}

// Sends WM_GETTEXT itself because GetWindowText does not fetch the text of a control in another
// process. The buffer holds 4096 characters with the terminator, longer text is cut. It starts
// zeroed, so an unanswered message reads as empty. A null window gives a marker text, which makes
// a text check fail visibly instead of passing as empty.
std::wstring windowText(HWND window) {
  if (window == nullptr) return L"<no window>";
  std::vector<wchar_t> buffer(4096);
  SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  return buffer.data();
}

std::wstring itemText(HWND dialog, int id) {
  return windowText(GetDlgItem(dialog, id));
}

void setItemText(HWND dialog, int id, const wchar_t* text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// Sent, not posted: the call returns after the demo has handled the click, so a check may follow
// directly when the handler itself makes the change.
void click(HWND dialog, int id) {
  SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// A list choice as the operator makes it: the selection, then the notification.
void choose(HWND dialog, int id, int index) {
  HWND list = GetDlgItem(dialog, id);
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // CB_SETCURSEL does not raise CBN_SELCHANGE, so without this message the page would show the new
  // choice but not act on it.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool isChecked(HWND dialog, int id) {
  return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

COLORREF faceColour(HWND page, int id) {
  return static_cast<COLORREF>(SendMessageW(page, WM_VEXA36DEMO_FACE_COLOUR, id, 0));
}

// The menu item's check mark and text, as the demo reports them.
struct MenuItem {
  bool found = false;
  bool checked = false;
  std::wstring text;
};

// A string cannot come back as a message result, so the demo puts it in a global atom and answers
// with the atom, 0 meaning no such item. The string is a check flag, a bar and the text:
// "1|&Motion" gives checked and "&Motion". Anything shorter than two characters counts as not
// found.
MenuItem menuItem(HWND main, WPARAM command) {
  MenuItem item;
  const auto atom = static_cast<ATOM>(SendMessageW(main, WM_VEXA36DEMO_MENU_ITEM, command, 0));
  if (atom == 0) return item;
  // Longer than the 255 characters an atom name can have, so the name is not cut.
  std::vector<wchar_t> name(300);
  GlobalGetAtomNameW(atom, name.data(), static_cast<int>(name.size()));
  // Global atoms are not freed when a process ends, so the receiver releases this one once the
  // name is copied out.
  GlobalDeleteAtom(atom);
  const std::wstring entry = name.data();
  item.found = entry.size() >= 2;
  item.checked = entry.rfind(L"1|", 0) == 0;
  item.text = entry.size() >= 2 ? entry.substr(2) : L"";
  return item;
}

// The process and thread handles belong to whoever called start(); exitDemo() and secondCopy()
// close them. They are valid only when started is true.
struct Process {
  PROCESS_INFORMATION info{};
  bool started = false;
};

Process start(const std::wstring& program) {
  Process process;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // Quoted so that a path with spaces stays one argument, and held in a string of its own because
  // CreateProcessW may write into the command line buffer.
  std::wstring command = L"\"" + program + L"\"";
  // The null environment lets the demo inherit the driver's, which is how VEXA36_DEVICE reaches it
  // and how script() switches tracing off for the second session.
  process.started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &process.info) != 0;
  return process;
}

// Carries the wanted process and caption into the EnumWindows callback and the match back out.
struct WindowSearch {
  DWORD process;
  const wchar_t* caption;  // null: any
  HWND found;
};

// Returning TRUE goes on to the next window, FALSE ends the enumeration at the first match.
BOOL CALLBACK matchWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Tested before the caption, because reading a caption sends a message to the window: windows of
  // other programs are passed over without one.
  if (owner != search.process || !IsWindowVisible(window)) return TRUE;
  if (search.caption != nullptr && windowText(window) != search.caption) return TRUE;
  search.found = window;
  return FALSE;
}

// Polls, since a freshly started program needs time to open its window. The caption must match
// exactly; null is returned when the time runs out.
HWND findWindow(const Process& process, const wchar_t* caption, int timeoutMs) {
  WindowSearch search{process.info.dwProcessId, caption, nullptr};
  waitFor(
      [&] {
        search.found = nullptr;
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      timeoutMs);
  return search.found;
}

// Gives STILL_ACTIVE when the time runs out, otherwise the exit code. It does not close the
// handle, so it can be called again for the same process; once that has ended, it answers at once.
DWORD waitExit(const Process& process, int timeoutMs) {
  if (WaitForSingleObject(process.info.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
    return STILL_ACTIVE;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.info.hProcess, &code);
  return code;
}

const wchar_t* mainCaption() {
  return chinese ? L"Vexa I/O 演示" : L"Vexa I/O DEMO";
}

struct Demo {
  HWND main = nullptr;
  HWND motion = nullptr;
  HWND io = nullptr;
  HWND board = nullptr;
  HWND system = nullptr;
};

// The pages are children of the page area and carry their dialog resource ids as child ids, so
// GetDlgItem finds them, hidden ones too. The handles are looked up once per session, so the pages
// must exist by the time the main window is found.
Demo attach(HWND main) {
  Demo demo;
  demo.main = main;
  HWND area = GetDlgItem(main, IDC_PAGE_AREA);
  demo.motion = GetDlgItem(area, IDD_SIMPLE_MOTION);
  demo.io = GetDlgItem(area, IDD_IO);
  demo.board = GetDlgItem(area, IDD_BOARD_SETTINGS);
  demo.system = GetDlgItem(area, IDD_SYSTEM_INFORMATION);
  return demo;
}

// Shows a page from the menu, as the operator does, and waits until it shows.
void showPage(const Demo& demo, int command, HWND page) {
  // Posted so that the driver is not held while the demo runs the command; the wait below makes up
  // for the missing answer. Its result is dropped, so a caller that depends on the page checks its
  // visibility itself.
  PostMessageW(demo.main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  waitFor([&] { return IsWindowVisible(page) != 0; }, 3000);
}

// One axis's piece of a readout: "%3d:%15ld" (or "%3d:%15.2f") for each
// selected axis; -999999 when the text has no such piece.
double readoutNumber(const std::wstring& text, int piece) {
  // Three characters of axis number, a colon and 15 of value. Piece 1 therefore starts at 19, has
  // its value at 23 and needs a text of at least 38 characters.
  const size_t width = 19;
  if (text.size() < (static_cast<size_t>(piece) + 1) * width) return -999999;
  return std::wcstod(text.substr(static_cast<size_t>(piece) * width + 4, 15).c_str(), nullptr);
}

// Cuts off any fraction. A missing piece stays -999999, which fails the comparisons for an exact
// position or for one above a limit.
long readoutValue(const std::wstring& text, int piece) {
  return static_cast<long>(readoutNumber(text, piece));
}

// ---- The scripted session ----

void checkStartUp(const Demo& demo) {
  // The two status controls swap roles with the language: in the Chinese demo the control with the
  // RIGHT id holds the start-up result. The rectangle check further down confirms that this
  // control really stands on the left.
  const int left = chinese ? IDC_STATUS_RIGHT_EN : IDC_STATUS_LEFT_EN;
  const int right = chinese ? IDC_STATUS_LEFT_EN : IDC_STATUS_RIGHT_EN;
  checkText(itemText(demo.main, left), chinese ? L"初始化成功 ！" : L"Initialization Success！",
            "start-up: the left status text");
  checkText(itemText(demo.main, right), chinese ? L"准备就绪 ！" : L"Ready",
            "start-up: the right status text");
  RECT leftBox, rightBox;
  GetWindowRect(GetDlgItem(demo.main, left), &leftBox);
  GetWindowRect(GetDlgItem(demo.main, right), &rightBox);
  check(leftBox.left < rightBox.left, "start-up: the start-up result is the left text");
  check(IsWindowVisible(demo.motion) && !IsWindowVisible(demo.io) && !IsWindowVisible(demo.board) &&
            !IsWindowVisible(demo.system),
        "start-up: only the motion page shows");

  struct Expected {
    int command;
    const wchar_t* text;
    bool checked;
  };
  // These texts are expected to be the same in both languages; of the menu texts checked here,
  // only the fourth popup's depends on the language.
  const Expected items[] = {{ID_FILE_EXIT, L"E&xit", false},
                            {ID_FUNCTION_MOTION, L"&Motion", true},
                            {ID_FUNCTION_IO, L"&I/O", false},
                            {ID_SETTINGS_BOARD, L"&Board", false},
                            {ID_INFORMATION_SYSTEM, L"&System", false},
                            {IDM_ABOUTBOX, L"&About Vexa52DEMO...", false}};
  for (const auto& expected : items) {
    const MenuItem item = menuItem(demo.main, expected.command);
    check(item.found && item.text == expected.text && item.checked == expected.checked,
          "menu: item " + std::to_string(expected.command),
          "\"" + narrow(item.text) + "\"" + (item.checked ? " checked" : " unchecked"));
  }
  // Popups have no command id, so they are asked for by position, counted from 0: +3 is the
  // fourth, and +4 must not be found.
  const MenuItem information = menuItem(demo.main, kMenuBarPosition + 3);
  checkText(information.text, chinese ? L"Inf&ormation" : L"Inf&omation", "menu: fourth popup");
  check(!menuItem(demo.main, kMenuBarPosition + 4).found, "menu: four popups, no scope entry");
}

void pointMove(const Demo& demo) {
  setItemText(demo.motion, IDC_AXIS_X, L"1");
  setItemText(demo.motion, IDC_AXIS_Y, L"2");
  // Far faster than the page's own speed, with which the same move takes about 20 s in
  // goldenSession(), so 5 s are enough here.
  setItemText(demo.motion, IDC_LOW_SPEED, L"40000");
  click(demo.motion, IDC_START);
  const bool arrived = waitFor(
      [&] {
        const std::wstring positions = itemText(demo.motion, IDC_POSITION_TEXT);
        return readoutValue(positions, 0) == 2000 && readoutValue(positions, 1) == 2000;
      },
      5000);
  check(arrived, "point move: axes 1 and 2 read back 2000",
        narrow(itemText(demo.motion, IDC_POSITION_TEXT)));
  const std::wstring speeds = itemText(demo.motion, IDC_SPEED_TEXT);
  // Two axes of 19 characters make 38; the second piece's axis number starts at 19.
  check(speeds.size() == 38 && speeds.substr(0, 4) == L"  1:" && speeds.substr(19, 4) == L"  2:",
        "point move: the speed readout has two pieces of 19 characters", narrow(speeds));
}

// Uses the axes and speed that pointMove() left in the page, so it has to run after it. The jog is
// started and stopped by the page's own messages, without the mouse.
void jog(const Demo& demo) {
  const long before = readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0);
  const LRESULT started = SendMessageW(demo.motion, WM_JOG_START, 0, 0);
  check(started == 0, "jog: WM_JOG_START answered 0");
  // Measured from the position before the jog: starting at 2000, the readout has to pass 2500.
  const bool moving = waitFor(
      [&] { return readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0) > before + 500; },
      5000);
  check(moving, "jog: axis 1 moves while the button is held",
        narrow(itemText(demo.motion, IDC_POSITION_TEXT)));
  const LRESULT stopped = SendMessageW(demo.motion, WM_JOG_STOP, 0, 0);
  check(stopped == 0, "jog: WM_JOG_STOP answered 0");
  // Gives the readout time to show the resting position. Only then are two readings 200 ms apart
  // compared, where any difference means the axis still moves.
  pause(150);
  const long held = readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0);
  pause(200);
  check(readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0) == held,
        "jog: axis 1 stands after the button is released");
  // Besides testing the button, this puts axis 1 back to 0, which reciprocate() relies on: its
  // limits of 100 and 2000 are absolute positions.
  click(demo.motion, IDC_RESET_POS);
  const bool zeroed =
      waitFor([&] { return readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0) == 0; }, 3000);
  check(zeroed, "reset pos.: axis 1 reads 0", narrow(itemText(demo.motion, IDC_POSITION_TEXT)));
}

void reciprocate(const Demo& demo) {
  click(demo.motion, IDC_RECIPROCATE_ENABLE);
  check(isChecked(demo.motion, IDC_RECIPROCATE_ENABLE) &&
            !IsWindowEnabled(GetDlgItem(demo.motion, IDC_START)) &&
            IsWindowEnabled(GetDlgItem(demo.motion, IDC_RECIPROCATE_START)),
        "reciprocating: Enable swaps the usable controls");
  // Much slower than the 40000 left by pointMove(), so that Stop can be clicked while the first
  // move is still under way, before the readout reaches 2000.
  setItemText(demo.motion, IDC_LOW_SPEED, L"2000");
  setItemText(demo.motion, IDC_RECIPROCATE_TIMES, L"3");
  setItemText(demo.motion, IDC_RECIPROCATE_DELAY, L"0.05");
  click(demo.motion, IDC_RECIPROCATE_START);
  const bool out = waitFor(
      [&] { return readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0) > 100; }, 5000);
  check(out, "reciprocating: the first move runs",
        narrow(itemText(demo.motion, IDC_POSITION_TEXT)));
  click(demo.motion, IDC_RECIPROCATE_STOP);
  pause(300);
  const long stopped = readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0);
  // Longer than the 0.05 entered as delay, so a further move of a run that had not ended would
  // show as a changed position.
  pause(400);
  const long later = readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0);
  check(stopped == later && stopped > 0 && stopped < 2000,
        "reciprocating: Stop ends the run in its first move",
        std::to_string(stopped) + " then " + std::to_string(later));
  // The second click clears the box again, leaving the page in its normal state for whatever
  // follows.
  click(demo.motion, IDC_RECIPROCATE_ENABLE);
  check(IsWindowEnabled(GetDlgItem(demo.motion, IDC_START)) != 0,
        "reciprocating: clearing Enable gives Start back");
}

void outputsAndInputs(const Demo& demo) {
  showPage(demo, ID_FUNCTION_IO, demo.io);
  check(IsWindowVisible(demo.io) && !IsWindowVisible(demo.motion), "I/O page: shown from the menu");
  check(menuItem(demo.main, ID_FUNCTION_IO).checked &&
            !menuItem(demo.main, ID_FUNCTION_MOTION).checked,
        "I/O page: only its menu item is checked");
  const COLORREF green = RGB(0, 255, 0);
  const COLORREF red = RGB(255, 0, 0);
  check(faceColour(demo.io, IDC_OUT1 + 2) == red, "I/O page: OUT3 starts red (bit 1)");
  // The loopback wiring shows output n's level at input n: the first click
  // writes 0 (the card's outputs start at 0, whatever the page assumes), the
  // second writes 1, which input 3 then reports.
  click(demo.io, IDC_OUT1 + 2);
  check(faceColour(demo.io, IDC_OUT1 + 2) == green, "I/O page: OUT3 turns green when clicked (0)");
  // A fixed pause instead of polling: IN 3 is also green for the level 0 the outputs start with,
  // so waitFor() would succeed at once and prove nothing. The change to red below can be polled
  // for.
  pause(100);
  check(faceColour(demo.io, IDC_IN1 + 2) == green, "I/O page: IN 3 green with OUT3 at 0");
  click(demo.io, IDC_OUT1 + 2);
  check(faceColour(demo.io, IDC_OUT1 + 2) == red,
        "I/O page: OUT3 red again on the second click (1)");
  check(waitFor([&] { return faceColour(demo.io, IDC_IN1 + 2) == red; }, 2000),
        "I/O page: IN 3 turns red with OUT3 at 1");
  check(faceColour(demo.io, IDC_IN1 + 3) == green, "I/O page: IN 4 stays green");
  // The list index counts from 0, so 1 is card 2. Its OUT3 was not clicked; the last step returns
  // the page to card 1.
  choose(demo.io, IDC_CARD, 1);
  check(faceColour(demo.io, IDC_OUT1 + 2) == red, "I/O page: card 2's OUT3 is red");
  choose(demo.io, IDC_CARD, 0);
}

void boardSettings(const Demo& demo) {
  showPage(demo, ID_SETTINGS_BOARD, demo.board);
  check(IsWindowVisible(demo.board) && !IsWindowVisible(demo.io),
        "board page: shown from the menu");
  const LRESULT cards = SendMessageW(GetDlgItem(demo.board, IDC_CARD), CB_GETCOUNT, 0, 0);
  check(cards == 2, "board page: two cards in the list", std::to_string(cards));
  // Confirms a multiplier for card 2 only, then goes to card 1 and back. Index 0 on card 1 and 1
  // on card 2 show that the setting is kept per card and that the page reloads it on each change
  // of card.
  choose(demo.board, IDC_CARD, 1);
  choose(demo.board, IDC_ENCODER_MULTIPLIER, 1);
  click(demo.board, IDC_CONFIRM);
  choose(demo.board, IDC_CARD, 0);
  check(SendMessageW(GetDlgItem(demo.board, IDC_ENCODER_MULTIPLIER), CB_GETCURSEL, 0, 0) == 0,
        "board page: card 1 shows its own multiplier");
  choose(demo.board, IDC_CARD, 1);
  check(SendMessageW(GetDlgItem(demo.board, IDC_ENCODER_MULTIPLIER), CB_GETCURSEL, 0, 0) == 1,
        "board page: card 2 shows the multiplier it confirmed");
}

void systemInformation(const Demo& demo) {
  showPage(demo, ID_INFORMATION_SYSTEM, demo.system);
  check(IsWindowVisible(demo.system) && menuItem(demo.main, ID_INFORMATION_SYSTEM).checked,
        "system page: shown from the menu, its item checked");
  const std::wstring text = itemText(demo.system, IDC_SYSTEM_TEXT);
  const std::wstring first =
      chinese ? L"共 2 张板卡，共 8 个轴：\r\n" : L" 2 card(s) inserted， 8 axe in total：\r\n";
  // Searching backwards from position 0 can match only there, which makes this a test for the
  // beginning of the text.
  check(text.rfind(first, 0) == 0, "system page: the counts line",
        narrow(text.substr(0, first.size())));
  const std::wstring library = chinese ? L"\t函数库版本： " : L"\tLibrary Ver.： ";
  const std::wstring driver = chinese ? L"\t驱动程序版本： " : L"\tDriver Ver.： ";
  // The size test comes first because size() - 3 is unsigned and would wrap round for a shorter
  // text.
  check(text.find(library) != std::wstring::npos && text.find(driver) != std::wstring::npos &&
            text.size() > 2 && text.substr(text.size() - 3) == L" \r\n",
        "system page: the version lines", narrow(text));
}

// Needs the first copy still running. The Chinese demo shows a box that waits for OK, the English
// one a box that closes by itself, so the two are ended differently; both must then exit with
// status 1.
void secondCopy(const std::wstring& program, const Demo& demo) {
  Process second = start(program);
  check(second.started, "second copy: started");
  if (!second.started) return;
  if (chinese) {
    HWND box = findWindow(second, L"Vexa36DEMO", 10000);
    // 0xFFFF is the id Windows gives the text control of a standard message box.
    checkText(itemText(box, 0xFFFF), L"不能同时打开多个实例！", "second copy: the OK box's text");
    if (box != nullptr) PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  } else {
    HWND box = findWindow(second, L"Message", 10000);
    checkText(itemText(box, IDC_MESSAGE_TEXT), L"Can't open mutiple instances！",
              "second copy: the message box's text");
    // Timed from the moment the box was found, which may be a little after it appeared; the limits
    // of 1.5 and 4.5 s leave room for that and for a slow machine.
    const auto shown = Clock::now();
    const DWORD code = waitExit(second, 6000);
    const auto seconds = std::chrono::duration<double>(Clock::now() - shown).count();
    check(code != STILL_ACTIVE && seconds > 1.5 && seconds < 4.5,
          "second copy: the box closes itself after about 2 s", std::to_string(seconds) + " s");
  }
  const DWORD code = waitExit(second, 6000);
  check(code == 1, "second copy: ends with status 1", std::to_string(code));
  check(IsWindowVisible(demo.main) != 0, "second copy: the first copy runs on");
  CloseHandle(second.info.hProcess);
  CloseHandle(second.info.hThread);
}

void aboutBox(const Process& process, const Demo& demo) {
  // The command goes out as WM_SYSCOMMAND, as a choice from the window's system menu does, and is
  // posted so that the driver is free to look for the box it opens.
  PostMessageW(demo.main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
  HWND about = findWindow(process, chinese ? L"关于 Vexa36DEMO" : L"About Vexa36DEMO", 5000);
  check(about != nullptr, "About box: opens from the system menu");
  if (about != nullptr) {
    PostMessageW(about, WM_CLOSE, 0, 0);
    check(waitFor([&] { return !IsWindow(about); }, 3000), "About box: closes");
  }
}

// The operator's script whose library calls the golden file lists (the same
// for every front end): the page's own speeds, so the point move takes 20 s.
void goldenSession(const Demo& demo) {
  // Since the golden file lists the library calls of this session, adding, dropping or reordering
  // a step here can change that list. Low speed is left alone for the same reason.
  setItemText(demo.motion, IDC_AXIS_X, L"1");
  setItemText(demo.motion, IDC_AXIS_Y, L"2");
  click(demo.motion, IDC_START);
  const bool arrived = waitFor(
      [&] {
        const std::wstring positions = itemText(demo.motion, IDC_POSITION_TEXT);
        return readoutValue(positions, 0) == 2000 && readoutValue(positions, 1) == 2000;
      },
      30000);
  check(arrived, "golden: the point move of axes 1 and 2 arrives at 2000",
        narrow(itemText(demo.motion, IDC_POSITION_TEXT)));

  // "Manual" pressed and released as the mouse does it.
  HWND manual = GetDlgItem(demo.motion, IDC_MANUAL);
  // Mouse messages go to the button itself, with a point just inside its client area, so the
  // button's own press and release handling is exercised, unlike in jog().
  SendMessageW(manual, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  const bool jogging = waitFor(
      [&] { return readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0) > 2000; }, 3000);
  // Released before the result is checked and whether or not the axes moved, so that a failed wait
  // does not leave the button held.
  SendMessageW(manual, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  check(jogging, "golden: \"Manual\" held moves the axes");
  const bool halted = waitFor(
      [&] {
        const std::wstring speeds = itemText(demo.motion, IDC_SPEED_TEXT);
        // The length is tested too, so a readout that does not hold exactly two axes is not taken
        // for a standstill.
        return speeds.size() == 38 && readoutNumber(speeds, 0) == 0.0 &&
               readoutNumber(speeds, 1) == 0.0;
      },
      3000);
  check(halted, "golden: \"Manual\" released stops them",
        narrow(itemText(demo.motion, IDC_SPEED_TEXT)));

  click(demo.motion, IDC_RECIPROCATE_ENABLE);
  // Read after the jog has been stopped, so the run is judged by its distance from here: with a
  // start of 2600, Stop must leave the axis below 4600.
  const long start = readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0);
  click(demo.motion, IDC_RECIPROCATE_START);
  const bool running = waitFor(
      [&] { return readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0) > start; }, 3000);
  check(running, "golden: the reciprocating run's first move runs");
  click(demo.motion, IDC_RECIPROCATE_STOP);
  pause(1500);  // the stopped move's wait and the 0.5 s pause, then the run ends
  const long stopped = readoutValue(itemText(demo.motion, IDC_POSITION_TEXT), 0);
  check(stopped < start + 2000, "golden: Stop ends the run in its first move",
        std::to_string(start) + " to " + std::to_string(stopped));

  showPage(demo, ID_FUNCTION_IO, demo.io);
  click(demo.io, IDC_OUT1);
  click(demo.io, IDC_OUT1);
  check(waitFor([&] { return faceColour(demo.io, IDC_IN1) == RGB(255, 0, 0); }, 3000),
        "golden: IN 1 turns red after OUT1 wrote 0, then 1");

  showPage(demo, ID_SETTINGS_BOARD, demo.board);
  click(demo.board, IDC_CONFIRM);
  showPage(demo, ID_INFORMATION_SYSTEM, demo.system);
  check(itemText(demo.system, IDC_SYSTEM_TEXT).find(chinese ? L"共 2 张板卡" : L" 2 card(s)") == 0,
        "golden: the information text");
}

// Starts the demo and waits for its main window; null if it did not show.
HWND startDemo(const std::wstring& program, Process& process) {
  process = start(program);
  check(process.started, "demo: started");
  if (!process.started) return nullptr;
  HWND main = findWindow(process, mainCaption(), 20000);
  check(main != nullptr, "demo: the main window shows");
  // A demo left running would make the next start a second copy, which ends itself instead of
  // opening a main window.
  if (main == nullptr) TerminateProcess(process.info.hProcess, 3);
  return main;
}

void exitDemo(const Process& process, const Demo& demo) {
  PostMessageW(demo.main, WM_COMMAND, MAKEWPARAM(ID_FILE_EXIT, 0), 0);
  const DWORD code = waitExit(process, 5000);
  check(code == 0, "Exit: the program ends with status 0", std::to_string(code));
  // Same care as in startDemo(): the demo must be gone before script() starts its second session.
  // The handles are closed after this, so the process must not be used again.
  if (code == STILL_ACTIVE) TerminateProcess(process.info.hProcess, 3);
  CloseHandle(process.info.hProcess);
  CloseHandle(process.info.hThread);
}

// The golden session (its calls traced when VEXA36_TRACE is set), then the
// checks of every page in a second session, untraced.
int script(const std::wstring& program) {
  Process first;
  if (HWND main = startDemo(program, first); main != nullptr) {
    const Demo demo = attach(main);
    checkStartUp(demo);
    goldenSession(demo);
    exitDemo(first, demo);
  }
  // Passing null removes the variable from the driver's own environment; programs started from
  // here on, the second copy included, inherit it that way.
  SetEnvironmentVariableW(L"VEXA36_TRACE", nullptr);
  Process second;
  if (HWND main = startDemo(program, second); main != nullptr) {
    const Demo demo = attach(main);
    // The order matters: each motion step builds on the fields and positions the one before left,
    // and the later pages are checked while this session's demo still runs.
    pointMove(demo);
    jog(demo);
    reciprocate(demo);
    outputsAndInputs(demo);
    boardSettings(demo);
    systemInformation(demo);
    secondCopy(program, demo);
    aboutBox(second, demo);
    exitDemo(second, demo);
  }
  std::printf("%d check(s) failed\n", failures);
  return failures == 0 ? 0 : 1;
}

// ---- Screenshots: the window as the screen shows it ----

bool saveWindow(HWND window, const std::wstring& path) {
  // The pixels are copied from the screen, not drawn by the window, so anything lying over the
  // window gets into the picture. Callers bring the window to the front first and give it time to
  // paint.
  RECT box;
  GetWindowRect(window, &box);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // A positive height gives rows from bottom to top, the order a BMP file uses, so the pixels can
  // be written as they lie in memory.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  // The pixel memory belongs to the bitmap, so the file has to be written before DeleteObject.
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  SelectObject(memory, old);
  // BMP rows are padded to a multiple of 4 bytes: a width of 801 needs 2403 bytes and gets 2404.
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  const DWORD size = stride * static_cast<DWORD>(height);
  // The file mark "BM", the total size, and the offset of the pixels behind the two headers, 14 +
  // 40 = 54 bytes.
  BITMAPFILEHEADER file{
      0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
      sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  bool ok = false;
  if (FILE* out = _wfopen(path.c_str(), L"wb"); out != nullptr) {
    // Stops at the first part that cannot be written; a file that cannot be opened also leaves the
    // result false.
    ok = std::fwrite(&file, sizeof(file), 1, out) == 1 &&
         std::fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out) == 1 &&
         std::fwrite(bits, size, 1, out) == 1;
    std::fclose(out);
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

int screenshots(const std::wstring& program, const std::wstring& folder) {
  Process process = start(program);
  HWND main = process.started ? findWindow(process, mainCaption(), 20000) : nullptr;
  if (main == nullptr) {
    std::printf("FAIL the main window did not show\n");
    return 1;
  }
  const Demo demo = attach(main);
  // SWP_NOSIZE makes the zero width and height be ignored: the window only moves to the screen's
  // corner and to the front.
  SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
  // Something to see: two axes that moved, an output switched.
  setItemText(demo.motion, IDC_AXIS_X, L"1");
  setItemText(demo.motion, IDC_AXIS_Y, L"2");
  setItemText(demo.motion, IDC_LOW_SPEED, L"40000");
  click(demo.motion, IDC_START);
  pause(400);
  struct Shot {
    int command;
    HWND page;
    const wchar_t* name;
  };
  const Shot shots[] = {{ID_FUNCTION_MOTION, demo.motion, L"motion"},
                        {ID_FUNCTION_IO, demo.io, L"io"},
                        {ID_SETTINGS_BOARD, demo.board, L"board"},
                        {ID_INFORMATION_SYSTEM, demo.system, L"system"}};
  const std::wstring language = chinese ? L"zh" : L"en";
  for (const auto& shot : shots) {
    showPage(demo, shot.command, shot.page);
    // Clicked once the page shows, so that the picture has an output in its changed colour; the
    // pause then lets the page repaint.
    if (shot.page == demo.io) click(demo.io, IDC_OUT1 + 2);
    pause(400);
    const std::wstring path = folder + L"\\windows_" + language + L"_" + shot.name + L".bmp";
    check(saveWindow(main, path), "screenshot " + narrow(path));
  }
  // The single-instance message of a second copy.
  Process second = start(program);
  if (HWND box = second.started ? findWindow(second, chinese ? L"Vexa36DEMO" : L"Message", 10000)
                                : nullptr) {
    SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    pause(400);
    check(saveWindow(box, folder + L"\\windows_" + language + L"_message.bmp"),
          "screenshot message");
    // Only the Chinese box needs an OK, the English one closes by itself. Waiting for the exit
    // keeps the box out of the About picture.
    if (chinese) PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    waitExit(second, 6000);
  }
  PostMessageW(demo.main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
  if (HWND about = findWindow(process, chinese ? L"关于 Vexa36DEMO" : L"About Vexa36DEMO", 5000)) {
    SetWindowPos(about, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    pause(400);
    check(saveWindow(about, folder + L"\\windows_" + language + L"_about.bmp"), "screenshot about");
    PostMessageW(about, WM_CLOSE, 0, 0);
    pause(200);
  }
  PostMessageW(demo.main, WM_COMMAND, MAKEWPARAM(ID_FILE_EXIT, 0), 0);
  if (waitExit(process, 5000) == STILL_ACTIVE) TerminateProcess(process.info.hProcess, 3);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Status 2 marks a wrong call, apart from 0 and 1 for the outcome of the checks.
  if (argc < 4) {
    std::fprintf(stderr, "usage: demo_driver <demo.exe> en|zh script | screenshots <folder>\n");
    return 2;
  }
  const std::wstring program = argv[1];
  chinese = std::wstring(argv[2]) == L"zh";
  const std::wstring mode = argv[3];
  if (mode == L"script") return script(program);
  // The folder is the fifth argument; without it, or with more arguments than that, this mode ends
  // as an unknown one.
  if (mode == L"screenshots" && argc == 5) return screenshots(program, argv[4]);
  std::fprintf(stderr, "demo_driver: unknown mode\n");
  return 2;
}

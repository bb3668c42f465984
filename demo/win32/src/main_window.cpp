// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <string>
#include <vector>

#include "message_box.h"
#include "resource.h"
#include "test_messages.h"
#include "text.h"

using vexa36demo::Page;

namespace {

// Runs the demo's main window as a modal dialog and links it both ways with the core. Window
// messages go from dialogProc to handle and on to the controller, which calls back through the
// MainView overrides to create and show pages, mark menu entries, open boxes and ask for closing.
// run calls the controller's onCreate first and opens the dialog only if that succeeds. hwnd_ is
// null until WM_INITDIALOG arrives, so the overrides that use it work only from then on. An empty
// page slot is skipped when pages are shown or hidden.
int templateOf(Page page) {
  switch (page) {
    case Page::kMotion:
      return IDD_SIMPLE_MOTION;
    case Page::kIo:
      return IDD_IO;
    case Page::kBoard:
      return IDD_BOARD_SETTINGS;
    case Page::kSystem:
      return IDD_SYSTEM_INFORMATION;
  }
  return 0;
}

// The page's number is its slot in pages_, which has four slots and is indexed without a check, so
// Page values must stay within 0 to 3.
size_t indexOf(Page page) {
  return static_cast<size_t>(page);
}

// Without LR_SHARED each call loads an icon of its own, which the destructor has to destroy.
HICON loadIcon(HINSTANCE instance, int size) {
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
}

// The pointer passes through PageView as void*, so what createPage registers must be of exactly
// the type cast to here.
int jogStart(void* motion) {
  return static_cast<vexa36demo::SimpleMotionController*>(motion)->onJogStart();
}
int jogStop(void* motion) {
  return static_cast<vexa36demo::SimpleMotionController*>(motion)->onJogStop();
}

}  // namespace

// controller_ is declared last in the class, so the other members are already initialised when it
// receives *this.
MainWindow::MainWindow(HINSTANCE instance, vexa36demo::Language language)
    : instance_(instance),
      language_(language),
      controller_(vexa36demo::globalState, language, *this) {}

MainWindow::~MainWindow() {
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

int MainWindow::run() {
  // The lock and the cards' start-up come before the window, so that a
  // second copy never shows one.
  if (controller_.onCreate(lock_) == -1) return 1;
  const INT_PTR result = DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_MAIN), nullptr, dialogProc,
                                         reinterpret_cast<LPARAM>(this));
  // DialogBoxParamW returns -1 when the dialog cannot be created; a normal close returns the 0
  // given to EndDialog.
  return result == -1 ? 1 : 0;
}

INT_PTR CALLBACK MainWindow::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    reinterpret_cast<MainWindow*>(lParam)->hwnd_ = hwnd;
  }
  // Messages that come before WM_INITDIALOG find no pointer here and are left to the default
  // handling.
  auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  return window == nullptr ? FALSE : window->handle(message, wParam, lParam);
}

INT_PTR MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      bigIcon_ = loadIcon(instance_, GetSystemMetrics(SM_CXICON));
      smallIcon_ = loadIcon(instance_, GetSystemMetrics(SM_CXSMICON));
      SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
      SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
      controller_.onInitDialog();
      return TRUE;
    case WM_COMMAND:
      // Menu commands only; Enter and Esc do not close the demo.
      if (lParam == 0 && HIWORD(wParam) == 0) controller_.onCommand(LOWORD(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      if (controller_.onSysCommand(static_cast<int>(wParam))) {
        // The return value of a dialog procedure only says whether the message was handled; the
        // result for the sender goes into DWLP_MSGRESULT.
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      controller_.onClose();
      EndDialog(hwnd_, 0);
      return TRUE;
    case WM_PAINT:
      // FALSE leaves the painting of a window that is not minimised to the dialog manager.
      return paintMinimised() ? TRUE : FALSE;
    case WM_QUERYDRAGICON:
      // Windows takes the result of this message straight from the return value, not from
      // DWLP_MSGRESULT.
      return reinterpret_cast<INT_PTR>(smallIcon_);
    case WM_VEXA36DEMO_MENU_ITEM:
      SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, menuItemAtom(static_cast<int>(wParam)));
      return TRUE;
    default:
      return FALSE;
  }
}

bool MainWindow::paintMinimised() {
  if (!IsIconic(hwnd_)) return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  SendMessageW(hwnd_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(hwnd_, &client);
  const int width = GetSystemMetrics(SM_CXICON);
  const int height = GetSystemMetrics(SM_CYICON);
  // Centres the icon: in a client area 40 wide, a 32 wide icon starts at (40 - 32 + 1) / 2 = 4.
  DrawIcon(dc, (client.right - width + 1) / 2, (client.bottom - height + 1) / 2, bigIcon_);
  EndPaint(hwnd_, &paint);
  return true;
}

LRESULT MainWindow::menuItemAtom(int commandId) const {
  // kMenuBarPosition + n: the menu bar's popup at position n.
  const bool byPosition = commandId >= kMenuBarPosition;
  // Command ids fit in 16 bits, so they stay below kMenuBarPosition: 0x10002 can only mean the
  // popup at position 2.
  HMENU menu = commandId == IDM_ABOUTBOX ? GetSystemMenu(hwnd_, FALSE) : GetMenu(hwnd_);
  const UINT item = static_cast<UINT>(byPosition ? commandId - kMenuBarPosition : commandId);
  const UINT how = byPosition ? MF_BYPOSITION : MF_BYCOMMAND;
  const UINT state = GetMenuState(menu, item, how);
  if (state == static_cast<UINT>(-1)) return 0;
  std::vector<wchar_t> name(256);
  // At most 199 characters are copied, so that with the two-character mark the name stays within
  // the 255 characters an atom allows.
  GetMenuStringW(menu, item, name.data(), 200, how);
  const std::wstring entry = std::wstring((state & MF_CHECKED) != 0 ? L"1|" : L"0|") + name.data();
  return GlobalAddAtomW(entry.c_str());
}

vexa36demo::View* MainWindow::createPage(Page page) {
  auto view = std::make_unique<PageView>(controller_.page(page));
  // On failure the view is destroyed on return and the slot keeps what it had; only a page whose
  // dialog exists is stored.
  if (!view->create(instance_, templateOf(page), GetDlgItem(hwnd_, IDC_PAGE_AREA))) return nullptr;
  if (page == Page::kMotion) view->onJogMessages(jogStart, jogStop, &controller_.motion());
  pages_[indexOf(page)] = std::move(view);
  return pages_[indexOf(page)].get();
}

void MainWindow::showPage(Page page, bool shown) {
  if (const auto& view = pages_[indexOf(page)]; view != nullptr) {
    ShowWindow(view->hwnd(), shown ? SW_SHOW : SW_HIDE);
  }
}

void MainWindow::setMenuChecked(int commandId, bool checked) {
  CheckMenuItem(GetMenu(hwnd_), static_cast<UINT>(commandId),
                MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MainWindow::addAboutEntry(std::string_view utf8) {
  // The entry's text is the program's string 101; the core's text stands in
  // should the resource be missing.
  std::vector<wchar_t> entry(256);
  std::wstring text = LoadStringW(instance_, IDS_ABOUTBOX, entry.data(), 255) > 0
                          ? std::wstring(entry.data())
                          : wideText(utf8);
  if (text.empty()) return;
  HMENU system = GetSystemMenu(hwnd_, FALSE);
  if (system == nullptr) return;
  // Added only once the text and the menu are both at hand, so that no separator is left without
  // its entry.
  AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(system, MF_STRING, IDM_ABOUTBOX, text.c_str());
}

void MainWindow::showMessage(std::string_view utf8, vexa36demo::MessageStyle style) {
  const std::wstring text = wideText(utf8);
  if (style == vexa36demo::MessageStyle::kSelfClosing) {
    runSelfClosingMessage(instance_, hwnd_, text);
  } else {
    MessageBoxW(hwnd_, text.c_str(), L"Vexa36DEMO", MB_OK);
  }
}

void MainWindow::showAbout() {
  runAboutBox(instance_, hwnd_);
}

void MainWindow::closeWindow() {
  // Posted rather than sent, so the calling controller code returns before WM_CLOSE leads to its
  // onClose.
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

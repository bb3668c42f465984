// SPDX-License-Identifier: MIT
#include "main_dialog.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>

#include "about_dialog.h"
#include "board_settings_dialog.h"
#include "build_variant.h"
#include "global_variable.h"
#include "io_dialog.h"
#include "message_dialog.h"
#include "scope_window.h"
#include "simple_motion_dialog.h"
#include "system_information_dialog.h"
#include "ui_main_dialog.h"
#include "ui_main_dialog_zh.h"
#include "vexa36.h"
#include "vexa36_errors.h"

namespace {

// Runs the main window, from claiming the single-instance lock to closing. DoModal first calls
// OnCreate, which takes the lock, starts the cards and records their counts in globalState.
// OnInitDialog then builds the four pages, which depend on those counts, and reports the outcome
// in the status line. While the dialog runs, the menu actions go through ShowPage, which keeps one
// page visible and its action ticked. The scope is a separate window beside the pages.
struct MainForm {
  QWidget* clientArea;
  QWidget* pageArea;
  QLabel* initStatusText;
  QLabel* readyStatusText;
};

// The two builds place the status line differently; each has its own form.
template <class Form>
MainForm setUpForm(QDialog* dialog) {
  // The form object only holds pointers. The widgets belong to the dialog, so they outlive this
  // local variable.
  Form form;
  form.setupUi(dialog);
  return {form.clientArea, form.pageArea, form.initStatusText, form.readyStatusText};
}

}  // namespace

CVexa36DEMODlg::CVexa36DEMODlg(QWidget* parent)
    : QDialog(parent), m_hIcon(QStringLiteral(":/vexa36demo/icon128.png")) {
  const MainForm form = isChineseBuild() ? setUpForm<Ui::CVexa36DEMODlgZh>(this)
                                         : setUpForm<Ui::CVexa36DEMODlg>(this);
  clientArea = form.clientArea;
  pageArea = form.pageArea;
  initStatusText = form.initStatusText;
  readyStatusText = form.readyStatusText;
  // Must come before the layout takes over menuBar, which is created here.
  buildMenu();
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->setMenuBar(menuBar);
  frame->addWidget(clientArea);
  // A fixed frame, as the page layout assumes.
  frame->setSizeConstraint(QLayout::SetFixedSize);
}

CVexa36DEMODlg::~CVexa36DEMODlg() = default;

void CVexa36DEMODlg::buildMenu() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  auto addMenu = [this](const char* name, const QString& title) {
    QMenu* menu = menuBar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
  };
  // The page is captured by value in the action's handler. Page actions are checkable so that
  // ShowPage can tick the current one.
  auto addPage = [this](QMenu* menu, const char* name, const QString& text, Page page) {
    QAction* action = menu->addAction(text, this, [this, page] { ShowPage(page); });
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    return action;
  };
  QMenu* file = addMenu("fileMenu", tr("&File"));
  file->addAction(tr("E&xit"), this, &QDialog::close)->setObjectName(QStringLiteral("exitAction"));
  QMenu* function = addMenu("functionMenu", tr("F&unction"));
  motionAction = addPage(function, "motionAction", tr("&Motion"), Page::kMotion);
  function->addSeparator();
  ioAction = addPage(function, "ioAction", tr("&I/O"), Page::kIo);
  function->addSeparator();
  function->addAction(tr("&Scope..."), this, &CVexa36DEMODlg::OnScope)
      ->setObjectName(QStringLiteral("scopeAction"));
  boardAction =
      addPage(addMenu("settingsMenu", tr("&Settings")), "boardAction", tr("&Board"), Page::kBoard);
  systemAction = addPage(addMenu("informationMenu", tr("Inf&omation")), "systemAction",
                         tr("&System"), Page::kSystem);
}

// Returns -1 only when the lock is not obtained, which stops the program. Failing to start the
// cards returns 0: the window still opens and shows the error code.
int CVexa36DEMODlg::OnCreate() {
  switch (instanceLock.acquire(instanceLockName())) {
    case InstanceLock::Result::kAcquired:
      break;
    case InstanceLock::Result::kHeldElsewhere:
      refuseSecondInstance();
      return -1;
    case InstanceLock::Result::kUnavailable:
      std::fprintf(stderr, "Vexa36DEMO: cannot open the single-instance lock %s: %s\n",
                   InstanceLock::pathFor(instanceLockName()).c_str(),
                   std::strerror(instanceLock.lastError()));
      return -1;
  }
  // The lock is taken before this first call to the card library, so a refused second copy never
  // touches the cards.
  const int axes = auto_set();
  // A count outside the range is not stored, so axisCount keeps its initial 0 and the later check
  // cannot report ready.
  if (axes >= 0 && axes <= kMaxAxes) globalState.axisCount = axes;
  // With no axes or an error, init_board is skipped and cardsReady stays 0.
  if (axes <= 0) return 0;
  const int cards = init_board();
  if (cards >= 0 && cards <= kMaxCards) globalState.cardCount = cards;
  // Compares both counts: 8 axes on 2 cards are ready, 8 axes on 3 cards are not.
  if (cards > 0) globalState.CheckCardCounts();
  return 0;
}

// Runs before the main window is shown, so the message has no parent window. In the English build
// the text is handed over in globalState.
void CVexa36DEMODlg::refuseSecondInstance() {
  const QString message = tr("Can't open mutiple instances！");
  if (isChineseBuild()) {
    QMessageBox::information(nullptr, QString(), message, QMessageBox::Ok);
    return;
  }
  globalState.pendingMessage = message;
  CVexaMessageDlg box;
  box.exec();
}

// Needs the counts from OnCreate: the board and I/O pages fill their card lists in their
// constructors and do not fill them again.
bool CVexa36DEMODlg::OnInitDialog() {
  const QString about = tr("&About Vexa52DEMO...");
  if (!about.isEmpty()) {
    QMenu* help = menuBar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(about, this, &CVexa36DEMODlg::OnAbout)
        ->setObjectName(QStringLiteral("aboutAction"));
  }
  setWindowIcon(m_hIcon);

  m_boardPage = new CVexaBoardSettingsDlg(pageArea);
  m_systemPage = new CVexaSystemInformationDlg(pageArea);
  m_motionPage = new CVexaSimpleMotionDlg(pageArea);
  m_ioPage = new CVexaBCIODlg(pageArea);
  // Every page fills the same rectangle, so they lie on top of each other until ShowPage hides all
  // but one.
  for (QWidget* page : {static_cast<QWidget*>(m_boardPage), static_cast<QWidget*>(m_systemPage),
                        static_cast<QWidget*>(m_motionPage), static_cast<QWidget*>(m_ioPage)}) {
    page->setGeometry(pageArea->rect());
  }
  ShowPage(Page::kMotion);

  if (globalState.cardsReady == 1) {
    initStatusText->setText(tr("Initialization Success！"));
    readyStatusText->setText(tr("Ready"));
  } else {
    initStatusText->setText(tr("Initialization Fails！"));
    const int code = get_last_err();
    // Eight hexadecimal digits with leading zeros: code 26 gives 0x0000001a. The cast to unsigned
    // makes a negative code show as its 32-bit pattern, so -1 gives 0xffffffff.
    readyStatusText->setText(
        QStringLiteral("ErrorCode： 0x%1").arg(static_cast<uint>(code), 8, 16, QChar('0')));
    // The status line keeps its number; the pointer shows what it means.
    readyStatusText->setToolTip(QStringLiteral("%1: %2").arg(
        QLatin1String(vexa36_error_name(code)), QString::fromUtf8(vexa36_error_meaning(code))));
  }
  return true;
}

// A result of -1 means the window never opened, and InitInstance turns it into exit code 1.
// Otherwise the result is the one passed to done.
int CVexa36DEMODlg::DoModal() {
  if (OnCreate() == -1) return -1;
  OnInitDialog();
  return exec();
}

QWidget* CVexa36DEMODlg::pageWidget(Page page) const {
  switch (page) {
    case Page::kMotion:
      return m_motionPage;
    case Page::kIo:
      return m_ioPage;
    case Page::kBoard:
      return m_boardPage;
    case Page::kSystem:
      return m_systemPage;
  }
  return nullptr;
}

QAction* CVexa36DEMODlg::pageAction(Page page) const {
  switch (page) {
    case Page::kMotion:
      return motionAction;
    case Page::kIo:
      return ioAction;
    case Page::kBoard:
      return boardAction;
    case Page::kSystem:
      return systemAction;
  }
  return nullptr;
}

// Leaves everything unchanged if the requested page does not exist.
void CVexa36DEMODlg::ShowPage(Page page) {
  QWidget* shown = pageWidget(page);
  if (shown == nullptr) return;
  for (Page other : {Page::kMotion, Page::kIo, Page::kBoard, Page::kSystem}) {
    if (other != page && pageWidget(other) != nullptr) pageWidget(other)->hide();
    // Set for every action, including the current one: choosing the page already shown makes Qt
    // clear its tick first, and this puts it back.
    pageAction(other)->setChecked(other == page);
  }
  shown->show();
}

void CVexa36DEMODlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

// Keeps to one scope window: while one exists, choosing the menu entry again only brings it to the
// front.
void CVexa36DEMODlg::OnScope() {
  if (m_scopeWindow == nullptr) {
    // The demo has started the cards: the scope uses them as they are. A
    // window of the dialog's own, so that the modal dialog leaves it usable.
    m_scopeWindow =
        new vexa36scope::ScopeWindow(vexa36scope::ScopeWindow::Library::kStartedByOwner, this);
    m_scopeWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_scopeWindow->show();
    m_scopeWindow->startSampling();
  }
  m_scopeWindow->raise();
  m_scopeWindow->activateWindow();
}

vexa36scope::ScopeWindow* CVexa36DEMODlg::scopeWindow() const {
  return m_scopeWindow;
}

// Accepting, rejecting and closing the dialog all pass through here, so the flag is cleared
// whichever way the window closes.
void CVexa36DEMODlg::done(int result) {
  // A reciprocating run in progress ends after its current move instead of
  // carrying on behind a closed window.
  globalState.reciprocating = 0;
  QDialog::done(result);
}

// SPDX-License-Identifier: MIT
#include "main_dialog.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

#include "about_dialog.h"
#include "board_settings_dialog.h"
#include "build_variant.h"
#include "io_dialog.h"
#include "message_dialog.h"
#include "scope_window.h"
#include "simple_motion_dialog.h"
#include "system_information_dialog.h"
#include "ui_main_dialog.h"
#include "ui_main_dialog_zh.h"
#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36demo/global_variable.h"

namespace ids = vexa36demo::ids;

namespace {

// Runs the main window and joins its Qt widgets to the core's controller. Menu choices reach the
// controller as command numbers, and the controller acts on the window through MainDialogView,
// which forwards to the dialog: creating and showing pages, ticking menu entries, opening boxes.
// DoModal fixes the start order: OnCreate with the instance lock, then OnInitDialog, then the
// event loop. The scope window is the exception, opened by the dialog without the controller.
struct MainForm {
  QWidget* clientArea;
  QWidget* pageArea;
  QLabel* initStatusText;
  QLabel* readyStatusText;
};

// The two builds place the status line differently; each has its own form.
template <class Form>
MainForm setUpForm(QDialog* dialog) {
  // The form object is only a set of pointers and may go out of scope here: the widgets belong to
  // the dialog, so the returned pointers stay valid.
  Form form;
  form.setupUi(dialog);
  return {form.clientArea, form.pageArea, form.initStatusText, form.readyStatusText};
}

// Used as the index into pageActions, so the Page values must stay within that array.
std::size_t indexOf(vexa36demo::Page page) {
  return static_cast<std::size_t>(page);
}

}  // namespace

// The build variant must be set before this runs: the controller's language, the form and the
// status text ids are all chosen from it here, and a later change does not reach an existing
// window.
CVexa36DEMODlg::CVexa36DEMODlg(QWidget* parent)
    : QDialog(parent),
      controller_(vexa36demo::globalState, demoLanguage(), view_),
      m_hIcon(QStringLiteral(":/vexa36demo/icon128.png")) {
  const MainForm form = isChineseBuild() ? setUpForm<Ui::CVexa36DEMODlgZh>(this)
                                         : setUpForm<Ui::CVexa36DEMODlg>(this);
  clientArea = form.clientArea;
  pageArea = form.pageArea;
  readyStatusText = form.readyStatusText;
  // The form names the status texts by role; the core addresses them by id.
  view_.controls.add(ids::initResultText(demoLanguage()), form.initStatusText);
  view_.controls.add(ids::readyText(demoLanguage()), form.readyStatusText);
  // Has to come before the layout, which takes menuBar below.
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
  auto addCommand = [this](QMenu* menu, const char* name, const QString& text, int command) {
    // The command number is captured by value because the lambda outlives this call. With the
    // dialog as context, the connection ends when the dialog is destroyed.
    QAction* action =
        menu->addAction(text, this, [this, command] { controller_.onCommand(command); });
    action->setObjectName(QLatin1String(name));
    return action;
  };
  auto addPage = [&](QMenu* menu, const char* name, const QString& text, Page page) {
    QAction* action = addCommand(menu, name, text, ids::pageCommand(page));
    action->setCheckable(true);
    // Kept so that setMenuChecked can find the entry again from its command number.
    pageActions[indexOf(page)] = action;
  };
  QMenu* file = addMenu("fileMenu", tr("&File"));
  addCommand(file, "exitAction", tr("E&xit"), ids::kCommandExit);
  QMenu* function = addMenu("functionMenu", tr("F&unction"));
  addPage(function, "motionAction", tr("&Motion"), Page::kMotion);
  function->addSeparator();
  addPage(function, "ioAction", tr("&I/O"), Page::kIo);
  function->addSeparator();
  function->addAction(tr("&Scope..."), this, &CVexa36DEMODlg::OnScope)
      ->setObjectName(QStringLiteral("scopeAction"));
  addPage(addMenu("settingsMenu", tr("&Settings")), "boardAction", tr("&Board"), Page::kBoard);
  addPage(addMenu("informationMenu", tr("Inf&omation")), "systemAction", tr("&System"),
          Page::kSystem);
}

// A result of -1 makes DoModal give up before anything is initialised.
int CVexa36DEMODlg::OnCreate() {
  return controller_.onCreate(instanceLock);
}

bool CVexa36DEMODlg::OnInitDialog() {
  setWindowIcon(m_hIcon);
  const bool done = controller_.onInitDialog();
  // Read after onInitDialog. Anything but 1 counts as a failed start and gets the tool tip.
  if (vexa36demo::globalState.cardsReady != 1) {
    // The status line keeps its number; the pointer shows what it means.
    const int code = controller_.startUpError();
    // One arg() call with both texts fills the markers in a single pass, so a percent sign in the
    // name cannot be taken for a marker.
    readyStatusText->setToolTip(QStringLiteral("%1: %2").arg(
        QLatin1String(vexa36_error_name(code)), QString::fromUtf8(vexa36_error_meaning(code))));
  }
  return done;
}

int CVexa36DEMODlg::DoModal() {
  // Returns before OnInitDialog, so a copy that is turned away neither initialises nor shows the
  // window. The caller turns this -1 into exit code 1.
  if (OnCreate() == -1) return -1;
  OnInitDialog();
  return exec();
}

// Makes the page's widget, remembers it for pageWidget and returns the view inside it. pageArea
// owns the widget as its parent, so the view is valid only as long as that page exists. Call it
// once per page: a second call would replace the remembered pointer while the first widget stayed
// in pageArea.
vexa36demo::View* CVexa36DEMODlg::createPage(Page page) {
  QWidget* widget = nullptr;
  vexa36demo::View* view = nullptr;
  switch (page) {
    case Page::kBoard:
      m_boardPage = new CVexaBoardSettingsDlg(pageArea, controller_.board());
      widget = m_boardPage;
      view = &m_boardPage->view();
      break;
    case Page::kSystem:
      m_systemPage = new CVexaSystemInformationDlg(pageArea);
      widget = m_systemPage;
      view = &m_systemPage->view();
      break;
    case Page::kMotion:
      m_motionPage = new CVexaSimpleMotionDlg(pageArea, controller_.motion());
      widget = m_motionPage;
      view = &m_motionPage->view();
      break;
    case Page::kIo:
      m_ioPage = new CVexaBCIODlg(pageArea, controller_.io());
      widget = m_ioPage;
      view = &m_ioPage->view();
      break;
  }
  widget->setGeometry(pageArea->rect());
  // Without this, a page created before the window is shown would appear together with it.
  // showPage makes it visible later.
  widget->hide();
  return view;
}

// Gives null for a page that has not been created yet, so callers must test the result.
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

// Looks the page up by its command number. A number that belongs to no page changes nothing.
void CVexa36DEMODlg::setMenuChecked(int commandId, bool checked) {
  for (Page page : vexa36demo::kPages) {
    if (ids::pageCommand(page) == commandId) pageActions[indexOf(page)]->setChecked(checked);
  }
}

// Takes the same path as a click in the menu, so the controller handles both alike.
void CVexa36DEMODlg::ShowPage(Page page) {
  controller_.onCommand(ids::pageCommand(page));
}

void CVexa36DEMODlg::addAboutEntry(std::string_view utf8) {
  // Qt has no system menu of its own on every platform: the entry goes into a menu "&Help".
  QMenu* help = menuBar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  help->addAction(fromUtf8(utf8), this,
                  [this] { controller_.onSysCommand(ids::kSystemCommandAbout); })
      ->setObjectName(QStringLiteral("aboutAction"));
}

// Both boxes are modal, so the call returns to the controller only after the user has closed the
// box. The text is shown in the kOkBox style only; the other box brings its own content.
void CVexa36DEMODlg::showMessage(std::string_view utf8, vexa36demo::MessageStyle style) {
  if (style == vexa36demo::MessageStyle::kOkBox) {
    QMessageBox::information(nullptr, QString(), fromUtf8(utf8), QMessageBox::Ok);
    return;
  }
  CVexaMessageDlg box;
  box.exec();
}

vexa36demo::View* MainDialogView::createPage(vexa36demo::Page page) {
  return dialog_.createPage(page);
}

void MainDialogView::showPage(vexa36demo::Page page, bool shown) {
  // A page not created yet has no widget and is skipped.
  if (QWidget* widget = dialog_.pageWidget(page)) widget->setVisible(shown);
}

void MainDialogView::setMenuChecked(int commandId, bool checked) {
  dialog_.setMenuChecked(commandId, checked);
}

void MainDialogView::addAboutEntry(std::string_view utf8) {
  dialog_.addAboutEntry(utf8);
}

void MainDialogView::showMessage(std::string_view utf8, vexa36demo::MessageStyle style) {
  dialog_.showMessage(utf8, style);
}

void MainDialogView::showAbout() {
  dialog_.OnAbout();
}

// Leads back into the controller: closing the visible dialog ends in done(), which calls onClose()
// before this call returns.
void MainDialogView::closeWindow() {
  dialog_.close();
}

void CVexa36DEMODlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CVexa36DEMODlg::OnScope() {
  if (m_scopeWindow == nullptr) {
    // The demo has started the cards: the scope uses them as they are. A
    // window of the dialog's own, so that the modal dialog leaves it usable.
    m_scopeWindow =
        new vexa36scope::ScopeWindow(vexa36scope::ScopeWindow::Library::kStartedByOwner, this);
    // Closing the window destroys it, so m_scopeWindow has to turn null at that moment for the
    // test above to open a new one next time.
    m_scopeWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_scopeWindow->show();
    m_scopeWindow->startSampling();
  }
  // Reached for a new and an already open window alike: choosing the menu entry again brings the
  // existing one to the front instead of opening a second.
  m_scopeWindow->raise();
  m_scopeWindow->activateWindow();
}

vexa36scope::ScopeWindow* CVexa36DEMODlg::scopeWindow() const {
  return m_scopeWindow;
}

// Accepting, rejecting, Escape and the window's close button all end here in a QDialog, so this
// one override covers each of these ways out. The controller is told first, while the window and
// its pages still exist.
void CVexa36DEMODlg::done(int result) {
  // A reciprocating run in progress ends instead of carrying on behind a closed window.
  controller_.onClose();
  QDialog::done(result);
}

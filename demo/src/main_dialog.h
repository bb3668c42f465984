// SPDX-License-Identifier: MIT
// The main window: the menu, the page area with the four pages and the status
// line, and the main view of the demo's core, whose MainWindowController
// does the start-up, the page switching and the status texts.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <array>
#include <memory>

#include "qt_view.h"
#include "vexa36demo/instance_lock.h"
#include "vexa36demo/main_window.h"

class QAction;
class QLabel;
class QMenuBar;
class CVexaBCIODlg;
class CVexaSimpleMotionDlg;
class CVexaSystemInformationDlg;
class CVexaBoardSettingsDlg;
namespace vexa36scope {
class ScopeWindow;
}

class CVexa36DEMODlg;

// The core's main view of the dialog: its status texts by id, and the pages,
// menu marks and boxes through the dialog.
class MainDialogView : public QtControls<vexa36demo::MainView> {
 public:
  explicit MainDialogView(CVexa36DEMODlg& dialog) : dialog_(dialog) {}

  vexa36demo::View* createPage(vexa36demo::Page page) override;
  void showPage(vexa36demo::Page page, bool shown) override;
  void setMenuChecked(int commandId, bool checked) override;
  void addAboutEntry(std::string_view utf8) override;
  void showMessage(std::string_view utf8, vexa36demo::MessageStyle style) override;
  void showAbout() override;
  void closeWindow() override;

 private:
  CVexa36DEMODlg& dialog_;
};

class CVexa36DEMODlg : public QDialog {
  Q_OBJECT

 public:
  explicit CVexa36DEMODlg(QWidget* parent = nullptr);
  ~CVexa36DEMODlg() override;

  // Window creation: the single-instance lock, then auto_set and init_board.
  // -1: another copy runs (or the lock cannot be had) and the window must not open.
  int OnCreate();
  // Window set-up: the About entry, the icon, the pages, the menu marks and
  // the status line.
  bool OnInitDialog();
  // Creation, set-up and the modal run, as the application starts its window.
  int DoModal();

  using Page = vexa36demo::Page;
  void ShowPage(Page page);
  void OnAbout();
  // Opens the scope window on the demo's own machine, or brings the open one
  // to the front. It samples at once and stays usable beside the pages.
  void OnScope();
  vexa36scope::ScopeWindow* scopeWindow() const;

  vexa36demo::MainWindowController& controller() { return controller_; }
  CVexaBCIODlg* ioPage() const { return m_ioPage; }
  CVexaSimpleMotionDlg* motionPage() const { return m_motionPage; }
  CVexaSystemInformationDlg* systemPage() const { return m_systemPage; }
  CVexaBoardSettingsDlg* boardPage() const { return m_boardPage; }

  vexa36demo::MainView& view() { return view_; }

 protected:
  void done(int result) override;

 private:
  friend class MainDialogView;
  vexa36demo::View* createPage(Page page);
  void setMenuChecked(int commandId, bool checked);
  void addAboutEntry(std::string_view utf8);
  void showMessage(std::string_view utf8, vexa36demo::MessageStyle style);
  void buildMenu();
  QWidget* pageWidget(Page page) const;

  MainDialogView view_{*this};
  vexa36demo::MainWindowController controller_;
  QIcon m_hIcon;
  vexa36demo::InstanceLock instanceLock;
  QWidget* clientArea = nullptr;
  QWidget* pageArea = nullptr;
  QLabel* readyStatusText = nullptr;
  QMenuBar* menuBar = nullptr;
  std::array<QAction*, 4> pageActions{};  // indexed by Page
  QPointer<vexa36scope::ScopeWindow> m_scopeWindow;
  CVexaBCIODlg* m_ioPage = nullptr;
  CVexaSimpleMotionDlg* m_motionPage = nullptr;
  CVexaSystemInformationDlg* m_systemPage = nullptr;
  CVexaBoardSettingsDlg* m_boardPage = nullptr;
};

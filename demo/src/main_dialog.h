// SPDX-License-Identifier: MIT
// The main window: single-instance lock and card start-up when it is created,
// then four pages in one page area, chosen from the menu, and a status line
// with the start-up result.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <memory>

#include "instance_lock.h"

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

  enum class Page { kMotion, kIo, kBoard, kSystem };
  void ShowPage(Page page);
  void OnAbout();
  // Opens the scope window on the demo's own machine, or brings the open one
  // to the front. It samples at once and stays usable beside the pages.
  void OnScope();
  vexa36scope::ScopeWindow* scopeWindow() const;

  CVexaBCIODlg* ioPage() const { return m_ioPage; }
  CVexaSimpleMotionDlg* motionPage() const { return m_motionPage; }
  CVexaSystemInformationDlg* systemPage() const { return m_systemPage; }
  CVexaBoardSettingsDlg* boardPage() const { return m_boardPage; }

 protected:
  void done(int result) override;

 private:
  void refuseSecondInstance();
  void buildMenu();
  QWidget* pageWidget(Page page) const;
  QAction* pageAction(Page page) const;

  QIcon m_hIcon;
  InstanceLock instanceLock;
  QWidget* clientArea = nullptr;
  QWidget* pageArea = nullptr;
  QLabel* initStatusText = nullptr;
  QLabel* readyStatusText = nullptr;
  QMenuBar* menuBar = nullptr;
  QAction* motionAction = nullptr;
  QAction* ioAction = nullptr;
  QAction* boardAction = nullptr;
  QAction* systemAction = nullptr;
  QPointer<vexa36scope::ScopeWindow> m_scopeWindow;
  CVexaBCIODlg* m_ioPage = nullptr;
  CVexaSimpleMotionDlg* m_motionPage = nullptr;
  CVexaSystemInformationDlg* m_systemPage = nullptr;
  CVexaBoardSettingsDlg* m_boardPage = nullptr;
};

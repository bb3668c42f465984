// SPDX-License-Identifier: MIT
// Renders every page of both builds, and the About and message boxes, to PNG
// files on the offscreen platform: two simulated cards, some inputs active and
// a move under way so that the pages show something.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "about_dialog.h"
#include "api/library.h"
#include "demo_app.h"
#include "io_dialog.h"
#include "main_dialog.h"
#include "message_dialog.h"
#include "platform/sim_transport.h"
#include "simple_motion_dialog.h"
#include "vexa36demo/global_variable.h"
#include "vexa36demo/texts.h"
#include "vexa36sim/card_model.h"
#include "vexa36sim/driver.h"

namespace {

// Takes the pictures in two rounds, one per build variant, within a single application object.
// Each round of renderBuild loads the library on a new simulated driver, opens the main dialog,
// lets stimulate work its widgets, and saves one picture per page before the extra boxes. The
// rounds share globalState and the loaded library, so a round starts by resetting the first and
// ends by unloading the second. A failed save does not stop the round, but makes the exit code 1.
struct Page {
  CVexa36DEMODlg::Page page;
  const char* name;
};

constexpr Page kPages[] = {{CVexa36DEMODlg::Page::kMotion, "motion"},
                           {CVexa36DEMODlg::Page::kIo, "io"},
                           {CVexa36DEMODlg::Page::kBoard, "board"},
                           {CVexa36DEMODlg::Page::kSystem, "system"}};

bool save(QWidget* widget, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  // The image format follows from the .png suffix; save returns false if the file can't be
  // written.
  const bool ok = widget->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

void setText(QWidget* page, const char* name, const QString& text) {
  // A field that isn't found is skipped silently, and the picture then shows it unfilled.
  if (auto* edit = page->findChild<QLineEdit*>(QLatin1String(name))) edit->setText(text);
}

// Something to look at: inputs active on card 1 and two axes moving.
void stimulate(vexa36sim::Driver& driver, CVexa36DEMODlg& dialog) {
  {
    auto model = driver.model();
    for (int input : {1, 4, 9, 16}) model->set_general_input(1, input, true);
  }
  QWidget* motion = dialog.motionPage();
  setText(motion, "axisXEdit", QStringLiteral("1"));
  setText(motion, "axisYEdit", QStringLiteral("2"));
  if (auto* start = motion->findChild<QPushButton*>(QStringLiteral("startButton"))) start->click();
  if (auto* out = dialog.ioPage()->findChild<QPushButton*>(QStringLiteral("out3Button"))) {
    out->click();
  }
  // qWait keeps the event loop running, so timers and repaints go on during the move.
  QTest::qWait(300);
}

bool renderBuild(BuildVariant variant, const QDir& folder) {
  CVexa36DEMOApp::UseVariant(variant);
  const QString prefix =
      variant == BuildVariant::kChinese ? QStringLiteral("zh_") : QStringLiteral("en_");
  vexa36demo::globalState = vexa36demo::CGlobalVariable{};
  vexa36sim::Options options;
  options.cards = 2;
  auto driver = std::make_shared<vexa36sim::Driver>(options);
  if (!vexa36::library_load(vexa36::make_sim_transport(driver))) return false;
  bool ok = true;
  {
    CVexa36DEMODlg dialog;
    if (dialog.OnCreate() != 0) return false;
    dialog.OnInitDialog();
    dialog.show();
    stimulate(*driver, dialog);
    for (const Page& page : kPages) {
      dialog.ShowPage(page.page);
      QTest::qWait(50);
      ok = save(&dialog, folder, prefix + QLatin1String(page.name)) && ok;
    }
    CAboutDlg about(&dialog);
    about.show();
    ok = save(&about, folder, prefix + QStringLiteral("about")) && ok;
    if (variant == BuildVariant::kEnglish) {
      vexa36demo::globalState.pendingMessage =
          vexa36demo::text(vexa36demo::TextId::kSingleInstance, vexa36demo::Language::kEnglish);
      CVexaMessageDlg message;
      message.show();
      ok = save(&message, folder, prefix + QStringLiteral("message")) && ok;
    }
  }
  vexa36::library_unload();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform when the application object is constructed, so this comes first; a
  // value already set by the caller wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A lock folder of its own, so that a running demo does not stop the rendering.
  QTemporaryDir lockFolder;
  // lockFolder is declared before app, so the folder is removed only after app is destroyed.
  qputenv("XDG_RUNTIME_DIR", lockFolder.path().toLocal8Bit());
  CVexa36DEMOApp app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  if (!QDir().mkpath(folder.path())) return 1;
  bool ok = renderBuild(BuildVariant::kEnglish, folder);
  // Runs the second round whatever the first returned.
  ok = renderBuild(BuildVariant::kChinese, folder) && ok;
  return ok ? 0 : 1;
}

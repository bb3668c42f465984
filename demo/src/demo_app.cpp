// SPDX-License-Identifier: MIT
#include "demo_app.h"

#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>

#include "main_dialog.h"

namespace {

std::unique_ptr<QTranslator> demoTexts;
std::unique_ptr<QTranslator> toolkitTexts;

void removeTranslators() {
  for (auto* t : {&demoTexts, &toolkitTexts}) {
    if (*t) QCoreApplication::removeTranslator(t->get());
    t->reset();
  }
}

}  // namespace

CVexa36DEMOApp::CVexa36DEMOApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The same look everywhere, and one that honours the I/O buttons' face colours.
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  setWindowIcon(QIcon(QStringLiteral(":/vexa36demo/icon128.png")));
}

void CVexa36DEMOApp::UseVariant(BuildVariant variant) {
  setBuildVariant(variant);
  removeTranslators();
  if (variant != BuildVariant::kChinese) return;
  demoTexts = std::make_unique<QTranslator>();
  if (demoTexts->load(QStringLiteral(":/i18n/vexa36demo_zh_CN.qm"))) {
    QCoreApplication::installTranslator(demoTexts.get());
  }
  // The toolkit's own buttons ("OK") in Chinese as well, when Qt's texts are there.
  toolkitTexts = std::make_unique<QTranslator>();
  if (toolkitTexts->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(toolkitTexts.get());
  }
}

int CVexa36DEMOApp::InitInstance() {
  CVexa36DEMODlg dialog;
  return dialog.DoModal() == -1 ? 1 : 0;
}

/*
 * Hands the translator to the application only once its file has loaded, so a failed load changes
 * no text and leaves no object behind.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vornaxel {

QTranslator* loadQtChineseTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  // The lookup goes from specific to general, for example qtbase_zh_CN.qm before qtbase_zh.qm.
  if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace vornaxel

/*
 * Loads the built-in Chinese translation into a translator owned by the application, whose object
 * name tells later calls that it is there.
 */
#include "common/program_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vornaxel {

namespace {

constexpr char kTranslatorName[] = "vornaxelChineseTexts";

}  // namespace

bool installChineseTexts(QCoreApplication& app) {
  if (app.findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    return true;
  }
  auto* translator = new QTranslator(&app);
  translator->setObjectName(QLatin1String(kTranslatorName));
  if (!translator->load(QStringLiteral(":/i18n/vornaxel_zh_CN.qm"))) {
    // Left as a child, it would be found by the next call and reported as success.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

bool installTextsFor(QCoreApplication& app, const QLocale& locale) {
  return locale.language() == QLocale::Chinese && installChineseTexts(app);
}

}  // namespace vornaxel

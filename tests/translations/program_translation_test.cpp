/*
 * Checks that the program's texts turn Chinese for Chinese locales and stay English for the others
 * tried, and that asking for Chinese twice leaves one translator.
 */
#include "common/program_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace vornaxel {
namespace {

QString unknownError() {
  return QCoreApplication::translate("vornaxel::ErrorGuard", "Unknown error");
}

// Deletes each translator found under the application. It has to run between cases, since a
// Chinese translator left over from one would still answer in the next.
void removeOurTranslator() {
  for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

// The command line and the maker's tool follow the locale; the window asks for Chinese always.
TEST(ProgramTranslation, ChineseForAChineseLocaleOnly) {
  const struct {
    const char* locale;
    bool chinese;
  } cases[] = {{"C", false}, {"en_US", false}, {"de_DE", false}, {"zh_CN", true}, {"zh_TW", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    removeOurTranslator();
    EXPECT_EQ(
        installTextsFor(*QCoreApplication::instance(), QLocale(QString::fromLatin1(c.locale))),
        c.chinese);
    EXPECT_EQ(unknownError(),
              c.chinese ? QStringLiteral("未知错误") : QStringLiteral("Unknown error"));
  }
  removeOurTranslator();
  EXPECT_TRUE(installChineseTexts(*QCoreApplication::instance()));
  // A second request must also report success, yet add no second translator beside the first.
  EXPECT_TRUE(installChineseTexts(*QCoreApplication::instance()));
  EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
  EXPECT_EQ(unknownError(), QStringLiteral("未知错误"));
  removeOurTranslator();
}

}  // namespace
}  // namespace vornaxel

/*
 * Checks that Qt's own texts, the OK button of a message box and the context menu of a line edit,
 * come up in Chinese once loadQtChineseTexts has run; without the translation file the test is
 * skipped.
 */
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace vornaxel {
namespace {

TEST(QtChineseTexts, StandardButtonsAndEditMenusReadInChinese) {
  QTranslator* translator = loadQtChineseTexts(*qApp);
  if (translator == nullptr) {
    GTEST_SKIP() << "qtbase_zh_CN.qm is not in "
                 << qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                 << " (scripts/install-deps.sh installs it)";
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("m"), QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

  QLineEdit edit(QStringLiteral("text"));
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (QAction* action : menu->actions()) {
    // Separators carry no text and would fail the Han check below.
    if (!action->isSeparator()) {
      texts << action->text();
    }
  }
  ASSERT_FALSE(texts.isEmpty());
  for (const QString& text : texts) {
    // One Han character per entry is enough, since a menu text may also hold Latin mnemonics and
    // key names.
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.script() == QChar::Script_Han;
    })) << qPrintable(text);
  }
  // The translator works on the whole application, so it is taken out before being freed.
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
}  // namespace vornaxel

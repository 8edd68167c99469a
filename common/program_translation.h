#pragma once

// The program's own texts (messages, the command line's help) are written in English and carry
// a Simplified Chinese translation, built into the program.

#include <QLocale>

class QCoreApplication;

namespace vornaxel {

// Installs the Chinese translation of the program's texts on `app`, once however often it is
// asked; false when it cannot be loaded (the texts then stay English).
bool installChineseTexts(QCoreApplication& app);

// The command line and the maker's tool speak the person's language: Chinese for a Chinese
// locale (LANG=zh_CN.UTF-8), English otherwise.
bool installTextsFor(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace vornaxel

#pragma once

class QCoreApplication;
class QTranslator;

namespace vornaxel {

// Loads Qt's own Chinese texts (standard buttons of message boxes, the edit boxes' context
// menus) from Qt's translations folder, whatever the system language: the program speaks only
// Chinese. The installed translator belongs to `app`; null, and the texts stay English, when the
// translation is not installed.
QTranslator* loadQtChineseTexts(QCoreApplication& app);

}  // namespace vornaxel

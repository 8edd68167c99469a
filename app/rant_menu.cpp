/*
 * Fills a popup menu for the pane and ties its items' enabled state to whether the pane's document
 * is empty. The items do nothing yet: the caller connects the returned actions.
 */
#include "app/rant_menu.h"

#include <QCoreApplication>
#include <QMenu>

#include "skin/widgets/skin_memo.h"

namespace vornaxel {

RantMenu buildRantMenu(SkinMemo& pane, QWidget* parent) {
  RantMenu built;
  built.menu = new QMenu(parent);
  built.menu->setObjectName(QStringLiteral("rantMenu"));
  const auto add = [&](const char* name, const QString& text) {
    QAction* action = built.menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  built.copy = add("copyAction", QCoreApplication::translate("vornaxel::RantMenu", "Copy"));
  built.clear = add("clearAction", QCoreApplication::translate("vornaxel::RantMenu", "Clear"));
  built.menu->addSeparator();
  built.copyPicture = add("copyPictureAction",
                          QCoreApplication::translate("vornaxel::RantMenu", "Copy as picture"));
  built.savePicture = add("savePictureAction",
                          QCoreApplication::translate("vornaxel::RantMenu", "Save as picture…"));
  pane.setPopupMenu(built.menu);
  // Holds the struct by value, because the local is gone when the signal fires; the pane is held
  // by reference and is itself the sender.
  const auto offerWhatThereIs = [&pane, built] {
    const bool hasText = !pane.document()->isEmpty();
    for (QAction* action : {built.copy, built.clear, built.copyPicture, built.savePicture}) {
      action->setEnabled(hasText);
    }
  };
  // With the menu as context, the connection ends when the menu is destroyed.
  QObject::connect(&pane, &QPlainTextEdit::textChanged, built.menu, offerWhatThereIs);
  // No signal has come yet, so the first state is set by hand.
  offerWhatThereIs();
  return built;
}

}  // namespace vornaxel

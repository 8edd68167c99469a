#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "rant/rant_style.h"
#include "rant/style_shelf.h"

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class QWidget;

namespace vornaxel {

// The style chooser in the window's header: a button that names the style in force and opens a
// menu of every style, the style folder and, when some style files could not be read, a list of
// their errors. Names too long for the button or the menu are cut with "…" and shown whole in a
// tooltip; the button keeps its "▾". Two styles of one name are told apart by their ids. A menu
// of more styles than the screen holds scrolls.
class StyleChooser : public QObject {
  Q_OBJECT

 public:
  // `button` opens the menu; Alt+S anywhere in `window` does too.
  StyleChooser(QPushButton* button, QWidget* window);

  // The menu as it will open.
  QMenu* menu();
  // Lists the shelf's styles, the folder when `offersFolder`, and its refused files, when the
  // menu is next opened.
  void setShelf(const StyleShelf& shelf, bool offersFolder);
  // Names `style` on the button and checks it in the menu.
  void showCurrent(const RantStyle& style);

 signals:
  void styleChosen(const QString& id);
  void folderWanted();
  // The menu is about to open: the place to bring the shelf up to date.
  void menuWanted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillMenu();
  void nameOnButton();
  void showProblems();

  QPushButton* button_;
  QWidget* window_;
  QMenu* menu_;
  QActionGroup* actions_;
  QString buttonToolTip_;  // the button's own, shown while the name fits
  QString currentId_;
  QString currentName_;
  QList<RefusedStyle> refused_;
  StyleShelf shelf_;
  bool offersFolder_ = false;
  bool menuStale_ = false;
};

}  // namespace vornaxel

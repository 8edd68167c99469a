#include "app/style_chooser.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QShortcut>

#include "app/error_guard.h"
#include "app/literal_text.h"
#include "app/style_problems.h"
#include "app/style_problems_dialog.h"

namespace vornaxel {

namespace {

// Wide enough for a style name of ordinary length in the menu.
constexpr int kMenuTextWidth = 320;
const QString kMenuMark = QStringLiteral(" ▾");

// A menu taller than the screen scrolls instead of spreading into columns off its side.
class ScrollingMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_Menu_Scrollable) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

StyleChooser::StyleChooser(QPushButton* button, QWidget* window)
    : QObject(window),
      button_(button),
      window_(window),
      menu_(new QMenu(window)),
      actions_(new QActionGroup(this)),
      buttonToolTip_(button->toolTip()) {
  menu_->setObjectName(QStringLiteral("styleMenu"));
  auto* menuStyle = new ScrollingMenuStyle;
  menuStyle->setParent(menu_);
  menu_->setStyle(menuStyle);
  // A style's description tells what it is for before it is chosen.
  menu_->setToolTipsVisible(true);
  button_->setMenu(menu_);
  button_->installEventFilter(this);
  auto* openChooser = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_S), window);
  connect(openChooser, &QShortcut::activated, button_, &QPushButton::showMenu);
  connect(actions_, &QActionGroup::triggered, this,
          [this](QAction* action) { emit styleChosen(action->data().toString()); });
  // Filled when opened: a folder of thousands of styles makes a menu that takes a while to
  // build, and most changes to the folder come and go without anyone opening it.
  connect(menu_, &QMenu::aboutToShow, this, [this] {
    emit menuWanted();
    fillMenu();
  });
}

QMenu* StyleChooser::menu() {
  fillMenu();
  return menu_;
}

void StyleChooser::setShelf(const StyleShelf& shelf, bool offersFolder) {
  shelf_ = shelf;
  offersFolder_ = offersFolder;
  refused_ = shelf.refused;
  menuStale_ = true;
}

void StyleChooser::fillMenu() {
  if (!menuStale_) return;
  menuStale_ = false;
  const StyleShelf& shelf = shelf_;
  const bool offersFolder = offersFolder_;
  menu_->clear();
  QSet<QString> names;
  QSet<QString> sharedNames;
  for (const RantStyle& style : shelf.styles) {
    (names.contains(style.name) ? sharedNames : names).insert(style.name);
  }
  const QFontMetrics metrics(menu_->font());
  for (const RantStyle& style : shelf.styles) {
    const QString name = sharedNames.contains(style.name)
                             ? QStringLiteral("%1 (%2)").arg(style.name, style.id)
                             : style.name;
    const QString shown = metrics.elidedText(name, Qt::ElideRight, kMenuTextWidth);
    QAction* action = menu_->addAction(withoutMnemonic(shown));
    action->setCheckable(true);
    action->setChecked(style.id == currentId_);
    action->setData(style.id);
    const QString tip = shown == name ? style.description
                                      : name + (style.description.isEmpty()
                                                    ? QString()
                                                    : QStringLiteral("\n") + style.description);
    action->setToolTip(plainToolTip(tip));
    actions_->addAction(action);
  }
  if (offersFolder || !refused_.isEmpty()) {
    menu_->addSeparator();
  }
  if (offersFolder) {
    QAction* openFolder = menu_->addAction(
        QCoreApplication::translate("vornaxel::StyleChooser", "Open the style folder…"));
    openFolder->setObjectName(QStringLiteral("openStyleFolderAction"));
    connect(openFolder, &QAction::triggered, this, &StyleChooser::folderWanted);
  }
  if (!refused_.isEmpty()) {
    QAction* problems = menu_->addAction(
        QCoreApplication::translate("vornaxel::StyleChooser", "Errors in style files…"));
    problems->setObjectName(QStringLiteral("styleProblemsAction"));
    connect(problems, &QAction::triggered, this,
            [this] { runGuarded(window_, [this] { showProblems(); }); });
  }
}

void StyleChooser::showCurrent(const RantStyle& style) {
  currentId_ = style.id;
  currentName_ = style.name;
  nameOnButton();
  button_->setAccessibleDescription(style.name);
  for (QAction* action : actions_->actions()) {
    action->setChecked(action->data().toString() == currentId_);
  }
}

void StyleChooser::nameOnButton() {
  // The text is drawn centred inside the face's border; the mark always shows.
  const int room = button_->width() - 8 - button_->fontMetrics().horizontalAdvance(kMenuMark);
  const QString shown = button_->fontMetrics().elidedText(currentName_, Qt::ElideRight, room);
  button_->setText(withoutMnemonic(shown) + kMenuMark);
  button_->setToolTip(shown == currentName_ ? buttonToolTip_ : plainToolTip(currentName_));
}

void StyleChooser::showProblems() { showStyleProblems(window_, styleProblemLines(refused_)); }

bool StyleChooser::eventFilter(QObject* watched, QEvent* event) {
  // The skin may give the button another font or size after the name was fitted.
  if (watched == button_ &&
      (event->type() == QEvent::FontChange || event->type() == QEvent::Resize)) {
    nameOnButton();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vornaxel

#pragma once

#include <QHash>
#include <QWidget>
#include <memory>
#include <string>

#include "app/rant_menu.h"
#include "promo/promo_place.h"
#include "rant/rant_style.h"
#include "rant/style_engine.h"
#include "rant/style_shelf.h"

namespace vornaxel::promo {
class PromotionRefresh;
}

class QMenu;
class QAction;

namespace Ui {
class RantWindow;
}

namespace vornaxel {

class SkinnedFrame;
class SkinList;
class SkinStore;
class StyleChooser;
class StyleFolderWatch;

// The program's one window: the style chooser, the chosen style's gender choice and questions,
// the output pane with its context menu, the two command buttons, the banners and the status
// bar. Handlers call into the rant and promotion modules; they hold no logic of their own.
class RantWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RantWindow(QWidget* parent = nullptr);
  ~RantWindow() override;

  // Everything inside the frame, laid out by the .ui form.
  QWidget* clientArea() const { return client_; }
  QMenu* rantMenu() const { return rantMenu_.menu; }
  QMenu* styleMenu() const;
  // Where the banners come from and are kept: the built-in site and the data folder,
  // unless a test points them elsewhere before the first showing.
  void setPromoPlace(const promo::PromoPlace& place);
  // Downloads and banners of the promotion, which run while the window is in use.
  promo::PromotionRefresh* promotion() const { return promotion_; }

  // Where the styles come from besides the built-in ones and where the choice is kept:
  // `styles/` in `dataFolder` and a small settings file there. Until this is called the window
  // offers the built-in styles only and keeps no choice. Takes up the choice kept there, read
  // alone: the folder's other files are read after the first frame.
  void keepStylesIn(const QString& dataFolder);
  // The style the window asks and composes; classic until another is chosen.
  const RantStyle& currentStyle() const { return style_; }
  // Shows the style of that id with the answers typed for it before, and keeps the choice for
  // the next start; false when no usable style has that id.
  bool chooseStyle(const QString& id);

  // Opens the folder where the program keeps its files (beside a portable copy, in the user's
  // data folder for an installed one), in the desktop's file manager.
  void openProgramFolder();
  // At every showing: fetch the maker's settings file; at the first, fill both banners. Starts
  // the downloads and returns; the banners fill in when they end.
  void refreshPromotion();
  // Replaces the pane's text with the rant of the current style composed from the answers.
  void composeRant();
  // Empties the answers and the pane and writes the usage line; the gender choice stays.
  void resetAnswers();
  // Puts the pane's whole text on the clipboard, every line ending in CR LF.
  void copyRant();
  void clearRant();
  // The pane's text as a picture to share: onto the clipboard, or into a PNG file.
  void copyRantPicture();
  void saveRantPicture();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setUpContent();
  void takeUpSkin();
  void buildStyleChooser();
  void listStyles();
  // What the styles just read mean for the window: the menu, the kept choice, the problems.
  void takeUpReadStyles();
  void takeUpStyleShelf();
  void showStyle(const RantStyle& style);
  // What the status bar says of the style files that could not be read: every newly refused
  // file (at start, every one) for a while.
  void showStyleProblems(bool atStart);
  // The chosen style's refusal stands in the status bar while its file is broken.
  void showBrokenStyleMessage();
  void showContactDetails();
  void setTabOrder();
  void connectHandlers();
  // The pane's text as 复制 takes it, and so what every way of sharing the rant shares.
  QString rantText() const;

  QWidget* client_;
  std::unique_ptr<Ui::RantWindow> ui;
  SkinList* skinList_ = nullptr;
  SkinStore* skinStore_ = nullptr;
  SkinnedFrame* frame_ = nullptr;
  RantMenu rantMenu_;
  promo::PromotionRefresh* promotion_ = nullptr;

  StyleFolderWatch* styleWatch_ = nullptr;
  QString styleDataFolder_;  // empty: the choice is not kept
  // A copy: a style whose file breaks while chosen stays in force as it last read well.
  RantStyle style_;
  // What was typed for each style, so that trying another style loses nothing.
  QHash<QString, StyleAnswers> answersByStyle_;
  StyleChooser* chooser_ = nullptr;
  QString chosenAtStart_;  // the style chosen in an earlier run; empty for none
  // The style chosen in an earlier run whose file could not be read at start; empty for none.
  QString awaitedStyle_;
  QList<RefusedStyle> refusedShown_;  // refused files whose messages have been shown
};

}  // namespace vornaxel

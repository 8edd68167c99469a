#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "promo/promo_place.h"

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

// The program's one window: gender choice, five questions, the output pane with its context
// menu, the two command buttons, the banners and the status bar. Handlers call into the rant
// and promotion modules; they hold no logic of their own.
class RantWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RantWindow(QWidget* parent = nullptr);
  ~RantWindow() override;

  // Everything inside the frame, laid out by the .ui form.
  QWidget* clientArea() const { return client_; }
  QMenu* rantMenu() const { return rantMenu_; }
  // Where the banners come from and are kept: the built-in site and the data folder,
  // unless a test points them elsewhere before the first showing.
  void setPromoPlace(const promo::PromoPlace& place);
  // Downloads and banners of the promotion, which run while the window is in use.
  promo::PromotionRefresh* promotion() const { return promotion_; }

  // Opens the folder where the program keeps its files (beside a portable copy, in the user's
  // data folder for an installed one), in the desktop's file manager.
  void openProgramFolder();
  // At every showing: fetch the maker's settings file; at the first, fill both banners. Starts
  // the downloads and returns; the banners fill in when they end.
  void refreshPromotion();
  // Replaces the pane's text with the rant composed from the gender choice and the answers.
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
  void showContactDetails();
  void buildRantMenu();
  void setTabOrder();
  void connectHandlers();
  void layoutDockedControls();
  void dockPaneBanner();
  // The pane's text as 复制 takes it, and so what every way of sharing the rant shares.
  QString rantText() const;

  QWidget* client_;
  std::unique_ptr<Ui::RantWindow> ui;
  SkinList* skinList_ = nullptr;
  SkinStore* skinStore_ = nullptr;
  SkinnedFrame* frame_ = nullptr;
  QMenu* rantMenu_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* clearAction_ = nullptr;
  QAction* copyPictureAction_ = nullptr;
  QAction* savePictureAction_ = nullptr;
  promo::PromotionRefresh* promotion_ = nullptr;
};

}  // namespace vornaxel

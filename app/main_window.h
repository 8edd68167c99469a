#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "promo/promo_place.h"

class QMenu;
class QAction;

namespace Ui {
class TfrmAd;
}

namespace vornaxel {

class SkinForm;
class SkinList;
class SkinStore;

// The program's one window: gender choice, five questions, the output pane with its context
// menu, the two command buttons, the banners and the status bar. Handlers call into the rant
// and promotion modules; they hold no logic of their own.
class TfrmAd : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmAd(QWidget* parent = nullptr);
  ~TfrmAd() override;

  // Everything inside the frame, laid out by the .ui form.
  QWidget* clientArea() const { return client_; }
  QMenu* popupMenu() const { return PopupMenu1; }
  // Where the banners come from and are kept: the built-in site and the program folder,
  // unless a test points them elsewhere before the first showing.
  void setPromoPlace(const Communal::PromoPlace& place) { promoPlace_ = place; }

  void btn1Click();
  void FormShow();
  void FormCreate();
  void bsSkinButton1Click();
  void Clearmemo();
  void btn2Click();
  void N1Click();
  void N2Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void takeUpSkin();
  void showContactDetails();
  void buildPopupMenu();
  void setTabOrder();
  void connectHandlers();
  void layoutDockedControls();
  void dockMemoBanner();

  QWidget* client_;
  std::unique_ptr<Ui::TfrmAd> ui;
  SkinList* bsCompressedSkinList1 = nullptr;
  SkinStore* bsSkinData1 = nullptr;
  SkinForm* bsfrm = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* N1 = nullptr;
  QAction* N2 = nullptr;
  Communal::PromoPlace promoPlace_;
  std::string ProductCode;
  int BannersLoaded = 0;
};

// The one window, set from the first moment of its construction.
extern TfrmAd* frmAd;

}  // namespace vornaxel

#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QMenu;
class QAction;

namespace Ui {
class TfrmAd;
}

namespace vornaxel {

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
  void showContactDetails();
  void buildPopupMenu();
  void setTabOrder();
  void connectHandlers();
  void layoutDockedControls();
  void dockMemoBanner();

  QWidget* client_;
  std::unique_ptr<Ui::TfrmAd> ui;
  QMenu* PopupMenu1 = nullptr;
  QAction* N1 = nullptr;
  QAction* N2 = nullptr;
  std::string ProductCode;
  int BannersLoaded = 0;
};

// The one window, set from the first moment of its construction.
extern TfrmAd* frmAd;

}  // namespace vornaxel

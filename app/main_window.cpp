#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenu>
#include <QRadioButton>
#include <QShowEvent>

#include "app/error_guard.h"
#include "app/open_folder.h"
#include "common/program_folder.h"
#include "promo/communal.h"
#include "rant/rant_composer.h"
#include "skin/embedded_skin.h"
#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_form.h"
#include "ui_main_window.h"
#include "vornaxel/config.h"

namespace vornaxel {

TfrmAd* frmAd = nullptr;

namespace {

constexpr int kStoredLeft = 332;
constexpr int kStoredTop = 92;
constexpr int kClientWidth = 593;
constexpr int kClientHeight = 531;
constexpr int kWindowWidth = 601;
constexpr int kWindowHeight = 562;
constexpr int kBannerRightMargin = 1;
const char* const kCaption = "Vornaxel——开始咆哮吧！";

}  // namespace

TfrmAd::TfrmAd(QWidget* parent)
    : QWidget(parent),
      client_(nullptr),
      ui(new Ui::TfrmAd),
      promoPlace_(Communal::PromoPlace::fromBuild()) {
  // Handlers reached during construction find the window through frmAd already.
  frmAd = this;
  try {
    setObjectName(QStringLiteral("frmAd"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(controlFont(QStringLiteral("MS Sans Serif"), -11));
    client_ = new QWidget(this);
    ui->setupUi(client_);
    client_->setGeometry(0, 0, kClientWidth, kClientHeight);
    takeUpSkin();
    showContactDetails();
    buildPopupMenu();
    setTabOrder();
    connectHandlers();
    client_->installEventFilter(this);
    ui->mmo1->installEventFilter(this);
    move(kStoredLeft, kStoredTop);
    resize(kWindowWidth, kWindowHeight);
    client_->setGeometry(bsfrm->clientRect());
  } catch (...) {
    frmAd = nullptr;
    throw;
  }
  runGuarded(this, [this] { FormCreate(); });
}

TfrmAd::~TfrmAd() {
  if (frmAd == this) {
    frmAd = nullptr;
  }
}

// The skin loads while the layout is read; the frame and every skinned control take it up.
void TfrmAd::takeUpSkin() {
  const WindowSkin skin = createWindowSkin(this);
  bsCompressedSkinList1 = skin.list;
  bsSkinData1 = skin.store;
  bsfrm = new SkinForm(this);
  bsfrm->setSkinData(bsSkinData1);
  ui->TopPnl->setSkinData(bsSkinData1);
  ui->rg1->setSkinData(bsSkinData1);
  for (SkinLabel* label : {ui->lbl1, ui->lbl2, ui->lbl4, ui->lbl5, ui->lbl6}) {
    label->setSkinData(bsSkinData1);
  }
  for (SkinEdit* edit : {ui->edtzy, ui->edtksrq, ui->edtzypj, ui->edtzufs, ui->edtyyah}) {
    edit->setSkinData(bsSkinData1);
  }
  ui->mmo1->setSkinData(bsSkinData1);
  ui->bsSkinButton1->setSkinData(bsSkinData1);
  ui->btn2->setSkinData(bsSkinData1);
}

void TfrmAd::showContactDetails() {
  const auto fromSetting = [](std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  };
  ui->RzStatusPane2->setText(fromSetting(config::kWebAddress));
  ui->RzStatusPane1->setText(QStringLiteral("官方Email:") + fromSetting(config::kContactEmail));
}

void TfrmAd::buildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  N1 = PopupMenu1->addAction(QString::fromUtf8("复制"));
  N1->setObjectName(QStringLiteral("N1"));
  N2 = PopupMenu1->addAction(QString::fromUtf8("清空"));
  N2->setObjectName(QStringLiteral("N2"));
  ui->mmo1->setPopupMenu(PopupMenu1);
}

void TfrmAd::setTabOrder() {
  // The output pane comes before the inputs; the hidden open-folder button comes first.
  QWidget* order[] = {ui->btn1,
                      ui->rg1->itemButton(0),
                      ui->rg1->itemButton(1),
                      ui->mmo1,
                      ui->edtzy,
                      ui->edtksrq,
                      ui->edtzypj,
                      ui->edtzufs,
                      ui->edtyyah,
                      ui->bsSkinButton1,
                      ui->btn2};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
  ui->btn1->setFocus();
}

void TfrmAd::connectHandlers() {
  const auto guarded = [this](void (TfrmAd::*handler)()) {
    return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
  };
  connect(ui->btn1, &QPushButton::clicked, this, guarded(&TfrmAd::btn1Click));
  connect(ui->bsSkinButton1, &QPushButton::clicked, this, guarded(&TfrmAd::bsSkinButton1Click));
  connect(ui->btn2, &QPushButton::clicked, this, guarded(&TfrmAd::btn2Click));
  connect(N1, &QAction::triggered, this, guarded(&TfrmAd::N1Click));
  connect(N2, &QAction::triggered, this, guarded(&TfrmAd::N2Click));
}

void TfrmAd::FormCreate() {
  ProductCode = "qzv";
  Clearmemo();
  ui->img2->setParent(ui->mmo1);
  ui->img2->installEventFilter(this);
  dockMemoBanner();
  ui->img2->show();
  QApplication::setApplicationDisplayName(frmAd->windowTitle());
}

void TfrmAd::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restoring from the task bar is not a new showing.
  if (!event->spontaneous()) {
    runGuarded(this, [this] { FormShow(); });
  }
}

void TfrmAd::FormShow() {
  Communal::FetchSettingsFile(ProductCode, promoPlace_);
  if (BannersLoaded < 1) {
    Communal::LoadBanner(*ui->img1, "fname1", ProductCode, promoPlace_);
    Communal::LoadBanner(*ui->img2, "fname2", ProductCode, promoPlace_);
    ++BannersLoaded;
  }
}

void TfrmAd::btn1Click() { OpenFolderInExplorer(ProgramFolder()); }

void TfrmAd::bsSkinButton1Click() {
  ui->mmo1->clearText();
  RantAnswers answers;
  answers.genderIndex = ui->rg1->itemIndex();
  answers.profession = ui->edtzy->gbkText();
  answers.startYear = ui->edtksrq->gbkText();
  answers.opinion = ui->edtzypj->gbkText();
  answers.workEvent = ui->edtzufs->gbkText();
  answers.hobby = ui->edtyyah->gbkText();
  for (const std::string& line : ComposeRant(answers)) {
    ui->mmo1->appendLine(line);
  }
}

void TfrmAd::Clearmemo() {
  ui->mmo1->clearText();
  ui->edtzy->clear();
  ui->edtksrq->clear();
  ui->edtzypj->clear();
  ui->edtyyah->clear();
  ui->edtzufs->clear();
  ui->mmo1->appendLine(UsageLine());
}

void TfrmAd::btn2Click() { Clearmemo(); }

void TfrmAd::N1Click() {
  const QString text = ui->mmo1->toPlainText();
  // With nothing to copy, the pane and the clipboard stay as they are.
  if (text.isEmpty()) {
    return;
  }
  QString withCrLf = text;
  withCrLf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  QApplication::clipboard()->setText(withCrLf);
  QTextCursor cursor = ui->mmo1->textCursor();
  cursor.movePosition(QTextCursor::End);
  ui->mmo1->setTextCursor(cursor);
  ui->mmo1->ensureCursorVisible();
}

void TfrmAd::N2Click() { ui->mmo1->clearText(); }

bool TfrmAd::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == client_) {
      layoutDockedControls();
    } else if (watched == ui->img2 || watched == ui->mmo1) {
      dockMemoBanner();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmAd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  client_->setGeometry(bsfrm->clientRect());
}

void TfrmAd::layoutDockedControls() {
  const int width = client_->width();
  ui->TopPnl->setGeometry(0, 0, width, ui->TopPnl->height());
  ui->img1->move(width - kBannerRightMargin - ui->img1->width(), ui->img1->y());
  const int barHeight = ui->RzStatusBar1->height();
  ui->RzStatusBar1->setGeometry(0, client_->height() - barHeight, width, barHeight);
}

void TfrmAd::dockMemoBanner() {
  LinkImage* banner = ui->img2;
  if (banner->parentWidget() != ui->mmo1) {
    return;
  }
  const QRect docked(0, ui->mmo1->height() - banner->height(), ui->mmo1->width(), banner->height());
  if (banner->geometry() != docked) {
    banner->setGeometry(docked);
  }
  banner->raise();
}

}  // namespace vornaxel

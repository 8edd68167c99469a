#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>

#include "app/after_frame.h"
#include "app/error_guard.h"
#include "app/open_folder.h"
#include "app/share_picture.h"
#include "app/window_accessibility.h"
#include "app/window_placement.h"
#include "common/data_folder.h"
#include "promo/promotion_refresh.h"
#include "rant/program_title.h"
#include "rant/rant_composer.h"
#include "skin/embedded_skin.h"
#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_font_scope.h"
#include "skin/widgets/skinned_frame.h"
#include "ui_main_window.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

constexpr int kStoredLeft = 332;
constexpr int kStoredTop = 92;
constexpr int kClientWidth = 593;
constexpr int kClientHeight = 531;
constexpr int kWindowWidth = 601;
constexpr int kWindowHeight = 562;
constexpr int kBannerRightMargin = 1;

}  // namespace

RantWindow::RantWindow(QWidget* parent)
    : QWidget(parent), client_(nullptr), ui(new Ui::RantWindow) {
  setObjectName(QStringLiteral("rantWindow"));
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  setFont(controlFont(QStringLiteral("MS Sans Serif"), -11));
  client_ = new QWidget(this);
  const WindowSkin skin = createWindowSkin(this);
  skinList_ = skin.list;
  skinStore_ = skin.store;
  {
    // Loaded first, so the controls are built in their skin's fonts.
    const SkinFontScope skinFonts(skinStore_);
    ui->setupUi(client_);
  }
  client_->setGeometry(0, 0, kClientWidth, kClientHeight);
  takeUpSkin();
  promotion_ = new promo::PromotionRefresh(*ui->headerBanner, *ui->paneBanner, this);
  connect(promotion_, &promo::PromotionRefresh::bannerPictureBroken, this,
          [this](const QString& message) { showErrorBox(this, message); });
  showContactDetails();
  buildRantMenu();
  setTabOrder();
  describeControls(*ui);
  connectHandlers();
  client_->installEventFilter(this);
  ui->rantPane->installEventFilter(this);
  move(kStoredLeft, kStoredTop);
  resize(kWindowWidth, kWindowHeight);
  placeOnScreen(*this);
  client_->setGeometry(frame_->clientRect());
  runGuarded(this, [this] { setUpContent(); });
}

RantWindow::~RantWindow() = default;

// The frame and every skinned control take up the skin loaded with the layout.
void RantWindow::takeUpSkin() {
  frame_ = new SkinnedFrame(this);
  frame_->setSkinStore(skinStore_);
  ui->headerPanel->setSkinStore(skinStore_);
  ui->genderGroup->setSkinStore(skinStore_);
  for (SkinLabel* label : {ui->professionLabel, ui->sinceLabel, ui->opinionLabel,
                           ui->workEventLabel, ui->hobbyLabel}) {
    label->setSkinStore(skinStore_);
  }
  for (SkinEdit* edit :
       {ui->professionEdit, ui->sinceEdit, ui->opinionEdit, ui->workEventEdit, ui->hobbyEdit}) {
    edit->setSkinStore(skinStore_);
  }
  ui->rantPane->setSkinStore(skinStore_);
  ui->composeButton->setSkinStore(skinStore_);
  ui->resetButton->setSkinStore(skinStore_);
}

void RantWindow::showContactDetails() {
  const auto fromSetting = [](std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  };
  ui->webAddressPane->setText(fromSetting(config::kWebAddress));
  ui->emailPane->setText(QStringLiteral("官方Email:") + fromSetting(config::kContactEmail));
  ui->emailPane->growToText();
}

void RantWindow::buildRantMenu() {
  rantMenu_ = new QMenu(this);
  rantMenu_->setObjectName(QStringLiteral("rantMenu"));
  copyAction_ = rantMenu_->addAction(QString::fromUtf8("复制"));
  copyAction_->setObjectName(QStringLiteral("copyAction"));
  clearAction_ = rantMenu_->addAction(QString::fromUtf8("清空"));
  clearAction_->setObjectName(QStringLiteral("clearAction"));
  rantMenu_->addSeparator();
  copyPictureAction_ = rantMenu_->addAction(QString::fromUtf8("复制为图片"));
  copyPictureAction_->setObjectName(QStringLiteral("copyPictureAction"));
  savePictureAction_ = rantMenu_->addAction(QString::fromUtf8("保存为图片…"));
  savePictureAction_->setObjectName(QStringLiteral("savePictureAction"));
  ui->rantPane->setPopupMenu(rantMenu_);
  // Every item works on the pane's text, so with none there is nothing to offer.
  const auto offerWhatThereIs = [this] {
    const bool hasText = !ui->rantPane->document()->isEmpty();
    for (QAction* action : {copyAction_, clearAction_, copyPictureAction_, savePictureAction_}) {
      action->setEnabled(hasText);
    }
  };
  connect(ui->rantPane, &QPlainTextEdit::textChanged, this, offerWhatThereIs);
  offerWhatThereIs();
}

void RantWindow::setTabOrder() {
  // The output pane comes before the inputs; the hidden open-folder button comes first.
  QWidget* order[] = {ui->openFolderButton,
                      ui->genderGroup->itemButton(0),
                      ui->genderGroup->itemButton(1),
                      ui->rantPane,
                      ui->professionEdit,
                      ui->sinceEdit,
                      ui->opinionEdit,
                      ui->workEventEdit,
                      ui->hobbyEdit,
                      ui->composeButton,
                      ui->resetButton};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
  ui->openFolderButton->setFocus();
}

void RantWindow::connectHandlers() {
  const auto guarded = [this](void (RantWindow::*handler)()) {
    return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
  };
  connect(ui->openFolderButton, &QPushButton::clicked, this,
          guarded(&RantWindow::openProgramFolder));
  connect(ui->composeButton, &QPushButton::clicked, this, guarded(&RantWindow::composeRant));
  // Compose from anywhere in the window, without reaching for the button.
  auto* composeShortcut = new QShortcut(this);
  composeShortcut->setKeys(
      {QKeySequence(Qt::ControlModifier | Qt::Key_Return),
       QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter)});
  connect(composeShortcut, &QShortcut::activated, this, guarded(&RantWindow::composeRant));
  connect(ui->resetButton, &QPushButton::clicked, this, guarded(&RantWindow::resetAnswers));
  connect(copyAction_, &QAction::triggered, this, guarded(&RantWindow::copyRant));
  connect(clearAction_, &QAction::triggered, this, guarded(&RantWindow::clearRant));
  connect(copyPictureAction_, &QAction::triggered, this, guarded(&RantWindow::copyRantPicture));
  connect(savePictureAction_, &QAction::triggered, this, guarded(&RantWindow::saveRantPicture));
}

void RantWindow::setUpContent() {
  resetAnswers();
  ui->paneBanner->setParent(ui->rantPane);
  ui->paneBanner->installEventFilter(this);
  dockPaneBanner();
  ui->paneBanner->show();
  QApplication::setApplicationDisplayName(windowTitle());
}

void RantWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restoring from the task bar is not a new showing. After the frame, so that the window is
  // painted before anything of the network loads; the downloads then run while it is in use.
  if (!event->spontaneous()) {
    runAfterNextFrame(this, [this] { refreshPromotion(); });
  }
}

void RantWindow::setPromoPlace(const promo::PromoPlace& place) { promotion_->setPlace(place); }

void RantWindow::refreshPromotion() { promotion_->refresh(); }

void RantWindow::openProgramFolder() { openFolderInFileManager(dataFolder()); }

void RantWindow::composeRant() {
  ui->rantPane->clearText();
  RantAnswers answers;
  answers.genderIndex = ui->genderGroup->itemIndex();
  answers.profession = ui->professionEdit->text();
  answers.startYear = ui->sinceEdit->text();
  answers.opinion = ui->opinionEdit->text();
  answers.workEvent = ui->workEventEdit->text();
  answers.hobby = ui->hobbyEdit->text();
  for (const QString& line : rantLines(answers)) {
    ui->rantPane->appendLine(line);
  }
}

void RantWindow::resetAnswers() {
  ui->rantPane->clearText();
  ui->professionEdit->clear();
  ui->sinceEdit->clear();
  ui->opinionEdit->clear();
  ui->hobbyEdit->clear();
  ui->workEventEdit->clear();
  ui->rantPane->appendLine(usageLine());
}

QString RantWindow::rantText() const { return ui->rantPane->textWithCrLf(); }

void RantWindow::copyRant() {
  const QString text = rantText();
  // With nothing to copy, the pane and the clipboard stay as they are.
  if (text.isEmpty()) {
    return;
  }
  QApplication::clipboard()->setText(text);
  QTextCursor cursor = ui->rantPane->textCursor();
  cursor.movePosition(QTextCursor::End);
  ui->rantPane->setTextCursor(cursor);
  ui->rantPane->ensureCursorVisible();
}

void RantWindow::clearRant() { ui->rantPane->clearText(); }

void RantWindow::copyRantPicture() {
  const QString text = rantText();
  if (text.isEmpty()) {
    return;
  }
  QApplication::clipboard()->setMimeData(pictureMimeData(rantPictureFor(text, this, skinStore_)));
}

void RantWindow::saveRantPicture() {
  const QString text = rantText();
  if (text.isEmpty()) {
    return;
  }
  const QImage picture = rantPictureFor(text, this, skinStore_);
  if (const QString path = askPicturePath(this); !path.isEmpty()) {
    savePicture(picture, path);
  }
}

bool RantWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == client_) {
      layoutDockedControls();
    } else if (watched == ui->paneBanner || watched == ui->rantPane) {
      dockPaneBanner();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RantWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  client_->setGeometry(frame_->clientRect());
}

void RantWindow::layoutDockedControls() {
  const int width = client_->width();
  ui->headerPanel->setGeometry(0, 0, width, ui->headerPanel->height());
  ui->headerBanner->move(width - kBannerRightMargin - ui->headerBanner->width(),
                         ui->headerBanner->y());
  const int barHeight = ui->statusBar->height();
  ui->statusBar->setGeometry(0, client_->height() - barHeight, width, barHeight);
}

void RantWindow::dockPaneBanner() {
  LinkImage* banner = ui->paneBanner;
  if (banner->parentWidget() != ui->rantPane) {
    return;
  }
  const QRect docked(0, ui->rantPane->height() - banner->height(), ui->rantPane->width(),
                     banner->height());
  if (banner->geometry() != docked) {
    banner->setGeometry(docked);
  }
  banner->raise();
  // The banner covers the text's bottom strip, not the scroll bar: its arrows stay usable.
  if (QWidget* scrollBarHolder = ui->rantPane->verticalScrollBar()->parentWidget();
      scrollBarHolder != ui->rantPane) {
    scrollBarHolder->raise();
  }
}

}  // namespace vornaxel

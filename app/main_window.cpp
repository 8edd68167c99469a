#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <optional>

#include "app/after_frame.h"
#include "app/answer_input.h"
#include "app/docked_controls.h"
#include "app/error_guard.h"
#include "app/literal_text.h"
#include "app/open_folder.h"
#include "app/rant_menu.h"
#include "app/share_picture.h"
#include "app/status_bar.h"
#include "app/style_choice.h"
#include "app/style_chooser.h"
#include "app/style_form.h"
#include "app/style_problems.h"
#include "app/style_watch.h"
#include "app/window_accessibility.h"
#include "app/window_placement.h"
#include "common/data_folder.h"
#include "common/program_translation.h"
#include "promo/promotion_refresh.h"
#include "rant/builtin_styles.h"
#include "rant/program_title.h"
#include "rant/rant_card.h"
#include "rant/rant_composer.h"
#include "rant/rant_size.h"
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
// Long enough to read a file name and a line number.
constexpr int kStyleMessageMilliseconds = 10000;

}  // namespace

RantWindow::RantWindow(QWidget* parent)
    : QWidget(parent), client_(nullptr), ui(new Ui::RantWindow) {
  // The window's whole face is Chinese, whatever the locale: so are its messages.
  installChineseTexts(*QCoreApplication::instance());
  setObjectName(QStringLiteral("rantWindow"));
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  setFont(installedControlFont(QStringLiteral("MS Sans Serif"), -11));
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
  style_ = classicStyle();
  styleWatch_ = new StyleFolderWatch(this);
  promotion_ = new promo::PromotionRefresh(*ui->headerBanner, *ui->paneBanner, this);
  connect(promotion_, &promo::PromotionRefresh::bannerPictureBroken, this,
          [this](const QString& message) { showErrorBox(this, message); });
  showContactDetails();
  rantMenu_ = vornaxel::buildRantMenu(*ui->rantPane, this);
  buildStyleChooser();
  // The first frame shows one style: the others and the style folder are read after it.
  runAfterNextFrame(this, [this] { styleWatch_->readAndWatch(); });
  setTabOrder();
  ui->openFolderButton->setFocus();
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
  ui->rantPane->setSkinStore(skinStore_);
  ui->composeButton->setSkinStore(skinStore_);
  ui->resetButton->setSkinStore(skinStore_);
  ui->styleButton->setSkinStore(skinStore_);
  ui->styleForm->setSkinStore(skinStore_);
}

void RantWindow::showContactDetails() {
  const auto fromSetting = [](std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  };
  ui->webAddressPane->setText(fromSetting(config::kWebAddress));
  ui->emailPane->setText(QStringLiteral("官方Email:") + fromSetting(config::kContactEmail));
  ui->emailPane->growToText();
}

void RantWindow::setTabOrder() {
  // The output pane comes after the gender choice and before the questions; the hidden
  // open-folder button comes first, then the style chooser.
  QList<QWidget*> order{ui->openFolderButton, ui->styleButton};
  const QList<QWidget*> formStops = ui->styleForm->focusChain();
  const auto isGenderItem = [](QWidget* stop) { return qobject_cast<QRadioButton*>(stop); };
  std::copy_if(formStops.begin(), formStops.end(), std::back_inserter(order), isGenderItem);
  order << ui->rantPane;
  std::remove_copy_if(formStops.begin(), formStops.end(), std::back_inserter(order), isGenderItem);
  order << ui->composeButton << ui->resetButton;
  for (qsizetype i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

void RantWindow::buildStyleChooser() {
  chooser_ = new StyleChooser(ui->styleButton, this);
  connect(chooser_, &StyleChooser::styleChosen, this,
          [this](const QString& id) { runGuarded(this, [this, id] { chooseStyle(id); }); });
  connect(chooser_, &StyleChooser::folderWanted, this,
          [this] { runGuarded(this, [this] { openFolderInFileManager(styleWatch_->folder()); }); });
  connect(styleWatch_, &StyleFolderWatch::shelfRead, this,
          [this] { runGuarded(this, [this] { takeUpReadStyles(); }); });
  connect(styleWatch_, &StyleFolderWatch::shelfChanged, this,
          [this] { runGuarded(this, [this] { takeUpStyleShelf(); }); });
  // Opened before the styles were read, the menu lists them all the same.
  connect(chooser_, &StyleChooser::menuWanted, this,
          [this] { runGuarded(this, [this] { styleWatch_->waitForRead(); }); });
  listStyles();
  showStyle(style_);
}

QMenu* RantWindow::styleMenu() const { return chooser_->menu(); }

void RantWindow::listStyles() {
  if (styleWatch_->hasRead()) chooser_->setShelf(styleWatch_->shelf(), !styleDataFolder_.isEmpty());
  chooser_->showCurrent(style_);
}

void RantWindow::keepStylesIn(const QString& dataFolder) {
  styleDataFolder_ = dataFolder;
  const bool read = styleWatch_->hasRead();
  styleWatch_->setFolder(styleFolderIn(dataFolder));
  chosenAtStart_ = readChosenStyle(dataFolder);
  if (read) {
    takeUpReadStyles();
  } else if (const std::optional<RantStyle> chosen = styleWatch_->readAlone(chosenAtStart_);
             chosen && chosen->id != style_.id) {
    showStyle(*chosen);
  }
}

void RantWindow::takeUpReadStyles() {
  listStyles();
  const QString& chosen = chosenAtStart_;
  // A chosen style whose file cannot be read now is waited for: its message stands until the
  // file is mended or another style is chosen.
  awaitedStyle_ = styleWatch_->shelf().findRefused(chosen) != nullptr ? chosen : QString();
  showStyleProblems(true);
  if (const RantStyle* style = styleWatch_->shelf().find(chosen);
      style != nullptr && *style != style_) {
    showStyle(*style);
  }
}

bool RantWindow::chooseStyle(const QString& id) {
  styleWatch_->waitForRead();
  const RantStyle* style = styleWatch_->shelf().find(id);
  if (style == nullptr) return false;
  awaitedStyle_.clear();
  showStyle(*style);
  if (!styleDataFolder_.isEmpty() && !rememberChosenStyle(styleDataFolder_, id)) {
    ui->statusBar->showMessage(
        tr("Cannot note the chosen style in %1").arg(styleChoiceFile(styleDataFolder_)),
        kStyleMessageMilliseconds);
  }
  return true;
}

void RantWindow::showStyle(const RantStyle& style) {
  if (ui->styleForm->widget() != nullptr) {
    answersByStyle_.insert(style_.id, ui->styleForm->answers());
  }
  style_ = style;
  ui->styleForm->showStyle(style_);
  if (const auto typed = answersByStyle_.constFind(style_.id); typed != answersByStyle_.cend()) {
    ui->styleForm->setAnswers(*typed);
  }
  chooser_->showCurrent(style_);
  setTabOrder();
  showBrokenStyleMessage();
}

// Follows the style folder: a changed style is shown as it now reads, with what was typed; a
// style whose file broke stays as it was while its message stands in the status bar; a style
// whose file went gives way to the classic one.
void RantWindow::takeUpStyleShelf() {
  const StyleShelf& shelf = styleWatch_->shelf();
  showStyleProblems(false);
  listStyles();
  if (const RantStyle* awaited = shelf.find(awaitedStyle_); awaited != nullptr) {
    // The chosen style's file is mended: it comes into force as it would have at start.
    awaitedStyle_.clear();
    showStyle(*awaited);
    return;
  }
  if (shelf.findRefused(awaitedStyle_) == nullptr) {
    awaitedStyle_.clear();
  }
  const RantStyle* current = shelf.find(style_.id);
  if (current == nullptr && shelf.findRefused(style_.id) == nullptr) {
    const QString gone = style_.name;
    showStyle(classicStyle());
    ui->statusBar->showMessage(
        tr("The file of the style “%1” is gone; %2 is used instead").arg(gone, style_.name),
        kStyleMessageMilliseconds);
    return;
  }
  // Rebuilt only when the style itself changed: rebuilding takes the focus from the box being
  // typed in, and most changes in the folder are to other files.
  if (current != nullptr && *current != style_) {
    showStyle(*current);
  }
  showBrokenStyleMessage();
}

void RantWindow::showStyleProblems(bool atStart) {
  const QList<RefusedStyle>& refused = styleWatch_->shelf().refused;
  const bool newlyRefused = std::any_of(refused.begin(), refused.end(), [this](const auto& file) {
    return !refusedShown_.contains(file);
  });
  if (refused != refusedShown_) {
    ui->statusBar->withdrawMessage(styleProblemsSummary(refusedShown_));
  }
  if ((newlyRefused || atStart) && !refused.isEmpty()) {
    ui->statusBar->showMessage(styleProblemsSummary(refused), kStyleMessageMilliseconds,
                               styleProblemLines(refused).join(QLatin1Char('\n')));
  }
  refusedShown_ = refused;
  showBrokenStyleMessage();
}

void RantWindow::showBrokenStyleMessage() {
  const StyleShelf& shelf = styleWatch_->shelf();
  const RefusedStyle* broken = shelf.findRefused(style_.id);
  if (broken == nullptr) broken = shelf.findRefused(awaitedStyle_);
  ui->statusBar->setStandingMessage(
      broken != nullptr ? messageNamingTheFile(broken->messages.constFirst(), broken->path)
                        : QString());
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
  connect(rantMenu_.copy, &QAction::triggered, this, guarded(&RantWindow::copyRant));
  connect(rantMenu_.clear, &QAction::triggered, this, guarded(&RantWindow::clearRant));
  connect(rantMenu_.copyPicture, &QAction::triggered, this, guarded(&RantWindow::copyRantPicture));
  connect(rantMenu_.savePicture, &QAction::triggered, this, guarded(&RantWindow::saveRantPicture));
}

void RantWindow::setUpContent() {
  resetAnswers();
  ui->paneBanner->setParent(ui->rantPane);
  ui->paneBanner->installEventFilter(this);
  dockPaneBanner(*ui->rantPane, *ui->paneBanner);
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
  const StyleAnswers answers = ui->styleForm->answers();
  // A style of many placeholders turns long answers into gigabytes of text: such a rant is
  // refused before a byte of it is made, and the pane keeps what it had.
  if (const qsizetype bytes = filledStyleBytes(style_, answers); bytes > kMaxRantBytes) {
    throw std::runtime_error(tr("The rant would be %1 bytes of text, more than the %2 (1 MiB) a "
                                "rant may hold; give shorter answers.")
                                 .arg(bytes)
                                 .arg(kMaxRantBytes)
                                 .toStdString());
  }
  ui->rantPane->clearText();
  for (const QString& line : fillStyle(style_, answers)) {
    ui->rantPane->appendLine(line);
  }
}

void RantWindow::resetAnswers() {
  ui->rantPane->clearText();
  ui->styleForm->clearAnswers();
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
  QApplication::clipboard()->setMimeData(
      pictureMimeData(rantPictureFor(text, rantCardTitle(style_.name), this, skinStore_)));
}

void RantWindow::saveRantPicture() {
  const QString text = rantText();
  if (text.isEmpty()) {
    return;
  }
  const QImage picture = rantPictureFor(text, rantCardTitle(style_.name), this, skinStore_);
  if (const QString path = askPicturePath(this); !path.isEmpty()) {
    savePicture(picture, path);
  }
}

bool RantWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == client_) {
      layOutDockedControls(*ui, *client_);
    } else if (watched == ui->paneBanner || watched == ui->rantPane) {
      dockPaneBanner(*ui->rantPane, *ui->paneBanner);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RantWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  client_->setGeometry(frame_->clientRect());
}

}  // namespace vornaxel

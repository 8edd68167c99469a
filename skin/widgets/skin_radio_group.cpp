/*
 * Keeps a set of radio items under a caption band, with one stored index deciding which is
 * checked. A click goes through setItemIndex, which updates that index and the buttons and then
 * signals a change. New items, columns, order, size or skin all end in layoutItems, which takes
 * the area from clientRect and each cell from radioItemRect. Measuring and painting both branch on
 * faced, so they switch together between the skin's rectangles and the plain band.
 */
#include "skin/widgets/skin_radio_group.h"

#include <QPainter>
#include <QRadioButton>

#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_face.h"
#include "skin/widgets/skin_font_scope.h"
#include "skin/widgets/skin_radio_item.h"

namespace vornaxel {

namespace {

constexpr int kCaptionBandHeight = 22;
constexpr const char* kItemSection = "radiobox";

}  // namespace

QRect radioItemRect(const QRect& client, int itemCount, int columns, int index, bool rowsFirst) {
  if (itemCount <= 0 || columns <= 0 || index < 0 || index >= itemCount) {
    return {};
  }
  // Rounds up, so 5 items in 2 columns need 3 rows. Index 3 then lands in column 1, row 0 when
  // columns fill first, and in column 1, row 1 when rows do. The guard above keeps rows at 1 or
  // more for the division below.
  const int rows = itemCount / columns + (itemCount % columns != 0 ? 1 : 0);
  // Whole-pixel division leaves the remainder unused at the right and bottom: a client 101 wide in
  // 2 columns gives columns of 50 and items of 48.
  const int columnWidth = client.width() / columns;
  const int itemHeight = client.height() / rows;
  const int column = rowsFirst ? index % columns : index / rows;
  const int row = rowsFirst ? index / columns : index % rows;
  return QRect(client.left() + column * columnWidth + 1, client.top() + row * itemHeight,
               columnWidth - 2, itemHeight);
}

SkinRadioGroup::SkinRadioGroup(QWidget* parent)
    : QWidget(parent), SkinBoundControl(this, "groupbox") {
  setFont(SkinFontScope::fontFor(skinSection(), installedDefaultControlFont));
  setFocusPolicy(Qt::NoFocus);
}

// captionRect, clientRect and paintEvent dereference wornSection() once this is true, so a face
// must not be present without its section.
bool SkinRadioGroup::faced() const { return facePicture() != nullptr; }

void SkinRadioGroup::takeUpSkin() {
  const SkinControlDesc* section = wornSection();
  setFont(section != nullptr ? fontOfSkin(section->font) : installedDefaultControlFont());
  takeUpItemSkin();
  layoutItems();
  offerWholeCaption();
  update();
}

void SkinRadioGroup::takeUpItemSkin() {
  // The items' marks lie in the skin this group holds, so they stay valid while it holds it.
  const SkinControlDesc* section = skin() ? skin()->findControl(kItemSection) : nullptr;
  const QImage* marks = section != nullptr ? skin()->activePicture(section->pictureIndex) : nullptr;
  const QFont itemFont = section != nullptr
                             ? fontOfSkin(section->font)
                             : SkinFontScope::fontFor(kItemSection, installedDefaultControlFont);
  // Runs with a null section and null marks too, so the items let go of pointers into a skin the
  // group no longer holds.
  for (SkinRadioItem* button : buttons_) {
    button->setFont(itemFont);
    button->setSkin(section, marks);
  }
}

void SkinRadioGroup::setCaption(const QString& caption) {
  caption_ = caption;
  offerWholeCaption();
  update();
}

QRect SkinRadioGroup::captionRect() const {
  if (faced()) {
    // The caption band keeps its distance from the face's right edge as the group widens.
    const SkinControlDesc& section = *wornSection();
    const QRect& band = section.captionRect;
    // For a face 200 wide with a band at 10, 150 wide, the inset is 40; a group 300 wide then gets
    // a band of 250. The edge is left plus width because QRect::right() is one less.
    const int rightInset = section.skinRect.width() - (band.left() + band.width());
    return QRect(band.left(), band.top(), width() - band.left() - rightInset, band.height());
  }
  return QRect(0, 0, width(), kCaptionBandHeight);
}

QString SkinRadioGroup::shownCaption() const {
  return fontMetrics().elidedText(caption_, Qt::ElideRight, captionRect().width());
}

void SkinRadioGroup::offerWholeCaption() {
  // An empty tooltip clears an earlier one once the caption fits again.
  setToolTip(shownCaption() == caption_ ? QString() : caption_);
}

void SkinRadioGroup::setOrder(Order order) {
  order_ = order;
  layoutItems();
}

void SkinRadioGroup::setItems(const QStringList& items) {
  items_ = items;
  rebuildButtons();
}

void SkinRadioGroup::setColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  layoutItems();
}

void SkinRadioGroup::setItemIndex(int index) {
  // An index may arrive before the items it selects; it takes effect when they do.
  if (index < -1) {
    index = -1;
  }
  const bool changed = index != itemIndex_;
  itemIndex_ = index;
  // Runs even for an unchanged index: with auto-exclusivity off, a click on the chosen item
  // unchecks it, and this loop checks it again. An index of -1 or past the last item clears them
  // all.
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(static_cast<int>(i) == index);
  }
  if (changed) {
    emit itemIndexChanged(index);
  }
}

QRadioButton* SkinRadioGroup::itemButton(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) {
    return nullptr;
  }
  return buttons_[static_cast<std::size_t>(index)];
}

QRect SkinRadioGroup::clientRect() const {
  if (faced()) {
    return rect().marginsRemoved(wornSection()->clientInsets);
  }
  return QRect(0, kCaptionBandHeight, width(), height() - kCaptionBandHeight);
}

// The stored index outlives the old buttons, so the new item at that position comes up checked,
// and no signal is sent.
void SkinRadioGroup::rebuildButtons() {
  for (QRadioButton* button : buttons_) {
    delete button;
  }
  buttons_.clear();
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new SkinRadioItem(items_[i], this);
    // Exclusivity is ours: Qt's own would merge the items into one tab stop.
    button->setAutoExclusive(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setChecked(i == itemIndex_);
    // setChecked does not emit clicked, so the checks made by setItemIndex do not come back
    // through here.
    connect(button, &QRadioButton::clicked, this, [this, i] { setItemIndex(i); });
    buttons_.push_back(button);
  }
  takeUpItemSkin();
  layoutItems();
  // Shown only once placed: a widget shown without a size of its own is first sized to its
  // contents, which measures its text in a font it may never be drawn in.
  for (SkinRadioItem* button : buttons_) {
    button->show();
  }
}

void SkinRadioGroup::layoutItems() {
  const QRect client = clientRect();
  const int count = static_cast<int>(buttons_.size());
  for (int i = 0; i < count; ++i) {
    buttons_[static_cast<std::size_t>(i)]->setGeometry(
        radioItemRect(client, count, columns_, i, order_ == Order::RowsFirst));
  }
}

void SkinRadioGroup::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutItems();
  // The width decides where the caption is cut, so the tooltip is settled again with each resize.
  offerWholeCaption();
}

void SkinRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (faced()) {
    const SkinControlDesc& section = *wornSection();
    drawSkinFace(painter, *facePicture(), section, section.skinRect, rect());
    // shownCaption measures with the widget's font, so the painter must draw with the same one for
    // the cut to fit.
    painter.setFont(font());
    painter.setPen(section.font.color);
    painter.drawText(captionRect(), Qt::AlignCenter, shownCaption());
    return;
  }
  const QRect band = captionRect();
  painter.fillRect(band, palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::Mid));
  // A one-pixel outline reaches one pixel past the rectangle's size, so a group 100 wide is
  // outlined with 99 to keep its right edge visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(band, Qt::AlignCenter, shownCaption());
}

}  // namespace vornaxel

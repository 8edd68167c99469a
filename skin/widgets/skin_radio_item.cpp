#include "skin/widgets/skin_radio_item.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "skin/widgets/skin_face.h"

namespace vornaxel {

SkinRadioItem::SkinRadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  setAttribute(Qt::WA_Hover);
}

void SkinRadioItem::setSkin(const SkinControlDesc* section, const QImage* picture) {
  section_ = section;
  picture_ = picture;
  offerWholeText();
  update();
}

QRect SkinRadioItem::textRect() const {
  const int textLeft = section_ != nullptr ? section_->textArea.left() : 0;
  return QRect(textLeft, 0, std::max(0, width() - textLeft), height());
}

QString SkinRadioItem::shownText() const {
  if (!isSkinned()) return text();
  // Cut as it reads, then written back with its '&'s doubled, so no cut makes a shortcut.
  QString readable = text();
  readable.replace(QLatin1String("&&"), QLatin1String("&"));
  const QString cut = fontMetrics().elidedText(readable, Qt::ElideRight, textRect().width());
  if (cut == readable) return text();
  return QString(cut).replace(QLatin1Char('&'), QLatin1String("&&"));
}

void SkinRadioItem::offerWholeText() {
  if (shownText() == text()) {
    setToolTip(QString());
  } else {
    QString whole = text();
    setToolTip(whole.replace(QLatin1String("&&"), QLatin1String("&")));
  }
}

void SkinRadioItem::resizeEvent(QResizeEvent* event) {
  QRadioButton::resizeEvent(event);
  offerWholeText();
}

void SkinRadioItem::changeEvent(QEvent* event) {
  QRadioButton::changeEvent(event);
  if (event->type() == QEvent::FontChange) offerWholeText();
}

bool SkinRadioItem::hitButton(const QPoint& pos) const {
  // The whole item answers the pointer, as the flat box has no separate indicator.
  return isSkinned() ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

void SkinRadioItem::paintEvent(QPaintEvent* event) {
  if (!isSkinned()) {
    QRadioButton::paintEvent(event);
    return;
  }
  const bool hover = underMouse() && isEnabled();
  QRect mark = isChecked()
                   ? (hover ? section_->activeCheckImageRect : section_->checkImageRect)
                   : (hover ? section_->activeUncheckImageRect : section_->uncheckImageRect);
  if (mark.isEmpty()) {
    mark = isChecked() ? section_->checkImageRect : section_->uncheckImageRect;
  }
  QPainter painter(this);
  // The mark sits in its area of the face, the face centred on the item's height.
  const int faceTop = (height() - section_->skinRect.height()) / 2;
  const QRect area = section_->checkImageArea.translated(0, faceTop);
  const QRect markTarget(area.left() + (area.width() - mark.width()) / 2,
                         area.top() + (area.height() - mark.height()) / 2, mark.width(),
                         mark.height());
  painter.drawImage(markTarget, *picture_, mark);

  const QRect textRect = this->textRect();
  const QString shown = shownText();
  painter.setFont(font());
  painter.setPen(isEnabled() ? (hover ? section_->activeFontColor : section_->font.color)
                             : section_->unenabledFontColor);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, shown);
  if (hasFocus()) {
    // The flat box has no face to light up, so keyboard focus is shown around the text.
    const QRect used = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.setPen(QPen(section_->font.color, 1, Qt::DotLine));
    painter.drawRect(used.adjusted(-1, 0, 1, -1));
  }
}

}  // namespace vornaxel

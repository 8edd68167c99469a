/*
 * Draws one title bar button in the look that fits its state. paintEvent asks currentGlyphRect
 * which piece of the skin picture to draw, and that asks currentGlyph for the state, worked out
 * from isDown(), held_ and the pointer; an empty rectangle leads to drawPlainGlyph. The
 * description and the picture are kept as bare pointers, so both must stay valid until setSkin
 * replaces them.
 */
#include "skin/widgets/caption_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace vornaxel {

namespace {

constexpr QSize kPlainGlyph(21, 21);

}  // namespace

CaptionButton::CaptionButton(CaptionCommand command, QWidget* parent)
    : QAbstractButton(parent), command_(command) {
  setFocusPolicy(Qt::NoFocus);
  // Makes Qt repaint the button when the pointer enters or leaves, which the hover glyph depends
  // on.
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::ArrowCursor);
  resize(glyphSize());
}

void CaptionButton::setSkin(const StdButtonDesc* desc, const QImage* glyphs) {
  desc_ = desc;
  glyphs_ = glyphs;
  resize(glyphSize());
  update();
}

QSize CaptionButton::glyphSize() const {
  // An empty normal rectangle gives the plain size as well, so the button does not collapse to
  // nothing.
  if (desc_ != nullptr && glyphs_ != nullptr && !desc_->skinRect.isEmpty()) {
    return desc_->skinRect.size();
  }
  return kPlainGlyph;
}

void CaptionButton::setAlternate(bool on) {
  if (alternate_ != on) {
    alternate_ = on;
    showName();
    update();
  }
}

void CaptionButton::setNames(const QString& name, const QString& alternateName) {
  name_ = name;
  alternateName_ = alternateName;
  showName();
}

void CaptionButton::showName() {
  const QString& name = alternate_ && !alternateName_.isEmpty() ? alternateName_ : name_;
  setToolTip(name);
  // A screen reader has no glyph to go by: the button has no text of its own.
  setAccessibleName(name);
}

CaptionButton::Glyph CaptionButton::currentGlyph() const {
  if (isDown()) return Glyph::Pressed;
  // While a press is held the button keeps the pointer to itself, so it still counts as under
  // the pointer after moving off; moved off, the press is only pending and shows no hover.
  if (held_) return Glyph::Normal;
  if (underMouse()) return Glyph::Hover;
  return Glyph::Normal;
}

void CaptionButton::mousePressEvent(QMouseEvent* event) {
  QAbstractButton::mousePressEvent(event);
  // Read after the base call, since that is what sets the down state for a left press on the
  // button.
  held_ = isDown();
}

void CaptionButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Cleared before the base call, which can emit clicked(): a slot may ask for the current
    // glyph, or even destroy the button.
    held_ = false;
  }
  QAbstractButton::mouseReleaseEvent(event);
}

QRect CaptionButton::currentGlyphRect() const {
  if (desc_ == nullptr || glyphs_ == nullptr) {
    return {};
  }
  // The alternate set counts only if it has a normal glyph; without one, every state uses the
  // ordinary set.
  const bool alternate = alternate_ && !desc_->restoreRect.isEmpty();
  QRect rect;
  switch (currentGlyph()) {
    case Glyph::Pressed:
      rect = alternate ? desc_->restoreDownRect : desc_->downRect;
      break;
    case Glyph::Hover:
      rect = alternate ? desc_->restoreActiveRect : desc_->activeSkinRect;
      break;
    case Glyph::Normal:
      break;
  }
  // A skin without a pressed or hover rectangle shows the normal glyph of the same set.
  if (rect.isEmpty()) {
    rect = alternate ? desc_->restoreRect : desc_->skinRect;
  }
  return rect;
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect glyph = currentGlyphRect();
  if (!glyph.isEmpty()) {
    // The target takes the glyph's own size, so a pressed or hover glyph of another size than the
    // button is not stretched.
    painter.drawImage(QRect(QPoint(0, 0), glyph.size()), *glyphs_, glyph);
    return;
  }
  drawPlainGlyph(painter);
}

void CaptionButton::drawPlainGlyph(QPainter& painter) {
  // Without a skin: a flat square with a simple sign, darker under the pointer and pressed.
  const Glyph state = currentGlyph();
  const QColor face = state == Glyph::Pressed ? QColor(0x50, 0x8f, 0xd0)
                      : state == Glyph::Hover ? QColor(0x8c, 0xb4, 0xe8)
                                              : QColor(0xc4, 0xd9, 0xf5);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x3e, 0x6a, 0xaa));
  painter.setBrush(face);
  // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp under
  // antialiasing and inside the widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.setPen(QPen(QColor(0x1f, 0x3d, 0x6b), 2));
  // On the plain 21 by 21 square this leaves 9 by 9 for the sign.
  const QRectF sign = QRectF(rect()).adjusted(6, 6, -6, -6);
  switch (command_) {
    case CaptionCommand::Close:
      painter.drawLine(sign.topLeft(), sign.bottomRight());
      painter.drawLine(sign.topRight(), sign.bottomLeft());
      break;
    case CaptionCommand::Minimize:
    case CaptionCommand::MinimizeToTray:
      painter.drawLine(sign.bottomLeft(), sign.bottomRight());
      break;
    case CaptionCommand::RollUp: {
      const qreal mid = sign.center().x();
      // The arrow points down for the alternate state and up otherwise.
      if (alternate_) {
        painter.drawLine(sign.topLeft(), QPointF(mid, sign.bottom()));
        painter.drawLine(QPointF(mid, sign.bottom()), sign.topRight());
      } else {
        painter.drawLine(sign.bottomLeft(), QPointF(mid, sign.top()));
        painter.drawLine(QPointF(mid, sign.top()), sign.bottomRight());
      }
      break;
    }
    default:
      painter.drawRect(sign);
      break;
  }
}

}  // namespace vornaxel

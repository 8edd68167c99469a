/*
 * Paints the window frame, its client background and the title, from the skin's main picture or in
 * plain colours when there is none. setSkin stores the skin and the measurements and works out the
 * title's font and colours; paint then draws the frame and background first and the title on top.
 * The title is shortened with the same font it is drawn in, so the measured width is the one that
 * appears.
 */
#include "skin/widgets/frame_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "skin/widgets/control_font.h"
#include "skin/widgets/face_tiling.h"
#include "skin/widgets/frame_geometry.h"
#include "skin/widgets/row_bands.h"
#include "skin/widgets/skin_face.h"
#include "skin/widgets/title_elision.h"

namespace vornaxel {

namespace {

// Colours of the frame drawn without a skin, after the skin's own light blue.
const QColor kPlainClient(0xe3, 0xee, 0xfd);
const QColor kPlainFrame(0xaa, 0xc8, 0xef);
const QColor kPlainEdge(0x50, 0x8f, 0xd0);

}  // namespace

CaptionStyle captionStyleOf(const SkinData* skin) {
  CaptionStyle style;
  style.font = installedDefaultControlFont();
  style.font.setBold(true);
  if (skin == nullptr) {
    return style;
  }
  const SkinObjectDesc* object = skin->findObject("caption");
  if (object == nullptr || object->caption() == nullptr) {
    return style;
  }
  const CaptionDesc& caption = *object->caption();
  style.font = fontOfSkin(caption.font);
  style.activeColour = caption.activeFontColor;
  style.inactiveColour = caption.font.color;
  // Without a shadow the two colours keep the style's defaults, even if the skin gives some;
  // paintTitle draws a shadow only in a valid colour.
  if (caption.shadow) {
    style.activeShadow = caption.activeShadowColor;
    style.inactiveShadow = caption.shadowColor;
  }
  return style;
}

void FramePainter::setSkin(const SkinData* skin, const FrameMetrics& metrics) {
  // Only the pointer is kept: the skin must live as long as it is painted from, and after a change
  // in place the caption style follows only with another call.
  skin_ = skin;
  metrics_ = metrics;
  caption_ = captionStyleOf(skin);
}

QString FramePainter::shownTitle(const QString& title, const QRect& titleRect) const {
  const QFontMetrics fm(caption_.font);
  return elideTitle(title, titleRect.width(),
                    [&fm](const QString& text) { return fm.horizontalAdvance(text); });
}

void FramePainter::paint(QPainter& painter, QSize window, const QString& title,
                         const QRect& titleRect, bool active, const QPalette& palette) const {
  if (skin_ != nullptr && !skin_->mainPicture.isNull()) {
    // The borders and the background run the window's height (see row_bands.h); the title
    // is drawn once, after them.
    paintInRowBands(painter, QRect(QPoint(0, 0), window), [&] {
      drawPieces(painter, skin_->mainPicture, framePieces(metrics_, window));
      drawPieces(painter, skin_->mainPicture, clientBackgroundPieces(metrics_, window));
    });
  } else {
    const QRect whole(QPoint(0, 0), window);
    painter.fillRect(whole, kPlainFrame);
    painter.fillRect(frameClientRect(metrics_, window), kPlainClient);
    painter.setPen(kPlainEdge);
    // A one-pixel pen covers one pixel more than the rectangle's width and height, so a 200 x 100
    // window is outlined with 199 x 99 to keep the right and bottom lines inside.
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
  }
  paintTitle(painter, title, titleRect, active, palette);
}

void FramePainter::paintTitle(QPainter& painter, const QString& title, const QRect& titleRect,
                              bool active, const QPalette& palette) const {
  QColor colour = active ? caption_.activeColour : caption_.inactiveColour;
  if (!colour.isValid()) {
    colour = palette.color(active ? QPalette::ButtonText : QPalette::Mid);
  }
  const QColor shadow = active ? caption_.activeShadow : caption_.inactiveShadow;
  const QString shown = shownTitle(title, titleRect);
  painter.setFont(caption_.font);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  // Drawn before the text and one pixel right and down, so that the title covers it.
  if (shadow.isValid()) {
    painter.setPen(shadow);
    painter.drawText(titleRect.translated(1, 1), flags, shown);
  }
  painter.setPen(colour);
  painter.drawText(titleRect, flags, shown);
}

}  // namespace vornaxel

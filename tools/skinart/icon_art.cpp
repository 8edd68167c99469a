#include "icon_art.h"

#include <QPainter>
#include <QPainterPath>

namespace vornaxel::skinart {

namespace {

const QColor kFur(0x3B, 0x25, 0x16);
const QColor kFurLight(0x5C, 0x3A, 0x22);
const QColor kSkin(0xE6, 0xBA, 0x90);
const QColor kSkinShade(0xC9, 0x93, 0x68);
const QColor kFeature(0x5A, 0x33, 0x1E);
const QColor kEye(0x22, 0x14, 0x0B);

}  // namespace

QImage drawChimpIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Drawn on a 48-unit grid; the small sizes exaggerate the eyes and lines to stay legible.
  p.scale(size / 48.0, size / 48.0);
  const bool small = size <= 16;
  const double line = small ? 3.0 : size <= 32 ? 1.9 : 1.5;

  // A warm rim around the whole head keeps the dark fur apart from a dark background.
  QPainterPath silhouette;
  silhouette.addEllipse(QPointF(6.0, 24), 6.8, 8.0);
  silhouette.addEllipse(QPointF(42.0, 24), 6.8, 8.0);
  silhouette.addEllipse(QPointF(24, 23), 17.5, 19.5);
  silhouette.setFillRule(Qt::WindingFill);
  p.setPen(QPen(QColor(0xA8, 0x78, 0x50), small ? 2.4 : 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(silhouette.simplified());

  // Ears, well out to the sides as a chimpanzee's are.
  for (double cx : {6.0, 42.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(kFurLight);
    p.drawEllipse(QPointF(cx, 24), 6.8, 8.0);
    p.setBrush(kSkinShade);
    p.drawEllipse(QPointF(cx + (cx < 24 ? 0.4 : -0.4), 24.5), 4.2, 5.4);
  }

  // Head of dark fur.
  QRadialGradient fur(QPointF(20, 14), 26);
  fur.setColorAt(0, kFurLight);
  fur.setColorAt(1, kFur);
  p.setBrush(fur);
  p.drawEllipse(QPointF(24, 23), 17.5, 19.5);

  // The bare face: a wide brow over both eyes and a big round muzzle below.
  QPainterPath face;
  face.addEllipse(QPointF(18, 20), 7.6, 7.0);
  face.addEllipse(QPointF(30, 20), 7.6, 7.0);
  face.addEllipse(QPointF(24, 32), 12.0, 10.0);
  face.addRect(QRectF(17, 19, 14, 10));
  face.setFillRule(Qt::WindingFill);
  QLinearGradient skin(QPointF(0, 12), QPointF(0, 42));
  skin.setColorAt(0, kSkinShade);
  skin.setColorAt(0.35, kSkin);
  skin.setColorAt(1, kSkin.lighter(106));
  p.setBrush(skin);
  p.drawPath(face.simplified());

  // Heavy brow ridge.
  QPen brow(kFeature, line * 1.2, Qt::SolidLine, Qt::RoundCap);
  p.setPen(brow);
  p.setBrush(Qt::NoBrush);
  QPainterPath ridge;
  ridge.moveTo(11.5, 17.5);
  ridge.quadTo(18, 12.0, 24, 16.5);
  ridge.quadTo(30, 12.0, 36.5, 17.5);
  p.drawPath(ridge);

  // Eyes, close under the brow.
  const double eyeR = small ? 3.4 : 2.6;
  p.setPen(Qt::NoPen);
  for (double cx : {18.5, 29.5}) {
    p.setBrush(kEye);
    p.drawEllipse(QPointF(cx, 20.5), eyeR, eyeR);
    if (!small) {
      p.setBrush(QColor(255, 255, 255, 230));
      p.drawEllipse(QPointF(cx + 0.9, 19.6), eyeR * 0.33, eyeR * 0.33);
    }
  }

  // Nostrils and the wide mouth across the muzzle.
  p.setBrush(kFeature);
  if (!small) {
    p.drawEllipse(QPointF(22.0, 28.5), 1.3, 1.0);
    p.drawEllipse(QPointF(26.0, 28.5), 1.3, 1.0);
  }
  QPen mouth(kFeature, small ? 2.4 : line, Qt::SolidLine, Qt::RoundCap);
  p.setPen(mouth);
  p.setBrush(Qt::NoBrush);
  QPainterPath smile;
  smile.moveTo(small ? 17.0 : 15.5, 34.5);
  smile.quadTo(24, small ? 38.0 : 39.5, small ? 31.0 : 32.5, 34.5);
  p.drawPath(smile);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace vornaxel::skinart

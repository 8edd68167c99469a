#include "icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace vornaxel::skinart {

namespace {

const QColor kFur(0x3B, 0x25, 0x16);
const QColor kFurLight(0x5C, 0x3A, 0x22);
const QColor kSkin(0xE6, 0xBA, 0x90);
const QColor kSkinShade(0xC9, 0x93, 0x68);
const QColor kFeature(0x5A, 0x33, 0x1E);
const QColor kEye(0x22, 0x14, 0x0B);
const QColor kIris(0x7A, 0x4A, 0x22);

// Short strokes of lighter fur fanning out over the crown and cheeks.
void drawFurStrands(QPainter& p) {
  p.setPen(QPen(kFurLight.lighter(125), 0.45, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  constexpr int kStrands = 34;
  for (int i = 0; i < kStrands; ++i) {
    // From 200 to 340 degrees across the top of the head, the rest down the cheeks.
    const double t = static_cast<double>(i) / (kStrands - 1);
    const double angle = qDegreesToRadians(150.0 + 240.0 * t);
    const double inner = 0.80 + 0.06 * ((i * 7) % 3);
    const QPointF from(24 + 17.5 * inner * std::cos(angle), 23 + 19.5 * inner * std::sin(angle));
    const QPointF to(24 + 17.0 * std::cos(angle + 0.05), 23 + 19.0 * std::sin(angle + 0.05));
    p.drawLine(from, to);
  }
}

// Creases over the brow and under the eyes, and the fold along each side of the muzzle.
void drawWrinkles(QPainter& p) {
  p.setPen(QPen(kSkinShade, 0.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (double y : {10.5, 12.0}) {
    QPainterPath crease;
    crease.moveTo(19.5, y + 1.2);
    crease.quadTo(24, y - 0.6, 28.5, y + 1.2);
    p.drawPath(crease);
  }
  for (double cx : {18.5, 29.5}) {
    QPainterPath bag;
    bag.moveTo(cx - 3.2, 23.6);
    bag.quadTo(cx, 25.4, cx + 3.2, 23.6);
    p.drawPath(bag);
  }
  for (double side : {-1.0, 1.0}) {
    QPainterPath fold;
    fold.moveTo(24 + side * 5.5, 25.5);
    fold.quadTo(24 + side * 10.5, 29.0, 24 + side * 9.5, 36.0);
    p.drawPath(fold);
  }
}

}  // namespace

QImage drawChimpIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Drawn on a 48-unit grid; the small sizes exaggerate the eyes and lines to stay legible.
  p.scale(size / 48.0, size / 48.0);
  const bool small = size <= 16;
  // From 64 pixels up there is room for fur, wrinkles and coloured eyes, and lines stay thin.
  const bool large = size >= 64;
  const double line = small ? 3.0 : size <= 32 ? 1.9 : large ? 1.1 : 1.5;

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
  if (large) {
    drawFurStrands(p);
  }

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
  if (large) {
    drawWrinkles(p);
  }

  // Eyes, close under the brow.
  const double eyeR = small ? 3.4 : 2.6;
  p.setPen(Qt::NoPen);
  for (double cx : {18.5, 29.5}) {
    if (large) {
      p.setBrush(kIris);
      p.drawEllipse(QPointF(cx, 20.5), eyeR, eyeR);
      p.setBrush(kEye);
      p.drawEllipse(QPointF(cx, 20.5), eyeR * 0.55, eyeR * 0.55);
    } else {
      p.setBrush(kEye);
      p.drawEllipse(QPointF(cx, 20.5), eyeR, eyeR);
    }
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
  if (large) {
    // The lower lip under the mouth line.
    p.setPen(QPen(kSkinShade, 0.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lip;
    lip.moveTo(19.0, 39.2);
    lip.quadTo(24, 41.6, 29.0, 39.2);
    p.drawPath(lip);
  }
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace vornaxel::skinart

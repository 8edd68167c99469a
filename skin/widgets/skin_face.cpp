/*
 * Turns a section's description into what a control shows: its face cut into pieces and drawn, its
 * font, and the size it is held at.
 */
#include "skin/widgets/skin_face.h"

#include <QPainter>
#include <QWidget>

#include "skin/widgets/control_font.h"
#include "skin/widgets/face_tiling.h"

namespace vornaxel {

void drawSkinFace(QPainter& painter, const QImage& picture, const SkinControlDesc& section,
                  const QRect& faceRect, const QRect& target) {
  drawPieces(painter, picture, facePieces(faceRect, section.points, section.resizeMode, target));
}

QFont fontOfSkin(const SkinFont& font) {
  QFont qfont = installedControlFont(QString::fromStdString(font.name), font.height,
                                     font.style.bold, font.style.italic);
  qfont.setUnderline(font.style.underline);
  qfont.setStrikeOut(font.style.strikeOut);
  return qfont;
}

void SkinSizeHolder::apply(QWidget* control, const SkinControlDesc* section) {
  // The size is stored only when no section is in force yet. A control of 100x30 held at height
  // 24, then at 28 by another section, still returns to 100x30.
  if (!holding_) {
    stored_ = control->size();
  }
  // Limits left by the previous section are lifted first; otherwise they would block the resize
  // back or linger under another resize mode.
  control->setMinimumSize(0, 0);
  control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  holding_ = section != nullptr;
  if (section == nullptr) {
    control->resize(stored_);
    return;
  }
  const QSize face = section->skinRect.size();
  switch (section->resizeMode) {
    case ResizeMode::Horizontal:
      control->setFixedHeight(face.height());
      break;
    case ResizeMode::Vertical:
      control->setFixedWidth(face.width());
      break;
    case ResizeMode::Fixed:
      control->setFixedSize(face);
      break;
    default:
      break;
  }
}

}  // namespace vornaxel

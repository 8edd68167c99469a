#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include "skin/skin_model.h"

class QPainter;
class QWidget;

namespace vornaxel {

// Draws the face `faceRect` of `section` (a rectangle of `picture`) over `target`, tiled by the
// section's stretch points and resize mode.
void drawSkinFace(QPainter& painter, const QImage& picture, const SkinControlDesc& section,
                  const QRect& faceRect, const QRect& target);

// The font a section names.
QFont fontOfSkin(const SkinFont& font);

// Holds a control at its face's height (or width, or both) as its section's resize mode says;
// when no section is in force any more, the control goes back to the size it had before.
class SkinSizeHolder {
 public:
  void apply(QWidget* control, const SkinControlDesc* section);

 private:
  QSize stored_;
  bool holding_ = false;
};

}  // namespace vornaxel

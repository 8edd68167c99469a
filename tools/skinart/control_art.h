#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace vornaxel::skinart {

inline constexpr int kControlsWidth = 556;
inline constexpr int kControlsHeight = 410;

struct NamedRect {
  QString name;
  QRect rect;
};

// Every face drawn into controls.bmp, by name; skin.ini's rectangles point at these.
const std::vector<NamedRect>& controlFaces();
QRect controlFace(const QString& name);

// Faces that overlap one another or leave the picture; empty when the layout is sound.
QStringList layoutProblems(const std::vector<NamedRect>& faces, QSize picture);

QImage drawControls();

}  // namespace vornaxel::skinart

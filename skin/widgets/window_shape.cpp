/*
 * Builds a window's region from a smaller mask by cutting the mask into row and column spans and
 * moving each piece to its target.
 */
#include "skin/widgets/window_shape.h"

#include "skin/widgets/face_tiling.h"

namespace vornaxel {

QRegion stretchedShape(const QRegion& maskRegion, QSize maskSize, const QRect& repeatArea,
                       QSize window) {
  QRegion shape;
  // An empty mask or window gives an empty region.
  if (maskSize.isEmpty() || window.isEmpty()) {
    return shape;
  }
  const auto columns = tileSpans(maskSize.width(), repeatArea.left(),
                                 repeatArea.left() + repeatArea.width(), window.width());
  const auto rows = tileSpans(maskSize.height(), repeatArea.top(),
                              repeatArea.top() + repeatArea.height(), window.height());
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      const QRect source(column.source, row.source, column.length, row.length);
      // A piece with source column 10 and target column 50 moves 40 to the right.
      shape += maskRegion.intersected(source).translated(column.target - column.source,
                                                         row.target - row.source);
    }
  }
  return shape;
}

}  // namespace vornaxel

#pragma once

// Painting tall things in bands of rows. Qt's raster engine (6.x) hands every fill of 96 spans
// (rows, for a plain rectangle) or more to its thread pool in pieces and waits for them. For
// the few hundred rows of a frame border or a scroll bar, waking the pool's threads costs more
// than the fill: with the frame and the pane's scroll bar painted that way, the window's first
// frame came out about 3.5 ms later on a machine of two processors. Painted in bands of fewer
// rows, every fill stays on the GUI thread, and the pixels are the same.

#include <QProxyStyle>
#include <QRect>
#include <functional>

class QPainter;

namespace vornaxel {

// One row fewer than Qt's threshold.
inline constexpr int kRowsPerBand = 95;

// Calls `paint` once per band of at most kRowsPerBand rows of `area`, with the painter's clip
// narrowed to the band, and restores the painter after each. For painting code that keeps to
// the clip it is given; code that sets a clip of its own would paint the whole of it each
// time, blending translucent strokes several times over.
void paintInRowBands(QPainter& painter, const QRect& area, const std::function<void()>& paint);

// The application's style, save that a complex control taller than a band (a scroll bar) is
// drawn band by band into a picture of its own and copied in: Qt's styles set clips of their
// own inside a control, so a band clip would not hold them.
class RowBandStyle : public QProxyStyle {
  Q_OBJECT
 public:
  RowBandStyle();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace vornaxel

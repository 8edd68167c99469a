#include "skin/widgets/row_bands.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace vornaxel {

namespace {

// The bands of `area`, top to bottom, each at most `rows` high.
template <typename EachBand>
void forEachBand(const QRect& area, int rows, EachBand&& each) {
  for (int top = area.top(); top <= area.bottom(); top += rows) {
    each(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
  }
}

}  // namespace

void paintInRowBands(QPainter& painter, const QRect& area, const std::function<void()>& paint) {
  if (area.height() <= kRowsPerBand) {
    paint();
    return;
  }
  forEachBand(area, kRowsPerBand, [&](const QRect& band) {
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    paint();
    painter.restore();
  });
}

// A second instance of the application's style: a proxy takes its base style over.
RowBandStyle::RowBandStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void RowBandStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  // Bands are counted in the device's pixels.
  const qreal ratio = painter->device()->devicePixelRatio();
  const int rows = std::max(1, static_cast<int>(kRowsPerBand / std::ceil(ratio)));
  if (option->rect.height() <= rows) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  forEachBand(option->rect, rows, [&](const QRect& band) {
    QImage picture(band.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
      QPainter bandPainter(&picture);
      // What the widget's painter started with: the style relies on some of it.
      bandPainter.setPen(painter->pen());
      bandPainter.setBrush(painter->brush());
      bandPainter.setFont(painter->font());
      bandPainter.setBackground(painter->background());
      bandPainter.setBackgroundMode(painter->backgroundMode());
      bandPainter.setRenderHints(painter->renderHints());
      bandPainter.setLayoutDirection(painter->layoutDirection());
      bandPainter.translate(-band.topLeft());
      QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    }
    painter->drawImage(band.topLeft(), picture);
  });
}

}  // namespace vornaxel

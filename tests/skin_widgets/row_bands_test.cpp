#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

#include "image_compare.h"
#include "skin/widgets/row_bands.h"

namespace vornaxel {
namespace {

// Translucent, anti-aliased and blended painting, where painting a pixel twice would show.
void paintSample(QPainter& painter, const QRect& area) {
  QLinearGradient gradient(area.topLeft(), area.bottomRight());
  gradient.setColorAt(0, QColor(200, 30, 30, 160));
  gradient.setColorAt(1, QColor(30, 30, 200, 90));
  painter.fillRect(area, gradient);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 120, 0, 100), 3));
  painter.setBrush(QColor(255, 255, 0, 60));
  painter.drawEllipse(area.adjusted(5, 7, -9, -4));
  painter.drawText(area, Qt::AlignCenter, QStringLiteral("带状 bands"));
}

QImage sampleCanvas(const QRect& area, bool banded) {
  QImage canvas(area.right() + 12, area.bottom() + 12, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(QColor(240, 240, 230));
  QPainter painter(&canvas);
  if (banded) {
    paintInRowBands(painter, area, [&] { paintSample(painter, area); });
  } else {
    paintSample(painter, area);
  }
  return canvas;
}

TEST(RowBands, ClippedBandsPaintEveryPixelOnce) {
  // Shorter than a band, exactly one, one row over, and several with a short last band.
  for (const QRect& area : {QRect(3, 4, 50, 40), QRect(0, 0, 60, kRowsPerBand),
                            QRect(2, 1, 40, kRowsPerBand + 1), QRect(5, 9, 70, 300)}) {
    SCOPED_TRACE(area.height());
    // The raster engine may round a blended channel a unit apart between its code paths.
    EXPECT_TRUE(test::imagesNearlyEqual(sampleCanvas(area, true), sampleCanvas(area, false), 1,
                                        area.width() * area.height()));
  }
}

QImage scrollBarPicture(bool banded, bool enabled, int value) {
  QScrollBar bar(Qt::Vertical);
  RowBandStyle style;
  if (banded) bar.setStyle(&style);
  bar.setRange(0, 100);
  bar.setPageStep(20);
  bar.setValue(value);
  bar.setEnabled(enabled);
  bar.resize(17, 3 * kRowsPerBand + 40);
  return bar.grab().toImage();
}

TEST(RowBands, StyleDrawsATallScrollBarAsTheApplicationStyleDoes) {
  // The application's style clips the groove's edge itself: a band clip would draw that
  // translucent edge once per band.
  for (const bool enabled : {true, false}) {
    for (const int value : {0, 55}) {
      SCOPED_TRACE(testing::Message() << "enabled " << enabled << ", value " << value);
      EXPECT_TRUE(test::imagesNearlyEqual(scrollBarPicture(true, enabled, value),
                                          scrollBarPicture(false, enabled, value), 1, 17 * 330));
    }
  }
}

}  // namespace
}  // namespace vornaxel

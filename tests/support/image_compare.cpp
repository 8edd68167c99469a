/*
 * Compares two pictures in one pass over their pixels and turns the tallies into a gtest result.
 * Different sizes end the comparison at once; otherwise both pictures are brought to one format
 * and each pixel is judged by its most different channel. The verdict is reached only after the
 * last pixel, so a failure reports totals for the whole picture.
 */
#include "image_compare.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

namespace vornaxel::test {

namespace {

// Caps the pixels listed in a message; the tallies still cover them all.
constexpr int kReported = 5;

int channelDelta(QRgb a, QRgb b) {
  return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                   std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Padding to eight digits keeps the leading zeros of a low alpha.
QString argb(QRgb pixel) { return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0')); }

}  // namespace

::testing::AssertionResult imagesNearlyEqual(const QImage& actual, const QImage& expected,
                                             int maxChannelDelta, qsizetype maxDifferingPixels) {
  // Must come first: the loops below index both pictures by the size of `actual`.
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "sizes differ: " << actual.width() << "x" << actual.height() << " against "
           << expected.width() << "x" << expected.height();
  }
  // Non-premultiplied ARGB holds every format the tests draw or read without loss.
  const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
  const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
  qsizetype differing = 0;
  qsizetype beyond = 0;
  int largest = 0;
  QString first;
  for (int y = 0; y < a.height(); ++y) {
    // Reading a row as QRgb is valid only because both pictures are now 32 bits per pixel.
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int delta = channelDelta(lineA[x], lineB[x]);
      if (delta == 0) {
        continue;
      }
      if (differing < kReported) {
        first += QStringLiteral(" (%1,%2) %3 against %4;")
                     .arg(x)
                     .arg(y)
                     .arg(argb(lineA[x]), argb(lineB[x]));
      }
      ++differing;
      beyond += delta > maxChannelDelta;
      largest = std::max(largest, delta);
    }
  }
  // `differing` also counts pixels within the delta, so many tiny differences can fail by number
  // alone.
  if (beyond == 0 && differing <= maxDifferingPixels) {
    return ::testing::AssertionSuccess()
           << differing << " pixels differ, by at most " << largest << " in a channel";
  }
  return ::testing::AssertionFailure()
         << differing << " of " << qsizetype(a.width()) * a.height() << " pixels differ (at most "
         << maxDifferingPixels << " may), " << beyond << " by more than " << maxChannelDelta
         << " in a channel, the most by " << largest << "; first:" << first.toStdString();
}

}  // namespace vornaxel::test

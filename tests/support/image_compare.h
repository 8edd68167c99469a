#pragma once

// Comparing drawn pictures. Qt's raster engine picks its blending and (un)premultiplying code
// by the CPU it runs on, and those paths may round a colour channel a unit apart, so a picture
// drawn by anti-aliased, scaled or blended painting matches another drawing (or a committed
// file) only within a tolerance. Pixels set one by one, copied unscaled or read back from a
// lossless file are the same on every CPU and are compared exactly.

#include <gtest/gtest.h>

#include <QImage>

namespace vornaxel::test {

// Whether `actual` and `expected` have the same size in pixels, no channel (alpha included) of
// any pixel differs by more than `maxChannelDelta`, and at most `maxDifferingPixels` pixels
// differ at all. On failure the message gives the sizes, or the count of differing pixels,
// the largest difference and the first few differing pixels. The device pixel ratio is not
// compared.
::testing::AssertionResult imagesNearlyEqual(const QImage& actual, const QImage& expected,
                                             int maxChannelDelta, qsizetype maxDifferingPixels);

}  // namespace vornaxel::test

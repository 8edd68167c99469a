// What the tolerance of picture comparisons lets through, and what a failure says.
#include "image_compare.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <string>
#include <vector>

namespace vornaxel::test {
namespace {

// 256 pixels of #80c86432, the value the expected messages quote.
QImage halfTransparent() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(qRgba(200, 100, 50, 128));
  return image;
}

struct Change {
  QPoint at;
  QRgb colour;
};

// One comparison: `changes` are painted onto a copy of the base picture, which is then compared
// with an untouched one.
struct ToleranceCase {
  const char* name;
  std::vector<Change> changes;
  int maxChannelDelta;
  qsizetype maxDifferingPixels;
  bool nearlyEqual;
  const char* told;  // part of the message
};

TEST(ImagesNearlyEqual, WithinTheDeltaOnAtMostTheAllowedPixels) {
  // Red is 201 instead of 200, a difference of 1. Three such pixels pass with three allowed and
  // fail with two, although none exceeds the delta.
  const QRgb oneOff = qRgba(201, 100, 50, 128);
  const std::vector<ToleranceCase> cases = {
      {"identical", {}, 0, 0, true, "0 pixels differ"},
      {"a unit off on three pixels",
       {{{0, 0}, oneOff}, {{5, 3}, oneOff}, {{15, 15}, oneOff}},
       2,
       3,
       true,
       "3 pixels differ, by at most 1"},
      {"on more pixels than allowed",
       {{{0, 0}, oneOff}, {{5, 3}, oneOff}, {{15, 15}, oneOff}},
       2,
       2,
       false,
       "3 of 256 pixels differ (at most 2 may), 0 by more than 2"},
      {"three units off",
       {{{4, 7}, qRgba(200, 97, 50, 128)}},
       2,
       100,
       false,
       "1 by more than 2 in a channel, the most by 3; first: (4,7) #80c86132 against #80c86432"},
      {"alpha counts", {{{1, 2}, qRgba(200, 100, 50, 131)}}, 2, 100, false, "the most by 3"},
      {"exact where no delta is allowed", {{{0, 0}, oneOff}}, 0, 100, false, "by more than 0"},
  };
  for (const ToleranceCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage changed = halfTransparent();
    for (const Change& change : c.changes) {
      changed.setPixel(change.at, change.colour);
    }
    // The changed picture goes in as `actual`, so its colour comes first in the message: green 97
    // against 100 reads #80c86132 against #80c86432.
    const ::testing::AssertionResult result =
        imagesNearlyEqual(changed, halfTransparent(), c.maxChannelDelta, c.maxDifferingPixels);
    EXPECT_EQ(static_cast<bool>(result), c.nearlyEqual);
    // The message is checked for passing cases as well, since a success also carries its counts.
    EXPECT_NE(std::string(result.message()).find(c.told), std::string::npos) << result.message();
  }
}

TEST(ImagesNearlyEqual, SizesMustMatchAndFormatsDoNotMatter) {
  // Both sides hold the same opaque pixels in different formats, so they must match with no
  // tolerance at all.
  const QImage opaque = halfTransparent().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(imagesNearlyEqual(opaque, opaque.convertToFormat(QImage::Format_ARGB32), 0, 0));
  // A delta of 255 on 256 pixels would let any content through, so only the missing row can cause
  // this failure.
  const ::testing::AssertionResult result =
      imagesNearlyEqual(opaque, opaque.copy(0, 0, 16, 15), 255, 256);
  EXPECT_FALSE(result);
  EXPECT_STREQ(result.message(), "sizes differ: 16x16 against 16x15");
}

}  // namespace
}  // namespace vornaxel::test

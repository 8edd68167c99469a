/*
 * Follows a skin from stored bytes to the SkinData a program uses: decoded pictures, parsed
 * descriptions and lookups by name. One test goes through the container and loadSkinData; the
 * others start at buildSkinData or decodeSkinBmp, so they can alter a single field without packing
 * it again. Bad pictures must throw SkinError, while gaps in the text fall back to defaults.
 */
#include <gtest/gtest.h>

#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin/skin_loader.h"
#include "skin/skin_pictures.h"
#include "skin_fixtures.h"

namespace vornaxel {
namespace {

using test::makeBmp;
using test::setInt32;

TEST(SkinLoader, BuildsPicturesAndDescriptions) {
  const SkinData skin = loadSkinData(readSkinContainer(test::smallSkinContainer()));

  EXPECT_EQ(skin.mainPicture.size(), QSize(32, 34));
  EXPECT_EQ(skin.mainPicture.pixelColor(10, 10), QColor(0xe3, 0xee, 0xfd));
  EXPECT_TRUE(skin.inactivePicture.isNull());
  EXPECT_EQ(skin.maskPicture.size(), QSize(32, 34));
  ASSERT_EQ(skin.activePictures.size(), 2u);
  EXPECT_EQ(skin.activePictures[1].size(), QSize(16, 12));

  EXPECT_EQ(skin.version.ver, "1");
  EXPECT_EQ(skin.version.skinName, "Fixture");
  EXPECT_EQ(skin.formInfo.formMinWidth, 200);
  EXPECT_EQ(skin.colors.btnFace, QColor(0xe3, 0xee, 0xfd));
  // The text sets only cbtnface, so this is the default.
  EXPECT_EQ(skin.colors.btnText, QColor(Qt::black));

  ASSERT_EQ(skin.objects.size(), 3u);
  const StdButtonDesc* close = skin.objects[0].stdButton();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->command, SkinCommand::Close);
  // The text gives left, top, right, bottom with the far edges exclusive: 50,2,71,23 becomes 21 by
  // 21 at 50,2.
  EXPECT_EQ(close->skinRect, QRect(50, 2, 21, 21));
  ASSERT_NE(skin.objects[1].caption(), nullptr);
  EXPECT_TRUE(skin.objects[1].caption()->font.style.bold);
  EXPECT_EQ(skin.objects[1].caption()->alignment, TextAlignment::LeftJustify);

  ASSERT_EQ(skin.controls.size(), 3u);
  EXPECT_EQ(skin.controls[0].resizeMode, ResizeMode::Both);
  // Insets are distances from the edges of the control: it is 10 by 8 and its client rectangle is
  // 2,2,8,6, which leaves 10 - 8 = 2 on the right and 8 - 6 = 2 below.
  EXPECT_EQ(skin.controls[0].clientInsets, QMargins(2, 2, 2, 2));
  // The button has only a right top point, so it stretches sideways alone; the panel has all four
  // corner points and stretches both ways.
  EXPECT_EQ(skin.controls[1].resizeMode, ResizeMode::Horizontal);
}

TEST(SkinLoader, ActivePictureIndexOutsideTheListIsNoPicture) {
  const SkinData skin = buildSkinData(test::smallSkinImage());
  EXPECT_NE(skin.activePicture(0), nullptr);
  EXPECT_NE(skin.activePicture(1), nullptr);
  for (int index : {-1, 2, 1000, INT_MIN}) EXPECT_EQ(skin.activePicture(index), nullptr) << index;
}

TEST(SkinLoader, LookupIsExactWithCaseAndFirstMatchWins) {
  const SkinData skin = buildSkinData(test::smallSkinImage());
  ASSERT_NE(skin.findControl("panel"), nullptr);
  EXPECT_EQ(skin.findControl("panel")->kind, "panel");  // not the later "panel:label"
  EXPECT_EQ(skin.findControl("Panel"), nullptr);
  EXPECT_EQ(skin.findControl("panel "), nullptr);
  EXPECT_EQ(skin.findControl("closebutton"), nullptr);  // an object, not a control
  // The result points into the skin's own list, at the first of the two closebutton entries.
  EXPECT_EQ(skin.findObject("closebutton"), &skin.objects[0]);
  EXPECT_EQ(skin.findObject("CloseButton"), nullptr);
}

TEST(SkinLoader, EntryWithoutItsSectionGetsDefaults) {
  SkinImage image = test::smallSkinImage();
  // Only the list line changes, so no [ghost] section exists to read from.
  image.text.replace("0=panel:panel", "0=ghost:panel");
  const SkinData skin = buildSkinData(image);
  const SkinControlDesc* ghost = skin.findControl("ghost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->pictureIndex, -1);
  EXPECT_EQ(ghost->resizeMode, ResizeMode::None);
  EXPECT_EQ(ghost->font.height, 14);
}

TEST(SkinLoader, DecodesEveryDepthTheSkinUses) {
  for (int bpp : {1, 4, 8, 24}) {
    const QImage image = decodeSkinBmp(makeBmp(7, 5, bpp));
    EXPECT_EQ(image.size(), QSize(7, 5)) << bpp;
  }
  const QImage grey = decodeSkinBmp(makeBmp(7, 5, 8));
  EXPECT_EQ(qGray(grey.pixel(1, 0)), 16);  // index 16 of a 0..255 ramp, top row is y 0
}

TEST(SkinLoader, PicturesThatCannotBackTheirPixelsAreRefused) {
  // 54 header bytes and 8 rows of 24 bytes make 246. Each case below changes one header field and
  // leaves the length alone, so a width of 30000 would need 720000 bytes of pixels where 192
  // exist.
  const QByteArray good = makeBmp(8, 8, 24);
  struct Case {
    const char* what;
    qsizetype offset;
    std::int32_t value;
  } cases[] = {
      {"huge width", 18, 30000},
      {"huge height", 22, 30000},
      {"huge negative height", 22, -30000},
      {"zero width", 18, 0},
      {"negative width", 18, -8},
      {"info header too small", 14, 12},
      {"info header past the file", 14, 4000},
      {"pixel offset past the file", 10, 100000},
      {"pixel offset inside headers", 10, 20},
      {"RLE compressed", 30, 1},
      {"JPEG inside", 30, 4},
      {"depth 7", 28, 7},
  };
  for (const Case& c : cases) {
    QByteArray bad = good;
    // Depth is a 16-bit field with the compression field right behind it, so only its low byte is
    // written.
    if (c.offset == 28) {
      bad[28] = char(c.value);
    } else {
      setInt32(bad, c.offset, c.value);
    }
    EXPECT_THROW(decodeSkinBmp(bad), SkinError) << c.what;
  }
  // Dimensions whose pixel count overflows 64 bits when multiplied out carelessly.
  QByteArray overflow = good;
  // The product of the two sides stays just under 2^62; the 24 bits per pixel are what push it
  // past 64 bits.
  setInt32(overflow, 18, 0x7fffffff);
  setInt32(overflow, 22, 0x7fffffff);
  EXPECT_THROW(decodeSkinBmp(overflow), SkinError);

  QByteArray notBm = good;
  notBm[0] = 'X';
  EXPECT_THROW(decodeSkinBmp(notBm), SkinError);
}

TEST(SkinLoader, BadPictureFailsTheWholeLoad) {
  SkinImage image = test::smallSkinImage();
  // The BMP's own size field stays right, so only decoding can notice the width. One bad active
  // picture must leave no partly loaded skin.
  setInt32(image.activeBmps[0], 18, 30000);
  EXPECT_THROW(buildSkinData(image), SkinError);
}

}  // namespace
}  // namespace vornaxel

/*
 * Pins down the uncompressed image byte by byte: a version, three optional pictures, a count, that
 * many active pictures, then text up to the end. No picture has a stored length of its own, so the
 * size field inside each BMP decides where the next item starts. Some tests take writeSkinImage
 * output and edit it at computed offsets; others assemble the bytes by hand, which checks reader
 * and writer apart from each other.
 */
#include <gtest/gtest.h>

#include <optional>

#include "skin/byte_reader.h"
#include "skin/skin_error.h"
#include "skin/skin_image.h"
#include "skin_fixtures.h"

namespace vornaxel {
namespace {

using test::makeBmp;
using test::setInt32;

// The presence byte is inverted: 0 means a BMP follows, 1 means there is none and the next field
// comes at once.
void appendOptional(QByteArray& out, const QByteArray& bmp) {
  out.append(bmp.isEmpty() ? '\1' : '\0');
  out.append(bmp);
}

TEST(SkinImage, RoundTrip) {
  const SkinImage image = test::smallSkinImage();
  const SkinImageParts read = readSkinImage(writeSkinImage(image));
  EXPECT_EQ(read.version, 3);
  EXPECT_EQ(read.mainBmp, image.mainBmp);
  EXPECT_TRUE(read.inactiveBmp.isEmpty());
  EXPECT_EQ(read.maskBmp, image.maskBmp);
  ASSERT_EQ(read.activeBmps.size(), image.activeBmps.size());
  for (std::size_t i = 0; i < read.activeBmps.size(); ++i) {
    EXPECT_EQ(read.activeBmps[i], image.activeBmps[i]) << i;
  }
  EXPECT_EQ(read.text, image.text);
}

// Reading copies no picture: the pieces lie in the array they were read from, and they stay
// readable after that array, and then the object read, are gone.
TEST(SkinImage, PiecesViewTheImageAndOutliveTheArrayTheyWereReadFrom) {
  SkinImage written = test::smallSkinImage();
  // Large enough for an allocation of its own, which is unmapped as soon as it is freed.
  written.mainBmp = makeBmp(300, 200, 24, Qt::blue);
  std::optional<SkinImageParts> kept;
  {
    const QByteArray bytes = writeSkinImage(written);
    std::optional<SkinImageParts> read = readSkinImage(bytes);
    // The main picture starts after the four version bytes and its presence byte. Equal addresses,
    // not just equal contents, show that nothing was copied.
    EXPECT_EQ(read->mainBmp.data(), bytes.constData() + 5);
    EXPECT_EQ(read->text.data() + read->text.size(), bytes.constData() + bytes.size());
    // The copy has to keep the bytes alive by itself, because the object it came from goes first
    // and the array right after it.
    kept = *read;
    read.reset();
  }
  EXPECT_EQ(kept->mainBmp, written.mainBmp);
  EXPECT_EQ(kept->maskBmp, written.maskBmp);
  ASSERT_EQ(kept->activeBmps.size(), 2u);
  EXPECT_EQ(kept->activeBmps[1], written.activeBmps[1]);
  EXPECT_EQ(kept->text, written.text);
}

TEST(SkinImage, WritesVersion3AndPresenceBytes) {
  SkinImage image;
  // The writer ignores this value and writes 3, as the expected bytes show.
  image.version = 2;
  image.inactiveBmp = makeBmp(2, 2, 24);
  image.text = "T";
  const QByteArray bytes = writeSkinImage(image);
  // After the version, 01 marks the main picture absent and 00 announces the inactive one. Behind
  // that picture come 01 for no mask, a zero count and the text.
  QByteArray expected("\x03\x00\x00\x00\x01\x00", 6);
  expected += image.inactiveBmp;
  expected += QByteArray("\x01\x00\x00\x00\x00T", 6);
  EXPECT_EQ(bytes, expected);
}

TEST(SkinImage, Version2SkipsItsTwoExtraPictures) {
  const QByteArray main = makeBmp(3, 2, 24, Qt::red);
  const QByteArray extra = makeBmp(5, 5, 8);
  const QByteArray active = makeBmp(4, 1, 1);
  QByteArray bytes("\x02\x00\x00\x00", 4);
  appendOptional(bytes, main);
  appendOptional(bytes, {});
  appendOptional(bytes, {});
  // Version 2 has five optional slots instead of three. If the extras were not stepped over, their
  // bytes would be taken for the count.
  appendOptional(bytes, extra);  // extra 1 present
  appendOptional(bytes, {});     // extra 2 absent
  bytes.append("\x01\x00\x00\x00", 4);
  // Active pictures have no presence byte; the count alone says how many follow.
  bytes.append(active);
  bytes.append("[VERSION]\r\n");

  const SkinImageParts image = readSkinImage(bytes);
  EXPECT_EQ(image.version, 2);
  EXPECT_EQ(image.mainBmp, main);
  ASSERT_EQ(image.activeBmps.size(), 1u);
  EXPECT_EQ(image.activeBmps[0], active);
  EXPECT_EQ(image.text, "[VERSION]\r\n");
}

TEST(SkinImage, PresenceByteOneIsFollowedAtOnceByTheNextField) {
  // Version 3, all three pictures absent, no active pictures: the text starts at byte 11.
  const QByteArray bytes("\x03\x00\x00\x00\x01\x01\x01\x00\x00\x00\x00[X]", 14);
  const SkinImageParts image = readSkinImage(bytes);
  EXPECT_TRUE(image.mainBmp.isEmpty());
  EXPECT_TRUE(image.inactiveBmp.isEmpty());
  EXPECT_TRUE(image.maskBmp.isEmpty());
  EXPECT_TRUE(image.activeBmps.empty());
  EXPECT_EQ(image.text, "[X]");
}

TEST(SkinImage, OlderVersionsWithoutExtrasRead) {
  // Version 2 is left out because these bytes lack the two extra slots it would look for.
  for (std::int32_t version : {0, 1, 3}) {
    QByteArray bytes = writeSkinImage(test::smallSkinImage());
    setInt32(bytes, 0, version);
    EXPECT_EQ(readSkinImage(bytes).activeBmps.size(), 2u) << version;
  }
}

TEST(SkinImage, BadImagesAreErrors) {
  const QByteArray good = writeSkinImage(test::smallSkinImage());
  const qsizetype mainSize = test::smallSkinImage().mainBmp.size();
  // Version, presence byte and main picture, one byte for the absent inactive picture, then
  // presence byte and mask: 4 + 1 + 3318 + 1 + 1 + 2166 = 5491. The assertion below stops the test
  // if the layout moves, before the edits hit the wrong bytes.
  const qsizetype countAt = 4 + 1 + mainSize + 1 + 1 + test::smallSkinImage().maskBmp.size();
  ASSERT_EQ(ByteReader(QByteArrayView(good).sliced(countAt)).int32("count"), 2);

  struct Case {
    const char* what;
    QByteArray bytes;
  };
  std::vector<Case> cases;
  auto edited = [&](const char* what, auto edit) {
    QByteArray b = good;
    edit(b);
    cases.push_back({what, b});
  };
  edited("version 4", [](QByteArray& b) { setInt32(b, 0, 4); });
  edited("huge version", [](QByteArray& b) { setInt32(b, 0, 0x7fffffff); });
  edited("presence byte 2", [](QByteArray& b) { b[4] = 2; });
  edited("presence byte 0xff", [](QByteArray& b) { b[4] = char(0xff); });
  // The main BMP starts at byte 5 and its size field is 2 bytes in. 53 is one less than the two
  // BMP headers take together.
  edited("bmp size below headers", [](QByteArray& b) { setInt32(b, 5 + 2, 53); });
  edited("bmp size negative", [](QByteArray& b) { setInt32(b, 5 + 2, -100); });
  edited("bmp size past the end", [&](QByteArray& b) { setInt32(b, 5 + 2, int(b.size())); });
  edited("negative count", [&](QByteArray& b) { setInt32(b, countAt, -1); });
  edited("huge count", [&](QByteArray& b) { setInt32(b, countAt, 0x7fffffff); });
  // A third picture would have to start where the text does.
  edited("count beyond the pictures", [&](QByteArray& b) { setInt32(b, countAt, 3); });
  cases.push_back({"empty", {}});
  cases.push_back({"cut in version", good.left(3)});
  cases.push_back({"cut in main picture", good.left(100)});
  cases.push_back({"cut before count", good.left(countAt + 2)});
  // Ends right behind the mask, so a version 2 reader finds no byte for its first extra.
  QByteArray v2 = good.left(5 + mainSize + 2 + test::smallSkinImage().maskBmp.size());
  setInt32(v2, 0, 2);
  cases.push_back({"version 2 cut before its extras", v2});

  for (const Case& c : cases) {
    EXPECT_THROW(readSkinImage(c.bytes), SkinError) << c.what;
  }
}

TEST(SkinImage, WriterRefusesAPictureWhoseSizeFieldDisagrees) {
  SkinImage image = test::smallSkinImage();
  // Written out like this, the picture would make a reader start the text one byte early.
  setInt32(image.activeBmps[1], 2, int(image.activeBmps[1].size()) - 1);
  EXPECT_THROW(writeSkinImage(image), SkinError);
}

}  // namespace
}  // namespace vornaxel

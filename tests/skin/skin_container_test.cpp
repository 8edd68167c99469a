/*
 * Holds the container layer to its layout: a little-endian 32-bit version, a 32-bit length N, then
 * N bytes of zlib stream. The tests wrap a good image, then rewrite the fields at offsets 0 and 4
 * or damage the stream itself. Bad framing must surface in readSkinContainer and a bad stream in
 * the inflating functions, both as SkinError.
 */
#include <gtest/gtest.h>

#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin_fixtures.h"

namespace vornaxel {
namespace {

using test::setInt32;

TEST(SkinContainer, RoundTripKeepsTheImageAndWritesVersion3AtLevel9) {
  QByteArray image;
  for (int i = 0; i < 5000; ++i) image.append(char(i * 7 % 251));

  const QByteArray container = writeSkinContainer(deflateSkinImage(image));
  ASSERT_GT(container.size(), 10);
  EXPECT_EQ(container.left(4), QByteArray("\x03\x00\x00\x00", 4));
  // Byte 8 is where the stream begins. 0x78 0xDA is the zlib header for a 32 KB window at the
  // highest compression level.
  EXPECT_EQ(static_cast<unsigned char>(container[8]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(container[9]), 0xDA);

  const QByteArray compressed = readSkinContainer(container);
  EXPECT_EQ(compressed.size(), container.size() - 8);
  EXPECT_EQ(inflateSkinImage(compressed), image);
}

TEST(SkinContainer, ReadsOlderVersionsAndTakesExactlyNBytes) {
  QByteArray container = writeSkinContainer(deflateSkinImage("skin"));
  const QByteArray stream = container.mid(8);
  for (std::int32_t version : {0, 1, 2, -7}) {
    setInt32(container, 0, version);
    // The length field still holds the true N, so the eight bytes of "trailing" lie beyond it and
    // must not reach the stream. Negative versions read like the old ones.
    EXPECT_EQ(readSkinContainer(container + "trailing"), stream) << version;
  }
}

TEST(SkinContainer, VersionAbove3HoldsNoSkin) {
  QByteArray container = writeSkinContainer(deflateSkinImage("skin"));
  setInt32(container, 0, 4);
  // An unknown newer version gives an empty array, not an exception, so a caller has to test for
  // emptiness before inflating.
  EXPECT_TRUE(readSkinContainer(container).isEmpty());
}

TEST(SkinContainer, BrokenFramingIsAnError) {
  const QByteArray good = writeSkinContainer(deflateSkinImage("skin"));
  QByteArray pastEnd = good;
  // The stream takes size - 8 bytes, so size - 7 claims exactly one byte more than there is.
  setInt32(pastEnd, 4, good.size() - 7);
  QByteArray negative = good;
  setInt32(negative, 4, -1);
  QByteArray huge = good;
  setInt32(huge, 4, 0x7fffffff);

  for (const QByteArray& bad :
       {QByteArray(), good.left(3), good.left(7), pastEnd, negative, huge}) {
    EXPECT_THROW(readSkinContainer(bad), SkinError) << bad.toHex().toStdString();
  }
}

TEST(SkinContainer, DamagedStreamFailsWithCompressionError) {
  const QByteArray stream = deflateSkinImage(QByteArray(4000, 'x') + "tail");
  QByteArray flipped = stream;
  flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
  QByteArray badChecksum = stream;
  // A zlib stream ends in an Adler-32 checksum; with its last byte changed, the data still decodes
  // and only the final check can fail.
  badChecksum[badChecksum.size() - 1] = char(badChecksum[badChecksum.size() - 1] ^ 1);

  for (const QByteArray& bad : {QByteArray(), QByteArray("not zlib"),
                                stream.left(stream.size() - 5), flipped, badChecksum}) {
    try {
      inflateSkinImage(bad);
      ADD_FAILURE() << "inflated " << bad.toHex().toStdString();
    } catch (const SkinError& e) {
      EXPECT_STREQ(e.what(), "compression error");
    }
  }
}

TEST(SkinContainer, AnExpectedSizeNeverChangesWhatInflates) {
  // Flat runs inflate far beyond thirty times, so the unsized buffer must grow several times.
  const QByteArray image = QByteArray(300000, 'a') + QByteArray(300000, 'b');
  const QByteArray compressed = deflateSkinImage(image);
  // The expected size is only a hint: absent, exact, one short, far too small and four times too
  // large must all give the same 600000 bytes.
  for (qsizetype expected :
       {qsizetype(0), image.size(), image.size() - 1, qsizetype(1), image.size() * 4}) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(inflateSkinImage(compressed, expected), image);
  }
  const QByteArray bomb = deflateSkinImage(QByteArray(kMaxSkinImageSize + 1, '\0'));
  // A generous hint must not lift the size limit.
  EXPECT_THROW(inflateSkinImage(bomb, kMaxSkinImageSize * 2), SkinError);
}

TEST(SkinContainer, InflatesIntoABufferGivenAByteToSpare) {
  const QByteArray image = QByteArray(5000, 'a') + "tail";
  const QByteArray compressed = deflateSkinImage(image);
  QByteArray buffer(image.size() + 1, '\0');
  const std::optional<qsizetype> size =
      inflateSkinImageInto(compressed, buffer.data(), buffer.size());
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(buffer.first(*size), image);
  // Too small is no fault of the stream: the caller inflates another way.
  EXPECT_FALSE(inflateSkinImageInto(compressed, buffer.data(), image.size() / 2).has_value());
  QByteArray damaged = compressed;
  damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 1);
  EXPECT_THROW(inflateSkinImageInto(damaged, buffer.data(), buffer.size()), SkinError);
}

TEST(SkinContainer, InflatingStopsAtTheSizeLimit) {
  // A few kilobytes of stream that would expand past the limit.
  const QByteArray bomb = deflateSkinImage(QByteArray(kMaxSkinImageSize + 1, '\0'));
  EXPECT_THROW(inflateSkinImage(bomb), SkinError);
  // The limit is inclusive: exactly kMaxSkinImageSize bytes inflate, one more is refused.
  const QByteArray atLimit = deflateSkinImage(QByteArray(kMaxSkinImageSize, '\0'));
  EXPECT_EQ(inflateSkinImage(atLimit).size(), kMaxSkinImageSize);
}

}  // namespace
}  // namespace vornaxel

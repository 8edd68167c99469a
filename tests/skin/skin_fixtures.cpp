/*
 * Builds the test skins from the inside out: makeBmp and smallSkinText supply the pieces,
 * smallSkinImage joins them, and smallSkinContainer serialises, deflates and wraps the result. The
 * inputs are fixed, so tests can state exact sizes, offsets and colours. The text and the pictures
 * must change together, since the text's indexes and rectangles refer to the active pictures.
 */
#include "skin_fixtures.h"

#include "skin/skin_container.h"

namespace vornaxel::test {

namespace {

void put32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(char(v >> (8 * i) & 0xff));
}

void put16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xff));
  out.append(char(v >> 8));
}

}  // namespace

QByteArray makeBmp(int width, int height, int bpp, QColor fill) {
  const int paletteSize = bpp <= 8 ? (1 << bpp) : 0;
  // Rows are padded to a multiple of four bytes: a 24-bit row 3 pixels wide needs 9 bytes and
  // takes (72 + 31) / 32 * 4 = 12.
  const int rowBytes = (width * bpp + 31) / 32 * 4;
  // The pixels follow the 14-byte file header, the 40-byte info header and four bytes per palette
  // entry, so they start at 54 for 24 bits and at 1078 for 8 bits.
  const int offset = 14 + 40 + paletteSize * 4;
  const int size = offset + rowBytes * height;
  QByteArray out;
  out.append("BM");
  put32(out, size);
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, width);
  put32(out, height);
  put16(out, 1);
  put16(out, bpp);
  put32(out, 0);
  put32(out, rowBytes * height);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, paletteSize);
  put32(out, 0);
  for (int i = 0; i < paletteSize; ++i) {
    const int level = paletteSize == 2 ? i * 255 : i * 255 / (paletteSize - 1);
    out.append(char(level));
    out.append(char(level));
    out.append(char(level));
    out.append('\0');
  }
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
      if (bpp == 24) {
        // 24-bit BMP pixels are stored blue, green, red.
        row[x * 3] = char(fill.blue());
        row[x * 3 + 1] = char(fill.green());
        row[x * 3 + 2] = char(fill.red());
      } else {
        const int index = (x * 16 + y) % paletteSize;
        const int bit = x * bpp;
        // The leftmost pixel sits in the highest bits of its byte: at 4 bits, x = 0 shifts by 4
        // and x = 1 by 0.
        const int shift = 8 - bpp - bit % 8;
        row[bit / 8] = char(row[bit / 8] | index << shift);
      }
    }
    out.append(row);
  }
  return out;
}

// Overwrites four bytes in place and never extends the array, so offset + 4 must not exceed its
// size. Copies that share the data stay as they were.
void setInt32(QByteArray& data, qsizetype offset, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) data[offset + i] = char(v >> (8 * i) & 0xff);
}

QByteArray smallSkinText() {
  // Two names repeat on purpose, so lookups by name meet duplicates: closebutton is listed twice,
  // and panel is both a panel and a label. The cbtnface value 16641763 is 0xFDEEE3 with blue in
  // the high byte, the same colour that fills the main picture.
  return "[VERSION]\r\n"
         "ver=1\r\n"
         "skinname=Fixture\r\n"
         "[PICTURES]\r\n"
         "picture=main.bmp\r\n"
         "inactivepicture=\r\n"
         "mask=mask.bmp\r\n"
         "activepicturescount=2\r\n"
         "0=active.bmp\r\n"
         "1=controls.bmp\r\n"
         "[FORMINFO]\r\n"
         "clientrect=4,27,28,30\r\n"
         "captionrect=3,5,28,24\r\n"
         "formminwidth=200\r\n"
         "[SKINCOLORS]\r\n"
         "cbtnface=16641763\r\n"
         "[SKINOBJECTS]\r\n"
         "count=3\r\n"
         "0=closebutton:stdbutton\r\n"
         "1=caption:caption\r\n"
         "2=closebutton:stdbutton\r\n"
         "[closebutton]\r\n"
         "command=cmclose\r\n"
         "skinrect=50,2,71,23\r\n"
         "activepictureindex=0\r\n"
         "skinrectinapicture=1\r\n"
         "[caption]\r\n"
         "fontstyle=fsbold\r\n"
         "alignment=taleftjustify\r\n"
         "[SKINCONTROLS]\r\n"
         "count=3\r\n"
         "0=panel:panel\r\n"
         "1=button:button\r\n"
         "2=panel:label\r\n"
         "[panel]\r\n"
         "pictureindex=1\r\n"
         "skinrect=1,1,11,9\r\n"
         "lefttoppoint=2,2\r\n"
         "righttoppoint=8,2\r\n"
         "leftbottompoint=2,6\r\n"
         "rightbottompoint=8,6\r\n"
         "clientrect=2,2,8,6\r\n"
         "[button]\r\n"
         "pictureindex=1\r\n"
         "skinrect=0,0,10,5\r\n"
         "righttoppoint=7,2\r\n";
}

SkinImage smallSkinImage() {
  SkinImage image;
  image.mainBmp = makeBmp(32, 34, 24, QColor(0xe3, 0xee, 0xfd));
  image.maskBmp = makeBmp(32, 34, 8);
  // Entry 0 must cover the close button's rectangle, which reaches 71,23, and entry 1 the panel's,
  // which reaches 11,9.
  image.activeBmps = {makeBmp(75, 30, 24), makeBmp(16, 12, 4)};
  image.text = smallSkinText();
  return image;
}

QByteArray smallSkinContainer() {
  return writeSkinContainer(deflateSkinImage(writeSkinImage(smallSkinImage())));
}

}  // namespace vornaxel::test

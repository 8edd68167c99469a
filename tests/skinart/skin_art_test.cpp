// The drawn pictures against the skin text that indexes into them: exact BMP sizes and depths,
// the fixed client colour and window shape, and the parts of each face that get repeated when
// a window or control is larger than its picture.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QtEndian>

#include "bmp_writer.h"
#include "control_art.h"
#include "frame_art.h"
#include "skin_pictures.h"

namespace vornaxel::skinart {
namespace {

using Section = QMap<QString, QString>;

// Collects key=value lines under the latest [section] header; any that come before the first
// header go under the empty name. If the file cannot be opened, the test is marked failed but the
// function carries on and returns an empty map.
QMap<QString, Section> readSkinText() {
  QFile file(VORNAXEL_SKIN_INI);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VORNAXEL_SKIN_INI;
  QMap<QString, Section> sections;
  QString current;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromLatin1(raw).trimmed();
    if (line.startsWith('[') && line.endsWith(']')) {
      current = line.mid(1, line.size() - 2);
      // Indexing alone inserts the section, so a header with no keys under it still appears in the
      // map.
      sections[current];
    } else if (const int eq = line.indexOf('='); eq > 0) {
      // Only lines with '=' past their first character get here, so blank lines and empty keys are
      // dropped. The split is at the first '=', and a repeated key keeps its last value.
      sections[current][line.left(eq)] = line.mid(eq + 1);
    }
  }
  return sections;
}

// A part that is no number becomes 0 and keeps its place, so "4,x" gives 4 and 0.
QList<int> numbers(const QString& value) {
  QList<int> out;
  for (const QString& part : value.split(',')) out << part.toInt();
  return out;
}

// A missing key, or a missing second number, reads as 0.
QPoint point(const Section& s, const QString& key) {
  const QList<int> n = numbers(s.value(key, "0,0"));
  return {n.value(0), n.value(1)};
}

// The text gives left, top, right and bottom with the last two exclusive, while QRect's two-corner
// constructor includes both corners, hence the -1. "4,27,281,206" becomes QRect(4, 27, 277, 179).
// A missing key gives corners (0,0) and (-1,-1), which is an empty rectangle that callers can test
// for.
QRect rect(const Section& s, const QString& key) {
  const QList<int> n = numbers(s.value(key, "0,0,0,0"));
  return QRect(QPoint(n.value(0), n.value(1)), QPoint(n.value(2) - 1, n.value(3) - 1));
}

// Converting to RGB32 lets pixels of pictures with different depths be compared directly. An
// unknown file name marks the test failed and returns a null image.
QImage drawn(const char* file) {
  for (const SkinPicture& p : skinPictures())
    if (QByteArray(p.file) == file) return p.draw().convertToFormat(QImage::Format_RGB32);
  ADD_FAILURE() << "no picture " << file;
  return {};
}

// Columns [x0, x1) hold the same colour in every row of `area`, so repeating them is seamless.
void expectColumnsRepeat(const QImage& img, const QRect& area, int x0, int x1,
                         const QString& what) {
  // Column x0, counted from the left of `area`, is the reference and x1 is exclusive: 10 and 13
  // compare columns 11 and 12 with column 10. A failed ASSERT leaves only this helper, so the
  // calling test goes on to its next check.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left() + x0 + 1; x < area.left() + x1; ++x)
      ASSERT_EQ(img.pixel(x, y), img.pixel(area.left() + x0, y))
          << qPrintable(what) << " at column " << x - area.left() << ", row " << y - area.top();
}

// The same check turned by a quarter: row y0 is the reference and y1 is exclusive, both counted
// from the top of `area`.
void expectRowsRepeat(const QImage& img, const QRect& area, int y0, int y1, const QString& what) {
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top() + y0 + 1; y < area.top() + y1; ++y)
      ASSERT_EQ(img.pixel(x, y), img.pixel(x, area.top() + y0))
          << qPrintable(what) << " at column " << x - area.left() << ", row " << y - area.top();
}

TEST(SkinArt, EveryPictureIsABmpOfTheTablesSizeAndDepth) {
  for (const SkinPicture& p : skinPictures()) {
    SCOPED_TRACE(p.file);
    const QImage image = p.draw();
    ASSERT_EQ(image.size(), QSize(p.width, p.height));
    const QByteArray bmp = encodeBmp(image, p.bitsPerPixel);
    ASSERT_EQ(bmp.size(), p.bytes);
    ASSERT_TRUE(bmp.startsWith("BM"));
    // In a BMP header the file size is stored at byte 2 and the bits per pixel at byte 28, both
    // little-endian.
    EXPECT_EQ(qFromLittleEndian<quint32>(bmp.constData() + 2), quint32(p.bytes));
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(p.bitsPerPixel));
    // Reading the bytes back through Qt's own decoder checks palette, row order and padding
    // together. Both sides go to RGB32 because the decoded image may have another format than the
    // drawn one.
    const QImage decoded = QImage::fromData(bmp, "BMP");
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));
  }
}

// The image has three palette entries and uses index 2, which one bit cannot express but four bits
// can. An RGB32 image has no palette at all, so eight bits are refused too. Refusal shows as an
// empty byte array.
TEST(SkinArt, PaletteDepthsRefuseWhatTheyCannotHold) {
  QImage grey(4, 2, QImage::Format_Indexed8);
  grey.setColorCount(3);
  grey.fill(2);
  EXPECT_TRUE(encodeBmp(grey, 1).isEmpty());
  EXPECT_EQ(encodeBmp(grey, 4).size(), bmpFileSize(4, 2, 4));
  EXPECT_TRUE(encodeBmp(QImage(4, 2, QImage::Format_RGB32), 8).isEmpty());
}

TEST(SkinArt, MainPictureHasTheClientColourAndRepeatableBands) {
  const auto ini = readSkinText();
  const Section form = ini.value("FORMINFO");
  const QImage main = drawn("main.bmp");
  const QRect client = rect(form, "clientrect");
  ASSERT_EQ(client, QRect(4, 27, 277, 179));
  for (int y = client.top(); y <= client.bottom(); ++y)
    for (int x = client.left(); x <= client.right(); ++x)
      ASSERT_EQ(main.pixel(x, y), qRgb(0xE3, 0xEE, 0xFD)) << x << "," << y;

  // Stretch points are in picture coordinates. The bands below start at the picture's left or top
  // edge in the direction they repeat, so the points serve directly as offsets.
  const QPoint lt = point(form, "lefttoppoint"), rt = point(form, "righttoppoint");
  const QPoint lb = point(form, "leftbottompoint"), rb = point(form, "rightbottompoint");
  const int w = main.width(), h = main.height();
  // QRect's bottom() is the last row inside: with the client ending at row 205, the bottom band
  // starts at row 206 and is h - 206 rows high.
  expectColumnsRepeat(main, QRect(0, 0, w, client.top()), lt.x(), rt.x(), "top band");
  expectColumnsRepeat(main, QRect(0, client.bottom() + 1, w, h - client.bottom() - 1), lb.x(),
                      rb.x(), "bottom band");
  expectRowsRepeat(main, QRect(0, 0, client.left(), h), lt.y(), lb.y(), "left band");
  expectRowsRepeat(main, QRect(client.right() + 1, 0, w - client.right() - 1, h), rt.y(), rb.y(),
                   "right band");
}

TEST(SkinArt, MaskRoundsEachCornerByFourTwoOneAndOnePixels) {
  const QImage mask = drawMaskPicture();
  ASSERT_EQ(mask.format(), QImage::Format_Indexed8);
  const int w = mask.width(), h = mask.height();
  // Counts white pixels inwards from the left edge; the n < w bound ends the scan on a row that is
  // white throughout.
  auto cutAtStart = [&](int y) {
    int n = 0;
    while (n < w && mask.pixelColor(n, y) == Qt::white) ++n;
    return n;
  };
  auto cutAtEnd = [&](int y) {
    int n = 0;
    while (n < w && mask.pixelColor(w - 1 - n, y) == Qt::white) ++n;
    return n;
  };
  const int expected[4] = {4, 2, 1, 1};
  for (int y = 0; y < h; ++y) {
    // Distance to the nearer of the top and bottom edges, so rows 0 and h - 1 both expect a cut of
    // 4, rows 1 and h - 2 a cut of 2, and rows from the fifth inwards none.
    const int fromEdge = std::min(y, h - 1 - y);
    const int cut = fromEdge < 4 ? expected[fromEdge] : 0;
    ASSERT_EQ(cutAtStart(y), cut) << "row " << y;
    ASSERT_EQ(cutAtEnd(y), cut) << "row " << y;
    for (int x = cut; x < w - cut; ++x) ASSERT_EQ(mask.pixelColor(x, y), Qt::black);
  }
}

TEST(SkinArt, CaptionButtonsSitSeamlesslyOnTheTitleBand) {
  const auto ini = readSkinText();
  const QImage active = drawn("active.bmp");
  const QImage main = drawn("main.bmp");
  // Only the first two numbers of the caption rectangle are read; its top is the row of main.bmp
  // where a button's first row is laid.
  const int buttonTop = point(ini.value("FORMINFO"), "captionrect").y();
  for (const char* name : {"closebutton", "maxbutton", "minbutton", "rollupbutton", "traybutton"}) {
    const Section s = ini.value(name);
    for (const char* key : {"skinrect", "activeskinrect", "downrect"}) {
      const QRect r = rect(s, key);
      // A missing key gives an empty rectangle and fails here, so every button must have all three
      // states.
      ASSERT_EQ(r.size(), QSize(21, 21)) << name << " " << key;
      ASSERT_TRUE(active.rect().contains(r)) << name << " " << key;
    }
    // A normal glyph has no box of its own: its edge columns are the band behind it.
    const QRect normal = rect(s, "skinrect");
    // Column 100 of main.bmp speaks for the whole title band, which holds as long as it lies
    // between the top stretch points, where the columns are alike.
    for (int row = 0; row < normal.height(); ++row) {
      EXPECT_EQ(active.pixel(normal.left(), normal.top() + row), main.pixel(100, buttonTop + row))
          << name << " row " << row;
      EXPECT_EQ(active.pixel(normal.right(), normal.top() + row), main.pixel(100, buttonTop + row))
          << name << " row " << row;
    }
  }
}

TEST(SkinArt, ControlFacesRepeatCleanlyBetweenTheirStretchPoints) {
  const auto ini = readSkinText();
  const QImage controls = drawn("controls.bmp");
  for (const char* name : {"panel", "groupbox", "radiobox", "label", "edit", "memo", "button"}) {
    const Section s = ini.value(name);
    const QPoint lt = point(s, "lefttoppoint"), rt = point(s, "righttoppoint");
    const QPoint lb = point(s, "leftbottompoint"), rb = point(s, "rightbottompoint");
    // Without a bottom right point the face repeats sideways only, so its rows are not compared.
    const bool both = rb.x() != 0 && rb.y() != 0;
    for (const char* key : {"skinrect", "activeskinrect", "downskinrect", "disabledskinrect"}) {
      const QRect face = rect(s, key);
      // A control need not have all four states; one it lacks reads as an empty rectangle.
      if (face.isEmpty()) continue;
      const QString what = QString("%1 %2").arg(name, key);
      ASSERT_TRUE(controls.rect().contains(face)) << qPrintable(what);
      // Takes the widest span that either pair of points allows: left points 5 and 8 start at 5.
      // Bottom points count only when given, since their default of 0 would pull the start to
      // column 0.
      expectColumnsRepeat(controls, face, std::min(lt.x(), both ? lb.x() : lt.x()),
                          std::max(rt.x(), both ? rb.x() : rt.x()), what);
      if (both)
        expectRowsRepeat(controls, face, std::min(lt.y(), rt.y()), std::max(lb.y(), rb.y()), what);
    }
  }
}

TEST(SkinArt, ControlFacesNeitherOverlapNorLeaveThePicture) {
  EXPECT_EQ(layoutProblems(controlFaces(), {kControlsWidth, kControlsHeight}), QStringList());
  // a and b share the single pixel (9,9), and c runs past the right edge: one overlap and one
  // overhang make the two problems.
  const std::vector<NamedRect> clash = {
      {"a", QRect(0, 0, 10, 10)}, {"b", QRect(9, 9, 5, 5)}, {"c", QRect(550, 0, 10, 10)}};
  EXPECT_EQ(layoutProblems(clash, {kControlsWidth, kControlsHeight}).size(), 2);
}

}  // namespace
}  // namespace vornaxel::skinart

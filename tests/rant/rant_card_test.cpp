#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QObject>
#include <QTemporaryDir>
#include <limits>
#include <memory>

#include "rant/rant_card.h"
#include "rant/rant_composer.h"
#include "rant/rant_png.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"

using namespace vornaxel;

namespace {

// The pane's text after 开始咆哮: every line followed by a line end.
QString paneText(const RantAnswers& answers) {
  QString text;
  for (const QString& line : rantLines(answers)) {
    text += line + QLatin1Char('\n');
  }
  return text;
}

QString withoutBlanks(QString text) {
  text.removeIf([](QChar c) { return c.isSpace(); });
  return text;
}

bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// Red pixels of `image` inside `band` (card pixels), counted and with the outermost columns.
struct RedInk {
  int count = 0;
  int left = std::numeric_limits<int>::max();
  int right = -1;
};

RedInk redInk(const QImage& image, const QRectF& band) {
  const qreal ratio = image.devicePixelRatio();
  const QRect pixels(
      QPoint(static_cast<int>(band.left() * ratio), static_cast<int>(band.top() * ratio)),
      QPoint(static_cast<int>(band.right() * ratio) - 1,
             static_cast<int>(band.bottom() * ratio) - 1));
  RedInk ink;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      if (isRed(image.pixel(x, y))) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
    }
  }
  return ink;
}

class RantCardTest : public ::testing::Test {
 protected:
  RantCardTest()
      : skin(createWindowSkin(&skinOwner)), style(rantCardStyle(skin.store->skin().get())) {}

  // The width of a full-width character in the card's text, the measure of a readable row.
  qreal fullWidth() const { return QFontMetricsF(style.textFont).horizontalAdvance(u'中'); }

  QObject skinOwner;
  WindowSkin skin;
  RantCardStyle style;
};

TEST(RantCardLines, LineEndsSplitAndTheLastEndStartsNothing) {
  struct Case {
    const char* text;
    QStringList lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {" \r\n", {" "}},
      {"\n", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rantCardLines(QString::fromUtf8(c.text)), c.lines) << c.text;
  }
}

TEST_F(RantCardTest, TakesTheSkinsColoursAndTheProgramsTitle) {
  const std::shared_ptr<const SkinData> data = skin.store->skin();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(style.title, QStringLiteral("Vornaxel——开始咆哮吧！"));
  EXPECT_EQ(style.face, data->colors.btnFace);
  EXPECT_EQ(style.paper, data->colors.window);
  EXPECT_EQ(style.ink, QColor(Qt::red));

  // The picture shows them: the margin in the face colour, the padding in the paper's.
  const QString text = paneText(RantAnswers{});
  const QImage card = renderRantCard(text, style, 2);
  const RantCardLayout layout = layoutRantCard(rantCardLines(text), style);
  EXPECT_EQ(card.pixelColor(6, card.height() / 2), data->colors.btnFace);
  const QPointF inPadding = layout.paperRect.topLeft() + QPointF(layout.paperRect.width() / 2, 4);
  EXPECT_EQ(card.pixelColor((inPadding * 2).toPoint()), data->colors.window);

  SkinData green = *data;
  green.colors.btnFace = QColor(0, 160, 0);
  const QImage greenCard = renderRantCard(text, rantCardStyle(&green), 2);
  EXPECT_EQ(greenCard.pixelColor(6, greenCard.height() / 2), QColor(0, 160, 0));
}

TEST_F(RantCardTest, SizeFollowsTheTextAtThePixelRatio) {
  // A longer answer widens the card as long as every line stays within the readable width.
  const QString shortRant = paneText(RantAnswers{0, "IT", "1", "", "", ""});
  const QString longRant = paneText(RantAnswers{0, "宇宙飞船总设计师", "1", "", "", ""});
  const RantCardLayout shortLayout = layoutRantCard(rantCardLines(shortRant), style);
  const RantCardLayout longLayout = layoutRantCard(rantCardLines(longRant), style);
  EXPECT_GT(longLayout.size.width(), shortLayout.size.width());
  EXPECT_EQ(longLayout.size.height(), shortLayout.size.height());
  EXPECT_EQ(shortLayout.lineRects.size(), 18u);
  // Lines that fit are drawn whole, one row each, where their band is.
  const QStringList shortLines = rantCardLines(shortRant);
  ASSERT_EQ(shortLayout.rows.size(), 18u);
  for (std::size_t i = 0; i < shortLayout.rows.size(); ++i) {
    EXPECT_EQ(shortLayout.rows[i].text, shortLines[static_cast<qsizetype>(i)]) << i;
    EXPECT_EQ(shortLayout.rows[i].rect, shortLayout.lineRects[i]) << i;
  }

  const RantCardLayout twoMore =
      layoutRantCard(rantCardLines(shortRant + QStringLiteral("one\ntwo\n")), style);
  const qreal lineHeight = shortLayout.lineRects[0].height();
  EXPECT_EQ(twoMore.size.height(), shortLayout.size.height() + static_cast<int>(2 * lineHeight));

  for (const qreal ratio : {1.0, 2.0, 3.0}) {
    const QImage card = renderRantCard(longRant, style, ratio);
    EXPECT_EQ(card.size(), longLayout.size * ratio) << ratio;
    EXPECT_EQ(card.deviceIndependentSize().toSize(), longLayout.size) << ratio;
  }
}

// Every line with something to see has red ink in its own band; the longest line's ink
// reaches close to the text's right edge, and none lies in the paper's right-hand padding.
TEST_F(RantCardTest, EveryLineIsInkedInItsBandAndNothingPassesTheRightEdge) {
  const std::vector<QString> texts = {
      paneText(RantAnswers{0, "程序员", "2008", "苦逼", "加班", "睡觉"}),
      paneText(RantAnswers{1, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "MMMM", "", "", "@@@@"}),
      QStringLiteral(
          "short\r\nmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm\r\n"),
      QStringLiteral("tab\tbetween\twords\tWWW\n全角！！！！！！！！\n"),
  };
  for (const QString& text : texts) {
    const QStringList lines = rantCardLines(text);
    const RantCardLayout layout = layoutRantCard(lines, style);
    const QImage card = renderRantCard(text, style, 2);
    ASSERT_EQ(layout.lineRects.size(), static_cast<std::size_t>(lines.size()));
    int rightmost = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const RedInk ink = redInk(card, layout.lineRects[static_cast<std::size_t>(i)]);
      if (lines[i].trimmed().isEmpty()) {
        EXPECT_EQ(ink.count, 0) << "line " << i + 1 << " is blank";
      } else {
        EXPECT_GT(ink.count, 0) << "line " << i + 1 << ": " << lines[i].toStdString();
      }
      rightmost = std::max(rightmost, ink.right);
    }
    const QRectF padding(layout.lineRects[0].right(), layout.paperRect.top(),
                         layout.paperRect.right() - layout.lineRects[0].right(),
                         layout.paperRect.height());
    EXPECT_EQ(redInk(card, padding).count, 0) << text.toStdString();
    const qreal textRight = layout.lineRects[0].right() * 2;
    EXPECT_GT(rightmost, textRight - 2 * style.textFont.pixelSize()) << text.toStdString();
    EXPECT_LE(rightmost, textRight);
  }
}

// A line longer than about forty full-width characters wraps onto rows of the card's width,
// each further row indented by two, instead of widening the card; all of it is drawn.
TEST_F(RantCardTest, LongLinesWrapWithAHangingIndent) {
  const qreal readable = 40 * fullWidth();
  const qreal indent = 2 * fullWidth();
  const RantCardLayout plain = layoutRantCard(rantCardLines(paneText(RantAnswers{})), style);
  // Margins and padding left and right of the text.
  const int besideText = plain.size.width() - static_cast<int>(plain.lineRects[0].width());

  struct Case {
    const char* name;
    QString text;
    QString parts;  // what a row may hold besides single characters: whole words
  };
  const QString fortyOne = QString(41, u'中');
  const std::vector<Case> cases = {
      {"a 300-letter answer", paneText(RantAnswers{0, QString(300, u'码'), "1", "", "", ""}), {}},
      {"a latin word without spaces",
       paneText(RantAnswers{1, QString(300, u'W'), "", "", "", ""}),
       {}},
      {"words", QStringLiteral("rant ").repeated(120), QStringLiteral("rant")},
      {"one character past the width", fortyOne, {}},
      {"tabs", QStringLiteral("W\t").repeated(100), {}},
      // Characters outside the BMP are surrogate pairs, never cut in two.
      {"surrogate pairs", QString::fromUcs4(U"\U00020BB7").repeated(150), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList lines = rantCardLines(c.text);
    const RantCardLayout layout = layoutRantCard(lines, style);
    ASSERT_EQ(layout.lineRects.size(), static_cast<std::size_t>(lines.size()));
    EXPECT_GT(layout.rows.size(), layout.lineRects.size()) << "nothing wrapped";
    EXPECT_LE(layout.size.width(), std::ceil(readable) + besideText);
    // Rows are filled up to within a word or a tab stop of the width, not broken early.
    EXPECT_GE(layout.size.width(), readable - 6 * fullWidth() + besideText);
    // As tall as the same number of lines that each fit on a row.
    EXPECT_EQ(layout.size.height(),
              layoutRantCard(QStringList(static_cast<qsizetype>(layout.rows.size()), "x"), style)
                  .size.height());

    const QImage card = renderRantCard(c.text, style, 2);
    ASSERT_FALSE(card.isNull());
    std::size_t row = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QRectF band = layout.lineRects[static_cast<std::size_t>(i)];
      QString drawn;
      bool first = true;
      for (; row < layout.rows.size() && band.contains(layout.rows[row].rect.center()); ++row) {
        const RantCardRow& r = layout.rows[row];
        const QString what = QStringLiteral("line %1 row %2: ").arg(i + 1).arg(row) + r.text;
        EXPECT_DOUBLE_EQ(r.rect.left(), band.left() + (first ? 0 : indent)) << what.toStdString();
        EXPECT_DOUBLE_EQ(r.rect.right(), band.right()) << what.toStdString();
        if (!r.text.isEmpty()) {
          EXPECT_FALSE(r.text.front().isLowSurrogate()) << what.toStdString();
          EXPECT_FALSE(r.text.back().isHighSurrogate()) << what.toStdString();
        }
        if (!c.parts.isEmpty()) {
          for (const QString& word : r.text.split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_EQ(word, c.parts) << what.toStdString();
          }
        }
        // Every row with something to see is inked, and a further row only from its indent on.
        if (!r.text.trimmed().isEmpty()) {
          const RedInk ink = redInk(card, r.rect.adjusted(-indent, 0, 0, 0));
          EXPECT_GT(ink.count, 0) << what.toStdString();
          EXPECT_GE(ink.left, static_cast<int>(r.rect.left() * 2) - 1) << what.toStdString();
        }
        drawn += r.text;
        first = false;
      }
      // The rows hold the line whole: only the blanks the rows break at are left out.
      EXPECT_EQ(withoutBlanks(drawn), withoutBlanks(lines[i])) << "line " << i + 1;
    }
    EXPECT_EQ(row, layout.rows.size());
    const QRectF padding(layout.lineRects[0].right(), layout.paperRect.top(),
                         layout.paperRect.right() - layout.lineRects[0].right(),
                         layout.paperRect.height());
    EXPECT_EQ(redInk(card, padding).count, 0);
  }

  // At exactly the readable width a line still fits on one row.
  const RantCardLayout forty = layoutRantCard({fortyOne.left(40)}, style);
  EXPECT_EQ(forty.rows.size(), 1u);
  EXPECT_EQ(forty.rows[0].text, fortyOne.left(40));
}

// A picture past the largest side or pixel count is refused; wrapping keeps a long line from
// widening the card, so it is the height that grows past them.
TEST_F(RantCardTest, TooLargeAPictureIsNull) {
  struct Case {
    QString text;
    qreal ratio;
    bool drawn;
  };
  const QString endless(100000, QChar(0x5492));  // 咒
  const QString manyLines = (QString(40, QChar(0x5492)) + QLatin1Char('\n')).repeated(500);
  const std::vector<Case> cases = {
      {endless, 2, false},           // taller than any side may be
      {endless.left(100), 2, true},  // three rows
      {endless.left(20000), 1, true},
      {manyLines, 1, true},
      {manyLines, 3, false},  // each side allowed, but more pixels than allowed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!renderRantCard(c.text, style, c.ratio).isNull(), c.drawn)
        << c.text.size() << " characters at " << c.ratio;
  }
}

// The size found from the lines' widths alone is never more than the laid-out card, so it
// refuses no card that could be drawn.
TEST_F(RantCardTest, SizeFromWidthsIsAtMostTheLaidOutSize) {
  const std::vector<QString> texts = {
      paneText(RantAnswers{0, "程序员", "2008", "苦逼", "加班", "睡觉"}),
      paneText(RantAnswers{0, QString(300, u'码'), "1", "", "", ""}),
      paneText(RantAnswers{1, QString(300, u'W'), "", "", "", ""}),
      QStringLiteral("rant ").repeated(120),
      QStringLiteral("W\t").repeated(100),
      QString::fromUcs4(U"\U00020BB7").repeated(150),
      (QString(40, u'咒') + QLatin1Char('\n')).repeated(500),
  };
  for (const QString& text : texts) {
    const QStringList lines = rantCardLines(text);
    const RantCardLayout layout = layoutRantCard(lines, style);
    const QSize least = rantCardSizeAtLeast(lines, style, std::numeric_limits<int>::max());
    EXPECT_LE(least.width(), layout.size.width()) << text.left(40).toStdString();
    EXPECT_LE(least.height(), layout.size.height()) << text.left(40).toStdString();
    // Short only by the rows a wrap leaves part empty: close enough to tell a card that is far
    // too tall.
    EXPECT_GE(least.height(), layout.size.height() * 3 / 4) << text.left(40).toStdString();
  }
}

// Far too much text for any card is refused at once, where laying it out took minutes.
TEST_F(RantCardTest, AHugeTextIsRefusedInUnderASecond) {
  const std::vector<QString> texts = {
      QString(200'000, u'咒'),
      QString(200'000, u'x'),  // one word: wrapping it anywhere took the longest
      QStringLiteral("rant ").repeated(40'000),
      QStringLiteral("x\n").repeated(100'000),
      (QString(500, u'咒') + QLatin1Char('\n')).repeated(400),
      QString(1024 * 1024, u'x'),
  };
  for (const QString& text : texts) {
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(rantCardMayFit(text, style, 2));
    EXPECT_TRUE(renderRantCard(text, style, 2).isNull());
    EXPECT_LT(timer.elapsed(), 1000) << text.left(10).toStdString() << "..., " << text.size();
  }
}

TEST_F(RantCardTest, PngFileReadsBackWholeOrIsNotWritten) {
  const QImage card = renderRantCard(paneText(RantAnswers{}), style, 2);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("rant.png"));
  QString why;
  ASSERT_TRUE(writePngFile(card, path, &why)) << why.toStdString();
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "png");
  const QImage back = reader.read();
  EXPECT_EQ(back.size(), card.size());
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), card.convertToFormat(QImage::Format_RGB32));

  const QImage fromBytes = QImage::fromData(pngBytes(card), "png");
  EXPECT_EQ(fromBytes.size(), card.size());

  EXPECT_FALSE(writePngFile(card, folder.filePath(QStringLiteral("missing/rant.png")), &why));
  EXPECT_FALSE(why.isEmpty());
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "common/gbk_text.h"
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
  for (const std::string& line : rantLines(answers)) {
    text += fromGbk(line) + QLatin1Char('\n');
  }
  return text;
}

bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// Red pixels of `image` inside `band` (card pixels), counted and with the rightmost column.
struct RedInk {
  int count = 0;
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
  const QString shortRant = paneText(RantAnswers{0, "IT", "1", "", "", ""});
  const QString longRant =
      paneText(RantAnswers{0, gbkFromUtf8("宇宙飞船总设计师兼首席程序员"), "1", "", "", ""});
  const RantCardLayout shortLayout = layoutRantCard(rantCardLines(shortRant), style);
  const RantCardLayout longLayout = layoutRantCard(rantCardLines(longRant), style);
  EXPECT_GT(longLayout.size.width(), shortLayout.size.width());
  EXPECT_EQ(longLayout.size.height(), shortLayout.size.height());
  EXPECT_EQ(shortLayout.lineRects.size(), 18u);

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
      paneText(RantAnswers{0, gbkFromUtf8("程序员"), "2008", gbkFromUtf8("苦逼"),
                           gbkFromUtf8("加班"), gbkFromUtf8("睡觉")}),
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

TEST_F(RantCardTest, TooLargeAPictureIsNull) {
  const QString endless(20000, QChar(0x5492));  // 咒
  EXPECT_TRUE(renderRantCard(endless, style, 2).isNull());
  EXPECT_FALSE(renderRantCard(endless.left(100), style, 2).isNull());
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

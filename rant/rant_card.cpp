#include "rant/rant_card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "rant/program_title.h"
#include "skin/skin_model.h"

namespace vornaxel {

namespace {

constexpr qreal kMargin = 16;   // card edge to title and paper
constexpr qreal kTitleGap = 8;  // title to the rule
constexpr qreal kRuleWidth = 2;
constexpr qreal kRuleGap = 10;  // rule to the paper
constexpr qreal kPadding = 14;  // paper edge to the text
constexpr qreal kPaperRadius = 6;
constexpr int kTitlePixels = 18;
constexpr int kTextPixels = 16;
// A line wider than this many full-width characters is hard to read in one sweep, and a chat
// shrinks a very wide picture until nothing is legible: such a line wraps, and its further
// rows start this much further in so they read as one line.
constexpr int kReadableCharacters = 40;
constexpr int kHangingCharacters = 2;
constexpr char16_t kFullWidthSample = u'中';

// Beyond these a picture is more memory than a chat would take anyway, and image readers
// refuse it; a side past 32767 pixels is beyond what the painter draws into.
constexpr qreal kMaxSide = 32767;
constexpr qreal kMaxPixels = 48'000'000;
// Only marks and invisible characters could put more UTF-16 units than this on a row; a text
// with more than this for every row of the tallest card is refused without measuring it.
constexpr qsizetype kMostUnitsPerRow = 8 * kReadableCharacters;
// A long line is measured this many units at a time, so that measuring can stop early.
constexpr qsizetype kMeasuredUnits = 256;

// Text is measured and drawn with the same flags, so what was measured is what is drawn.
constexpr int kLineFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip;

QFont cardFont(const std::string& family, int pixels) {
  QFont font(QString::fromStdString(family.empty() ? std::string("Arial") : family));
  // Chinese falls back to a CJK face; the Latin face stays the skin's.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

const CaptionDesc* captionOf(const SkinData& skin) {
  for (const SkinObjectDesc& object : skin.objects) {
    if (const CaptionDesc* caption = object.caption()) {
      return caption;
    }
  }
  return nullptr;
}

qreal lineWidth(const QFontMetricsF& metrics, const QString& line) {
  // The advance with tabs expanded, as drawn; glyphs that reach a little past it (italic
  // overhangs) land in the paper's padding.
  return metrics.boundingRect(QRectF(0, 0, kMaxSide, metrics.height()), kLineFlags, line).right();
}

// `line` cut into rows, the first `firstWidth` wide and the others `restWidth`: between words
// where it has any, else between characters, never inside one (a surrogate pair or a letter with
// its marks stays whole). The blank a row breaks at is left out.
QStringList wrappedRows(const QString& line, const QFont& font, qreal firstWidth, qreal restWidth) {
  QTextLayout layout(line, font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList rows;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(rows.isEmpty() ? firstWidth : restWidth);
    QString text = line.mid(row.textStart(), row.textLength());
    while (!text.isEmpty() && text.back().isSpace()) {
      text.chop(1);
    }
    rows.append(text);
  }
  layout.endLayout();
  return rows;
}

// What the card's size follows from besides its rows.
struct CardMeasures {
  qreal lineHeight = 0;
  qreal readableWidth = 0;
  qreal indent = 0;
  qreal titleHeight = 0;
  qreal titleWidth = 0;

  qreal paperTop() const { return kMargin + titleHeight + kTitleGap + kRuleWidth + kRuleGap; }
  qreal innerWidth(qreal textWidth) const {
    return std::max(std::ceil(textWidth) + 2 * kPadding, titleWidth);
  }
  // The card's size with `rows` rows of text at most `textWidth` wide, whole pixels as drawn.
  QSize cardSize(qreal textWidth, qsizetype rows) const {
    const qreal paperBottom = paperTop() + lineHeight * static_cast<qreal>(rows) + 2 * kPadding;
    return {static_cast<int>(innerWidth(textWidth) + 2 * kMargin),
            static_cast<int>(paperBottom + kMargin)};
  }
};

CardMeasures measuresOf(const RantCardStyle& style) {
  const QFontMetricsF titleMetrics(style.titleFont);
  const QFontMetricsF textMetrics(style.textFont);
  const qreal fullWidth = textMetrics.horizontalAdvance(QChar(kFullWidthSample));
  CardMeasures measures;
  measures.lineHeight = std::ceil(textMetrics.lineSpacing());
  measures.readableWidth = kReadableCharacters * fullWidth;
  measures.indent = kHangingCharacters * fullWidth;
  measures.titleHeight = std::ceil(titleMetrics.height());
  measures.titleWidth = std::ceil(lineWidth(titleMetrics, style.title));
  return measures;
}

bool pictureFits(QSize size, qreal pixelRatio) {
  const qreal width = std::ceil(size.width() * pixelRatio);
  const qreal height = std::ceil(size.height() * pixelRatio);
  return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

}  // namespace

QString rantCardTitle(const QString& styleName) {
  return QString::fromUtf8(kProgramName) + QString::fromUtf8("——") + styleName;
}

RantCardStyle rantCardStyle(const SkinData* skin) {
  RantCardStyle style;
  style.title = QString::fromUtf8(kProgramTitle);
  style.ink = Qt::red;
  if (skin == nullptr) {
    style.titleFont = cardFont("Arial", kTitlePixels);
    style.textFont = cardFont("Arial", kTextPixels);
    style.face = QColor(227, 237, 253);
    style.edge = QColor(170, 190, 219);
    style.titleColor = QColor(62, 105, 170);
    style.rule = QColor(80, 143, 208);
    style.paper = Qt::white;
    return style;
  }
  const CaptionDesc* caption = captionOf(*skin);
  const SkinControlDesc* memo = skin->findControl("memo");
  style.titleFont = cardFont(caption != nullptr ? caption->font.name : "", kTitlePixels);
  style.textFont = cardFont(memo != nullptr ? memo->font.name : "", kTextPixels);
  style.face = skin->colors.btnFace;
  style.edge = skin->colors.btnShadow;
  style.titleColor = caption != nullptr ? caption->activeFontColor : skin->colors.windowText;
  style.rule = skin->colors.highlight;
  style.paper = skin->colors.window;
  return style;
}

QStringList rantCardLines(const QString& text) {
  QString unified = text;
  unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QStringList lines = unified.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) {
    lines.removeLast();
  }
  return lines;
}

RantCardLayout layoutRantCard(const QStringList& lines, const RantCardStyle& style) {
  const QFontMetricsF textMetrics(style.textFont);
  const CardMeasures measures = measuresOf(style);
  const qreal lineHeight = measures.lineHeight;
  const qreal readableWidth = measures.readableWidth;
  const qreal indent = measures.indent;

  // Each line's rows, measured as they are drawn: a row starts `indent` in after the first.
  std::vector<QStringList> rowsOfLines;
  rowsOfLines.reserve(static_cast<std::size_t>(lines.size()));
  qsizetype rowCount = 0;
  qreal textWidth = 0;
  for (const QString& line : lines) {
    const qreal width = lineWidth(textMetrics, line);
    if (width <= readableWidth) {
      rowsOfLines.push_back({line});
      textWidth = std::max(textWidth, width);
    } else {
      rowsOfLines.push_back(
          wrappedRows(line, style.textFont, readableWidth, readableWidth - indent));
      const QStringList& rows = rowsOfLines.back();
      for (qsizetype i = 0; i < rows.size(); ++i) {
        textWidth = std::max(textWidth, (i > 0 ? indent : 0) + lineWidth(textMetrics, rows[i]));
      }
    }
    rowCount += rowsOfLines.back().size();
  }
  const qreal innerWidth = measures.innerWidth(textWidth);

  RantCardLayout layout;
  layout.titleRect = QRectF(kMargin, kMargin, innerWidth, measures.titleHeight);
  const qreal paperTop = measures.paperTop();
  const qreal paperHeight = lineHeight * static_cast<qreal>(rowCount) + 2 * kPadding;
  layout.paperRect = QRectF(kMargin, paperTop, innerWidth, paperHeight);
  const qreal left = kMargin + kPadding;
  const qreal rowWidth = innerWidth - 2 * kPadding;
  layout.rows.reserve(static_cast<std::size_t>(rowCount));
  qreal top = paperTop + kPadding;
  for (const QStringList& rows : rowsOfLines) {
    layout.lineRects.emplace_back(left, top, rowWidth,
                                  lineHeight * static_cast<qreal>(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const qreal in = i > 0 ? indent : 0;
      layout.rows.push_back({rows[i], QRectF(left + in, top, rowWidth - in, lineHeight)});
      top += lineHeight;
    }
  }
  layout.size = measures.cardSize(textWidth, rowCount);
  return layout;
}

QSize rantCardSizeAtLeast(const QStringList& lines, const RantCardStyle& style, int enoughHeight) {
  const QFontMetricsF metrics(style.textFont);
  const CardMeasures measures = measuresOf(style);
  const qreal restWidth = measures.readableWidth - measures.indent;
  // Rows are taken as full to the last pixel, so they are never more than the layout makes.
  const auto rowsOf = [&](qreal width) -> qsizetype {
    if (width <= measures.readableWidth) {
      return 1;
    }
    return 1 + static_cast<qsizetype>(std::floor((width - measures.readableWidth) / restWidth));
  };
  qreal textWidth = 0;  // of the lines that fit on one row; a wrapped line's rows may be short
  qsizetype rows = 0;
  for (const QString& line : lines) {
    qreal width = 0;
    for (qsizetype at = 0; at < line.size();) {
      qsizetype end = std::min(at + kMeasuredUnits, line.size());
      if (end < line.size() && line.at(end - 1).isHighSurrogate()) {
        ++end;
      }
      width += metrics.horizontalAdvance(line.mid(at, end - at));
      at = end;
      const QSize size = measures.cardSize(textWidth, rows + rowsOf(width));
      if (size.height() > enoughHeight) {
        return size;
      }
    }
    if (width <= measures.readableWidth) {
      textWidth = std::max(textWidth, width);
    }
    rows += rowsOf(width);
    if (const QSize size = measures.cardSize(textWidth, rows); size.height() > enoughHeight) {
      return size;
    }
  }
  return measures.cardSize(textWidth, rows);
}

bool rantCardMayFit(const QString& text, const RantCardStyle& style, qreal pixelRatio) {
  const int tallest = static_cast<int>(kMaxSide / pixelRatio);
  const qreal mostRows = tallest / measuresOf(style).lineHeight;
  if (static_cast<qreal>(text.size()) > mostRows * kMostUnitsPerRow) {
    return false;
  }
  return pictureFits(rantCardSizeAtLeast(rantCardLines(text), style, tallest), pixelRatio);
}

QImage renderRantCard(const QString& text, const RantCardStyle& style, qreal pixelRatio) {
  // Laying out a text far too long for any card would take minutes before refusing it.
  if (!rantCardMayFit(text, style, pixelRatio)) {
    return {};
  }
  const RantCardLayout layout = layoutRantCard(rantCardLines(text), style);
  if (!pictureFits(layout.size, pixelRatio)) {
    return {};
  }
  const auto width = static_cast<int>(std::ceil(layout.size.width() * pixelRatio));
  const auto height = static_cast<int>(std::ceil(layout.size.height() * pixelRatio));
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) {
    return {};
  }
  image.setDevicePixelRatio(pixelRatio);
  image.fill(style.face);

  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const QRectF card(0, 0, layout.size.width(), layout.size.height());
  painter.setPen(QPen(style.edge, 1));
  painter.drawRect(card.adjusted(0.5, 0.5, -0.5, -0.5));

  painter.setFont(style.titleFont);
  painter.setPen(style.titleColor);
  painter.drawText(layout.titleRect, kLineFlags, style.title);
  const qreal ruleTop = layout.titleRect.bottom() + kTitleGap;
  painter.fillRect(QRectF(kMargin, ruleTop, layout.titleRect.width(), kRuleWidth), style.rule);

  QPainterPath paper;
  paper.addRoundedRect(layout.paperRect, kPaperRadius, kPaperRadius);
  painter.fillPath(paper, style.paper);
  painter.setPen(QPen(style.edge, 1));
  painter.drawPath(paper);

  painter.setFont(style.textFont);
  painter.setPen(style.ink);
  for (const RantCardRow& row : layout.rows) {
    painter.drawText(row.rect, kLineFlags, row.text);
  }
  return image;
}

}  // namespace vornaxel

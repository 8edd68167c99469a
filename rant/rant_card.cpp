#include "rant/rant_card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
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

// Beyond these a picture is more memory than a chat would take anyway, and image readers
// refuse it; a side past 32767 pixels is beyond what the painter draws into.
constexpr qreal kMaxSide = 32767;
constexpr qreal kMaxPixels = 48'000'000;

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

}  // namespace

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
  const QFontMetricsF titleMetrics(style.titleFont);
  const QFontMetricsF textMetrics(style.textFont);
  const qreal lineHeight = std::ceil(textMetrics.lineSpacing());

  qreal textWidth = 0;
  for (const QString& line : lines) {
    textWidth = std::max(textWidth, lineWidth(textMetrics, line));
  }
  const qreal paperWidth = std::ceil(textWidth) + 2 * kPadding;
  const qreal titleWidth = std::ceil(lineWidth(titleMetrics, style.title));
  const qreal innerWidth = std::max(paperWidth, titleWidth);

  RantCardLayout layout;
  layout.titleRect = QRectF(kMargin, kMargin, innerWidth, std::ceil(titleMetrics.height()));
  const qreal paperTop = layout.titleRect.bottom() + kTitleGap + kRuleWidth + kRuleGap;
  const qreal paperHeight = lineHeight * static_cast<qreal>(lines.size()) + 2 * kPadding;
  layout.paperRect = QRectF(kMargin, paperTop, innerWidth, paperHeight);
  qreal top = paperTop + kPadding;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    layout.lineRects.emplace_back(kMargin + kPadding, top, innerWidth - 2 * kPadding, lineHeight);
    top += lineHeight;
  }
  layout.size = QSize(static_cast<int>(innerWidth + 2 * kMargin),
                      static_cast<int>(layout.paperRect.bottom() + kMargin));
  return layout;
}

QImage renderRantCard(const QString& text, const RantCardStyle& style, qreal pixelRatio) {
  const QStringList lines = rantCardLines(text);
  const RantCardLayout layout = layoutRantCard(lines, style);
  const qreal width = std::ceil(layout.size.width() * pixelRatio);
  const qreal height = std::ceil(layout.size.height() * pixelRatio);
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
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
  for (qsizetype i = 0; i < lines.size(); ++i) {
    painter.drawText(layout.lineRects[static_cast<std::size_t>(i)], kLineFlags, lines[i]);
  }
  return image;
}

}  // namespace vornaxel

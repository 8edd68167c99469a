#pragma once

// The rant as a picture to share: a light card in the skin's colours with the program's title
// and the text in red, as the output pane shows it. The card is as wide as its longest line, up
// to a readable width of about forty full-width characters; a longer line wraps onto further
// rows, indented a little so they read as one line. The card is as tall as all its rows, so
// nothing is ever cut; chat apps that scale pictures get one drawn at several device pixels per
// card pixel.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace vornaxel {

struct SkinData;

struct RantCardStyle {
  QString title;
  QFont titleFont;
  QFont textFont;
  QColor face;        // the card around everything
  QColor edge;        // the card's outline
  QColor titleColor;  // the title's letters
  QColor rule;        // the line under the title
  QColor paper;       // behind the rant
  QColor ink;         // the rant's letters
};

// The program's title on a card in the colours of `skin`; built-in light colours without one.
RantCardStyle rantCardStyle(const SkinData* skin);

// The heading of a card that shares a rant of the style named `styleName`: the program's name
// and the style's, so that whoever sees the picture knows where it came from.
QString rantCardTitle(const QString& styleName);

// One row of drawn text: a whole line, or the part of a long line that wrapped onto it.
struct RantCardRow {
  QString text;
  QRectF rect;
};

// Where the parts of a card lie, in card pixels (device-independent).
struct RantCardLayout {
  QSize size;
  QRectF titleRect;
  QRectF paperRect;
  std::vector<QRectF> lineRects;  // one band per line, top to bottom, over all its rows
  std::vector<RantCardRow> rows;  // top to bottom
};

// The lines a text shows: CR LF or LF ends a line, and the end of the last line does not start
// another, empty one.
QStringList rantCardLines(const QString& text);

RantCardLayout layoutRantCard(const QStringList& lines, const RantCardStyle& style);

// A size the card of `lines` reaches at least, in card pixels, found from the widths of its lines
// without laying out a row: each line is taken to fill its rows to the last pixel. Measuring stops
// once the height passes `enoughHeight`, so the time it takes is bounded by that height, not by
// the text.
QSize rantCardSizeAtLeast(const QStringList& lines, const RantCardStyle& style, int enoughHeight);

// False when the card of `text` at `pixelRatio` is surely too large to draw, found in milliseconds
// however long the text: laying out such a text would take minutes only to refuse it. True does
// not promise a picture; renderRantCard still checks the card it lays out.
bool rantCardMayFit(const QString& text, const RantCardStyle& style, qreal pixelRatio);

// The card of `text` with `pixelRatio` device pixels per card pixel (the image carries that
// ratio). Null when the picture would be too large to hold in memory.
QImage renderRantCard(const QString& text, const RantCardStyle& style, qreal pixelRatio);

}  // namespace vornaxel

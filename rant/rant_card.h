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

// The card of `text` with `pixelRatio` device pixels per card pixel (the image carries that
// ratio). Null when the picture would be too large to hold in memory.
QImage renderRantCard(const QString& text, const RantCardStyle& style, qreal pixelRatio);

}  // namespace vornaxel

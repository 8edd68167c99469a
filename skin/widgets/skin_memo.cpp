#include "skin/widgets/skin_memo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "skin/widgets/control_font.h"
#include "skin/widgets/row_bands.h"
#include "skin/widgets/skin_face.h"
#include "skin/widgets/skin_font_scope.h"

namespace vornaxel {

namespace {

// The pane's own font; the skin's section replaces its face, height and style, never its
// colour.
QFont storedMemoFont() {
  return installedControlFont(QStringLiteral("Tahoma"), -13, /*bold=*/true);
}

}  // namespace

SkinMemo::SkinMemo(QWidget* parent) : QPlainTextEdit(parent), SkinBoundControl(this, "memo") {
  setFont(SkinFontScope::fontFor(skinSection(), storedMemoFont));
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::red);
  setPalette(pal);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always shown, and as tall as the pane.
  auto* scrollBarStyle = new RowBandStyle;
  scrollBarStyle->setParent(this);
  verticalScrollBar()->setStyle(scrollBarStyle);
  setFrameShape(QFrame::NoFrame);
  setTabChangesFocus(true);
}

QString SkinMemo::textWithCrLf() const {
  // toPlainText() turns no-break spaces into spaces and U+2028 into line breaks; the raw text
  // keeps both and marks only the ends of lines, with U+2029.
  QString text = document()->toRawText();
  text.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
  return text;
}

void SkinMemo::clearText() { clear(); }

void SkinMemo::appendLine(const QString& line) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  QString insert;
  if (!document()->isEmpty() && !toPlainText().endsWith(QLatin1Char('\n'))) {
    insert += QLatin1Char('\n');
  }
  insert += line;
  insert += QLatin1Char('\n');
  cursor.insertText(insert);
}

void SkinMemo::takeUpSkin() {
  const SkinControlDesc* section = wornSection();
  const bool faced = section != nullptr && facePicture() != nullptr;
  setFont(section != nullptr ? fontOfSkin(section->font) : storedMemoFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Base, faced ? QColor(Qt::transparent) : QPalette().color(QPalette::Base));
  setPalette(pal);
  viewport()->setAutoFillBackground(!faced);
  viewport()->update();
  update();
}

void SkinMemo::paintEvent(QPaintEvent* event) {
  const SkinControlDesc* section = wornSection();
  if (const QImage* picture = facePicture(); section != nullptr && picture != nullptr) {
    // The face lies under the text, beside the scroll bar.
    QPainter painter(viewport());
    drawSkinFace(painter, *picture, *section, section->skinRect, viewport()->rect());
  }
  QPlainTextEdit::paintEvent(event);
}

void SkinMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_ == nullptr) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  popUpMenu(event->reason() == QContextMenuEvent::Keyboard ? textCursorGlobalPos()
                                                           : event->globalPos());
  event->accept();
}

void SkinMemo::keyPressEvent(QKeyEvent* event) {
  // Some platforms turn the Menu key into a context menu event of their own, others (and
  // Shift+F10 everywhere) leave it a plain key press.
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (popupMenu_ != nullptr && (menuKey || shiftF10)) {
    popUpMenu(textCursorGlobalPos());
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void SkinMemo::popUpMenu(QPoint globalPos) {
  // Where the platform sends both the key and its context menu event, the second finds the
  // menu open already.
  if (popupMenu_->isVisible()) {
    return;
  }
  popupMenu_->popup(globalPos);
}

QPoint SkinMemo::textCursorGlobalPos() const {
  // Below the cursor's line, so the menu leaves the line in view; kept inside the pane when
  // the cursor is scrolled out of it.
  const QRect cursor = cursorRect();
  const QRect inside = viewport()->rect();
  const QPoint at(std::clamp(cursor.left(), inside.left(), inside.right()),
                  std::clamp(cursor.bottom() + 1, inside.top(), inside.bottom()));
  return viewport()->mapToGlobal(at);
}

}  // namespace vornaxel

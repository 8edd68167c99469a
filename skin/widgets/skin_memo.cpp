#include "skin/widgets/skin_memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCursor>

#include "common/gbk_text.h"
#include "skin/widgets/control_font.h"

namespace vornaxel {

SkinMemo::SkinMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setFont(controlFont(QStringLiteral("Tahoma"), -13, /*bold=*/true));
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::red);
  setPalette(pal);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setTabChangesFocus(true);
}

std::string SkinMemo::gbkText() const {
  QString text = toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return toGbk(text);
}

void SkinMemo::clearText() { clear(); }

void SkinMemo::appendLine(const std::string& gbkLine) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  QString insert;
  if (!document()->isEmpty() && !toPlainText().endsWith(QLatin1Char('\n'))) {
    insert += QLatin1Char('\n');
  }
  insert += fromGbk(gbkLine);
  insert += QLatin1Char('\n');
  cursor.insertText(insert);
}

void SkinMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_ == nullptr) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  popupMenu_->popup(event->globalPos());
  event->accept();
}

}  // namespace vornaxel

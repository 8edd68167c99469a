#pragma once

#include <QPlainTextEdit>
#include <string>

#include "skin/widgets/skin_binding.h"

class QMenu;

namespace vornaxel {

// Skinned multi-line pane. Seen from the program, every line of its text, the last one
// included, ends with CR LF, as a Windows memo holds it. With its section the pane's
// background is the section's face and its font the section's face, height and style; the
// text keeps its own colour.
class SkinMemo : public QPlainTextEdit, public SkinBoundControl {
  Q_OBJECT
 public:
  explicit SkinMemo(QWidget* parent = nullptr);

  // Every character as typed (no-break spaces and U+2028 included), each line ending in CR LF.
  QString textWithCrLf() const;
  void clearText();
  // Adds one line at the end, starting a new line first if the text does not end with one.
  void appendLine(const QString& line);

  // The menu a right click opens, in place of the editor's own; Shift+F10 and the Menu key open
  // it at the text cursor.
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin() override;
  void popUpMenu(QPoint globalPos);
  QPoint textCursorGlobalPos() const;

  QMenu* popupMenu_ = nullptr;
};

}  // namespace vornaxel

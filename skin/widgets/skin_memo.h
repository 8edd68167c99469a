#pragma once

#include <QPlainTextEdit>
#include <string>

class QMenu;

namespace vornaxel {

// Skinned multi-line pane. Seen from the program, its text is GBK bytes in which every line,
// the last one included, ends with CR LF, as a Windows memo holds it.
class SkinMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit SkinMemo(QWidget* parent = nullptr);

  std::string gbkText() const;
  void clearText();
  // Adds one line at the end, starting a new line first if the text does not end with one.
  void appendLine(const std::string& gbkLine);

  // The menu a right click opens, in place of the editor's own.
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
  QMenu* popupMenu() const { return popupMenu_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QMenu* popupMenu_ = nullptr;
};

}  // namespace vornaxel

#pragma once

#include <QLineEdit>
#include <string>

namespace vornaxel {

// Skinned single-line input. Seen from the program its text is GBK bytes.
class SkinEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SkinEdit(QWidget* parent = nullptr);

  std::string gbkText() const;
  void setGbkText(const std::string& text);
};

}  // namespace vornaxel

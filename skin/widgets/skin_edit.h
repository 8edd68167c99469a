#pragma once

#include <QLineEdit>
#include <string>

#include "skin/widgets/skin_binding.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

// Skinned single-line input. Seen from the program its text is GBK bytes. With its section it
// wears the section's face and font and is held at the face's height; the text stays black.
class SkinEdit : public QLineEdit, public SkinBoundControl {
  Q_OBJECT
 public:
  explicit SkinEdit(QWidget* parent = nullptr);

  std::string gbkText() const;
  void setGbkText(const std::string& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin() override;

  SkinSizeHolder size_;
};

}  // namespace vornaxel

#pragma once

#include <QLineEdit>
#include <string>

#include "skin/widgets/skin_binding.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

// Skinned single-line input. With its section it wears the section's face and font and is held
// at the face's height; the text stays black.
class SkinEdit : public QLineEdit, public SkinBoundControl {
  Q_OBJECT
 public:
  explicit SkinEdit(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin() override;

  SkinSizeHolder size_;
};

}  // namespace vornaxel

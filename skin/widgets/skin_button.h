#pragma once

#include <QPushButton>

#include "skin/widgets/skin_binding.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

// Skinned push button: normal, hover, pressed and disabled faces with the section's font and
// colours, held at the face's height.
class SkinButton : public QPushButton, public SkinBoundControl {
  Q_OBJECT
 public:
  explicit SkinButton(QWidget* parent = nullptr);

  enum class Face { Normal, Hover, Pressed, Disabled };
  // The face the button shows now.
  Face currentFace() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin() override;

  SkinSizeHolder size_;
};

}  // namespace vornaxel

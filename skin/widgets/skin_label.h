#pragma once

#include <QLabel>

#include "skin/widgets/skin_binding.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

// Skinned prompt label of fixed size; never takes keyboard focus. With its section it wears
// the section's face, font and colour and is held at the face's height.
class SkinLabel : public QLabel, public SkinBoundControl {
  Q_OBJECT
 public:
  explicit SkinLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin() override;

  SkinSizeHolder size_;
};

}  // namespace vornaxel

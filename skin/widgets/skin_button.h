#pragma once

#include <QPushButton>

#include "skin/widgets/skin_binding.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

// Skinned push button: normal, hover, pressed and disabled faces with the section's font and
// colours, held at the face's height.
class SkinButton : public QPushButton {
  Q_OBJECT
 public:
  explicit SkinButton(QWidget* parent = nullptr);

  void setSkinData(SkinStore* store) { binding_.setStore(store); }
  SkinStore* skinData() const { return binding_.store(); }
  void setSkinDataName(const std::string& name) { binding_.setSectionName(name); }
  bool isSkinned() const { return binding_.section() != nullptr; }

  enum class Face { Normal, Hover, Pressed, Disabled };
  // The face the button shows now.
  Face currentFace() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin();

  SkinBinding binding_;
  SkinSizeHolder size_;
};

}  // namespace vornaxel

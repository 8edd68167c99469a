#pragma once

#include <QLabel>

#include "skin/widgets/skin_binding.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

// Skinned prompt label of fixed size; never takes keyboard focus. With its section it wears
// the section's face, font and colour and is held at the face's height.
class SkinLabel : public QLabel {
  Q_OBJECT
 public:
  explicit SkinLabel(QWidget* parent = nullptr);

  void setSkinData(SkinStore* store) { binding_.setStore(store); }
  SkinStore* skinData() const { return binding_.store(); }
  void setSkinDataName(const std::string& name) { binding_.setSectionName(name); }
  bool isSkinned() const { return binding_.section() != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin();

  SkinBinding binding_;
  SkinSizeHolder size_;
};

}  // namespace vornaxel

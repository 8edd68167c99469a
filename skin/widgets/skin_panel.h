#pragma once

#include <QFrame>

#include "skin/widgets/skin_binding.h"

namespace vornaxel {

// Skinned panel: the header strip of the window. Shows no caption; with its section, the
// section's face is drawn to the panel's full size.
class SkinPanel : public QFrame, public SkinBoundControl {
  Q_OBJECT
 public:
  explicit SkinPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin() override;
};

}  // namespace vornaxel

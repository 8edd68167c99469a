#pragma once

#include <QPushButton>

namespace vornaxel {

// Skinned push button.
class SkinButton : public QPushButton {
  Q_OBJECT
 public:
  explicit SkinButton(QWidget* parent = nullptr);
};

}  // namespace vornaxel

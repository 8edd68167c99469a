#pragma once

#include <QFrame>

namespace vornaxel {

// Skinned panel: the header strip of the window. Shows no caption.
class SkinPanel : public QFrame {
  Q_OBJECT
 public:
  explicit SkinPanel(QWidget* parent = nullptr);
};

}  // namespace vornaxel

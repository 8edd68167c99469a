#pragma once

#include <QLabel>

namespace vornaxel {

// Skinned prompt label of fixed size; never takes keyboard focus.
class SkinLabel : public QLabel {
  Q_OBJECT
 public:
  explicit SkinLabel(QWidget* parent = nullptr);
};

}  // namespace vornaxel

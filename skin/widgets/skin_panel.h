#pragma once

#include <QFrame>

#include "skin/widgets/skin_binding.h"

namespace vornaxel {

// Skinned panel: the header strip of the window. Shows no caption; with its section, the
// section's face is drawn to the panel's full size.
class SkinPanel : public QFrame {
  Q_OBJECT
 public:
  explicit SkinPanel(QWidget* parent = nullptr);

  void setSkinData(SkinStore* store) { binding_.setStore(store); }
  SkinStore* skinData() const { return binding_.store(); }
  void setSkinDataName(const std::string& name) { binding_.setSectionName(name); }
  bool isSkinned() const { return binding_.section() != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeUpSkin();

  SkinBinding binding_;
};

}  // namespace vornaxel

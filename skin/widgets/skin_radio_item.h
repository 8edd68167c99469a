#pragma once

#include <QRadioButton>

#include "skin/skin_model.h"

namespace vornaxel {

// One item of a skinned radio group: a flat radio box drawn over the group's face with the
// marks and font of its section, without a face of its own. Unskinned (no section) it is a
// plain radio button.
class SkinRadioItem : public QRadioButton {
  Q_OBJECT
 public:
  SkinRadioItem(const QString& text, QWidget* parent);

  // `picture` holds the section's marks; both stay owned by the group's skin.
  void setSkin(const SkinControlDesc* section, const QImage* picture);
  bool isSkinned() const { return section_ != nullptr && picture_ != nullptr; }
  // The text as drawn: cut with "…" when the item is too narrow for it, the whole of it then
  // being the item's tooltip.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect textRect() const;
  void offerWholeText();

  const SkinControlDesc* section_ = nullptr;
  const QImage* picture_ = nullptr;
};

}  // namespace vornaxel

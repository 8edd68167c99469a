#pragma once

#include <QAbstractButton>
#include <QImage>

#include "skin/skin_model.h"
#include "skin/widgets/frame_geometry.h"

namespace vornaxel {

// A button of the skinned title bar. It shows its normal glyph, the hover glyph under the
// pointer and the pressed glyph while held down on it, or the alternate set while `alternate`
// is on (the roll-up button of a rolled-up window). Held down with the pointer moved off, it
// shows its normal glyph: letting go there does nothing. Like every button, it clicks only when
// the press and the release are both on it. Its tooltip and accessible name say what it does,
// and follow the alternate glyph where the button has an alternate name.
class CaptionButton : public QAbstractButton {
  Q_OBJECT
 public:
  CaptionButton(CaptionCommand command, QWidget* parent);

  CaptionCommand command() const { return command_; }
  // `glyphs` is the picture the description's rectangles lie in; both may be null (no skin).
  void setSkin(const StdButtonDesc* desc, const QImage* glyphs);
  QSize glyphSize() const;
  void setAlternate(bool on);
  // `alternateName` is what the button does while it shows its alternate glyph; empty, it
  // keeps `name`.
  void setNames(const QString& name, const QString& alternateName = {});

  enum class Glyph { Normal, Hover, Pressed };
  Glyph currentGlyph() const;
  // The rectangle of the glyph picture shown now; empty without a skin.
  QRect currentGlyphRect() const;

  QSize sizeHint() const override { return glyphSize(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void drawPlainGlyph(QPainter& painter);
  void showName();

  CaptionCommand command_;
  const StdButtonDesc* desc_ = nullptr;
  const QImage* glyphs_ = nullptr;
  bool alternate_ = false;
  QString name_;
  QString alternateName_;
  // A left press that started on the button and has not been let go, wherever the pointer is.
  bool held_ = false;
};

}  // namespace vornaxel

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "skin/skin_model.h"
#include "skin/widgets/frame_metrics.h"

class QPainter;
class QPalette;

namespace vornaxel {

// How the title is written. Measuring and drawing both use this one font. An invalid colour
// stands for the window palette's: button text while active, button shadow while not; an
// invalid shadow colour means no shadow.
struct CaptionStyle {
  QFont font;
  QColor activeColour;
  QColor inactiveColour;
  QColor activeShadow;
  QColor inactiveShadow;
};

// The skin's "caption" section, or the bold default caption font in the palette's colours.
CaptionStyle captionStyleOf(const SkinData* skin);

// Paints the frame: its bands and the client background from the skin's main picture (or
// plain colours without one), and the title.
class FramePainter {
 public:
  // `skin` may be null; it must outlive its use here.
  void setSkin(const SkinData* skin, const FrameMetrics& metrics);

  // The title as drawn in `titleRect`, shortened to fit.
  QString shownTitle(const QString& title, const QRect& titleRect) const;

  void paint(QPainter& painter, QSize window, const QString& title, const QRect& titleRect,
             bool active, const QPalette& palette) const;

 private:
  void paintTitle(QPainter& painter, const QString& title, const QRect& titleRect, bool active,
                  const QPalette& palette) const;

  const SkinData* skin_ = nullptr;
  FrameMetrics metrics_;
  CaptionStyle caption_ = captionStyleOf(nullptr);
};

}  // namespace vornaxel

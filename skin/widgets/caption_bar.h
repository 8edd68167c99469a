#pragma once

#include <QObject>
#include <map>

#include "skin/skin_model.h"
#include "skin/widgets/frame_geometry.h"
#include "skin/widgets/frame_metrics.h"

class QWidget;

namespace vornaxel {

class CaptionButton;

// The title bar's buttons: close, minimise, roll-up and the notification area, laid out from
// the caption strip's right end, with their glyphs from the skin's button sections.
class CaptionBar : public QObject {
  Q_OBJECT
 public:
  // The buttons are children of `window`.
  explicit CaptionBar(QWidget* window);

  // `skin` may be null (plain buttons); it must outlive its use here.
  void setSkin(const SkinData* skin);
  void layout(const FrameMetrics& metrics, int windowWidth);

  // Null for a button the title bar does not show.
  CaptionButton* button(CaptionCommand command) const;
  // Where the title's area ends: at the leftmost button, or at the caption area's own end.
  int titleAreaRight(const FrameMetrics& metrics, int windowWidth) const;

 signals:
  void commandClicked(CaptionCommand command);

 private:
  std::map<CaptionCommand, CaptionButton*> buttons_;
};

}  // namespace vornaxel

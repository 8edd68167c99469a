#pragma once

#include "app/status_pane.h"

namespace vornaxel {

// Status pane showing the current local date and time. All clock panes share one 500 ms
// timer, started with the first pane and kept until the program ends.
class ClockPane : public StatusPane {
  Q_OBJECT
 public:
  explicit ClockPane(QWidget* parent = nullptr);

  // Recomputes the text; repaints only when it changed.
  void refresh();
};

}  // namespace vornaxel

#include "skin/widgets/caption_bar.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "skin/widgets/caption_button.h"

namespace vornaxel {

namespace {

// The buttons the stored settings show, in layout order from the right: close always;
// minimise, roll-up and the notification area from the border icons. There is no maximise
// and, with the system menu disabled, no system-menu button. The names are the tooltips and
// accessible names, in the program's language; the roll-up button of a rolled-up window rolls
// it down.
struct ShownButton {
  CaptionCommand command;
  const char* section;
  const char* name;
  const char* alternateName;
};
constexpr ShownButton kShownButtons[] = {
    {CaptionCommand::Close, "closebutton", "关闭", nullptr},
    {CaptionCommand::Minimize, "minbutton", "最小化", nullptr},
    {CaptionCommand::RollUp, "rollupbutton", "卷起", "展开"},
    {CaptionCommand::MinimizeToTray, "traybutton", "隐藏到通知区域", nullptr},
};

}  // namespace

CaptionBar::CaptionBar(QWidget* window) : QObject(window) {
  setObjectName(QStringLiteral("captionBar"));
  for (const ShownButton& shown : kShownButtons) {
    auto* button = new CaptionButton(shown.command, window);
    button->setObjectName(QString::fromLatin1(shown.section));
    button->setNames(QString::fromUtf8(shown.name), QString::fromUtf8(shown.alternateName));
    connect(button, &CaptionButton::clicked, this,
            [this, command = shown.command] { emit commandClicked(command); });
    buttons_[shown.command] = button;
  }
}

void CaptionBar::setSkin(const SkinData* skin) {
  for (const ShownButton& shown : kShownButtons) {
    const StdButtonDesc* desc = nullptr;
    const QImage* glyphs = nullptr;
    if (skin != nullptr) {
      if (const SkinObjectDesc* object = skin->findObject(shown.section)) {
        desc = object->stdButton();
      }
      if (desc != nullptr) {
        glyphs = desc->skinRectInAPicture
                     ? skin->activePicture(desc->activePictureIndex)
                     : (skin->mainPicture.isNull() ? nullptr : &skin->mainPicture);
      }
    }
    buttons_[shown.command]->setSkin(desc, glyphs);
  }
}

void CaptionBar::layout(const FrameMetrics& metrics, int windowWidth) {
  std::vector<CaptionButtonSlot> shownSlots;
  for (const ShownButton& shown : kShownButtons) {
    shownSlots.push_back({shown.command, buttons_[shown.command]->glyphSize()});
  }
  for (const PlacedCaptionButton& placed : layoutCaptionButtons(metrics, windowWidth, shownSlots)) {
    buttons_[placed.command]->setGeometry(placed.rect);
  }
}

CaptionButton* CaptionBar::button(CaptionCommand command) const {
  const auto it = buttons_.find(command);
  return it != buttons_.end() ? it->second : nullptr;
}

int CaptionBar::titleAreaRight(const FrameMetrics& metrics, int windowWidth) const {
  int areaRight = windowWidth -
                  (metrics.picture.width() - metrics.titleArea.left() - metrics.titleArea.width());
  for (const auto& [command, button] : buttons_) {
    areaRight = std::min(areaRight, button->geometry().left());
  }
  return areaRight;
}

}  // namespace vornaxel

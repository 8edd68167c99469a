/*
 * Creates a CaptionButton for each row of kShownButtons, then skins and places the buttons and
 * relays their clicks as commandClicked. The same table drives construction, skinning and layout,
 * and buttons_ finds a button by its command, so a command may appear in one row only. Call
 * layout() after setSkin(), since a skin can change the glyph sizes, and before titleAreaRight(),
 * which reads where the buttons are.
 */
#include "skin/widgets/caption_bar.h"

#include <QCoreApplication>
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
  // Serves both as the name setSkin() looks up in the skin and as the button's object name.
  const char* section;
  const char* name;
  const char* alternateName;
};
constexpr ShownButton kShownButtons[] = {
    {CaptionCommand::Close, "closebutton", QT_TRANSLATE_NOOP("vornaxel::CaptionBar", "Close"),
     nullptr},
    {CaptionCommand::Minimize, "minbutton", QT_TRANSLATE_NOOP("vornaxel::CaptionBar", "Minimize"),
     nullptr},
    {CaptionCommand::RollUp, "rollupbutton", QT_TRANSLATE_NOOP("vornaxel::CaptionBar", "Roll up"),
     QT_TRANSLATE_NOOP("vornaxel::CaptionBar", "Roll down")},
    {CaptionCommand::MinimizeToTray, "traybutton",
     QT_TRANSLATE_NOOP("vornaxel::CaptionBar", "Hide in the notification area"), nullptr},
};

}  // namespace

CaptionBar::CaptionBar(QWidget* window) : QObject(window) {
  setObjectName(QStringLiteral("captionBar"));
  for (const ShownButton& shown : kShownButtons) {
    auto* button = new CaptionButton(shown.command, window);
    button->setObjectName(QString::fromLatin1(shown.section));
    // A missing alternate name becomes an empty string, which makes the button keep its ordinary
    // name.
    const auto translated = [](const char* name) {
      return name != nullptr ? QCoreApplication::translate("vornaxel::CaptionBar", name)
                             : QString();
    };
    button->setNames(translated(shown.name), translated(shown.alternateName));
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
        // The rectangles lie either in the active picture chosen by index or in the main picture.
        // A null main picture is passed on as no glyphs, so the button draws its plain look
        // instead of nothing.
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
  // The part of the picture right of the title area keeps its width at any window width. With a
  // picture 200 wide and a title area at 30, 100 wide, that part is 70, so a window 500 wide gives
  // 430; a button starting at 400 then lowers the result to 400.
  int areaRight = windowWidth -
                  (metrics.picture.width() - metrics.titleArea.left() - metrics.titleArea.width());
  for (const auto& [command, button] : buttons_) {
    areaRight = std::min(areaRight, button->geometry().left());
  }
  return areaRight;
}

}  // namespace vornaxel

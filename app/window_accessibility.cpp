#include "app/window_accessibility.h"

#include <QRadioButton>

#include "ui_main_window.h"

namespace vornaxel {

namespace {

const char* const kRantPaneName = "咆哮内容";
const char* const kHeaderBannerName = "页头横幅";
const char* const kPaneBannerName = "咆哮内容下方的横幅";
const char* const kStyleChooserName = "咆哮体风格";

}  // namespace

void describeControls(Ui::RantWindow& ui) {
  const std::pair<SkinLabel*, SkinEdit*> prompts[] = {
      {ui.professionLabel, ui.professionEdit}, {ui.sinceLabel, ui.sinceEdit},
      {ui.opinionLabel, ui.opinionEdit},       {ui.workEventLabel, ui.workEventEdit},
      {ui.hobbyLabel, ui.hobbyEdit},
  };
  for (const auto& [label, edit] : prompts) {
    label->setBuddy(edit);
    edit->setAccessibleName(label->text());
  }
  ui.genderGroup->setAccessibleName(ui.genderGroup->caption());
  for (int i = 0; i < ui.genderGroup->items().size(); ++i) {
    QRadioButton* item = ui.genderGroup->itemButton(i);
    item->setAccessibleName(item->text());
  }
  ui.rantPane->setAccessibleName(QString::fromUtf8(kRantPaneName));
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui.composeButton),
                                  static_cast<QAbstractButton*>(ui.resetButton),
                                  static_cast<QAbstractButton*>(ui.openFolderButton)}) {
    button->setAccessibleName(button->text());
  }
  // The chosen style's name is the chooser's description, kept by the window as it changes.
  ui.styleButton->setAccessibleName(QString::fromUtf8(kStyleChooserName));
  // Where a banner leads is its accessible description, kept by the banner with its address.
  ui.headerBanner->setAccessibleName(QString::fromUtf8(kHeaderBannerName));
  ui.paneBanner->setAccessibleName(QString::fromUtf8(kPaneBannerName));
}

}  // namespace vornaxel

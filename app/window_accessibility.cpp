#include "app/window_accessibility.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "ui_main_window.h"

namespace vornaxel {

namespace {

const char* const kRantPaneName = QT_TRANSLATE_NOOP("vornaxel::WindowAccessibility", "Rant");
const char* const kHeaderBannerName =
    QT_TRANSLATE_NOOP("vornaxel::WindowAccessibility", "Header banner");
const char* const kPaneBannerName =
    QT_TRANSLATE_NOOP("vornaxel::WindowAccessibility", "Banner below the rant");
const char* const kStyleChooserName =
    QT_TRANSLATE_NOOP("vornaxel::WindowAccessibility", "Rant style");

}  // namespace

void describeControls(Ui::RantWindow& ui) {
  // The style form names its questions and choices by their labels.
  ui.rantPane->setAccessibleName(
      QCoreApplication::translate("vornaxel::WindowAccessibility", kRantPaneName));
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui.composeButton),
                                  static_cast<QAbstractButton*>(ui.resetButton),
                                  static_cast<QAbstractButton*>(ui.openFolderButton)}) {
    button->setAccessibleName(button->text());
  }
  // The chosen style's name is the chooser's description, kept by the window as it changes.
  ui.styleButton->setAccessibleName(
      QCoreApplication::translate("vornaxel::WindowAccessibility", kStyleChooserName));
  // Where a banner leads is its accessible description, kept by the banner with its address.
  ui.headerBanner->setAccessibleName(
      QCoreApplication::translate("vornaxel::WindowAccessibility", kHeaderBannerName));
  ui.paneBanner->setAccessibleName(
      QCoreApplication::translate("vornaxel::WindowAccessibility", kPaneBannerName));
}

}  // namespace vornaxel

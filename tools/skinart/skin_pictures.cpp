/*
 * Ties each picture file name to the function that draws it and to the size and format expected of
 * it.
 */
#include "skin_pictures.h"

#include "caption_button_art.h"
#include "control_art.h"
#include "frame_art.h"
#include "popup_art.h"

namespace vornaxel::skinart {

const std::vector<SkinPicture>& skinPictures() {
  // Built once, on the first call. The last number is the uncompressed BMP file size:
  // hintwindow.bmp has 21 rows of 84 bytes plus 54 header bytes, 1818.
  static const std::vector<SkinPicture> pictures = {
      {"main.bmp", drawMainPicture, 285, 210, 24, 179814},
      {"mask.bmp", drawMaskPicture, 285, 210, 8, 61558},
      {"active.bmp", drawCaptionButtons, 75, 263, 24, 60018},
      {"hintwindow.bmp", drawHintWindow, 28, 21, 24, 1818},
      {"pw.bmp", drawPopupWindow, 93, 55, 24, 15454},
      {"menuitems.bmp", drawMenuItems, 132, 126, 24, 49950},
      {"controls.bmp", drawControls, 556, 410, 24, 683934},
      {"mdibg.bmp", drawMdiBackground, 219, 178, 24, 117534},
      {"pwmask.bmp", drawPopupWindowMask, 93, 55, 4, 2758},
      {"hintwindowmask.bmp", drawHintWindowMask, 28, 21, 1, 146},
  };
  return pictures;
}

}  // namespace vornaxel::skinart

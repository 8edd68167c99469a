#pragma once

// The loaded skin as plain values: pictures, the global sections and a description of every
// window object ("SKINOBJECTS") and control ("SKINCONTROLS"). A SkinData is built whole from
// a skin image or not at all; a missing section or key takes the default of its value form.

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "skin/skin_text.h"
#include "skin/skin_values.h"

namespace vornaxel {

// "lefttoppoint", "righttoppoint", "leftbottompoint", "rightbottompoint", in face coordinates.
struct StretchPoints {
  QPoint leftTop;
  QPoint rightTop;
  QPoint leftBottom;
  QPoint rightBottom;
};

// How a control may be sized: None when its face rectangle is empty; Horizontal holds the
// height at the face's height, Vertical the width at the face's width; Fixed is the face size.
enum class ResizeMode { None, Both, Horizontal, Vertical, Fixed };

ResizeMode resizeModeOf(const QRect& face, const StretchPoints& points);

struct SkinFont {
  std::string name = "Arial";  // "fontname"
  int height = 14;             // "fontheight": positive is the cell height in pixels
  FontStyle style;             // "fontstyle"
  QColor color = Qt::black;    // "fontcolor"
};

struct SkinVersionInfo {  // "VERSION"
  std::string ver;
  std::string skinName;
  std::string skinAuthor;
  std::string authorEmail;
  std::string authorUrl;
  std::string skinComments;
};

struct FormInfo {  // "FORMINFO", coordinates in the main picture
  StretchPoints points;
  QRect clientRect;
  int bgPictureIndex = -1;
  int mdiBgPictureIndex = -1;
  bool leftStretch = false;
  bool rightStretch = false;
  bool topStretch = false;
  bool bottomStretch = false;
  QRect maskRectArea;
  QPoint hitTestLeftTop;
  QPoint hitTestRightTop;
  QPoint hitTestLeftBottom;
  QPoint hitTestRightBottom;
  QRect buttonsRect;
  QRect captionRect;
  int buttonsOffset = 0;
  bool buttonsInLeft = false;
  bool mainMenuPopupUp = false;
  int borderWidth = 0;
  bool autoRenderingInactiveImage = false;
  std::string inactiveEffect = "iegrayscale";
  int formMinWidth = 0;
  int formMinHeight = 0;
};

struct SkinColors {  // "SKINCOLORS"
  QColor btnFace = Qt::black;
  QColor btnText = Qt::black;
  QColor window = Qt::black;
  QColor windowText = Qt::black;
  QColor highlight = Qt::black;
  QColor highlightText = Qt::black;
  QColor btnHighlight = Qt::black;
  QColor btnShadow = Qt::black;
};

// "command" of a caption button; an unknown word is None.
enum class SkinCommand { None, Close, Maximize, Minimize, RollUp, SysMenu, MinimizeToTray };

SkinCommand parseSkinCommand(std::string_view value);

// Kind "stdbutton": a caption button. Rectangles lie in active picture `activePictureIndex`
// when `skinRectInAPicture`, else in the main picture.
struct StdButtonDesc {
  int activePictureIndex = -1;
  int maskPictureIndex = -1;
  int glowLayerPictureIndex = -1;
  bool skinRectInAPicture = false;
  QRect skinRect;          // normal
  QRect activeSkinRect;    // hover
  QRect downRect;          // pressed
  QRect inactiveSkinRect;  // window inactive
  QRect disableSkinRect;   // key "disableskinrsect", spelt so in every skin
  QRect restoreRect;       // alternate glyph (maximised, rolled up)
  QRect restoreActiveRect;
  QRect restoreDownRect;
  QRect restoreInactiveRect;
  SkinCommand command = SkinCommand::None;
  std::string hint;
  bool morphing = false;
  std::string morphKind = "mkdefault";
};

// Kind "caption": the title text. `skinRect` lies in the main picture unless
// `skinRectInAPicture`; `textRect` is relative to `skinRect`.
struct CaptionDesc {
  int activePictureIndex = -1;
  bool skinRectInAPicture = false;
  QRect skinRect;
  QRect activeSkinRect;
  QRect textRect;
  SkinFont font;  // font.color is the inactive colour
  QColor activeFontColor = Qt::black;
  TextAlignment alignment = TextAlignment::Center;
  bool shadow = false;
  QColor shadowColor = Qt::black;
  QColor activeShadowColor = Qt::black;
  bool light = false;
  QColor lightColor = Qt::black;
  QColor activeLightColor = Qt::black;
  QRect frameRect;
  QRect activeFrameRect;
  QRect frameTextRect;
  bool stretchEffect = false;
  bool morphing = false;
  std::string morphKind = "mkdefault";
  int frameCount = 0;
  int animateInterval = 0;
  bool inactiveAnimation = false;
  bool fullFrame = false;
  std::string hint;
};

// An entry of "SKINOBJECTS". Kinds other than "stdbutton" and "caption" carry only their
// section; every kind keeps its section, so any key can still be read.
struct SkinObjectDesc {
  std::string name;
  std::string kind;
  SkinSection section;
  std::variant<std::monostate, StdButtonDesc, CaptionDesc> detail;

  const StdButtonDesc* stdButton() const { return std::get_if<StdButtonDesc>(&detail); }
  const CaptionDesc* caption() const { return std::get_if<CaptionDesc>(&detail); }
};

// An entry of "SKINCONTROLS": one description shape for every kind. Rectangles lie in active
// picture `pictureIndex`; keys a kind does not use read as their defaults.
struct SkinControlDesc {
  std::string name;
  std::string kind;
  SkinSection section;

  int pictureIndex = -1;
  int maskPictureIndex = -1;
  int bgPictureIndex = -1;
  int glowLayerPictureIndex = -1;

  QRect skinRect;          // face
  QRect activeSkinRect;    // hover face
  QRect downSkinRect;      // pressed face ("downskinrect")
  QRect disabledSkinRect;  // disabled face ("disabledskinrect")

  StretchPoints points;
  ResizeMode resizeMode = ResizeMode::None;  // from skinRect and points
  bool leftStretch = false;
  bool topStretch = false;
  bool rightStretch = false;
  bool bottomStretch = false;
  bool stretchEffect = false;

  QRect clientRect;       // in face coordinates
  QMargins clientInsets;  // left, top, right, bottom between face and clientRect

  SkinFont font;
  QColor activeFontColor = Qt::black;
  QColor downFontColor = Qt::black;
  QColor disabledFontColor = Qt::black;
  QColor unenabledFontColor = Qt::black;
  QColor frameFontColor = Qt::black;
  QColor bgColor = Qt::black;
  QColor activeBgColor = Qt::black;

  QRect captionRect;  // caption band of a panel
  TextAlignment alignment = TextAlignment::Center;

  // Check and radio marks.
  QRect checkImageArea;
  QRect textArea;
  QRect checkImageRect;
  QRect uncheckImageRect;
  QRect activeCheckImageRect;
  QRect activeUncheckImageRect;

  bool showFocus = false;
  bool morphing = false;
  std::string morphKind = "mkdefault";
  int frameCount = 0;
  int animateInterval = 0;
};

struct SkinData {
  QImage mainPicture;      // null when absent
  QImage inactivePicture;  // null when absent
  QImage maskPicture;      // null when absent
  // The mask's region (regionOfMask) and the corner-safe part of formInfo.maskRectArea to
  // repeat (cornerSafeRepeatArea): worked out as the skin loads, on the loading thread, rather
  // than on the window's when it first shows. Empty without a mask.
  QRegion maskRegion;
  QRect maskRepeatArea;
  std::vector<QImage> activePictures;

  SkinVersionInfo version;
  FormInfo formInfo;
  SkinColors colors;
  SkinSection popupWindow;                // "POPUPWINDOW"
  SkinSection hintWindow;                 // "HINTWINDOW"
  std::vector<SkinObjectDesc> objects;    // "SKINOBJECTS" order
  std::vector<SkinControlDesc> controls;  // "SKINCONTROLS" order
  SkinText text;                          // every section as written

  // Null for -1 or an index of C or more.
  const QImage* activePicture(int index) const;
  // Exact, case-sensitive comparison with the list's names; the first match wins.
  const SkinObjectDesc* findObject(std::string_view name) const;
  const SkinControlDesc* findControl(std::string_view name) const;
};

}  // namespace vornaxel

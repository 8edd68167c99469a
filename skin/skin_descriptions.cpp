/*
 * Turns the sections of a skin text into typed records, one reader per record, each pulling its
 * keys through the typed getters of SkinSection. The readers hold no state and leave missing keys
 * to the getters, which supply the default or take one as an argument. Font, stretch point and
 * morph kind reading is shared, so records that use them agree on keys and defaults. readObject
 * and readControl work on a list entry plus its section and return the finished description.
 */
#include "skin/skin_descriptions.h"

namespace vornaxel {

namespace {

// Shared by captions and controls. The Arial passed here repeats the member default of SkinFont,
// because the assignment replaces that default; the two have to change together.
SkinFont readFont(const SkinSection& s) {
  SkinFont font;
  font.name = s.text("fontname", "Arial");
  font.height = s.fontHeight("fontheight");
  font.style = s.fontStyle("fontstyle");
  font.color = s.colour("fontcolor");
  return font;
}

// Keeps the fallback word in one place for buttons, captions and controls; it equals the default
// of their morphKind members.
std::string readMorphKind(const SkinSection& s) { return s.text("morphkind", "mkdefault"); }

}  // namespace

SkinVersionInfo readVersionInfo(const SkinSection& s) {
  SkinVersionInfo v;
  v.ver = s.text("ver");
  v.skinName = s.text("skinname");
  v.skinAuthor = s.text("skinauthor");
  v.authorEmail = s.text("authoremail");
  v.authorUrl = s.text("authorurl");
  v.skinComments = s.text("skincomments");
  return v;
}

// The braces fill StretchPoints by position, so the order must follow its members: left top, right
// top, left bottom, right bottom. A swapped pair would still compile and could change what
// resizeModeOf returns.
StretchPoints readStretchPoints(const SkinSection& s) {
  return {s.point("lefttoppoint"), s.point("righttoppoint"), s.point("leftbottompoint"),
          s.point("rightbottompoint")};
}

FormInfo readFormInfo(const SkinSection& s) {
  FormInfo f;
  f.points = readStretchPoints(s);
  f.clientRect = s.rect("clientrect");
  f.bgPictureIndex = s.pictureIndex("bgpictureindex");
  f.mdiBgPictureIndex = s.pictureIndex("mdibgpictureindex");
  f.leftStretch = s.flag("leftstretch");
  f.rightStretch = s.flag("rightstretch");
  f.topStretch = s.flag("topstretch");
  f.bottomStretch = s.flag("bottomstretch");
  // Only read here; buildSkinData later combines it with the decoded mask picture to find the area
  // to repeat.
  f.maskRectArea = s.rect("maskrectarea");
  f.hitTestLeftTop = s.point("hittestlefttoppoint");
  f.hitTestRightTop = s.point("hittestrighttoppoint");
  f.hitTestLeftBottom = s.point("hittestleftbottompoint");
  f.hitTestRightBottom = s.point("hittestrightbottompoint");
  f.buttonsRect = s.rect("buttonsrect");
  f.captionRect = s.rect("captionrect");
  f.buttonsOffset = s.integer("buttonsoffset");
  f.buttonsInLeft = s.flag("buttonsinleft");
  f.mainMenuPopupUp = s.flag("mainmenupopupup");
  f.borderWidth = s.integer("borderwidth");
  f.autoRenderingInactiveImage = s.flag("autorenderinginactiveimage");
  f.inactiveEffect = s.text("inactiveeffect", "iegrayscale");
  f.formMinWidth = s.integer("formminwidth");
  f.formMinHeight = s.integer("formminheight");
  return f;
}

SkinColors readSkinColors(const SkinSection& s) {
  SkinColors c;
  c.btnFace = s.colour("cbtnface");
  c.btnText = s.colour("cbtntext");
  c.window = s.colour("cwindow");
  c.windowText = s.colour("cwindowtext");
  c.highlight = s.colour("chighlight");
  c.highlightText = s.colour("chighlighttext");
  c.btnHighlight = s.colour("cbtnhighlight");
  c.btnShadow = s.colour("cbtnshadow");
  return c;
}

StdButtonDesc readStdButton(const SkinSection& s) {
  StdButtonDesc b;
  b.activePictureIndex = s.pictureIndex("activepictureindex");
  b.maskPictureIndex = s.pictureIndex("maskpictureindex");
  b.glowLayerPictureIndex = s.pictureIndex("glowlayerpictureindex");
  b.skinRectInAPicture = s.flag("skinrectinapicture");
  b.skinRect = s.rect("skinrect");
  b.activeSkinRect = s.rect("activeskinrect");
  b.downRect = s.rect("downrect");
  b.inactiveSkinRect = s.rect("inactiveskinrect");
  b.disableSkinRect = s.rect("disableskinrsect");
  b.restoreRect = s.rect("restorerect");
  b.restoreActiveRect = s.rect("restoreactiverect");
  b.restoreDownRect = s.rect("restoredownrect");
  b.restoreInactiveRect = s.rect("restoreinactiverect");
  // A missing key arrives as an empty optional and becomes an empty string, which matches no
  // command word, so the button gets SkinCommand::None.
  b.command = parseSkinCommand(s.value("command").value_or(""));
  b.hint = s.text("hint");
  b.morphing = s.flag("morphing");
  b.morphKind = readMorphKind(s);
  return b;
}

CaptionDesc readCaption(const SkinSection& s) {
  CaptionDesc c;
  c.activePictureIndex = s.pictureIndex("activepictureindex");
  c.skinRectInAPicture = s.flag("skinrectinapicture");
  c.skinRect = s.rect("skinrect");
  c.activeSkinRect = s.rect("activeskinrect");
  c.textRect = s.rect("textrect");
  c.font = readFont(s);
  c.activeFontColor = s.colour("activefontcolor");
  c.alignment = s.alignment("alignment");
  c.shadow = s.flag("shadow");
  c.shadowColor = s.colour("shadowcolor");
  c.activeShadowColor = s.colour("activeshadowcolor");
  c.light = s.flag("light");
  c.lightColor = s.colour("lightcolor");
  c.activeLightColor = s.colour("activelightcolor");
  c.frameRect = s.rect("framerect");
  c.activeFrameRect = s.rect("activeframerect");
  c.frameTextRect = s.rect("frametextrect");
  c.stretchEffect = s.flag("stretcheffect");
  c.morphing = s.flag("morphing");
  c.morphKind = readMorphKind(s);
  c.frameCount = s.integer("framecount");
  c.animateInterval = s.integer("animateinterval");
  c.inactiveAnimation = s.flag("inactiveanimation");
  c.fullFrame = s.flag("fullframe");
  c.hint = s.text("hint");
  return c;
}

// Copies the section whatever the kind, then fills detail for the two kinds with a typed form. The
// kind is compared exactly; for another word detail stays std::monostate, so stdButton() and
// caption() both return null.
SkinObjectDesc readObject(const ObjectListEntry& entry, const SkinSection& s) {
  SkinObjectDesc d;
  d.name = entry.name;
  d.kind = entry.kind;
  d.section = s;
  if (entry.kind == "stdbutton") {
    d.detail = readStdButton(s);
  } else if (entry.kind == "caption") {
    d.detail = readCaption(s);
  }
  return d;
}

// Unlike readObject, reads the same keys for each kind and keeps the kind only as a word.
SkinControlDesc readControl(const ObjectListEntry& entry, const SkinSection& s) {
  SkinControlDesc d;
  d.name = entry.name;
  d.kind = entry.kind;
  d.section = s;
  d.pictureIndex = s.pictureIndex("pictureindex");
  d.maskPictureIndex = s.pictureIndex("maskpictureindex");
  d.bgPictureIndex = s.pictureIndex("bgpictureindex");
  d.glowLayerPictureIndex = s.pictureIndex("glowlayerpictureindex");
  d.skinRect = s.rect("skinrect");
  d.activeSkinRect = s.rect("activeskinrect");
  d.downSkinRect = s.rect("downskinrect");
  d.disabledSkinRect = s.rect("disabledskinrect");
  d.points = readStretchPoints(s);
  // Needs skinRect and points to be read already. With a non-empty face and a right bottom point
  // of (90, 40) it gives Both; placed before them it would see an empty rectangle and give None.
  d.resizeMode = resizeModeOf(d.skinRect, d.points);
  d.leftStretch = s.flag("leftstretch");
  d.topStretch = s.flag("topstretch");
  d.rightStretch = s.flag("rightstretch");
  d.bottomStretch = s.flag("bottomstretch");
  d.stretchEffect = s.flag("stretcheffect");
  d.clientRect = s.rect("clientrect");
  // clientRect is relative to the face, so its left and top serve as they are, while the right and
  // bottom margins are what remains of the face. A 100 by 50 face with a client rectangle at (5,
  // 10) sized 80 by 30 gives 100 - 85 = 15 and 50 - 40 = 10, hence margins 5, 10, 15, 10. If
  // either rectangle is empty the margins stay zero.
  if (!d.skinRect.isEmpty() && !d.clientRect.isEmpty()) {
    d.clientInsets = QMargins(d.clientRect.left(), d.clientRect.top(),
                              d.skinRect.width() - (d.clientRect.left() + d.clientRect.width()),
                              d.skinRect.height() - (d.clientRect.top() + d.clientRect.height()));
  }
  d.font = readFont(s);
  d.activeFontColor = s.colour("activefontcolor");
  d.downFontColor = s.colour("downfontcolor");
  d.disabledFontColor = s.colour("disabledfontcolor");
  d.unenabledFontColor = s.colour("unenabledfontcolor");
  d.frameFontColor = s.colour("framefontcolor");
  d.bgColor = s.colour("bgcolor");
  d.activeBgColor = s.colour("activebgcolor");
  d.captionRect = s.rect("captionrect");
  d.alignment = s.alignment("alignment");
  d.checkImageArea = s.rect("checkimagearea");
  d.textArea = s.rect("textarea");
  d.checkImageRect = s.rect("checkimagerect");
  d.uncheckImageRect = s.rect("uncheckimagerect");
  d.activeCheckImageRect = s.rect("activecheckimagerect");
  d.activeUncheckImageRect = s.rect("activeuncheckimagerect");
  d.showFocus = s.flag("showfocus");
  d.morphing = s.flag("morphing");
  d.morphKind = readMorphKind(s);
  d.frameCount = s.integer("framecount");
  d.animateInterval = s.integer("animateinterval");
  return d;
}

}  // namespace vornaxel

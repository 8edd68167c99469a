/*
 * Answers questions about a loaded skin: how a face may be resized, which command a word names,
 * and which picture or description matches an index or name. Lookups return pointers into
 * SkinData's own vectors, or null, so they hold only while those vectors stay unchanged.
 */
#include "skin/skin_model.h"

namespace vornaxel {

// The first matching test wins. A right bottom point of (90, 0) does not count, as both
// coordinates must be non-zero; a right top of (90, 0) then gives Horizontal.
ResizeMode resizeModeOf(const QRect& face, const StretchPoints& p) {
  if (face.isEmpty()) return ResizeMode::None;
  if (p.rightBottom.x() != 0 && p.rightBottom.y() != 0) return ResizeMode::Both;
  if (!p.rightTop.isNull()) return ResizeMode::Horizontal;
  if (!p.leftBottom.isNull()) return ResizeMode::Vertical;
  return ResizeMode::Fixed;
}

SkinCommand parseSkinCommand(std::string_view value) {
  if (value == "cmclose") return SkinCommand::Close;
  if (value == "cmmaximize") return SkinCommand::Maximize;
  if (value == "cmminimize") return SkinCommand::Minimize;
  if (value == "cmrollup") return SkinCommand::RollUp;
  if (value == "cmsysmenu") return SkinCommand::SysMenu;
  if (value == "cmminimizetotray") return SkinCommand::MinimizeToTray;
  return SkinCommand::None;
}

const QImage* SkinData::activePicture(int index) const {
  // The sign is tested first, since a negative index would become a huge one in the cast.
  if (index < 0 || static_cast<std::size_t>(index) >= activePictures.size()) return nullptr;
  const QImage& picture = activePictures[static_cast<std::size_t>(index)];
  return picture.isNull() ? nullptr : &picture;
}

const SkinObjectDesc* SkinData::findObject(std::string_view name) const {
  for (const SkinObjectDesc& d : objects) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

const SkinControlDesc* SkinData::findControl(std::string_view name) const {
  for (const SkinControlDesc& d : controls) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

}  // namespace vornaxel

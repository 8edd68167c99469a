#pragma once

// Typed descriptions read from the sections of the skin text; a missing key takes the
// default of its value form.

#include <string>

#include "skin/skin_model.h"

namespace vornaxel {

SkinVersionInfo readVersionInfo(const SkinSection& section);
FormInfo readFormInfo(const SkinSection& section);
SkinColors readSkinColors(const SkinSection& section);
StretchPoints readStretchPoints(const SkinSection& section);
StdButtonDesc readStdButton(const SkinSection& section);
CaptionDesc readCaption(const SkinSection& section);
SkinObjectDesc readObject(const ObjectListEntry& entry, const SkinSection& section);
SkinControlDesc readControl(const ObjectListEntry& entry, const SkinSection& section);

}  // namespace vornaxel

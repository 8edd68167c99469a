#pragma once

#include <string_view>
#include <vector>

#include "rant/style_source.h"
#include "rant/utf8_check.h"

namespace vornaxel {

// Why a style file is not TOML, in words for the person who wrote it, from the parser's own
// description ("Error while parsing SCOPE: WHAT") and position; moved to the character it is
// about where the parser stands elsewhere (the key given twice, the backslash of an escape).
// `namelessTables` are the `[` the shield stood in for (see toml_shield.h).
StyleMessage describeTomlError(std::string_view description, TextPosition parsedAt,
                               const StyleSource& source,
                               const std::vector<TextPosition>& namelessTables);

}  // namespace vornaxel

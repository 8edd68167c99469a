#pragma once

#include <string_view>

#include "rant/style_source.h"
#include "rant/toml_shield.h"
#include "rant/utf8_check.h"

namespace vornaxel {

// Why a style file is not TOML, in words for the person who wrote it, from the parser's own
// description ("Error while parsing SCOPE: WHAT") and position; moved to the character it is
// about where the parser stands elsewhere (the key given twice, the backslash of an escape).
// `shielded` is what the parser read (see toml_shield.h).
StyleMessage describeTomlError(std::string_view description, TextPosition parsedAt,
                               const StyleSource& source, const ShieldedToml& shielded);

}  // namespace vornaxel

#pragma once

// The settings file as lines of text, edited in place: one value changes and every other byte
// stays, comments, unknown lines and line ends included. Reads follow the program's INI reader
// (common/ini_document): names without regard to ASCII case, the first of duplicate keys
// counts, spaces and tabs around names and values dropped.

#include <QByteArrayView>
#include <optional>
#include <string>
#include <string_view>

namespace vornaxel::promo {

// True for bytes the program reads as its settings file: empty (or blank) text, or text with
// no NUL byte and no byte-order mark whose first line that is neither blank nor a comment is a
// section header. A program, a picture, a UTF-16 file or a plain text is not one.
bool readsAsSettingsText(QByteArrayView bytes);

// Why the file could not hold this section name or key name, or nullopt when it can: the
// reader would never find a name that is empty, that holds a line break or a NUL byte, that
// starts or ends with a space or tab, a section holding "]", or a key holding "=" or starting
// with ";", "#" or "[".
std::optional<std::string> unholdableSectionName(std::string_view section);
std::optional<std::string> unholdableKeyName(std::string_view key);

// `text` with section/key set to `value`: the first line the reader takes for that key gets
// the new value after its "=", keeping the key as spelt there; a missing key goes after the
// last entry of the section's first block, a missing section at the end. New lines end as the
// text's first line does (LF when it has none). Names must be holdable (see above) and the
// value must hold no line break.
std::string withSettingValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);

}  // namespace vornaxel::promo

#pragma once

// The program's text is QString; bytes in the Chinese national encoding exist only where bytes
// are the contract: the settings file's values and the rant as `--gbk` writes it. Those bytes
// are GB18030: identical to GBK for every GBK character, and able to carry any character a
// person types. This is the one place that converts between them and Qt's Unicode strings.

#include <QString>
#include <string>
#include <string_view>

namespace vornaxel {

// Unicode to GB18030 bytes. Never loses a character.
std::string toGbk(const QString& text);

// GB18030 bytes to Unicode. Bytes that are not valid GB18030 become U+FFFD.
QString fromGbk(std::string_view bytes);

// GB18030 bytes of a text written in the source as UTF-8.
std::string gbkFromUtf8(std::string_view utf8);

// Bytes of the character that starts at `at` (< text.size()): 4 for a GB18030 four-byte
// sequence (lead, 0x30-0x39, lead, 0x30-0x39), 2 for a lead byte 0x81-0xFE with the byte after
// it, 1 for any other byte and for a lead byte at the very end. A cut-off four-byte sequence
// counts as two bytes, as GBK reads it. Scanning by it never takes a trail byte (which may be
// "\" or "|") for a character of its own.
std::size_t gbkCharacterLength(std::string_view text, std::size_t at);

}  // namespace vornaxel

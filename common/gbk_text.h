#pragma once

// The program's text is byte strings in the Chinese national encoding, as the settings files
// and the clipboard format of the rant expect. We hold GB18030 bytes: identical to GBK for
// every GBK character, and able to carry any character a person types. This is the one place
// that converts between those bytes and Qt's Unicode strings.

#include <QString>
#include <string>
#include <string_view>

namespace vornaxel {

using GbkString = std::string;

// Unicode to GB18030 bytes. Never loses a character.
GbkString toGbk(const QString& text);

// GB18030 bytes to Unicode. Bytes that are not valid GB18030 become U+FFFD.
QString fromGbk(std::string_view bytes);

// Fixed texts are written in the source as UTF-8 and converted once.
GbkString gbkFromUtf8(std::string_view utf8);

}  // namespace vornaxel

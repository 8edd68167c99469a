#pragma once

// The stored form of a promotion setting: each byte XORed with the upper byte of a 16-bit
// running key, then written as upper-case hexadecimal. The maker's settings files are written
// with this exact rule, quirks included, so it must not be "improved".

#include <cstdint>
#include <string>
#include <string_view>

namespace vornaxel::promo {

// Plain bytes to stored text (twice as long, digits 0-9 and A-F).
std::string scrambleValue(std::string_view plain, std::uint16_t startKey);

// Stored text back to plain bytes. Never fails: any text decodes by the digit rule below.
std::string unscrambleValue(std::string_view stored, std::uint16_t startKey);

// Each byte as two upper-case hex digits, the more significant first.
std::string bytesToHex(std::string_view bytes);

// One byte per pair of characters; an odd last character is ignored. Characters that are not
// upper-case hex digits are not rejected: they go through hexDigitValue like any other.
std::string hexToBytes(std::string_view text);

// '0'-'9' give 0-9, every other character its code minus 55 ('A'-'F' give 10-15).
int hexDigitValue(char digit);

}  // namespace vornaxel::promo

#include "promo/settings_codec.h"

#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

std::uint8_t upperByte(std::uint16_t key) { return static_cast<std::uint8_t>(key >> 8); }

std::uint16_t nextKey(std::uint16_t key, std::uint8_t fed) {
  return static_cast<std::uint16_t>((key + fed) * config::kScrambleMultiplier +
                                    config::kScrambleAddend);
}

}  // namespace

std::string scrambleValue(std::string_view plain, std::uint16_t startKey) {
  std::uint16_t key = startKey;
  std::string scrambled(plain.size(), '\0');
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const auto p = static_cast<std::uint8_t>(plain[i]);
    const auto c = static_cast<std::uint8_t>(p ^ upperByte(key));
    key = nextKey(key, c);
    // A zero would end the text in the INI layer, so the plain byte stands in for it; the
    // reader recognises it by its being equal to the key's upper byte.
    scrambled[i] = static_cast<char>(c == 0 ? p : c);
  }
  return bytesToHex(scrambled);
}

std::string unscrambleValue(std::string_view stored, std::uint16_t startKey) {
  std::string bytes = hexToBytes(stored);
  std::uint16_t key = startKey;
  for (char& byte : bytes) {
    const auto b = static_cast<std::uint8_t>(byte);
    const std::uint8_t h = upperByte(key);
    if (b == h) {
      key = nextKey(key, 0);
    } else {
      byte = static_cast<char>(b ^ h);
      key = nextKey(key, b);
    }
  }
  return bytes;
}

std::string bytesToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto b = static_cast<std::uint8_t>(byte);
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

std::string hexToBytes(std::string_view text) {
  const std::size_t count = text.size() / 2;
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    const int value = 16 * hexDigitValue(text[2 * i]) + hexDigitValue(text[2 * i + 1]);
    // Junk digits make the sum negative or too large; the byte is what is left modulo 256.
    bytes[i] = static_cast<char>(static_cast<std::uint8_t>(value & 0xFF));
  }
  return bytes;
}

int hexDigitValue(char digit) {
  const int code = static_cast<std::uint8_t>(digit);
  return (code >= '0' && code <= '9') ? code - 48 : code - 55;
}

}  // namespace vornaxel::promo

#include "common/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace vornaxel {

namespace {

constexpr const char* kEncodingName = "GB18030";

// Every call converts one whole text, and a U+FEFF at its start is a character like any other,
// not a byte-order mark to drop.
constexpr QStringConverter::Flags kWholeText =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

bool isLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool isFourByteSecond(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

// Bytes at the end that start a character and stop before it is whole: a lead byte alone, or
// the first two or three bytes of a four-byte sequence.
std::size_t cutOffTailLength(std::string_view bytes) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t left = bytes.size() - at;
    if (!isLeadByte(byteAt(at))) {  // NOLINT(bugprone-branch-clone): as a broken sequence, below
      ++at;
    } else if (left == 1) {
      return 1;
    } else if (!isFourByteSecond(byteAt(at + 1))) {
      at += 2;
    } else if (left >= 4 && isLeadByte(byteAt(at + 2)) && isFourByteSecond(byteAt(at + 3))) {
      at += 4;
    } else if (left == 2 || (left == 3 && isLeadByte(byteAt(at + 2)))) {
      return left;
    } else {
      ++at;  // a broken sequence: the decoder takes the lead byte alone
    }
  }
  return 0;
}

}  // namespace

std::string toGbk(const QString& text) {
  QStringEncoder encoder(kEncodingName, kWholeText);
  if (!encoder.isValid()) {
    throw std::runtime_error("GB18030 text encoding is not available (Qt built without ICU?)");
  }
  const QByteArray bytes = encoder.encode(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromGbk(std::string_view bytes) {
  QStringDecoder decoder(kEncodingName, kWholeText);
  if (!decoder.isValid()) {
    throw std::runtime_error("GB18030 text encoding is not available (Qt built without ICU?)");
  }
  // The decoder would keep a cut-off character back, waiting for the rest; it never comes.
  const std::size_t whole = bytes.size() - cutOffTailLength(bytes);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(whole)));
  if (whole < bytes.size()) {
    text += QChar(QChar::ReplacementCharacter);
  }
  return text;
}

std::string gbkFromUtf8(std::string_view utf8) {
  return toGbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::size_t gbkCharacterLength(std::string_view text, std::size_t at) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (!isLeadByte(byteAt(at)) || at + 1 >= text.size()) {
    return 1;
  }
  if (isFourByteSecond(byteAt(at + 1)) && at + 3 < text.size() && isLeadByte(byteAt(at + 2)) &&
      isFourByteSecond(byteAt(at + 3))) {
    return 4;
  }
  return 2;
}

}  // namespace vornaxel

#include "common/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace vornaxel {

namespace {

constexpr const char* kEncodingName = "GB18030";

bool isLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool isFourByteSecond(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

}  // namespace

GbkString toGbk(const QString& text) {
  QStringEncoder encoder(kEncodingName);
  if (!encoder.isValid()) {
    throw std::runtime_error("GB18030 text encoding is not available (Qt built without ICU?)");
  }
  const QByteArray bytes = encoder.encode(text);
  return GbkString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromGbk(std::string_view bytes) {
  QStringDecoder decoder(kEncodingName);
  if (!decoder.isValid()) {
    throw std::runtime_error("GB18030 text encoding is not available (Qt built without ICU?)");
  }
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

GbkString gbkFromUtf8(std::string_view utf8) {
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

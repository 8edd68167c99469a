// libFuzzer target over the GBK text helpers. The input is taken both as GB18030 bytes and as
// UTF-8 text: bytes decode without a crash and scan into whole characters, and every text
// comes back unchanged from a trip through the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/gbk_text.h"

using namespace vornaxel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const QString decoded = fromGbk(bytes);
  if (fromGbk(toGbk(decoded)) != decoded) std::abort();

  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t length = gbkCharacterLength(bytes, at);
    if (length == 0 || length > 4 || at + length > bytes.size()) std::abort();
    at += length;
  }

  const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (fromGbk(toGbk(text)) != text) std::abort();
  return 0;
}

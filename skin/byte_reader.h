/*
 * Reads a block of bytes front to back through a cursor, and appends integers in the form int32()
 * reads. Reads of a given length pass need() before the cursor moves, so a failed one leaves the
 * position as it was. The reader and the views it returns own nothing: the data must outlive them.
 */
#pragma once

// Bounds-checked little-endian reading of skin data; every overrun is a SkinError.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <string>

#include "skin/skin_error.h"

namespace vornaxel {

class ByteReader {
 public:
  explicit ByteReader(QByteArrayView data) : data_(data) {}

  qsizetype position() const { return pos_; }
  qsizetype remaining() const { return data_.size() - pos_; }

  std::int32_t int32(const char* what) {
    need(4, what);
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + pos_);
    pos_ += 4;
    // Widened to unsigned first, so that a top byte of 0x80 or more does not shift into a sign
    // bit.
    const std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                            std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
  }

  unsigned char byte(const char* what) {
    need(1, what);
    return static_cast<unsigned char>(data_[pos_++]);
  }

  QByteArrayView take(qsizetype n, const char* what) {
    need(n, what);
    QByteArrayView part = data_.sliced(pos_, n);
    pos_ += n;
    return part;
  }

  QByteArrayView peek() const { return data_.sliced(pos_); }

  QByteArrayView rest() {
    QByteArrayView part = data_.sliced(pos_);
    pos_ = data_.size();
    return part;
  }

 private:
  void need(qsizetype n, const char* what) const {
    // Compared with what is left, since pos_ + n could overflow for a huge n.
    if (n < 0 || n > remaining()) {
      throw SkinError(std::string("skin data ends inside ") + what);
    }
  }

  QByteArrayView data_;
  qsizetype pos_ = 0;
};

// Goes through unsigned, so -1 becomes four 0xff bytes.
inline void appendInt32(QByteArray& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  const char bytes[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff),
                         char(v >> 24 & 0xff)};
  out.append(bytes, 4);
}

}  // namespace vornaxel

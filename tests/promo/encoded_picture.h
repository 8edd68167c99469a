#pragma once

// A picture's file bytes in a given format, for fixtures served or cached as banners.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <vector>

namespace vornaxel::promo {

inline QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes;
}

// Qt writes no GIF, so animations are built here: every frame fills the whole canvas with one
// colour of kGifColours, after its delay in hundredths of a second.
inline constexpr std::array<QRgb, 4> kGifColours = {qRgb(255, 0, 0), qRgb(0, 0, 255),
                                                    qRgb(0, 255, 0), qRgb(255, 255, 255)};
struct GifFrame {
  int colour = 0;  // index in kGifColours
  int delayCs = 10;
};

namespace gif_detail {

// LZW with the 2-bit minimum code size four colours take, cleared before the table fills; a
// one-colour frame of 4096 x 4096 comes to about 12 KB, as it would from any GIF writer.
inline QByteArray lzwOneColour(qint64 pixels, int colour) {
  constexpr int kClear = 4, kEnd = 5, kFirstFree = 6, kLastFree = 4093;
  QByteArray out;
  quint32 bits = 0;
  int bitCount = 0;
  int width = 3;
  const auto putCode = [&](int code) {
    bits |= quint32(code) << bitCount;
    bitCount += width;
    while (bitCount >= 8) {
      out.append(char(bits & 0xFF));
      bits >>= 8;
      bitCount -= 8;
    }
  };
  std::vector<std::array<int, 4>> next(4096);
  const auto reset = [&] {
    for (auto& children : next) children.fill(-1);
    width = 3;
  };
  int nextCode = kFirstFree;
  reset();
  putCode(kClear);
  int prefix = colour;
  for (qint64 i = 1; i < pixels; ++i) {
    if (next[prefix][colour] >= 0) {
      prefix = next[prefix][colour];
      continue;
    }
    putCode(prefix);
    if (nextCode < kLastFree) {
      next[prefix][colour] = nextCode++;
      if (nextCode > (1 << width) && width < 12) ++width;
    } else {
      putCode(kClear);
      reset();
      nextCode = kFirstFree;
    }
    prefix = colour;
  }
  putCode(prefix);
  putCode(kEnd);
  if (bitCount > 0) out.append(char(bits & 0xFF));
  return out;
}

inline void appendLittleEndian16(QByteArray& bytes, int value) {
  bytes.append(char(value & 0xFF));
  bytes.append(char((value >> 8) & 0xFF));
}

}  // namespace gif_detail

// A whole GIF89a that loops for good.
inline QByteArray animatedGif(QSize canvas, const std::vector<GifFrame>& frames) {
  QByteArray gif("GIF89a");
  gif_detail::appendLittleEndian16(gif, canvas.width());
  gif_detail::appendLittleEndian16(gif, canvas.height());
  gif.append("\xF1\x00\x00", 3);  // a global table of four colours
  for (const QRgb colour : kGifColours) {
    gif.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
  }
  gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  for (const GifFrame& frame : frames) {
    gif.append("\x21\xF9\x04\x04", 4);  // graphic control: frames are kept, no transparency
    gif_detail::appendLittleEndian16(gif, frame.delayCs);
    gif.append("\x00\x00", 2);
    gif.append("\x2C\x00\x00\x00\x00", 5);
    gif_detail::appendLittleEndian16(gif, canvas.width());
    gif_detail::appendLittleEndian16(gif, canvas.height());
    gif.append("\x00\x02", 2);  // no local table; minimum code size
    const QByteArray data =
        gif_detail::lzwOneColour(qint64(canvas.width()) * canvas.height(), frame.colour);
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const QByteArray block = data.mid(at, 255);
      gif.append(char(block.size())).append(block);
    }
    gif.append('\x00');
  }
  gif.append('\x3B');
  return gif;
}

}  // namespace vornaxel::promo

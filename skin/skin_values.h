#pragma once

// The value forms of the skin text, read from a value's raw bytes.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <string>
#include <string_view>

namespace vornaxel {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

enum class TextAlignment { LeftJustify, RightJustify, Center };

// Decimal with an optional sign, blanks around it allowed; anything else gives `fallback`.
// Values beyond the int range saturate.
int parseSkinInteger(std::string_view value, int fallback);
// True only for the integer 1.
bool parseSkinFlag(std::string_view value);
// Windows colour 0x00BBGGRR written in decimal; the high byte is ignored. Invalid gives black.
QColor parseSkinColour(std::string_view value);
// Every character other than a digit or a comma is skipped, so no number is negative; missing
// numbers are 0. Numbers saturate well below the int range so that sums of them cannot overflow.
QPoint parseSkinPoint(std::string_view value);
// left, top, right, bottom with right and bottom exclusive; read like a point. "0,0,0,0"
// (or a right below left) gives an empty rectangle.
QRect parseSkinRect(std::string_view value);
// "fsbold", "fsitalic", "fsunderline", "fsstrikeout" anywhere in the value, with case.
FontStyle parseSkinFontStyle(std::string_view value);
// "taleftjustify", "tarightjustify", "tacenter"; anything else gives `fallback`.
TextAlignment parseSkinAlignment(std::string_view value, TextAlignment fallback);

}  // namespace vornaxel

/*
 * Reads the raw bytes of skin values into numbers, colours, points, rectangles and styles, and
 * reports no errors: what cannot be read becomes a default or `fallback`. Flags and colours go
 * through parseSkinInteger, which rejects a malformed value as a whole. Points and rectangles go
 * through readNumbers, which skips stray characters instead.
 */
#include "skin/skin_values.h"

#include <climits>

namespace vornaxel {

namespace {

// Coordinates stay far enough below INT_MAX that right - left and right - 1 cannot overflow.
constexpr int kMaxCoordinate = INT_MAX / 2;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Reads the digits-and-commas form shared by points and rectangles.
template <int N>
void readNumbers(std::string_view value, int (&numbers)[N]) {
  for (int& n : numbers) n = 0;
  int index = 0;
  for (char c : value) {
    if (c == ',') {
      if (++index >= N) return;
    } else if (isDigit(c)) {
      const int digit = c - '0';
      int& n = numbers[index];
      // Tested before multiplying, so the product cannot overflow; once saturated, a number stays
      // at kMaxCoordinate through further digits.
      n = n > (kMaxCoordinate - digit) / 10 ? kMaxCoordinate : n * 10 + digit;
    }
  }
}

}  // namespace

int parseSkinInteger(std::string_view value, int fallback) {
  value = trimmed(value);
  bool negative = false;
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  if (value.empty()) return fallback;
  long long n = 0;
  for (char c : value) {
    if (!isDigit(c)) return fallback;
    // Growth stops past INT_MAX, so n cannot overflow however many digits follow, while the loop
    // still rejects a later non-digit.
    if (n <= INT_MAX) n = n * 10 + (c - '0');
  }
  // "-2147483648" passes unclamped: n equals -INT_MIN, and negating it in long long fits.
  if (negative) return n > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-n);
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

bool parseSkinFlag(std::string_view value) { return parseSkinInteger(value, 0) == 1; }

QColor parseSkinColour(std::string_view value) {
  const auto v = static_cast<unsigned>(parseSkinInteger(value, 0));
  // The lowest byte is red: 255 gives pure red and 16711680 pure blue.
  return QColor(int(v & 0xff), int(v >> 8 & 0xff), int(v >> 16 & 0xff));
}

QPoint parseSkinPoint(std::string_view value) {
  int n[2];
  readNumbers(value, n);
  return QPoint(n[0], n[1]);
}

QRect parseSkinRect(std::string_view value) {
  int n[4];
  readNumbers(value, n);
  // QRect takes a size, not a far corner: "10,20,110,45" becomes 100 by 25 at (10, 20).
  return QRect(n[0], n[1], n[2] - n[0], n[3] - n[1]);
}

FontStyle parseSkinFontStyle(std::string_view value) {
  FontStyle style;
  style.bold = value.find("fsbold") != std::string_view::npos;
  style.italic = value.find("fsitalic") != std::string_view::npos;
  style.underline = value.find("fsunderline") != std::string_view::npos;
  style.strikeOut = value.find("fsstrikeout") != std::string_view::npos;
  return style;
}

TextAlignment parseSkinAlignment(std::string_view value, TextAlignment fallback) {
  if (value == "taleftjustify") return TextAlignment::LeftJustify;
  if (value == "tarightjustify") return TextAlignment::RightJustify;
  if (value == "tacenter") return TextAlignment::Center;
  return fallback;
}

}  // namespace vornaxel

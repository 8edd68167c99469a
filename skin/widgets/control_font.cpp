#include "skin/widgets/control_font.h"

#include <cmath>

#include "skin/installed_fonts.h"

namespace vornaxel {

namespace {

// Cell height over em height of the common Latin UI faces (Arial, Tahoma: about 1.15).
constexpr double kCellToEm = 1.0 / 1.15;

}  // namespace

QFont controlFont(const QString& family, int height, bool bold, bool italic) {
  QFont font(family);
  // Chinese captions fall back to a CJK face; the Latin face stays the one asked for.
  font.setStyleHint(QFont::SansSerif);
  const int pixels = height < 0 ? -height : static_cast<int>(std::lround(height * kCellToEm));
  font.setPixelSize(pixels > 0 ? pixels : 1);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont defaultControlFont() { return controlFont(QStringLiteral("Arial"), 14); }

QFont installedControlFont(const QString& family, int height, bool bold, bool italic) {
  return controlFont(installedFamily(family), height, bold, italic);
}

QFont installedDefaultControlFont() { return installedControlFont(QStringLiteral("Arial"), 14); }

QStringList storedControlFamilies() {
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")};
}

}  // namespace vornaxel

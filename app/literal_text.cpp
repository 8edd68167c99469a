/*
 * Escapes text so that Qt's mnemonic and rich-text parsing give back the original characters.
 */
#include "app/literal_text.h"

namespace vornaxel {

QString withoutMnemonic(const QString& text) {
  QString literal = text;
  return literal.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString plainToolTip(const QString& text) {
  // Wrapped in markup, an empty text would no longer count as no tooltip.
  if (text.isEmpty()) return text;
  return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace vornaxel

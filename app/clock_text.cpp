#include "app/clock_text.h"

namespace vornaxel {

namespace {

// A desktop's long time format is hours, minutes and seconds; Qt's also names the time zone,
// which a status bar clock has no room for.
QString longTimeFormat(const QLocale& locale) {
  const QString full = locale.timeFormat(QLocale::LongFormat);
  QString format;
  bool quoted = false;
  for (const QChar c : full) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
    }
    if (quoted || c != QLatin1Char('t')) {
      format += c;
    }
  }
  return format.simplified();
}

}  // namespace

QString clockText(const QDateTime& now, const QLocale& locale) {
  QString date = locale.toString(now.date(), QLocale::ShortFormat);
  const QTime time = now.time();
  if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) {
    return date;
  }
  return date + QLatin1Char(' ') + locale.toString(time, longTimeFormat(locale));
}

}  // namespace vornaxel

/*
 * Checks, in a Chinese and the C locale, that midnight gives the short date alone and a later
 * moment the date, one space and a time with seconds.
 */
#include <gtest/gtest.h>

#include "app/clock_text.h"

using vornaxel::clockText;

TEST(ClockText, DateSpaceLongTimeAndDateAloneAtMidnight) {
  const QDate day(2026, 12, 15);
  for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China), QLocale::c()}) {
    const QString date = locale.toString(day, QLocale::ShortFormat);
    EXPECT_EQ(clockText(QDateTime(day, QTime(0, 0, 0)), locale), date);

    const QString afternoon = clockText(QDateTime(day, QTime(13, 5, 9)), locale);
    ASSERT_TRUE(afternoon.startsWith(date + QLatin1Char(' '))) << afternoon.toStdString();
    // Seconds show, so the pane changes once a second; the time zone does not.
    EXPECT_TRUE(afternoon.contains(QStringLiteral("05:09"))) << afternoon.toStdString();
    // One second past midnight is enough to bring the time back.
    EXPECT_NE(clockText(QDateTime(day, QTime(0, 0, 1)), locale), date);
  }
}

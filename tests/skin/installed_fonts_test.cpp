#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "skin/installed_fonts.h"

namespace vornaxel {
namespace {

// Mapped on the settling thread or by whoever asks, a Windows font name comes out as a family
// the machine has, and a family the machine has as itself. A name queued once that thread has
// ended is worked out when asked for, not waited for. The font configuration read ahead on a
// thread of its own, as the program starts, leaves Qt's font list whole.
TEST(InstalledFonts, NamesMapToFamiliesTheMachineHas) {
  waitForFontConfiguration();  // nothing started: at once
  startReadingFontConfiguration();
  waitForFontConfiguration();
  const QStringList installed = QFontDatabase::families();
  ASSERT_FALSE(installed.isEmpty());
  settleFamiliesSoon({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
  startSettlingFamilies();
  for (const QString& name : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
    EXPECT_TRUE(installed.contains(installedFamily(name))) << name.toStdString();
  }
  settleFamiliesSoon({QStringLiteral("Tahoma")});
  EXPECT_TRUE(installed.contains(installedFamily(QStringLiteral("Tahoma"))));
  const QString arial = installedFamily(QStringLiteral("Arial"));
  EXPECT_EQ(installedFamily(arial), arial);
}

// However it is worked out, a name comes out as the family Qt itself settles on for a control
// font of that name: names the machine lacks (Windows faces with and without a metric twin,
// a serif and a fixed-pitch one, a name nobody has), and one it has.
TEST(InstalledFonts, NamesMapAsQtWouldMatchThem) {
  const QStringList installed = QFontDatabase::families();
  ASSERT_FALSE(installed.isEmpty());
  for (const QString& name :
       {QStringLiteral("Courier New"), QStringLiteral("Times New Roman"), QStringLiteral("Verdana"),
        QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
        QStringLiteral("No Such Family Anywhere"), installed.constFirst()}) {
    QFont request(name);
    request.setStyleHint(QFont::SansSerif);
    EXPECT_EQ(installedFamily(name), QFontInfo(request).family()) << name.toStdString();
  }
}

}  // namespace
}  // namespace vornaxel

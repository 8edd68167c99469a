#include <gtest/gtest.h>

#include <QFontDatabase>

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

}  // namespace
}  // namespace vornaxel

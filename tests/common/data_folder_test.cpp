#include "common/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/program_folder.h"

namespace vornaxel {
namespace {

struct PlaceCase {
  const char* what;
  ProgramSite site;
  DataPlace expected;
};

TEST(DataFolder, PortableCopiesKeepFilesBesideThemselvesInstalledOnesPerUser) {
  const PlaceCase cases[] = {
      {"build tree or unpacked portable folder", {false, true}, DataPlace::BesideProgram},
      {"portable copy on a read-only medium", {false, false}, DataPlace::PerUser},
      {"installed, run by a user", {true, false}, DataPlace::PerUser},
      {"installed, run as root (prefix writable)", {true, true}, DataPlace::PerUser},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(chooseDataPlace(c.site), c.expected) << c.what;
  }
}

// A fake install root on disk: the program folder is made under it and the desktop file, when
// given, is written.
struct LayoutCase {
  const char* what;
  const char* programDir;  // relative to the fake root
  const char* desktopFile;
  bool installed;
};

TEST(DataFolder, RecognisesTheInstallLayoutUnderAnyPrefix) {
  const char* const kId = "com.vornaxel.Vornaxel";
  const LayoutCase cases[] = {
      {"prefix /usr", "usr/bin", "usr/share/applications/com.vornaxel.Vornaxel.desktop", true},
      {"cmake --install --prefix", "opt/vx/bin",
       "opt/vx/share/applications/com.vornaxel.Vornaxel.desktop", true},
      {"build tree", "build/app", nullptr, false},
      {"a bin folder without the desktop file", "home/me/bin", nullptr, false},
      {"a bin folder beside another program's desktop file", "usr/bin",
       "usr/share/applications/org.other.App.desktop", false},
      {"desktop file of the prefix, program elsewhere", "usr/lib/vx",
       "usr/share/applications/com.vornaxel.Vornaxel.desktop", false},
  };
  for (const LayoutCase& c : cases) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString programDir = root.filePath(QString::fromUtf8(c.programDir));
    ASSERT_TRUE(QDir().mkpath(programDir));
    if (c.desktopFile != nullptr) {
      const QString desktop = root.filePath(QString::fromUtf8(c.desktopFile));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(desktop).path()));
      QFile file(desktop);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(isInstalledLayout(programDir, "bin", "share", kId), c.installed) << c.what;
    EXPECT_EQ(isInstalledLayout(programDir + QLatin1Char('/'), "bin", "share", kId), c.installed)
        << c.what << " (trailing separator)";
  }
}

TEST(DataFolder, FoldersEndWithTheSeparatorAndThePerUserOneExists) {
  QStandardPaths::setTestModeEnabled(true);
  const std::string perUser = folderFor(DataPlace::PerUser);
  QStandardPaths::setTestModeEnabled(false);
  ASSERT_FALSE(perUser.empty());
  EXPECT_EQ(perUser.back(), '/');
  EXPECT_TRUE(QDir(QString::fromLocal8Bit(perUser.c_str())).exists());
  EXPECT_NE(perUser, programFolder());
  EXPECT_EQ(folderFor(DataPlace::BesideProgram), programFolder());
}

TEST(DataFolder, TheTestProgramInTheBuildTreeIsAPortableCopy) {
  EXPECT_EQ(dataFolder(), programFolder());
}

}  // namespace
}  // namespace vornaxel

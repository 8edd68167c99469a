/*
 * Checks the choice of data folder from the pure decision up to real folders on disk. Tables of
 * cases drive the decision from a ProgramSite, the recognition of an installed prefix and the
 * reasons why a file cannot be kept; the remaining tests ask for the actual folders. Disk cases
 * build their layout in temporary folders, so they don't depend on what the machine has installed.
 * Two tests change process-wide state, Qt's test mode and XDG_DATA_HOME, and put it back before
 * their first expectation.
 */
#include "common/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/program_folder.h"

namespace vornaxel {
namespace {

struct PlaceCase {
  const char* what;
  // Filled by position: first whether the program is installed, then whether its folder can be
  // written.
  ProgramSite site;
  DataPlace expected;
};

// Being installed outweighs a writable folder: {true, true} still gives PerUser, so running as
// root does not put data into the prefix. Only {false, true} gives BesideProgram.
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
  // Also relative to the fake root; nullptr writes no desktop file.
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
    // A new root for each case keeps an earlier desktop file from counting: "usr/bin" is installed
    // in the first case and must not be in the fifth.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString programDir = root.filePath(QString::fromUtf8(c.programDir));
    ASSERT_TRUE(QDir().mkpath(programDir));
    if (c.desktopFile != nullptr) {
      const QString desktop = root.filePath(QString::fromUtf8(c.desktopFile));
      // Opening a file for writing does not create its parent folders, so they are made first.
      ASSERT_TRUE(QDir().mkpath(QFileInfo(desktop).path()));
      QFile file(desktop);
      // Opening creates the file and nothing is written to it, so the installed cases must be
      // recognised from an empty desktop file.
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(isInstalledLayout(programDir, "bin", "share", kId), c.installed) << c.what;
    EXPECT_EQ(isInstalledLayout(programDir + QLatin1Char('/'), "bin", "share", kId), c.installed)
        << c.what << " (trailing separator)";
  }
}

TEST(DataFolder, FoldersEndWithTheSeparatorAndThePerUserOneExists) {
  // Test mode points QStandardPaths at separate test locations, away from the real user's data. It
  // is switched off before the ASSERT below, which would otherwise leave the test with the mode
  // still on.
  QStandardPaths::setTestModeEnabled(true);
  const QString perUser = folderFor(DataPlace::PerUser);
  QStandardPaths::setTestModeEnabled(false);
  ASSERT_FALSE(perUser.isEmpty());
  EXPECT_TRUE(perUser.endsWith('/'));
  EXPECT_TRUE(QDir(perUser).exists());
  EXPECT_NE(perUser, programFolder());
  EXPECT_EQ(folderFor(DataPlace::BesideProgram), programFolder());
}

// A user's data folder named in characters no ANSI code page holds comes back whole, is made,
// and takes the settings file.
TEST(DataFolder, PerUserFolderNamedOutsideAnyCodePage) {
  QTemporaryDir home;
  const QString dataHome = home.filePath(QString::fromUtf8("数据😀"));
  // The optional keeps "unset" apart from "set but empty", so that the variable is restored
  // exactly as it was.
  const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("XDG_DATA_HOME")
                                              ? std::optional(qgetenv("XDG_DATA_HOME"))
                                              : std::nullopt;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
  const QString perUser = folderFor(DataPlace::PerUser);
  if (saved) {
    qputenv("XDG_DATA_HOME", *saved);
  } else {
    qunsetenv("XDG_DATA_HOME");
  }

  // The added '/' rules out a sibling folder whose name merely begins with the same characters.
  EXPECT_TRUE(perUser.startsWith(dataHome + '/')) << perUser.toStdString();
  EXPECT_TRUE(perUser.endsWith('/'));
  EXPECT_TRUE(QDir(perUser).exists());
  // An empty reason means that the file can be kept.
  EXPECT_TRUE(whyFileCannotBeKept(perUser, "SetConfig.ini").isEmpty());
}

// Rests on the test binary running from a writable folder outside an install layout, the one
// combination that the first table maps to BesideProgram.
TEST(DataFolder, TheTestProgramInTheBuildTreeIsAPortableCopy) {
  EXPECT_EQ(dataFolder(), programFolder());
}

// Whether a file can be written into the data folder is told from the folder's entries alone:
// nothing is opened, so a FIFO under the name does not block the test.
TEST(DataFolder, TellsWhenAFileCannotBeKeptInTheFolder) {
  struct Case {
    const char* what;
    // Prepares the entries under root and returns the folder to ask about, which may be a path
    // below root. These functions return a QString, so they use EXPECT; a failing ASSERT returns
    // no value and would not compile here.
    std::function<QString(const QString& root)> make;  // gives the folder
    const char* reason;                                // nullptr: the file can be kept
  };
  const auto file = [](const QString& path, QFileDevice::Permissions permissions) {
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    EXPECT_TRUE(out.setPermissions(permissions));
  };
  const auto readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  std::vector<Case> cases = {
      {"a writable folder without the file", [](const QString& root) { return root; }, nullptr},
      {"a writable folder with the file",
       [&](const QString& root) {
         file(root + "/SetConfig.ini", readWrite);
         return root;
       },
       nullptr},
      {"the name taken by a folder",
       [](const QString& root) {
         EXPECT_TRUE(QDir(root).mkdir("SetConfig.ini"));
         return root;
       },
       "is not a file"},
      {"the name taken by a FIFO",
       [](const QString& root) {
         // Mode 0600 gives the owner read and write access, so the refusal must come from the
         // entry's type and not from its permissions.
         EXPECT_EQ(::mkfifo(QFile::encodeName(root + "/SetConfig.ini").constData(), 0600), 0);
         return root;
       },
       "is not a file"},
      {"the name taken by a link to nothing",
       [](const QString& root) {
         // QFile::exists follows links and gives false for this one, so a plain existence check
         // would take the name as free.
         EXPECT_TRUE(QFile::link(root + "/gone", root + "/SetConfig.ini"));
         return root;
       },
       "is not a file"},
      {"the folder is a file",
       [&](const QString& root) {
         file(root + "/data", readWrite);
         return root + "/data";
       },
       "is not a folder"},
      {"the folder is missing", [](const QString& root) { return root + "/gone"; },
       "does not exist"},
  };
  // Permissions do not bind the superuser.
  if (::geteuid() != 0) {
    cases.push_back(
        {"a read-only folder",
         [](const QString& root) {
           // The execute bit stays so that entries in the folder can still be looked up; only
           // writing is taken away.
           EXPECT_TRUE(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
           return root;
         },
         "cannot be written"});
    cases.push_back({"a read-only file",
                     [&](const QString& root) {
                       file(root + "/SetConfig.ini", QFileDevice::ReadOwner);
                       return root;
                     },
                     "cannot be written"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Named in characters no ANSI code page holds: the reason names the folder whole.
    QTemporaryDir root(QDir::tempPath() + QString::fromUtf8("/数据😀-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    const QString folder = c.make(root.path());
    // The folder is passed with its trailing separator, as folderFor returns it. For "the folder
    // is a file" this asks about "<root>/data/", which must still be reported as not a folder.
    const QString reason = whyFileCannotBeKept(folder + "/", "SetConfig.ini");
    if (c.reason == nullptr) {
      EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
    } else {
      EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
      EXPECT_TRUE(reason.contains(folder)) << reason.toStdString();
    }
    // Gives the owner write access again after the read-only case, since entries cannot be deleted
    // from a folder without it and QTemporaryDir removes the tree at the end of each pass. The
    // EXPECT checks above don't leave the loop body, so this runs even when they fail.
    QFile::setPermissions(root.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

}  // namespace
}  // namespace vornaxel

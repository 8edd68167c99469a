#include "promo/setting_access.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "common/gbk_text.h"
#include "promo/settings_codec.h"
#include "vornaxel/config.h"

#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#endif

namespace vornaxel::promo {
namespace {

class SettingAccess : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  void writeText(const QString& name, const QByteArray& text) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray readText(const QString& name) const {
    QFile file(dir_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  std::string read(const QString& file, const std::string& section, const std::string& key) {
    return readSetting(file, section, key);
  }

  QTemporaryDir dir_;
};

TEST_F(SettingAccess, WriteCreatesFileAndReadGivesTheValueBack) {
  const QString file = path("SetConfig.ini");
  const std::string address = gbkFromUtf8("http://例子.测试/横幅.gif");
  writeSetting(file, "qzvpath", "fname1", address);
  EXPECT_EQ(read(file, "qzvpath", "fname1"), address);

  // Stored form: the key, "=", the scrambled upper-case hex, nothing else.
  const QByteArray expectedLine = QByteArray("fname1=") + QByteArray::fromStdString(scrambleValue(
                                                              address, config::kScrambleKey));
  EXPECT_TRUE(readText("SetConfig.ini").split('\n').contains(expectedLine))
      << readText("SetConfig.ini").toStdString();
}

// A data folder named in characters no ANSI code page holds: the file is written there under
// its own name, read back, and named whole when it cannot be written.
TEST_F(SettingAccess, FolderNamedOutsideAnyCodePageHoldsTheFile) {
  const QString folder = QString::fromUtf8("数据😀");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(folder));
  const QString file = path(folder + "/SetConfig.ini");
  const std::string address = gbkFromUtf8("http://例子.测试/横幅.gif");
  writeSetting(file, "qzvpath", "fname1", address);
  writeSetting(file, "qzvlink", "fname1", "http://maker.example/1");
  EXPECT_EQ(read(file, "qzvpath", "fname1"), address);
  EXPECT_EQ(SettingsFile::load(file).read("qzvlink", "fname1"), "http://maker.example/1");
  EXPECT_EQ(QDir(dir_.filePath(folder)).entryList(QDir::Files | QDir::Hidden),
            QStringList{"SetConfig.ini"});

  const QString missing = path(folder + QString::fromUtf8("/缺失/SetConfig.ini"));
  try {
    writeSetting(missing, "s", "k", "v");
    FAIL() << "no error";
  } catch (const SettingsWriteError& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(missing)) << error.what();
  }
}

TEST_F(SettingAccess, MissingFileSectionOrKeyReadsAsEmpty) {
  const QString file = path("SetConfig.ini");
  writeSetting(file, "qzvpath", "fname1", "http://a.example/1.gif");
  const struct {
    QString file;
    std::string section, key;
  } cases[] = {
      {path("absent.ini"), "qzvpath", "fname1"},
      {path("no-folder/SetConfig.ini"), "qzvpath", "fname1"},
      {file, "qzvlink", "fname1"},
      {file, "qzvpath", "fname2"},
      {path(""), "qzvpath", "fname1"},  // a folder, not a file
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.file, c.section, c.key), "")
        << c.file.toStdString() << " [" << c.section << "] " << c.key;
  }
}

// findSetting tells a key that is not there from one whose value is empty; readSetting gives
// an empty text for both.
TEST_F(SettingAccess, FindTellsAMissingKeyFromAnEmptyValue) {
  writeText("SetConfig.ini", "[qzvpath]\nblank=\nspaced =  \nquotes=\"\"\n");
  const QString file = path("SetConfig.ini");
  writeSetting(file, "qzvpath", "written", "");
  writeSetting(file, "qzvpath", "fname1", "http://a.example/1.gif");
  const struct {
    QString file;
    std::string section, key;
    std::optional<std::string> found;
  } cases[] = {
      {file, "qzvpath", "blank", ""},
      {file, "qzvpath", "spaced", ""},
      {file, "qzvpath", "quotes", ""},
      {file, "qzvpath", "written", ""},
      {file, "QZVPATH", "FName1", "http://a.example/1.gif"},
      {file, "qzvpath", "fname2", std::nullopt},
      {file, "qzvlink", "fname1", std::nullopt},
      {path("absent.ini"), "qzvpath", "fname1", std::nullopt},
      {path(""), "qzvpath", "fname1", std::nullopt},  // a folder, not a file
  };
  const SettingsFile loaded = SettingsFile::load(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString() + " [" + c.section + "] " + c.key);
    EXPECT_EQ(findSetting(c.file, c.section, c.key), c.found);
    EXPECT_EQ(read(c.file, c.section, c.key), c.found.value_or(""));
    if (c.file == file) {
      EXPECT_EQ(loaded.find(c.section, c.key), c.found);
    }
  }
}

TEST_F(SettingAccess, SectionAndKeyNamesIgnoreCase) {
  const QString file = path("SetConfig.ini");
  writeSetting(file, "QzvPath", "FNAME1", "first");
  EXPECT_EQ(read(file, "qzvpath", "fname1"), "first");
  // Writing under another spelling replaces the value instead of adding a second key.
  writeSetting(file, "qzvpath", "fname1", "second");
  EXPECT_EQ(read(file, "QZVPATH", "Fname1"), "second");
  EXPECT_EQ(readText("SetConfig.ini").count("="), 1);
}

TEST_F(SettingAccess, WriteKeepsTheRestOfTheFile) {
  writeText("SetConfig.ini",
            "; published settings\r\n"
            "[other]\r\n"
            "a=1\r\n"
            "[qzvpath]\r\n"
            "fname2=" +
                QByteArray::fromStdString(scrambleValue("two", config::kScrambleKey)) +
                "\r\n"
                "[qzvlink]\r\n"
                "fname1=" +
                QByteArray::fromStdString(scrambleValue("link", config::kScrambleKey)) + "\r\n");
  const QString file = path("SetConfig.ini");
  writeSetting(file, "qzvpath", "fname1", "one");
  writeSetting(file, "new", "k", "v");

  EXPECT_EQ(read(file, "qzvpath", "fname1"), "one");
  EXPECT_EQ(read(file, "qzvpath", "fname2"), "two");
  EXPECT_EQ(read(file, "qzvlink", "fname1"), "link");
  EXPECT_EQ(read(file, "new", "k"), "v");
  const QByteArray text = readText("SetConfig.ini");
  EXPECT_TRUE(text.contains("; published settings")) << text.toStdString();
  EXPECT_TRUE(text.contains("a=1")) << text.toStdString();
}

// A write changes one value and nothing else: comments, lines the reader skips, spacing,
// other spellings and line ends stay byte for byte.
TEST_F(SettingAccess, WriteChangesOnlyTheValueItSets) {
  const auto stored = [](const char* plain) {
    return QByteArray::fromStdString(scrambleValue(plain, config::kScrambleKey));
  };
  const QByteArray maker =
      "; maker's file\r\n[QzvPath]\r\n  FName1 = 00 \r\nno equals sign\r\n\r\n# note\r\n"
      "[qzvlink]\r\nfname1=AB";
  const struct {
    const char* name;
    QByteArray before;
    std::string section, key;
    const char* value;
    QByteArray after;
  } cases[] = {
      {"replace keeps the key's spelling and spacing", maker, "qzvpath", "fname1", "v",
       "; maker's file\r\n[QzvPath]\r\n  FName1 =" + stored("v") +
           "\r\nno equals sign\r\n\r\n# note\r\n[qzvlink]\r\nfname1=AB"},
      {"new key after the section's last entry, line end of the file", maker, "qzvlink", "fname2",
       "w",
       "; maker's file\r\n[QzvPath]\r\n  FName1 = 00 \r\nno equals sign\r\n\r\n# note\r\n"
       "[qzvlink]\r\nfname1=AB\r\nfname2=" +
           stored("w") + "\r\n"},
      {"new key right after the header of an empty section", "[a]\n[b]\nk=1\n", "a", "k", "x",
       "[a]\nk=" + stored("x") + "\n[b]\nk=1\n"},
      {"new section at the end", "[a]\nk=1", "b", "k", "y",
       "[a]\nk=1\n[b]\nk=" + stored("y") + "\n"},
      {"first of duplicates, in a second block", "[s]\na=1\n[t]\n[S]\nk=1\nk=2\n", "s", "k", "z",
       "[s]\na=1\n[t]\n[S]\nk=" + stored("z") + "\nk=2\n"},
      {"lone CR line ends", "[s]\rk=1\r", "s", "j", "q", "[s]\rk=1\rj=" + stored("q") + "\r"},
      {"empty file", "", "s", "k", "e", "[s]\nk=" + stored("e") + "\n"},
      {"a lone [ at the end stays last", "[a]\nk=1\n[", "b", "k", "y",
       "[a]\nk=1\n[b]\nk=" + stored("y") + "\n["},
      {"a lone [ takes the next line for its name", "[\n\nt]\nk=1\n", "t", "j", "w",
       "[\n\nt]\nk=1\nj=" + stored("w") + "\n"},
      {"a header without ] ends the section for the reader", "[s]\na=1\n[t\nb=2\n", "s", "k", "f",
       "[s]\na=1\nk=" + stored("f") + "\n[t\nb=2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeText("SetConfig.ini", c.before);
    writeSetting(path("SetConfig.ini"), c.section, c.key, c.value);
    EXPECT_EQ(readText("SetConfig.ini"), c.after);
    EXPECT_EQ(read(path("SetConfig.ini"), c.section, c.key), c.value);
  }
}

TEST_F(SettingAccess, ReadsHandWrittenFilesLikeTheProfileFunctions) {
  const QByteArray stored = QByteArray::fromStdString(scrambleValue("abc", config::kScrambleKey));
  const QByteArrayList lines = {
      "[QZVPATH]",
      "fname1 = " + stored + "  ",  // spaces around the value are dropped
      "fname1=" + stored.left(2),   // a duplicate: the first one counts
      "quoted=\"" + stored + "\"",  // one pair of matching quotes is dropped
      "single='" + stored + "'",
      "lower=" + stored.toLower(),  // lower-case digits: the digit rule, no error
      "junk=zz!!",
  };
  writeText("hand.ini", lines.join("\n") + "\n");
  const QString file = path("hand.ini");
  EXPECT_EQ(read(file, "qzvpath", "fname1"), "abc");
  EXPECT_EQ(read(file, "qzvpath", "quoted"), "abc");
  EXPECT_EQ(read(file, "qzvpath", "single"), "abc");
  EXPECT_EQ(read(file, "qzvpath", "lower"),
            unscrambleValue(stored.toLower().toStdString(), config::kScrambleKey));
  EXPECT_EQ(read(file, "qzvpath", "junk").size(), 2u);
}

TEST_F(SettingAccess, ReadSeesAtMost2047StoredCharacters) {
  const QString file = path("long.ini");
  std::string plain;
  for (int i = 0; i < 1500; ++i) {
    plain += static_cast<char>('a' + i % 26);
  }
  writeSetting(file, "s", "k", plain);
  EXPECT_EQ(read(file, "s", "k"), plain.substr(0, 1023));

  writeSetting(file, "s", "exact", plain.substr(0, 1023));
  EXPECT_EQ(read(file, "s", "exact"), plain.substr(0, 1023));
}

TEST_F(SettingAccess, WriteThatCannotBeCarriedOutNamesTheFile) {
  const QString file = path("no-such-folder/SetConfig.ini");
  try {
    writeSetting(file, "s", "k", "v");
    FAIL() << "no error";
  } catch (const SettingsWriteError& error) {
    EXPECT_NE(std::string(error.what()).find("no-such-folder/SetConfig.ini"), std::string::npos)
        << error.what();
  }
  EXPECT_FALSE(QDir(dir_.filePath("no-such-folder")).exists());

  // A folder where the file should be: neither readable as a file nor writable.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.ini"));
  EXPECT_THROW(writeSetting(path("taken.ini"), "s", "k", "v"), SettingsWriteError);
}

#if defined(Q_OS_LINUX)

// The most memory this process has ever held (VmHWM), in KiB; reset first where the system
// allows, so that an earlier test's peak does not hide a new one.
qint64 peakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) {
      return line.mid(6).trimmed().split(' ').front().toLongLong();
    }
  }
  return -1;
}

void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) {
    clear.write("5");
  }
}

// No download can leave a settings file over the cap, so one that is larger is none of the
// maker's: it reads as missing, and is never read whole to find that out.
TEST_F(SettingAccess, FileOverTheCapReadsAsMissingWithoutBeingRead) {
  const QByteArray entry =
      "[qzvpath]\r\nfname1=" + QByteArray::fromStdString(scrambleValue("x", config::kScrambleKey)) +
      "\r\n;";
  const struct {
    const char* what;
    qint64 size;
    bool readable;
  } cases[] = {
      {"exactly at the cap", config::kMaxSettingsBytes, true},
      {"one byte over", config::kMaxSettingsBytes + 1, false},
      {"200 MB, sparse", qint64{200} << 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeText("big.ini", entry);
    QFile file(dir_.filePath("big.ini"));
    ASSERT_TRUE(file.resize(c.size));  // a comment of NUL bytes up to the size
    const QString big = path("big.ini");
    resetPeak();
    const qint64 before = peakKiB();
    ASSERT_GT(before, 0);
    EXPECT_EQ(findSetting(big, "qzvpath", "fname1"),
              c.readable ? std::optional<std::string>("x") : std::nullopt);
    EXPECT_EQ(SettingsFile::load(big).find("qzvpath", "fname1").has_value(), c.readable);
    // Reading the file whole would add its size to the peak.
    EXPECT_LT(peakKiB() - before, 64 * 1024);
    if (!c.readable) {
      EXPECT_THROW(writeSetting(big, "qzvpath", "fname1", "y"), SettingsWriteError);
      EXPECT_EQ(QFileInfo(dir_.filePath("big.ini")).size(), c.size);
    }
  }
}

// Something other than a file under the settings file's name is never opened: a FIFO would
// block the reader until a writer came, a device could be endless.
TEST_F(SettingAccess, FolderFifoOrDeviceUnderTheNameIsNeitherReadNorWaitedOn) {
  const struct {
    const char* what;
    std::function<QString()> make;
  } cases[] = {
      {"a folder",
       [&] {
         EXPECT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
         return path("folder.ini");
       }},
      {"a FIFO",
       [&] {
         EXPECT_EQ(::mkfifo(QFile::encodeName(dir_.filePath("fifo.ini")).constData(), 0600), 0);
         return path("fifo.ini");
       }},
      {"a link to a FIFO",
       [&] {
         EXPECT_EQ(::mkfifo(QFile::encodeName(dir_.filePath("fifo2")).constData(), 0600), 0);
         EXPECT_TRUE(QFile::link(dir_.filePath("fifo2"), dir_.filePath("fifolink.ini")));
         return path("fifolink.ini");
       }},
      {"an endless device", [] { return QStringLiteral("/dev/zero"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = c.make();
    // On this thread: a blocking open would hang the test here.
    EXPECT_EQ(findSetting(file, "qzvpath", "fname1"), std::nullopt);
    EXPECT_EQ(read(file, "qzvpath", "fname1"), "");
    if (!file.startsWith("/dev/")) {
      EXPECT_THROW(writeSetting(file, "qzvpath", "fname1", "y"), SettingsWriteError);
    }
  }
  EXPECT_TRUE(QFileInfo(dir_.filePath("fifo.ini")).exists());
  EXPECT_FALSE(QFileInfo(dir_.filePath("fifo.ini")).isFile());
}

#endif

}  // namespace
}  // namespace vornaxel::promo

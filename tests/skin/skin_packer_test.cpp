/*
 * Packs skin folders written to a temporary directory and reads the result back through the
 * container and image readers. The fixture lays down a folder that packs; each refusal test then
 * spoils one thing and expects SkinError. That way a refusal can be traced to the change made and
 * not to the starting files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin/skin_image.h"
#include "skin/skin_text.h"
#include "skin_fixtures.h"
#include "skin_packer.h"

namespace vornaxel {
namespace {

// Line endings are mixed and the last line has none, so packing has to normalise them. The active
// pictures are listed as b, then a, which tells list order from alphabetical order.
const char* const kIni =
    "[VERSION]\n"
    "ver=1\n"
    "[PICTURES]\n"
    "picture=main.bmp\n"
    "inactivepicture=\n"
    "mask=mask.bmp\n"
    "activepicturescount=2\n"
    "0=b.bmp\n"
    "1=a.bmp\n"
    "[FORMINFO]\r\n"
    "clientrect=4,27,281,206\r\n"
    "[SKINOBJECTS]\n"
    "count=0\n"
    "[SKINCONTROLS]\n"
    "count=0";

// Each test gets its own folder, which QTemporaryDir deletes afterwards.
struct PackerFixture : ::testing::Test {
  QTemporaryDir dir;

  void write(const QString& name, const QByteArray& bytes) {
    // Opening for writing empties an existing file, so tests can replace one by name. The file is
    // closed on return, which flushes the bytes before the packer reads them.
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    write("skin.ini", kIni);
    write("main.bmp", test::makeBmp(6, 4, 24));
    write("mask.bmp", test::makeBmp(6, 4, 8));
    write("a.bmp", test::makeBmp(3, 3, 24, Qt::red));
    write("b.bmp", test::makeBmp(2, 2, 1));
  }
};

TEST_F(PackerFixture, PacksPicturesInListOrderAndTheTextWithCrLf) {
  const QByteArray container = packSkinFolder(dir.path());
  const QByteArray compressed = readSkinContainer(container);
  // The second byte of the zlib header marks the highest compression level.
  EXPECT_EQ(static_cast<unsigned char>(compressed[1]), 0xDA);
  const SkinImageParts image = readSkinImage(inflateSkinImage(compressed));

  EXPECT_EQ(image.version, 3);
  EXPECT_EQ(image.mainBmp, test::makeBmp(6, 4, 24));
  EXPECT_TRUE(image.inactiveBmp.isEmpty());
  EXPECT_EQ(image.maskBmp, test::makeBmp(6, 4, 8));
  ASSERT_EQ(image.activeBmps.size(), 2u);
  EXPECT_EQ(image.activeBmps[0], test::makeBmp(2, 2, 1));
  EXPECT_EQ(image.activeBmps[1], test::makeBmp(3, 3, 24, Qt::red));

  EXPECT_TRUE(image.text.startsWith("[VERSION]\r\nver=1\r\n[PICTURES]\r\n"));
  EXPECT_TRUE(image.text.endsWith("[SKINCONTROLS]\r\ncount=0\r\n"));
  EXPECT_FALSE(image.text.contains("\r\r"));
  EXPECT_EQ(image.text.count("\r\n"), image.text.count('\n'));
  // One for each of the 15 lines, including the last, which had no line ending in the source.
  EXPECT_EQ(image.text.count('\n'), 15);
}

TEST_F(PackerFixture, RefusesATextWithoutARequiredSection) {
  for (const char* section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"}) {
    // Starts again from the full text, so exactly one section is missing each time and the message
    // has to name that one.
    QByteArray ini(kIni);
    ini.replace(QByteArray("[") + section + "]", "[renamed]");
    write("skin.ini", ini);
    try {
      packSkinFolder(dir.path());
      ADD_FAILURE() << "packed without " << section;
    } catch (const SkinError& e) {
      EXPECT_NE(std::string(e.what()).find(section), std::string::npos) << e.what();
    }
  }
}

TEST_F(PackerFixture, RefusesMissingOrBrokenFiles) {
  QDir(dir.path()).remove("a.bmp");
  EXPECT_THROW(packSkinFolder(dir.path()), SkinError);
  QByteArray cut = test::makeBmp(3, 3, 24);
  // The BMP's size field says 54 + 3 * 12 = 90 bytes while the file now holds 89.
  cut.chop(1);
  write("a.bmp", cut);
  EXPECT_THROW(packSkinFolder(dir.path()), SkinError);
  QDir(dir.path()).remove("skin.ini");
  EXPECT_THROW(packSkinFolder(dir.path()), SkinError);
}

// Each kind of name that must not be read: the packer refuses it at once, without blocking.
TEST_F(PackerFixture, ReadsOnlyRegularFilesInsideItsFolder) {
  const QString skin = dir.filePath("skin");
  ASSERT_TRUE(QDir(dir.path()).mkdir("skin"));
  // A sound picture outside the skin folder: a refusal can only come from where it lies, not from
  // its contents.
  write("outside.bmp", test::makeBmp(3, 3, 24));
  // a.bmp is left out because each case puts its own thing under that name.
  for (const char* name : {"skin.ini", "main.bmp", "mask.bmp", "b.bmp"}) {
    ASSERT_TRUE(QFile::copy(dir.filePath(name), skin + "/" + name));
  }
  struct Case {
    const char* name;
    std::function<void(const QString& path)> make;  // makes skin/a.bmp or names another file
    QByteArray listedName;
  };
  const auto listing = [&](const QByteArray& name) {
    QByteArray ini(kIni);
    ini.replace("1=a.bmp", "1=" + name);
    QFile file(skin + "/skin.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ini);
  };
  const Case cases[] = {
      {"FIFO",
       [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
       "a.bmp"},
      {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, "a.bmp"},
      {"link to a file outside",
       [&](const QString& p) { ASSERT_TRUE(QFile::link(dir.filePath("outside.bmp"), p)); },
       "a.bmp"},
      {"relative name leading out", [](const QString&) {}, "../outside.bmp"},
      {"absolute name", [](const QString&) {}, dir.filePath("outside.bmp").toUtf8()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = skin + "/a.bmp";
    // Clears what the previous case left. A folder needs a recursive removal; for a link, only the
    // link goes and its target stays.
    QFileInfo(target).isDir() ? void(QDir(target).removeRecursively())
                              : void(QFile::remove(target));
    c.make(target);
    listing(c.listedName);
    EXPECT_THROW(packSkinFolder(skin), SkinError);
  }
  // The same folder with a real a.bmp packs.
  QFile::remove(skin + "/a.bmp");
  ASSERT_TRUE(QFile::copy(dir.filePath("a.bmp"), skin + "/a.bmp"));
  listing("a.bmp");
  EXPECT_FALSE(packSkinFolder(skin).isEmpty());
}

// Empty text stays empty, a missing final line ending is added, and existing CR LF pairs are not
// doubled, so text that already complies comes out unchanged.
TEST(CrLfLines, EveryLineEndsInCrLf) {
  struct Case {
    QByteArray in, out;
  } cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\n", "a\r\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\n\nb\n", "a\r\n\r\nb\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(withCrLfLines(c.in), c.out) << c.in.toStdString();
}

}  // namespace
}  // namespace vornaxel

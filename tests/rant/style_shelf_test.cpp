/*
 * Writes style files into temporary folders and checks the shelf read from them: which styles it
 * offers, in what order, and which files it refuses with what message. The shelf puts the built-in
 * styles first and the folder's own after them. A shelf can also be updated for one path, and one
 * test holds that result against a fresh reading of the whole folder. Ids that differ in case
 * alone get a test of their own, where reading the folder and checking one file have to agree.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "rant/builtin_styles.h"
#include "rant/style_shelf.h"

using namespace vornaxel;

namespace {

constexpr char kGoodStyle[] = R"(name = "周一体"
lines = ["{day}又是周一啊！！！"]
[[questions]]
key = "day"
label = "今天"
)";

// Opening for writing empties an existing file, so the same path can be written again with other
// text; the file is closed when the QFile goes out of scope. A failed ASSERT leaves this helper,
// not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList idsOf(const StyleShelf& shelf) {
  QStringList ids;
  for (const RantStyle& style : shelf.styles) ids.append(style.id);
  return ids;
}

TEST(StyleShelf, BuiltinsFirstThenTheFolderByIdWithRefusedFilesSetAside) {
  // The XXXXXX is replaced to make the name unique; the Chinese characters and the emoji take the
  // paths beyond ASCII.
  const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/风格😀-XXXXXX"));
  const QString folder = dir.path() + QLatin1Char('/');
  writeFile(folder + QStringLiteral("周一.toml"), kGoodStyle);
  writeFile(folder + QStringLiteral("a_good.toml"), kGoodStyle);
  // Replaces the placeholder but not the question's key, so {night} has no question to belong to.
  writeFile(folder + QStringLiteral("broken.toml"),
            QByteArray(kGoodStyle).replace("{day}", "{night}"));
  writeFile(folder + QStringLiteral("classic.toml"), kGoodStyle);
  // Not style files: another extension, a hidden file, a folder with the right ending.
  writeFile(folder + QStringLiteral("notes.txt"), kGoodStyle);
  writeFile(folder + QStringLiteral(".hidden.toml"), kGoodStyle);
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub.toml")));
  // Never opened, so reading the folder cannot hang on it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("fifo.toml")).constData(), 0600), 0);

  const StyleShelf shelf = readStyleShelf(folder);

  QStringList expected;
  for (const RantStyle& style : builtinStyles()) expected.append(style.id);
  expected << QStringLiteral("a_good") << QStringLiteral("周一");
  EXPECT_EQ(idsOf(shelf), expected);
  ASSERT_NE(shelf.find(QStringLiteral("周一")), nullptr);
  EXPECT_EQ(shelf.find(QStringLiteral("周一"))->name, QStringLiteral("周一体"));
  EXPECT_EQ(shelf.find(QStringLiteral("classic"))->name, classicStyle().name)
      << "a file cannot replace a built-in style";

  // Three, not six: the text file, the hidden file and the folder are passed over without a
  // refusal, while the named pipe counts as a style file that cannot be used.
  ASSERT_EQ(shelf.refused.size(), 3);
  const struct {
    const char* id;
    const char* message;
  } refusals[] = {
      {"broken", "broken.toml:2:11: Unknown placeholder {night}"},
      {"classic", "classic.toml:1:1: The name classic belongs to a built-in style"},
      {"fifo", "fifo.toml:1:1: This is not a regular file."},
  };
  for (const auto& refusal : refusals) {
    const RefusedStyle* refused = shelf.findRefused(QString::fromUtf8(refusal.id));
    ASSERT_NE(refused, nullptr) << refusal.id;
    ASSERT_FALSE(refused->messages.isEmpty());
    EXPECT_TRUE(refused->messages.front().startsWith(folder))
        << refused->messages.front().toStdString();
    EXPECT_TRUE(refused->messages.front().contains(QString::fromUtf8(refusal.message)))
        << refused->messages.front().toStdString();
  }
}

TEST(StyleShelf, AMissingFolderLeavesTheBuiltinStyles) {
  const StyleShelf shelf = readStyleShelf(QStringLiteral("/nonexistent/styles/"));
  EXPECT_EQ(shelf.styles.size(), builtinStyles().size());
  EXPECT_TRUE(shelf.refused.isEmpty());
  EXPECT_EQ(shelf.find(QStringLiteral("nonexistent")), nullptr);
}

// A file read again alone takes its place as reading the whole folder would give it: in
// QDir's order by name, refused or not; the other files are left as they were read.
TEST(StyleShelf, AFileReadAgainAloneTakesItsPlace) {
  const QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  const QByteArray broken = QByteArray(kGoodStyle).replace("{day}", "{night}");
  writeFile(folder + QStringLiteral("b.toml"), kGoodStyle);
  writeFile(folder + QStringLiteral("周一.toml"), kGoodStyle);
  writeFile(folder + QStringLiteral("c.toml"), broken);
  StyleShelf shelf = readStyleShelf(folder);

  // The steps build on one another. a-b.toml has to land before a.toml, as - sorts before the dot
  // in the file names, though the ids alone would put a first. B.toml sorts before b.toml and
  // takes the id from it, so reading one path changes the entry of another. c.toml goes from
  // refused to read and is then removed.
  const struct {
    const char* file;
    const char* bytes;  // null: the file is removed
  } steps[] = {
      {"a-b.toml", kGoodStyle},       {"a.toml", kGoodStyle}, {"B.toml", kGoodStyle},
      {"b.toml", broken.constData()}, {"c.toml", kGoodStyle}, {"周一.toml", nullptr},
      {"classic.toml", kGoodStyle},   {"c.toml", nullptr},    {"zz.toml", broken.constData()},
  };
  for (const auto& step : steps) {
    const QString path = folder + QString::fromUtf8(step.file);
    if (step.bytes != nullptr) {
      writeFile(path, step.bytes);
    } else {
      ASSERT_TRUE(QFile::remove(path)) << step.file;
    }
    readStyleFileInto(shelf, path);
    // The fresh reading is the yardstick after each step, so a step that goes wrong is named at
    // once rather than at the end.
    EXPECT_TRUE(shelf == readStyleShelf(folder)) << step.file;
  }

  // Changed without being read again, a file keeps the entry it had.
  writeFile(folder + QStringLiteral("a.toml"), QByteArray(kGoodStyle).replace("周一体", "周二体"));
  readStyleFileInto(shelf, folder + QStringLiteral("B.toml"));
  ASSERT_NE(shelf.find(QStringLiteral("a")), nullptr);
  EXPECT_EQ(shelf.find(QStringLiteral("a"))->name, QStringLiteral("周一体"));
}

TEST(StyleShelf, ATooLargeFileIsRefusedUnread) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.toml"));
  // One byte over the limit. The content is one long TOML comment, so without the size check it
  // would draw messages about missing keys instead.
  writeFile(path, QByteArray(kMaxStyleFileBytes + 1, '#'));
  const StyleReading reading = readStyleFile(path);
  EXPECT_FALSE(reading.style);
  EXPECT_EQ(
      reading.messages,
      QStringList{path + QStringLiteral(":1:1: A style file may be at most 64 KiB, and this one is "
                                        "larger.")});
}

// Ids are compared without case, as two file names differing only in case cannot both stand on
// a Windows disk: the first by name is read, the second refused naming it; the folder and a
// check of one file agree.
TEST(StyleShelf, IdsDifferingOnlyInCaseCollide) {
  const QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  // Written in an order other than that of the names: mine.toml is written before Mine.toml, yet
  // Mine.toml wins, since M is 0x4D and m is 0x6D; É and é compare likewise.
  for (const char* name :
       {"Classic.toml", "mine.toml", "Mine.toml", "été.TOML", "ÉTÉ.toml", "other.Toml"}) {
    writeFile(folder + QString::fromUtf8(name), kGoodStyle);
  }

  const StyleShelf shelf = readStyleShelf(folder);

  QStringList expected;
  for (const RantStyle& style : builtinStyles()) expected.append(style.id);
  expected << QStringLiteral("Mine") << QStringLiteral("other") << QStringLiteral("ÉTÉ");
  EXPECT_EQ(idsOf(shelf), expected);
  ASSERT_NE(shelf.find(QStringLiteral("mINE")), nullptr);
  EXPECT_EQ(shelf.find(QStringLiteral("mINE"))->id, QStringLiteral("Mine"));

  const struct {
    const char* file;
    const char* message;
  } refusals[] = {
      {"Classic.toml",
       ":1:1: The name classic belongs to a built-in style, capitals or not: give the file "
       "another name."},
      {"mine.toml",
       ":1:1: Mine.toml in the same folder already has this name, capitals or not: give one of "
       "the two files another name."},
      {"été.TOML",
       ":1:1: ÉTÉ.toml in the same folder already has this name, capitals or not: give one of "
       "the two files another name."},
  };
  QStringList refusedIds;
  for (const RefusedStyle& refused : shelf.refused) refusedIds.append(refused.id);
  EXPECT_EQ(refusedIds, (QStringList{"Classic", "mine", "été"}));
  for (const auto& refusal : refusals) {
    const QString path = folder + QString::fromUtf8(refusal.file);
    const QStringList messages{path + QString::fromUtf8(refusal.message)};
    // Matched by path, which tells mine.toml from Mine.toml where the ids count as equal.
    const auto refused =
        std::find_if(shelf.refused.begin(), shelf.refused.end(),
                     [&](const RefusedStyle& style) { return style.path == path; });
    ASSERT_NE(refused, shelf.refused.end()) << refusal.file;
    EXPECT_EQ(refused->messages, messages);
    // Checking one path without a shelf has to look at the built-in ids and at the neighbours in
    // the folder to reach the same words.
    EXPECT_EQ(readFolderStyleFile(path).messages, messages) << refusal.file;
  }
  // The file that wins a clash is accepted on its own as well, though its rival lies beside it.
  EXPECT_TRUE(readFolderStyleFile(folder + QStringLiteral("Mine.toml")).style);
  EXPECT_TRUE(readFolderStyleFile(folder + QStringLiteral("other.Toml")).style);
}

}  // namespace

/*
 * Checks the styles kept as Qt resources under :/styles. The list from builtinStyles() has to
 * agree with the files in that folder, the classic style has to keep its fixed questions and
 * gender words, and each style has to work with its own example answers. For that last check the
 * keys used in the lines are collected first, then the examples become the answers given to
 * fillStyle().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "rant/builtin_styles.h"
#include "rant/style_engine.h"
#include "rant/style_file.h"

using namespace vornaxel;

namespace {

QStringList ids() {
  QStringList list;
  for (const RantStyle& style : builtinStyles()) list.append(style.id);
  return list;
}

TEST(BuiltinStyles, EveryResourceReadsCleanlyAndIsListedOnceClassicFirst) {
  const QStringList listed = ids();
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_EQ(listed.front(), "classic");
  EXPECT_TRUE(classicStyle() == builtinStyles().front());
  // Each one alone, as the window reads the style in force before the others.
  for (const RantStyle& style : builtinStyles()) {
    const RantStyle* alone = builtinStyle(style.id);
    // Fatal, since the next line dereferences the pointer.
    ASSERT_NE(alone, nullptr) << style.id.toStdString();
    EXPECT_TRUE(*alone == style) << style.id.toStdString();
  }
  EXPECT_EQ(builtinStyle(u"nonesuch"), nullptr);
  // A repeated id would collapse in the set and leave it smaller than the list.
  EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
  EXPECT_GE(listed.size(), 4);

  QStringList files;
  const QDir folder(QStringLiteral(":/styles"));
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(readStyle(file.readAll(), file.fileName()).messages, QStringList{})
        << name.toStdString();
    files.append(styleIdFromFileName(name));
  }
  // The list has classic in front, so only a sorted copy can match the folder's name order.
  // Equality works both ways: a file left out of the list fails, and so does a listed id without a
  // file.
  QStringList sorted = listed;
  sorted.sort();
  EXPECT_EQ(sorted, files);
}

TEST(BuiltinStyles, ClassicAsksWhatTheWindowAsks) {
  const RantStyle& classic = classicStyle();
  QStringList keys;
  for (const StyleQuestion& question : classic.questions) {
    keys.append(question.key);
    // The classic window shows no example text in its boxes.
    EXPECT_TRUE(question.example.isEmpty()) << question.key.toStdString();
  }
  EXPECT_EQ(keys, (QStringList{"profession", "since", "opinion", "event", "hobby"}));
  // Fatal, because the line below reads through gender.
  ASSERT_TRUE(classic.gender);
  EXPECT_EQ(classic.gender->choices, (QList<GenderChoice>{{"男", "老子"}, {"女", "老娘"}}));
  EXPECT_EQ(classic.lines.size(), 18);
}

// Every built-in style uses each of its questions, and its examples fill every line.
TEST(BuiltinStyles, EachUsesItsQuestionsAndFillsWithItsExamples) {
  for (const RantStyle& style : builtinStyles()) {
    SCOPED_TRACE(style.id.toStdString());
    EXPECT_FALSE(style.name.isEmpty());
    EXPECT_GE(style.lines.size(), 8);
    EXPECT_LE(style.lines.size(), 20);

    QSet<QString> used;
    for (const StyleLine& line : style.lines) {
      for (const StylePiece& piece : line) {
        // A key counts as used whether the line takes the whole answer or just its first
        // character.
        if (piece.kind == StylePiece::Kind::Answer ||
            piece.kind == StylePiece::Kind::FirstCharacter) {
          used.insert(piece.text);
        }
      }
    }
    StyleAnswers answers;
    for (const StyleQuestion& question : style.questions) {
      EXPECT_TRUE(used.contains(question.key)) << question.key.toStdString();
      EXPECT_FALSE(question.label.isEmpty()) << question.key.toStdString();
      if (style.id != u"classic") {
        EXPECT_FALSE(question.example.isEmpty()) << question.key.toStdString();
      }
      answers.byKey.insert(question.key, question.example);
    }
    // Index 0 is the first gender choice, 老子 in classic.
    answers.genderChoice = 0;
    const QStringList lines = fillStyle(style, answers);
    ASSERT_EQ(lines.size(), style.lines.size());
    // Classic is exempt because its examples are empty, so nothing here promises visible text on
    // each of its lines.
    for (const QString& line : lines) {
      EXPECT_FALSE(line.trimmed().isEmpty() && style.id != u"classic") << line.toStdString();
    }
  }
}

}  // namespace

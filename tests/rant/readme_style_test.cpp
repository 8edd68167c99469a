/*
 * Cuts the first toml block after one heading out of the README, reads it as a style file, answers
 * its questions with their own examples and expects the filled lines to hold no opening brace.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "rant/style_engine.h"
#include "rant/style_file.h"

using namespace vornaxel;

namespace {

// The README's example is what people copy first: it must read cleanly and fill every line.
TEST(ReadmeStyle, TheExampleFileReadsAndFills) {
  QFile readme(QStringLiteral(VORNAXEL_README));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype section = text.indexOf(QStringLiteral("### Write your own style"));
  ASSERT_GE(section, 0);
  const QString fence = QStringLiteral("```toml\n");
  const qsizetype start = text.indexOf(fence, section);
  ASSERT_GE(start, 0);
  // The search starts past the opening fence: its own backticks would match otherwise, end would
  // equal start, and the check below would fail.
  const qsizetype end = text.indexOf(QStringLiteral("```"), start + fence.size());
  ASSERT_GT(end, start);
  const QString example = text.mid(start + fence.size(), end - start - fence.size());

  const StyleReading reading = readStyle(example.toUtf8(), QStringLiteral("monday.toml"));
  ASSERT_TRUE(reading.style) << reading.messages.join(u'\n').toStdString();
  StyleAnswers answers;
  for (const StyleQuestion& question : reading.style->questions) {
    answers.byKey.insert(question.key, question.example);
  }
  // Picks the first gender word; -1 would leave it empty.
  answers.genderChoice = 0;
  for (const QString& line : fillStyle(*reading.style, answers)) {
    EXPECT_FALSE(line.contains(u'{')) << line.toStdString();
  }
}

}  // namespace

// A style of many placeholders filled with long answers: the rant is measured before it is
// composed, and one past 1 MiB is refused in every mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "program_run.h"

using namespace vornaxel::test;

namespace {

TEST(LongRant, PastOneMebibyteIsRefusedInEveryModeAndUpToItIsWritten) {
  QTemporaryDir folder;
  // Eleven lines of a hundred placeholders: the answer a thousand and a hundred times over.
  QByteArray text = "name = \"长\"\nlines = [\n";
  for (int line = 0; line < 11; ++line) {
    text += "  \"" + QByteArray("{a}").repeated(100) + "\",\n";
  }
  text += "]\n[[questions]]\nkey = \"a\"\nlabel = \"A\"\n";
  const QString style = folder.filePath(QStringLiteral("long.toml"));
  QFile file(style);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text), text.size());
  file.close();

  // 1100 answers of 950 bytes and eleven line ends: 1 045 011 bytes.
  const Outcome fits =
      runProgram({QStringLiteral("--print"), QStringLiteral("--style"), style, QStringLiteral("-")},
                 QByteArray(950, 'x') + '\n');
  EXPECT_EQ(fits.exitCode, 0) << fits.err.toStdString();
  EXPECT_EQ(fits.out.size(), 1'045'011);

  // With answers of 1000 bytes: 1 100 011.
  const QString picture = folder.filePath(QStringLiteral("rant.png"));
  for (const QStringList& mode :
       {QStringList{QStringLiteral("--print")}, QStringList{QStringLiteral("--gbk")},
        QStringList{QStringLiteral("--image"), picture}}) {
    const std::string label = mode.join(QLatin1Char(' ')).toStdString();
    const Outcome result =
        runProgram(mode + QStringList{QStringLiteral("--style"), style, QStringLiteral("-")},
                   QByteArray(1000, 'x') + '\n', nullptr);
    expectOneLineRefusal(result, 2, label);
    EXPECT_TRUE(result.err.contains("1100011 bytes")) << label << ": " << result.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(picture));
}

}  // namespace

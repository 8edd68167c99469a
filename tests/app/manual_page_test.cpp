// The manual page names every option the program's --help prints, with the same value names.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "program_run.h"

using namespace vornaxel::test;

namespace {

// The options --help lists, each as its name and value name run together: "--imagefile".
QStringList helpOptions() {
  const Outcome help = runProgram(args({"--help"}));
  EXPECT_EQ(help.exitCode, 0);
  const QStringList lines = QString::fromUtf8(help.out).split(QLatin1Char('\n'));
  QStringList options;
  for (qsizetype at = lines.indexOf(QStringLiteral("Options:")) + 1;
       at > 0 && at < lines.size() && !lines[at].isEmpty(); ++at) {
    // "  -h, -?, --help      Show ..." or "  --image <file>      Write ...".
    const QString column = lines[at].trimmed().section(QStringLiteral("  "), 0, 0);
    for (QString option : column.split(QStringLiteral(", "))) {
      option.remove(QRegularExpression(QStringLiteral("[<> ]")));
      options.append(option);
    }
  }
  return options;
}

// The tags of the page's .TP entries, as man shows them without fonts, quotes or blanks, each
// name of a tag that lists several on its own: "-h", "-?", "--help".
QSet<QString> manualTags() {
  QFile file(QStringLiteral(VORNAXEL_MANUAL));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList source = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  QSet<QString> tags;
  for (qsizetype i = 0; i + 1 < source.size(); ++i) {
    if (source[i] != QLatin1String(".TP")) {
      continue;
    }
    QString tag = source[i + 1];
    tag.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+")));
    tag.replace(QLatin1String("\\-"), QLatin1String("-"));
    tag.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]|[\" ]")));
    for (const QString& name : tag.split(QLatin1Char(','))) {
      tags.insert(name);
    }
  }
  return tags;
}

TEST(ManualPage, NamesEveryOptionTheHelpPrints) {
  const QStringList options = helpOptions();
  ASSERT_TRUE(options.contains(QStringLiteral("--imagefile"))) << options.join(u' ').toStdString();
  ASSERT_TRUE(options.contains(QStringLiteral("-?")));
  const QSet<QString> tags = manualTags();
  for (const QString& option : options) {
    EXPECT_TRUE(tags.contains(option)) << option.toStdString() << " is missing from the manual";
  }
}

}  // namespace

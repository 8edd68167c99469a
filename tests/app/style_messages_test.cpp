// What a person who makes a common mistake in a style file reads, in English and in Chinese:
// where the mistake is (the character that is wrong) and why, from --check-style, which reads a
// file as the style folder does.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "program_run.h"

namespace vornaxel::test {
namespace {

TEST(StyleMessages, CommonMistakesAreToldAtThePlaceInTheLocalesLanguage) {
  const struct {
    const char* file;
    const char* text;
    const char* english;
    // Both expected texts are the whole of the error output but for its final newline, so a second
    // message about the same file fails the case.
    const char* chinese;
  } cases[] = {
      {"misspelt.toml",
       "name = \"周一\"\nlines = [\"今天{wrok}了\"]\n[[questions]]\nkey = \"work\"\nlabel = "
       "\"工作\"\n",
       "misspelt.toml:2:13: Unknown placeholder {wrok}: this style has no question called wrok.",
       "misspelt.toml:2:13: 未知的占位符 {wrok}：这个风格没有叫 wrok 的问题"},
      {"unclosed.toml",
       "name = \"周一\"\nlines = [\"今天{work了\"]\n[[questions]]\nkey = \"work\"\nlabel = "
       "\"工作\"\n",
       "unclosed.toml:2:13: This { is never closed: end the placeholder with }, or write {{ for a "
       "{ of its own.",
       "unclosed.toml:2:13: 这个 { 没有配对的 }：请用 } 结束占位符；要写 { 本身请写 {{"},
      {"capitals.toml",
       "name = \"周一\"\nlines = [\"{Work}\"]\n[[questions]]\nkey = \"Work\"\nlabel = \"工作\"\n",
       "capitals.toml:4:7: The key Work cannot be used: key names may use only lowercase English "
       "letters, digits and underscores, and must start with a letter.",
       "capitals.toml:4:7: 键名 Work 不能用：键名只能用小写英文字母、数字和下划线，并以字母开头"},
      {"nameless.toml", "lines = [\"{work}\"]\n[[questions]]\nkey = \"work\"\nlabel = \"工作\"\n",
       "nameless.toml:1:1: name is missing: add name = \"…\".",
       "nameless.toml:1:1: 缺少 name：请加上 name = \"…\""},
      {"quote.toml", "name = \"周一\nlines = [\"{work}\"]\n",
       "quote.toml:1:11: This text has no closing quote before the line ends.",
       "quote.toml:1:11: 这段文字到行尾都没有结束的引号"},
      {"twice.toml",
       "name = \"周一\"\nlines = [\"{work}\"]\n[[questions]]\nkey = \"work\"\nlabel = \"工作\"\n"
       "[[questions]]\nkey = \"work\"\nlabel = \"又是工作\"\n",
       "twice.toml:7:7: Another question above already has the key work: each question needs a "
       "key of its own.",
       "twice.toml:7:7: 前面已经有问题用了键名 work：每个问题的键名都要不一样"},
  };
  QTemporaryDir folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    QFile file(folder.filePath(QString::fromLatin1(c.file)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.text);
    file.close();
    for (const auto& [lang, expected] :
         {std::pair{"C.UTF-8", c.english}, std::pair{"zh_CN.UTF-8", c.chinese}}) {
      QProcessEnvironment env = headless("no-such-platform");
      // Inserted after the environment is built, so this value replaces a LANG already in it.
      env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
      QProcess process;
      process.setProcessEnvironment(env);
      // The program is given the bare file name, which it finds only from this folder. That keeps
      // the temporary path out of the expected messages.
      process.setWorkingDirectory(folder.path());
      process.start(QStringLiteral(VORNAXEL_PROGRAM),
                    {QStringLiteral("--check-style"), QString::fromLatin1(c.file)});
      // Ends the program's standard input, so a read from it meets end of file instead of waiting.
      process.closeWriteChannel();
      const Outcome checked = finish(process);
      EXPECT_EQ(checked.exitCode, 1) << lang;
      // toStdString gives UTF-8, the encoding the Chinese literals are compared in.
      EXPECT_EQ(checked.err.toStdString(), std::string(expected) + "\n") << lang;
    }
  }
}

}  // namespace
}  // namespace vornaxel::test

/*
 * Checks the rant composed from a set of answers, mostly as GBK bytes. gbkRantLines() composes and
 * converts the lines, and g() converts the expected text the same way, so both sides of a
 * comparison are bytes. Some tests compare whole lines, others only lengths computed from the
 * answers. The first-character test stays in UTF-16 instead, where a split surrogate pair can be
 * seen.
 */
#include <gtest/gtest.h>

#include "common/gbk_text.h"
#include "rant/rant_composer.h"
#include "vornaxel/config.h"

using vornaxel::gbkFromUtf8;
using vornaxel::RantAnswers;

namespace {

std::string g(const char* utf8) { return gbkFromUtf8(utf8); }

// The composed lines as the bytes 复制 gave on Windows: GBK, GB18030 beyond it.
std::vector<std::string> gbkRantLines(const RantAnswers& answers) {
  std::vector<std::string> lines;
  for (const QString& line : vornaxel::rantLines(answers)) {
    lines.push_back(vornaxel::toGbk(line));
  }
  return lines;
}

// Byte length of each line as a function of the answers' lengths.
struct Lengths {
  // Sizes in GBK bytes of what gets inserted: G is the gender word, P the profession and F the
  // profession's first character. A Chinese character takes 2 bytes, an ASCII one 1 and an emoji
  // 4, so "😀师" gives P = 6 and F = 4.
  std::size_t G, P, S, O, E, H, F;
};

std::vector<std::size_t> expectedLengths(const Lengths& l, std::size_t creditLength) {
  return {l.P + 28,     l.G + l.S + l.P + 22, 32,       l.P + l.O + 32, l.P + 34, l.G + l.H + 32,
          54,           2 * l.E + 26,         l.E + 26, l.S + l.P + 38, 30,       l.P + 27,
          2 * l.F + 30, 2 * l.P + 38,         l.P + 23, 2 * l.H + 36,   1,        creditLength};
}

// Built from the configured account number, so the expected text and length follow the
// configuration. The blank at the end is part of the line.
std::string creditLine() {
  return g("Selmora作品：QQ") + std::string(vornaxel::config::kAccountNumber) + " ";
}

TEST(RantComposer, EmptyAnswersGiveTheBareTemplate) {
  const auto lines = gbkRantLines(RantAnswers{});
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], g("的人你伤不起啊！！！！！！！"));
  EXPECT_EQ(lines[1], g("老子年就开始啊！！！！！！"));
  EXPECT_EQ(lines[12], g("一天到晚啊尼玛！！！！！！！！"));
  EXPECT_EQ(lines[14], g("总之 的都是！！！！！！"));
  EXPECT_EQ(lines[16], " ");
  EXPECT_EQ(lines[17], creditLine());
  // Full-width marks, not ASCII ones.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "\xA3\xA1");
  EXPECT_NE(lines[17].find("\xA3\xBA"), std::string::npos);
}

TEST(RantComposer, LineLengthsFollowTheAnswers) {
  struct Case {
    RantAnswers answers;
    Lengths lengths;
  };
  const std::vector<Case> cases = {
      {RantAnswers{}, {4, 0, 0, 0, 0, 0, 0}},
      {RantAnswers{0, "程序员", "2008", "苦逼", "加班", "睡觉"}, {4, 6, 4, 4, 4, 4, 2}},
      {RantAnswers{1, "IT", "3", "bad", "bug", "game"}, {4, 2, 1, 3, 3, 4, 1}},
      {RantAnswers{-1, "😀师", "1", "x", "y", "z"}, {0, 6, 1, 1, 1, 1, 4}},
  };
  for (const auto& c : cases) {
    const auto lines = gbkRantLines(c.answers);
    const auto expected = expectedLengths(c.lengths, creditLine().size());
    // The loop uses one index for both vectors, so their sizes must agree before it starts.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), expected[i])
          << "line " << i + 1 << " of " << c.answers.profession.toStdString();
    }
  }
}

TEST(RantComposer, ProfessionFillsItsPlaces) {
  const auto chinese = gbkRantLines(RantAnswers{0, "程序员", "", "", "", ""});
  EXPECT_EQ(chinese[12], g("一天到晚程啊程尼玛！！！！！！！！"));
  // Seven characters and eight marks are 30 bytes, and 程 twice adds 4.
  EXPECT_EQ(chinese[12].size(), 34u);
  EXPECT_EQ(chinese[13], g("这就是程序员！！！程序员的人你伤不起啊！！！！！！"));

  const auto ascii = gbkRantLines(RantAnswers{0, "IT", "", "", "", ""});
  EXPECT_EQ(ascii[12], g("一天到晚I啊I尼玛！！！！！！！！"));
}

// The profession's first character stands twice in line 13: a whole code point, so a
// character outside the BMP is never cut into half a surrogate pair.
TEST(RantComposer, FirstCharacterOfTheProfessionIsACodePoint) {
  struct Case {
    QString profession;
    QString line13;
  };
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  const QString rareIdeograph = QString::fromUcs4(U"\U00020000");
  const Case cases[] = {
      {emoji + "师", "一天到晚" + emoji + "啊" + emoji + "尼玛！！！！！！！！"},
      {rareIdeograph, "一天到晚" + rareIdeograph + "啊" + rareIdeograph + "尼玛！！！！！！！！"},
      {"程序员", "一天到晚程啊程尼玛！！！！！！！！"},
      {"", "一天到晚啊尼玛！！！！！！！！"},
  };
  for (const Case& c : cases) {
    const QString line = vornaxel::rantLines(RantAnswers{0, c.profession, "", "", "", ""}).at(12);
    EXPECT_EQ(line, c.line13) << c.profession.toStdString();
    // Half a surrogate pair left in the line would make it invalid UTF-16.
    EXPECT_TRUE(line.isValidUtf16()) << c.profession.toStdString();
  }
}

TEST(RantComposer, GenderWordFollowsTheChoice) {
  struct Case {
    int index;
    const char* line2;
    const char* line6;
  };
  // Only 0 and 1 choose a word. An index on either side of them, -1 or 2, leaves the place empty
  // and the rest of the line unchanged.
  for (const Case& c :
       {Case{0, "老子1年就开始x啊！！！！！！", "害的老子连h的时间都木有！！！有木有！"},
        Case{1, "老娘1年就开始x啊！！！！！！", "害的老娘连h的时间都木有！！！有木有！"},
        Case{-1, "1年就开始x啊！！！！！！", "害的连h的时间都木有！！！有木有！"},
        Case{2, "1年就开始x啊！！！！！！", "害的连h的时间都木有！！！有木有！"}}) {
    const auto lines = gbkRantLines(RantAnswers{c.index, "x", "1", "", "", "h"});
    EXPECT_EQ(lines[1], g(c.line2)) << c.index;
    EXPECT_EQ(lines[5], g(c.line6)) << c.index;
  }
}

TEST(RantComposer, AnswersAreTakenAsTyped) {
  const auto lines = gbkRantLines(RantAnswers{0, " a ", "", "", "开会", "钓鱼"});
  EXPECT_EQ(lines[0], g(" a 的人你伤不起啊！！！！！！！"));
  EXPECT_EQ(lines[7], g("每天除了开会和开会之外！！！！！！"));
  EXPECT_EQ(lines[8], g("尼玛只剩开会！！！有木有！！！"));
  EXPECT_EQ(lines[15], g("尼玛天天想钓鱼都不能钓鱼的天使啊！！！！！！"));
  // Nothing is trimmed, so the first character of " a " is its leading blank, and that blank
  // stands on both sides of 啊.
  EXPECT_EQ(lines[12], g("一天到晚 啊 尼玛！！！！！！！！"));
}

TEST(RantComposer, UsageLineIsTheFixedText) {
  const std::string usage = vornaxel::toGbk(vornaxel::usageLine());
  EXPECT_EQ(usage,
            g("使用说明：在相应的地方输入您的信息后点击开始咆哮！快速生成属于的你的咆哮体！"));
  // 38 characters of 2 bytes each; a mark typed in ASCII would make it shorter.
  EXPECT_EQ(usage.size(), 76u);
}

}  // namespace

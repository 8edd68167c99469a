#include "rant/rant_composer.h"

#include <initializer_list>

#include "common/gbk_text.h"
#include "rant/left_text.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

// The template's fixed pieces, converted to GBK once. Every ！ is the full-width mark.
struct Pieces {
  std::string male = gbkFromUtf8("老子");
  std::string female = gbkFromUtf8("老娘");
  std::string l1 = gbkFromUtf8("的人你伤不起啊！！！！！！！");
  std::string l2a = gbkFromUtf8("年就开始");
  std::string l2b = gbkFromUtf8("啊！！！！！！");
  std::string l3 = gbkFromUtf8("于是踏上了尼玛不归路啊！！！！！");
  std::string l4a = gbkFromUtf8("真是世上最");
  std::string l4b = gbkFromUtf8("的事啊！！有木有！！！");
  std::string l5a = gbkFromUtf8("尼玛是谁发明的");
  std::string l5b = gbkFromUtf8("这种SB事啊！！！！！");
  std::string l6a = gbkFromUtf8("害的");
  std::string l6b = gbkFromUtf8("连");
  std::string l6c = gbkFromUtf8("的时间都木有！！！有木有！");
  std::string l7 = gbkFromUtf8("天天蛋疼啊有木有！！！！！！你们懂吗！！！！！！！！！");
  std::string l8a = gbkFromUtf8("每天除了");
  std::string l8b = gbkFromUtf8("和");
  std::string l8c = gbkFromUtf8("之外！！！！！！");
  std::string l9a = gbkFromUtf8("尼玛只剩");
  std::string l9b = gbkFromUtf8("！！！有木有！！！");
  std::string l10a = gbkFromUtf8("我记得");
  std::string l10b = gbkFromUtf8("年前人跟我说");
  std::string l10c = gbkFromUtf8("很牛逼啊！！！！！！");
  std::string l11 = gbkFromUtf8("到现在才发现！！！！尼玛啊！！");
  std::string l12 = gbkFromUtf8("一月就这点B钱啊！！！！！！");
  std::string l13a = gbkFromUtf8("一天到晚");
  std::string l13b = gbkFromUtf8("啊");
  std::string l13c = gbkFromUtf8("尼玛！！！！！！！！");
  std::string l14a = gbkFromUtf8("这就是");
  std::string l14b = gbkFromUtf8("！！！");
  std::string l14c = gbkFromUtf8("的人你伤不起啊！！！！！！");
  std::string l15a = gbkFromUtf8("总之");
  std::string l15b = gbkFromUtf8(" 的都是！！！！！！");
  std::string l16a = gbkFromUtf8("尼玛天天想");
  std::string l16b = gbkFromUtf8("都不能");
  std::string l16c = gbkFromUtf8("的天使啊！！！！！！");
  std::string l17 = " ";
  std::string credit = gbkFromUtf8("Selmora作品：QQ") + std::string(config::kAccountNumber) + " ";
  std::string usage =
      gbkFromUtf8("使用说明：在相应的地方输入您的信息后点击开始咆哮！快速生成属于的你的咆哮体！");
};

const Pieces& pieces() {
  static const Pieces instance;
  return instance;
}

std::string join(std::initializer_list<std::string_view> parts) {
  std::string line;
  for (std::string_view part : parts) {
    line += part;
  }
  return line;
}

}  // namespace

std::vector<std::string> rantLines(const RantAnswers& a) {
  const Pieces& t = pieces();
  const std::string gender = a.genderIndex == 0   ? t.male
                             : a.genderIndex == 1 ? t.female
                                                  : std::string();
  const std::string first = leftText(a.profession, 1);
  const std::string& p = a.profession;
  return {
      join({p, t.l1}),
      join({gender, a.startYear, t.l2a, p, t.l2b}),
      t.l3,
      join({p, t.l4a, a.opinion, t.l4b}),
      join({t.l5a, p, t.l5b}),
      join({t.l6a, gender, t.l6b, a.hobby, t.l6c}),
      t.l7,
      join({t.l8a, a.workEvent, t.l8b, a.workEvent, t.l8c}),
      join({t.l9a, a.workEvent, t.l9b}),
      join({t.l10a, a.startYear, t.l10b, p, t.l10c}),
      t.l11,
      join({p, t.l12}),
      join({t.l13a, first, t.l13b, first, t.l13c}),
      join({t.l14a, p, t.l14b, p, t.l14c}),
      join({t.l15a, p, t.l15b}),
      join({t.l16a, a.hobby, t.l16b, a.hobby, t.l16c}),
      t.l17,
      t.credit,
  };
}

const std::string& usageLine() { return pieces().usage; }

}  // namespace vornaxel

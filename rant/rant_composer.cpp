#include "rant/rant_composer.h"

#include <initializer_list>

#include "rant/left_text.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

// The template's fixed pieces. Every ！ is the full-width mark.
struct Pieces {
  QString male = QStringLiteral("老子");
  QString female = QStringLiteral("老娘");
  QString l1 = QStringLiteral("的人你伤不起啊！！！！！！！");
  QString l2a = QStringLiteral("年就开始");
  QString l2b = QStringLiteral("啊！！！！！！");
  QString l3 = QStringLiteral("于是踏上了尼玛不归路啊！！！！！");
  QString l4a = QStringLiteral("真是世上最");
  QString l4b = QStringLiteral("的事啊！！有木有！！！");
  QString l5a = QStringLiteral("尼玛是谁发明的");
  QString l5b = QStringLiteral("这种SB事啊！！！！！");
  QString l6a = QStringLiteral("害的");
  QString l6b = QStringLiteral("连");
  QString l6c = QStringLiteral("的时间都木有！！！有木有！");
  QString l7 = QStringLiteral("天天蛋疼啊有木有！！！！！！你们懂吗！！！！！！！！！");
  QString l8a = QStringLiteral("每天除了");
  QString l8b = QStringLiteral("和");
  QString l8c = QStringLiteral("之外！！！！！！");
  QString l9a = QStringLiteral("尼玛只剩");
  QString l9b = QStringLiteral("！！！有木有！！！");
  QString l10a = QStringLiteral("我记得");
  QString l10b = QStringLiteral("年前人跟我说");
  QString l10c = QStringLiteral("很牛逼啊！！！！！！");
  QString l11 = QStringLiteral("到现在才发现！！！！尼玛啊！！");
  QString l12 = QStringLiteral("一月就这点B钱啊！！！！！！");
  QString l13a = QStringLiteral("一天到晚");
  QString l13b = QStringLiteral("啊");
  QString l13c = QStringLiteral("尼玛！！！！！！！！");
  QString l14a = QStringLiteral("这就是");
  QString l14b = QStringLiteral("！！！");
  QString l14c = QStringLiteral("的人你伤不起啊！！！！！！");
  QString l15a = QStringLiteral("总之");
  QString l15b = QStringLiteral(" 的都是！！！！！！");
  QString l16a = QStringLiteral("尼玛天天想");
  QString l16b = QStringLiteral("都不能");
  QString l16c = QStringLiteral("的天使啊！！！！！！");
  QString l17 = QStringLiteral(" ");
  QString credit = QStringLiteral("Selmora作品：QQ") +
                   QLatin1StringView(config::kAccountNumber.data(),
                                     static_cast<qsizetype>(config::kAccountNumber.size())) +
                   QLatin1Char(' ');
  QString usage = QStringLiteral(
      "使用说明：在相应的地方输入您的信息后点击开始咆哮！快速生成属于的你的咆哮体！");
};

const Pieces& pieces() {
  static const Pieces instance;
  return instance;
}

QString join(std::initializer_list<QStringView> parts) {
  QString line;
  for (QStringView part : parts) {
    line += part;
  }
  return line;
}

}  // namespace

QStringList rantLines(const RantAnswers& a) {
  const Pieces& t = pieces();
  const QString gender = a.genderIndex == 0 ? t.male : a.genderIndex == 1 ? t.female : QString();
  const QString first = leftText(a.profession, 1);
  const QString& p = a.profession;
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

QString usageLine() { return pieces().usage; }

}  // namespace vornaxel

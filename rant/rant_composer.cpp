/*
 * Maps the named answers of the classic style onto string keys and leaves the composing to
 * fillStyle.
 */
#include "rant/rant_composer.h"

#include "rant/builtin_styles.h"
#include "rant/style_engine.h"

namespace vornaxel {

QStringList rantLines(const RantAnswers& a) {
  StyleAnswers answers;
  answers.byKey = {
      {QStringLiteral("profession"), a.profession}, {QStringLiteral("since"), a.startYear},
      {QStringLiteral("opinion"), a.opinion},       {QStringLiteral("event"), a.workEvent},
      {QStringLiteral("hobby"), a.hobby},
  };
  // Used as an index into the style's gender choices; a value outside them gives an empty gender
  // word.
  answers.genderChoice = a.genderIndex;
  return fillStyle(classicStyle(), answers);
}

QString usageLine() {
  return QStringLiteral(
      "使用说明：在相应的地方输入您的信息后点击开始咆哮！快速生成属于的你的咆哮体！");
}

}  // namespace vornaxel

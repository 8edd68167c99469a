#include "app/answer_input.h"

#include <QByteArray>
#include <QStringDecoder>
#include <iterator>

namespace vornaxel {

namespace {

// As a person would write the count, so that the classic style still says "five".
QString countInWords(qsizetype count) {
  static const char* const kWords[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                       "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  if (count >= 0 && count < qsizetype(std::size(kWords))) {
    return QString::fromLatin1(kWords[count]);
  }
  return QString::number(count);
}

}  // namespace

std::variant<QStringList, QString> readAnswerLines(std::FILE* in, qsizetype questionCount) {
  QStringList answers;
  bool ended = false;
  for (qsizetype number = 1; number <= questionCount; ++number) {
    QByteArray line;
    int c = EOF;
    while (!ended && (c = std::getc(in)) != '\n') {
      if (c == EOF) {
        ended = true;
        break;
      }
      if (line.size() == kMaxAnswerLineBytes) {
        return QStringLiteral("Line %1 of standard input is longer than %2 KiB.")
            .arg(number)
            .arg(kMaxAnswerLineBytes / 1024);
      }
      line.append(static_cast<char>(c));
    }
    if (line.endsWith('\r')) {
      line.chop(1);
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString answer = decoder.decode(line);
    if (decoder.hasError()) {
      return QStringLiteral("Line %1 of standard input is not UTF-8.").arg(number);
    }
    answers.append(std::move(answer));
  }
  if (!ended && std::getc(in) != EOF) {
    return QStringLiteral("Standard input holds more than %1 %2, one per answer.")
        .arg(countInWords(questionCount),
             questionCount == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
  }
  return answers;
}

}  // namespace vornaxel

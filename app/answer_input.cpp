#include "app/answer_input.h"

#include <QByteArray>
#include <QStringDecoder>

namespace vornaxel {

namespace {

constexpr int kAnswerCount = 5;

}  // namespace

std::variant<QStringList, QString> readAnswerLines(std::FILE* in) {
  QStringList answers;
  bool ended = false;
  for (int number = 1; number <= kAnswerCount; ++number) {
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
    return QStringLiteral("Standard input holds more than five lines, one per answer.");
  }
  return answers;
}

}  // namespace vornaxel

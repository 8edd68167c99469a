/*
 * Splits standard input into one answer per question and refuses input that does not fit. Bytes
 * are read one at a time up to each LF, checked for length as they come and for UTF-8 once the
 * line is whole; after the last answer one more byte is tried, to find surplus input. A failure
 * returns at once as a translated message, so the caller gets either the full list or one
 * complaint.
 */
#include "app/answer_input.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>
#include <iterator>

namespace vornaxel {

namespace {

// As a person would write the count, so that the classic style still says "five".
QString countInWords(qsizetype count) {
  // The words are only marked here; translate() looks them up on each call, so the table itself
  // holds no language.
  static const char* const kWords[] = {QT_TRANSLATE_NOOP("vornaxel::CommandLine", "no"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "one"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "two"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "three"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "four"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "five"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "six"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "seven"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "eight"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "nine"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "ten"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "eleven"),
                                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "twelve")};
  // There are 13 words: 12 gives "twelve", 13 gives "13".
  if (count >= 0 && count < qsizetype(std::size(kWords))) {
    return QCoreApplication::translate("vornaxel::CommandLine", kWords[count]);
  }
  return QString::number(count);
}

}  // namespace

std::variant<QStringList, QString> readAnswerLines(std::FILE* in, qsizetype questionCount) {
  QStringList answers;
  bool ended = false;
  for (qsizetype number = 1; number <= questionCount; ++number) {
    QByteArray line;
    // An int, since EOF must differ from the byte 0xFF.
    int c = EOF;
    // Once the input has ended, each further line skips the reading and adds an empty answer.
    while (!ended && (c = std::getc(in)) != '\n') {
      if (c == EOF) {
        ended = true;
        break;
      }
      // Checked before the append, so a line of exactly the limit passes; a CR counts towards it.
      if (line.size() == kMaxAnswerLineBytes) {
        return QCoreApplication::translate("vornaxel::CommandLine",
                                           "Line %1 of standard input is longer than %2 KiB.")
            .arg(number)
            .arg(kMaxAnswerLineBytes / 1024);
      }
      line.append(static_cast<char>(c));
    }
    if (line.endsWith('\r')) {
      line.chop(1);
    }
    // Stateless makes a character cut off at the line's end an error instead of a wait for more
    // bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString answer = decoder.decode(line);
    if (decoder.hasError()) {
      return QCoreApplication::translate("vornaxel::CommandLine",
                                         "Line %1 of standard input is not UTF-8.")
          .arg(number);
    }
    answers.append(std::move(answer));
  }
  // One more byte is too much, even the LF of an empty line.
  if (!ended && std::getc(in) != EOF) {
    if (questionCount == 1) {
      return QCoreApplication::translate(
          "vornaxel::CommandLine", "Standard input holds more than one line, one per answer.");
    }
    return QCoreApplication::translate("vornaxel::CommandLine",
                                       "Standard input holds more than %1 lines, one per answer.")
        .arg(countInWords(questionCount));
  }
  return answers;
}

}  // namespace vornaxel

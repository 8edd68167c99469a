// libFuzzer target over the style reader and engine. The input is read as a style file, whose
// messages are at most kMaxStyleMessages and one more; a style that reads keeps to the limits
// and is filled with answers cut from the same input, at any UTF-16 offset, so that half
// surrogate pairs reach the engine too; the rant's size measured beforehand is the composed
// rant's.
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "rant/rant_size.h"
#include "rant/style_engine.h"
#include "rant/style_file.h"

using namespace vornaxel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  const QString fileName = QStringLiteral("fuzz.toml");
  const StyleReading reading = readStyle(bytes, fileName);
  if (reading.style.has_value() == !reading.messages.isEmpty()) std::abort();
  if (reading.messages.size() > kMaxStyleMessages + 1) std::abort();
  for (const QString& message : reading.messages) {
    if (!message.startsWith(fileName + u':')) std::abort();
  }
  if (!reading.style) return 0;

  const RantStyle& style = *reading.style;
  if (style.questions.isEmpty() || style.questions.size() > kMaxStyleQuestions ||
      style.lines.isEmpty() || style.lines.size() > kMaxStyleLines) {
    std::abort();
  }
  const auto longerThan = [](const QString& text, qsizetype limit) {
    return text.toStdU32String().size() > static_cast<std::size_t>(limit);
  };
  if (longerThan(style.name, kMaxStyleNameCharacters) ||
      longerThan(style.description, kMaxStyleDescriptionCharacters)) {
    std::abort();
  }
  for (const StyleQuestion& question : style.questions) {
    if (longerThan(question.label, kMaxStyleLabelCharacters) ||
        longerThan(question.example, kMaxStyleExampleCharacters)) {
      std::abort();
    }
  }
  if (style.gender) {
    if (longerThan(style.gender->label, kMaxStyleLabelCharacters)) std::abort();
    for (const GenderChoice& choice : style.gender->choices) {
      if (longerThan(choice.label, kMaxStyleLabelCharacters) ||
          longerThan(choice.word, kMaxStyleWordCharacters)) {
        std::abort();
      }
    }
  }
  const QString text = QString::fromUtf8(bytes);
  StyleAnswers answers;
  for (qsizetype i = 0; i < style.questions.size(); ++i) {
    answers.byKey.insert(style.questions.at(i).key, text.mid(i * 7 + 1, i + 2));
  }
  answers.genderChoice = static_cast<qsizetype>(size % 4) - 1;
  const QStringList lines = fillStyle(style, answers);
  if (lines.size() != style.lines.size()) std::abort();
  qsizetype composed = 0;
  for (const QString& line : lines) composed += line.toUtf8().size() + 1;
  if (composed != filledStyleBytes(style, answers)) std::abort();
  return 0;
}

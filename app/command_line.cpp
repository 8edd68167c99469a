/*
 * Carries a command line from its raw arguments to an exit code. The arguments are parsed twice:
 * once to tell whether a window or a drawing application is needed, and again with the
 * translations installed. Help, version, listing, check and service return early; what is left
 * finds the style, fits the answers to it, reads standard input if asked, and hands the result to
 * the writer. Results go to standard output or a file and complaints to standard error, while
 * helpers report failure as an exit code or as a message inside a variant.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/answer_input.h"
#include "app/command_line_options.h"
#include "app/rant_card_png.h"
#include "app/serve_mode.h"
#include "common/data_folder.h"
#include "common/gbk_text.h"
#include "common/output_file.h"
#include "common/program_translation.h"
#include "rant/builtin_styles.h"
#include "rant/rant_size.h"
#include "rant/style_engine.h"
#include "rant/style_shelf.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

constexpr int kDone = 0;
// Also the exit code for a style file that --check-style refuses and for a rant too long for a
// picture.
constexpr int kCannotWrite = 1;
constexpr int kBadUsage = 2;

void complain(const QString& message) {
  // Standard error takes the system's local encoding, while results on standard output are fixed
  // as UTF-8 or GBK.
  const QByteArray line = QStringLiteral("vornaxel: %1\n").arg(message).toLocal8Bit();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

// Gives back the exit code, so that a caller can complain and return in one statement.
int badUsage(const QString& message) {
  complain(message + QCoreApplication::translate("vornaxel::CommandLine", " Try --help."));
  return kBadUsage;
}

// Style files speak in "FILE:LINE:COLUMN: message" lines, as compilers do; they go out as they
// are, so that editors can jump to them.
void complainEach(const QStringList& messages) {
  QByteArray text;
  for (const QString& message : messages) {
    text += message.toLocal8Bit() + '\n';
  }
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

QString styleNamed(const RantStyle& style) {
  return QStringLiteral("%1 (%2)").arg(style.id, style.name);
}

int listStyles() {
  const StyleShelf shelf = readStyleShelf(styleFolder());
  QByteArray listing;
  for (const RantStyle& style : shelf.styles) {
    listing += style.id.toUtf8() + '\t' + style.name.toUtf8() + '\n';
  }
  // The result is kept until the refusals are out, since a failed write must not hide them.
  // Refused files alone leave the exit code at 0.
  const bool written = writeStandardOutput(listing);
  for (const RefusedStyle& refused : shelf.refused) {
    complainEach(refused.messages);
  }
  if (!written) {
    complain(
        QCoreApplication::translate("vornaxel::CommandLine", "cannot write to standard output."));
    return kCannotWrite;
  }
  return kDone;
}

int checkStyle(const QString& path) {
  const StyleReading reading = readFolderStyleFile(path);
  // Printed whether or not a style came back; only a missing style makes the check fail.
  complainEach(reading.messages);
  if (!reading.style) {
    return kCannotWrite;
  }
  const RantStyle& style = *reading.style;
  const QString summary =
      QCoreApplication::translate("vornaxel::CommandLine", "ok: %1 \"%2\", %3 questions, %4 lines")
          .arg(style.id, style.name, QString::number(style.questions.size()),
               QString::number(style.lines.size()));
  if (!writeStandardOutput(summary.toUtf8() + '\n')) {
    complain(
        QCoreApplication::translate("vornaxel::CommandLine", "cannot write to standard output."));
    return kCannotWrite;
  }
  return kDone;
}

// The style --style names, or the exit code when there is none to use.
std::variant<RantStyle, int> chosenStyle(const QString& argument) {
  if (isStyleFile(argument)) {
    StyleReading reading = readStyleFile(argument);
    if (!reading.style) {
      complainEach(reading.messages);
      return kBadUsage;
    }
    return std::move(*reading.style);
  }
  // A built-in style cannot be shadowed, so only another id needs the folder read.
  for (const RantStyle& style : builtinStyles()) {
    if (style.id == argument) {
      return style;
    }
  }
  const StyleShelf shelf = readStyleShelf(styleFolder());
  if (const RantStyle* style = shelf.find(argument)) {
    return *style;
  }
  // A style that was refused gets its own messages, since "no style" would hide the reason.
  if (const RefusedStyle* refused = shelf.findRefused(argument)) {
    complainEach(refused->messages);
  } else {
    QStringList ids;
    for (const RantStyle& style : shelf.styles) {
      ids.append(style.id);
    }
    complain(
        QCoreApplication::translate("vornaxel::CommandLine", "no style '%1'; the styles are: %2.")
            .arg(argument, ids.join(QStringLiteral(", "))));
  }
  return kBadUsage;
}

// What the options answer, or why they do not fit the style.
std::variant<StyleAnswers, QString> optionAnswers(const CommandLineRequest& request,
                                                  const RantStyle& style) {
  StyleAnswers answers;
  // A file named with --style does not count as classic even when it carries the same id, so
  // --profession and its like are refused there and --answer has to be used.
  const bool classic = style.id == classicStyle().id && !isStyleFile(request.style);
  for (const AnswerOption& answer : request.answers) {
    if (!classic && answer.option != QLatin1String("--answer")) {
      return QCoreApplication::translate(
                 "vornaxel::CommandLine",
                 "%1 is the classic style's; answer the style %2 with --answer KEY=VALUE.")
          .arg(answer.option, styleNamed(style));
    }
    // Keys are compared exactly, and an unknown one stops here instead of being stored where no
    // question would read it.
    const bool asked =
        std::any_of(style.questions.begin(), style.questions.end(),
                    [&](const StyleQuestion& question) { return question.key == answer.key; });
    if (!asked) {
      QStringList keys;
      for (const StyleQuestion& question : style.questions) {
        keys.append(question.key);
      }
      return QCoreApplication::translate("vornaxel::CommandLine",
                                         "The style %1 asks no '%2'; its keys: %3.")
          .arg(styleNamed(style), answer.key, keys.join(QStringLiteral(", ")));
    }
    answers.byKey.insert(answer.key, answer.value);
  }

  if (!style.gender) {
    if (request.genderLabel) {
      return QCoreApplication::translate("vornaxel::CommandLine",
                                         "The style %1 asks no gender; leave out --gender.")
          .arg(styleNamed(style));
    }
    return answers;
  }
  const QList<GenderChoice>& choices = style.gender->choices;
  // -1 stands for a gender without choices; otherwise the first choice holds until --gender names
  // another.
  answers.genderChoice = choices.isEmpty() ? -1 : 0;
  if (request.genderLabel) {
    const auto chosen = std::find_if(
        choices.begin(), choices.end(),
        [&](const GenderChoice& choice) { return choice.label == *request.genderLabel; });
    if (chosen == choices.end()) {
      QStringList labels;
      for (const GenderChoice& choice : choices) {
        labels.append(choice.label);
      }
      // Labels A, B and C become "A, B or C": the last is taken off before the rest are joined. A
      // single label leaves the list empty and stands alone.
      const QString last = labels.isEmpty() ? QString() : labels.takeLast();
      const QString offered = labels.isEmpty()
                                  ? last
                                  : QCoreApplication::translate("vornaxel::CommandLine", "%1 or %2")
                                        .arg(labels.join(QStringLiteral(", ")), last);
      return QCoreApplication::translate("vornaxel::CommandLine", "--gender takes %1, not '%2'.")
          .arg(offered, *request.genderLabel);
    }
    // The answers carry the label's position, so the second choice gives 1.
    answers.genderChoice = chosen - choices.begin();
  }
  return answers;
}

// The picture of the rant as the window's pane would hold it, in the program's own skin.
int writePicture(const QStringList& lines, const QString& styleName, const QString& path) {
  QString text;
  for (const QString& line : lines) {
    text += line + QLatin1Char('\n');
  }
  // Drawing relies on the QGuiApplication that runCommandLine makes whenever an image path is
  // given.
  const QByteArray png = RantCardPainter().png(text, styleName);
  if (png.isEmpty()) {
    complain(QCoreApplication::translate("vornaxel::CommandLine",
                                         "the rant is too long for a picture."));
    return kCannotWrite;
  }
  QString why;
  if (!writeOutputFile(path, png, &why)) {
    complain(
        QCoreApplication::translate("vornaxel::CommandLine", "cannot write %1: %2").arg(path, why));
    return kCannotWrite;
  }
  return kDone;
}

int run(const CommandLineRequest& request, const RantStyle& style, const StyleAnswers& answers) {
  // Measured before anything is composed: a long answer in a style of many placeholders makes
  // a rant of gigabytes.
  if (const qsizetype bytes = filledStyleBytes(style, answers); bytes > kMaxRantBytes) {
    // A rant of exactly kMaxRantBytes passes. Nothing has been written yet, so this failure leaves
    // no partial output.
    complain(QCoreApplication::translate(
                 "vornaxel::CommandLine",
                 "the rant would be %1 bytes of text, more than the %2 (1 MiB) a rant may hold; "
                 "give shorter answers.")
                 .arg(QString::number(bytes), QString::number(kMaxRantBytes)));
    return kBadUsage;
  }
  const QStringList lines = fillStyle(style, answers);
  // The picture goes first, so when it fails nothing has been printed.
  if (!request.imagePath.isEmpty()) {
    if (const int code = writePicture(lines, style.name, request.imagePath); code != kDone) {
      return code;
    }
  }
  if (request.print || request.gbk) {
    QByteArray bytes;
    for (const QString& line : lines) {
      // GBK wins when both --print and --gbk are given; the text goes out once.
      if (request.gbk) {
        bytes += QByteArray::fromStdString(toGbk(line)) + "\r\n";
      } else {
        bytes += line.toUtf8() + '\n';
      }
    }
    if (!writeStandardOutput(bytes)) {
      complain(
          QCoreApplication::translate("vornaxel::CommandLine", "cannot write to standard output."));
      return kCannotWrite;
    }
  }
  return kDone;
}

}  // namespace

std::optional<int> runCommandLine(int& argc, char** argv) {
  // The common start, from a menu or a file manager: the window, with nothing to read.
  if (argc <= 1) return std::nullopt;
  const std::variant<QStringList, int> arguments = utf8Arguments(argc, argv);
  // Null when an argument is not UTF-8; `arguments` then holds its index. That case counts as an
  // error rather than a window request, and is reported once the application and its texts exist.
  const QStringList* given = std::get_if<QStringList>(&arguments);
  // A first look tells the window from the command line, and whether the command line draws;
  // its messages are read again once they can be in the person's language.
  ParsedCommandLine parsed = given != nullptr ? parseCommandLine(*given) : CommandLineError{};
  if (std::holds_alternative<WindowRequest>(parsed)) {
    return std::nullopt;
  }
  const auto* drawing = std::get_if<CommandLineRequest>(&parsed);
  // The style folder lies in the data folder, which the application object locates.
  std::unique_ptr<QCoreApplication> app;
  if (drawing != nullptr && (!drawing->imagePath.isEmpty() || !drawing->serveAddress.isEmpty())) {
    // Drawing needs fonts but no screen: with no platform chosen, stay off any display. A
    // service never has one, whatever its environment says.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !drawing->serveAddress.isEmpty()) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    // Also the way for a wrong or undecodable command line, where `drawing` is null.
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  // Has to come before the first message, and before the second parse, which translates its errors
  // as it makes them.
  installTextsFor(*app);

  if (given == nullptr) {
    return badUsage(
        QCoreApplication::translate("vornaxel::CommandLine", "argument %1 is not UTF-8.")
            .arg(std::get<int>(arguments)));
  }
  // `given` is a decoded copy, so Qt's taking its own options out of argv changes nothing here.
  parsed = parseCommandLine(*given);
  if (const CommandLineError* error = std::get_if<CommandLineError>(&parsed)) {
    return badUsage(error->message);
  }
  const CommandLineRequest& request = std::get<CommandLineRequest>(parsed);
  if (request.help) {
    return writeStandardOutput(commandLineHelp().toUtf8()) ? kDone : kCannotWrite;
  }
  if (request.version) {
    const QByteArray line =
        QByteArray("vornaxel ") +
        QByteArray(config::kVersion.data(), static_cast<qsizetype>(config::kVersion.size())) + '\n';
    return writeStandardOutput(line) ? kDone : kCannotWrite;
  }
  QCoreApplication::setApplicationName(QStringLiteral("vornaxel"));
  if (request.listStyles) {
    return listStyles();
  }
  // The parser has already refused --check-style with an empty path, so an empty one here means
  // the option was not given.
  if (!request.checkStylePath.isEmpty()) {
    return checkStyle(request.checkStylePath);
  }
  if (!request.serveAddress.isEmpty()) {
    return runServe(*app, request.serveAddress, request.stylesFolder, request.serveRate);
  }

  std::variant<RantStyle, int> chosen = chosenStyle(request.style);
  if (const int* code = std::get_if<int>(&chosen)) {
    return *code;
  }
  // `style` and `answers` refer into the variants `chosen` and `fitted`, which have to live until
  // run() is done.
  const RantStyle& style = std::get<RantStyle>(chosen);
  std::variant<StyleAnswers, QString> fitted = optionAnswers(request, style);
  if (const QString* problem = std::get_if<QString>(&fitted)) {
    return badUsage(*problem);
  }
  StyleAnswers& answers = std::get<StyleAnswers>(fitted);
  if (request.answersFromInput) {
    // Standard input can be read only now, because the number of lines to expect comes from the
    // style.
    const std::variant<QStringList, QString> read = readAnswerLines(stdin, style.questions.size());
    if (const QString* problem = std::get_if<QString>(&read)) {
      return badUsage(*problem);
    }
    const QStringList& lines = std::get<QStringList>(read);
    // readAnswerLines gives one string per question, so each key gets an entry: with five
    // questions and two lines, the last three are empty. The parser refuses answer options
    // together with '-', so no given option is overwritten.
    for (qsizetype i = 0; i < style.questions.size(); ++i) {
      answers.byKey.insert(style.questions[i].key, lines.value(i));
    }
  }
  return run(request, style, answers);
}

}  // namespace vornaxel

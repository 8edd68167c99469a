#include "app/command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "app/answer_input.h"
#include "app/command_line_options.h"
#include "common/gbk_text.h"
#include "common/output_file.h"
#include "rant/rant_card.h"
#include "rant/rant_composer.h"
#include "rant/rant_png.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

constexpr int kDone = 0;
constexpr int kCannotWrite = 1;
constexpr int kBadUsage = 2;

void complain(const QString& message) {
  const QByteArray line = QStringLiteral("vornaxel: %1\n").arg(message).toLocal8Bit();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

int badUsage(const QString& message) {
  complain(message + QStringLiteral(" Try --help."));
  return kBadUsage;
}

RantAnswers rantAnswers(int genderIndex, const QStringList& texts) {
  RantAnswers answers;
  answers.genderIndex = genderIndex;
  answers.profession = texts.value(0);
  answers.startYear = texts.value(1);
  answers.opinion = texts.value(2);
  answers.workEvent = texts.value(3);
  answers.hobby = texts.value(4);
  return answers;
}

// The picture of the rant as the window's pane would hold it, in the program's own skin.
int writePicture(const QStringList& lines, const QString& path) {
  QString text;
  for (const QString& line : lines) {
    text += line + QLatin1Char('\n');
  }
  QObject skinOwner;
  const WindowSkin skin = createWindowSkin(&skinOwner);
  const std::shared_ptr<const SkinData> skinData = skin.store->skin();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = 2 * (screen != nullptr ? screen->devicePixelRatio() : 1.0);
  const QImage picture = renderRantCard(text, rantCardStyle(skinData.get()), ratio);
  if (picture.isNull()) {
    complain(QStringLiteral("the rant is too long for a picture."));
    return kCannotWrite;
  }
  const QByteArray png = pngBytes(picture);
  QString why;
  if (png.isEmpty()) {
    why = QStringLiteral("cannot encode the picture as PNG");
  }
  if (!why.isEmpty() || !writeOutputFile(path, png, &why)) {
    complain(QStringLiteral("cannot write %1: %2").arg(path, why));
    return kCannotWrite;
  }
  return kDone;
}

int run(const CommandLineRequest& request, const RantAnswers& answers) {
  const QStringList lines = rantLines(answers);
  if (!request.imagePath.isEmpty()) {
    if (const int code = writePicture(lines, request.imagePath); code != kDone) {
      return code;
    }
  }
  if (request.print || request.gbk) {
    QByteArray bytes;
    for (const QString& line : lines) {
      if (request.gbk) {
        bytes += QByteArray::fromStdString(toGbk(line)) + "\r\n";
      } else {
        bytes += line.toUtf8() + '\n';
      }
    }
    if (!writeStandardOutput(bytes)) {
      complain(QStringLiteral("cannot write to standard output."));
      return kCannotWrite;
    }
  }
  return kDone;
}

}  // namespace

std::optional<int> runCommandLine(int& argc, char** argv) {
  const std::variant<QStringList, int> arguments = utf8Arguments(argc, argv);
  if (const int* bad = std::get_if<int>(&arguments)) {
    return badUsage(QStringLiteral("argument %1 is not UTF-8.").arg(*bad));
  }
  const ParsedCommandLine parsed = parseCommandLine(std::get<QStringList>(arguments));
  if (std::holds_alternative<WindowRequest>(parsed)) {
    return std::nullopt;
  }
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

  QStringList texts = request.answers;
  if (request.answersFromInput) {
    std::variant<QStringList, QString> read = readAnswerLines(stdin);
    if (const QString* problem = std::get_if<QString>(&read)) {
      return badUsage(*problem);
    }
    texts = std::get<QStringList>(std::move(read));
  }

  std::unique_ptr<QCoreApplication> app;
  if (!request.imagePath.isEmpty()) {
    // Drawing needs fonts but no screen: with no platform chosen, stay off any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("vornaxel"));
  return run(request, rantAnswers(request.genderIndex, texts));
}

}  // namespace vornaxel

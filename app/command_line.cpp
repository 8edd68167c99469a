#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "common/gbk_text.h"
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

struct Request {
  bool help = false;
  bool version = false;
  bool print = false;
  bool gbk = false;
  QString imagePath;
  RantAnswers answers;
  QString helpText;
};

// The picture needs fonts, hence a GUI application; spotted before any application object
// exists, the way the parser will read it.
bool asksForPicture(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--") {
      return false;
    }
    // Without its file name the parser reports the mistake; no need to draw then.
    if ((arg == "--image" && i + 1 < argc) || arg.starts_with("--image=")) {
      return true;
    }
  }
  return false;
}

bool isOwnOption(std::string_view arg) {
  static constexpr std::string_view kLongNames[] = {"print",      "gbk",   "image",    "gender",
                                                    "profession", "since", "opinion",  "event",
                                                    "hobby",      "help",  "help-all", "version"};
  if (arg == "-" || arg == "-h" || arg == "-v" || arg == "-?") {
    return true;
  }
  if (!arg.starts_with("--")) {
    return false;
  }
  const std::string_view name = arg.substr(2, arg.find('=') - 2);
  for (const std::string_view known : kLongNames) {
    if (name == known) {
      return true;
    }
  }
  return false;
}

// Missing lines are empty answers; a CR before the LF belongs to the line end.
QStringList readAnswerLines() {
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly)) {
    return {};
  }
  QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) {
      line.chop(1);
    }
  }
  while (lines.size() < 5) {
    lines.append(QString());
  }
  return lines;
}

std::variant<Request, QString> parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Writes the roar-style rant about your job without opening the window.\n"
                     "With no arguments at all the window starts."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption print(QStringLiteral("print"),
                                 QStringLiteral("Write the rant to standard output in UTF-8."));
  const QCommandLineOption gbk(
      QStringLiteral("gbk"),
      QStringLiteral("Write the rant in GBK with CR LF line ends instead (the copied bytes)."));
  const QCommandLineOption image(QStringLiteral("image"),
                                 QStringLiteral("Write the rant as a PNG picture to <file>."),
                                 QStringLiteral("file"));
  const QCommandLineOption gender(QStringLiteral("gender"),
                                  QStringLiteral("男 or 女 (您的性别); 男 when left out."),
                                  QStringLiteral("男|女"));
  const auto answer = [](const char* name, const char* question) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(question),
                              QStringLiteral("text"));
  };
  const QCommandLineOption profession = answer("profession", "您的职业");
  const QCommandLineOption since = answer("since", "什么时候开始干这行的？");
  const QCommandLineOption opinion = answer("opinion", "您对职业评价");
  const QCommandLineOption event = answer("event", "工作中最常见事件");
  const QCommandLineOption hobby = answer("hobby", "您的业余爱好");
  for (const QCommandLineOption* option : {&help, &version, &print, &gbk, &image, &gender,
                                           &profession, &since, &opinion, &event, &hobby}) {
    parser.addOption(*option);
  }
  parser.addPositionalArgument(
      QStringLiteral("-"),
      QStringLiteral("Read the five answers from standard input instead, one per line, in the "
                     "order above."),
      QStringLiteral("[-]"));

  if (!parser.parse(arguments)) {
    return parser.errorText();
  }
  Request request;
  request.help = parser.isSet(help);
  request.version = parser.isSet(version);
  request.helpText = parser.helpText();
  if (request.help || request.version) {
    return request;
  }

  const QStringList positional = parser.positionalArguments();
  for (const QString& argument : positional) {
    if (argument != QLatin1String("-")) {
      return QStringLiteral("Unexpected argument '%1'.").arg(argument);
    }
  }
  const bool fromInput = !positional.isEmpty();
  if (fromInput && (parser.isSet(profession) || parser.isSet(since) || parser.isSet(opinion) ||
                    parser.isSet(event) || parser.isSet(hobby))) {
    return QStringLiteral("Give the answers as options or on standard input ('-'), not both.");
  }

  request.print = parser.isSet(print);
  request.gbk = parser.isSet(gbk);
  request.imagePath = parser.value(image);
  if (!request.print && !request.gbk && !parser.isSet(image)) {
    return QStringLiteral("Nothing to do: give --print, --gbk or --image <file>.");
  }
  if (parser.isSet(image) && request.imagePath.isEmpty()) {
    return QStringLiteral("--image needs a file name.");
  }

  const QString genderWord = parser.isSet(gender) ? parser.value(gender) : QStringLiteral("男");
  if (genderWord == QStringLiteral("男")) {
    request.answers.genderIndex = 0;
  } else if (genderWord == QStringLiteral("女")) {
    request.answers.genderIndex = 1;
  } else {
    return QStringLiteral("--gender takes 男 or 女, not '%1'.").arg(genderWord);
  }

  QStringList texts;
  if (fromInput) {
    texts = readAnswerLines();
  } else {
    for (const QCommandLineOption* option : {&profession, &since, &opinion, &event, &hobby}) {
      texts.append(parser.value(*option));
    }
  }
  request.answers.profession = toGbk(texts[0]);
  request.answers.startYear = toGbk(texts[1]);
  request.answers.opinion = toGbk(texts[2]);
  request.answers.workEvent = toGbk(texts[3]);
  request.answers.hobby = toGbk(texts[4]);
  return request;
}

bool writeToStandardOutput(const QByteArray& bytes) {
#ifdef _WIN32
  // CR LF comes from the rant itself; a text-mode stream would double the CR.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  QFile out;
  return out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

void complain(const QString& message) {
  const QByteArray line = QStringLiteral("vornaxel: %1\n").arg(message).toLocal8Bit();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

// The picture of the rant as the window's pane would hold it, in the program's own skin.
int writePicture(const std::vector<std::string>& lines, const QString& path) {
  QString text;
  for (const std::string& line : lines) {
    text += fromGbk(line) + QLatin1Char('\n');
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
  QString why;
  if (!writePngFile(picture, path, &why)) {
    complain(QStringLiteral("cannot write %1: %2").arg(path, why));
    return kCannotWrite;
  }
  return kDone;
}

int run(const Request& request) {
  if (request.help) {
    return writeToStandardOutput(request.helpText.toUtf8()) ? kDone : kCannotWrite;
  }
  if (request.version) {
    const QByteArray line =
        QByteArray("vornaxel ") +
        QByteArray(config::kVersion.data(), static_cast<qsizetype>(config::kVersion.size())) + '\n';
    return writeToStandardOutput(line) ? kDone : kCannotWrite;
  }

  const std::vector<std::string> lines = rantLines(request.answers);
  if (!request.imagePath.isEmpty()) {
    if (const int code = writePicture(lines, request.imagePath); code != kDone) {
      return code;
    }
  }
  if (request.print || request.gbk) {
    QByteArray bytes;
    for (const std::string& line : lines) {
      if (request.gbk) {
        bytes += QByteArray(line.data(), static_cast<qsizetype>(line.size())) + "\r\n";
      } else {
        bytes += fromGbk(line).toUtf8() + '\n';
      }
    }
    if (!writeToStandardOutput(bytes)) {
      complain(QStringLiteral("cannot write to standard output."));
      return kCannotWrite;
    }
  }
  return kDone;
}

}  // namespace

bool asksForCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--") {
      return false;
    }
    if (isOwnOption(arg)) {
      return true;
    }
  }
  return false;
}

std::optional<int> runCommandLine(int& argc, char** argv) {
  if (!asksForCommandLine(argc, argv)) {
    return std::nullopt;
  }
  std::unique_ptr<QCoreApplication> app;
  if (asksForPicture(argc, argv)) {
    // Drawing needs fonts but no screen: with no platform chosen, stay off any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("vornaxel"));

  const std::variant<Request, QString> parsed = parse(QCoreApplication::arguments());
  if (const QString* error = std::get_if<QString>(&parsed)) {
    complain(*error + QStringLiteral(" Try --help."));
    return kBadUsage;
  }
  return run(std::get<Request>(parsed));
}

}  // namespace vornaxel

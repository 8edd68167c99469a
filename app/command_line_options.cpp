#include "app/command_line_options.h"

#include <QCommandLineParser>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <vector>

namespace vornaxel {

namespace {

// Options QGuiApplication, QApplication and the X11 platform read for themselves. They may come
// with one dash or two; those with a value take it as the next argument, and -style and
// -stylesheet also after "=".
struct QtOption {
  QStringView name;
  bool takesValue;
};
constexpr std::array kQtOptions = {
    QtOption{u"platform", true},        QtOption{u"platformpluginpath", true},
    QtOption{u"platformtheme", true},   QtOption{u"plugin", true},
    QtOption{u"qwindowgeometry", true}, QtOption{u"geometry", true},
    QtOption{u"qwindowtitle", true},    QtOption{u"title", true},
    QtOption{u"qwindowicon", true},     QtOption{u"icon", true},
    QtOption{u"display", true},         QtOption{u"name", true},
    QtOption{u"session", true},         QtOption{u"style", true},
    QtOption{u"stylesheet", true},      QtOption{u"reverse", false},
    QtOption{u"widgetcount", false},    QtOption{u"nograb", false},
    QtOption{u"dograb", false},         QtOption{u"sync", false},
    QtOption{u"testability", false},
};

// How many arguments from `at` are one of Qt's options: 0 when it is none, else 1 or 2.
int qtOptionLength(const QStringList& arguments, qsizetype at) {
  QStringView arg = arguments[at];
  if (!arg.startsWith(u'-')) {
    return 0;
  }
  arg = arg.sliced(arg.startsWith(u"--") ? 2 : 1);
  if (arg.startsWith(u"qmljsdebugger=")) {
    return 1;
  }
  for (const QtOption& option : kQtOptions) {
    if (arg == option.name) {
      return option.takesValue && at + 1 < arguments.size() ? 2 : 1;
    }
    if ((option.name == u"style" || option.name == u"stylesheet") && arg.startsWith(option.name) &&
        arg.sliced(option.name.size()).startsWith(u'=')) {
      return 1;
    }
  }
  return 0;
}

// The one list of the program's own options: the parser reads these and the help shows them.
struct OwnOption {
  QStringList names;
  QString valueName;
  QString description;
};

enum Option { Help, Version, Print, Gbk, Image, Gender, Profession, Since, Opinion, Event, Hobby };

const std::vector<OwnOption>& ownOptions() {
  static const std::vector<OwnOption> options = [] {
    const auto answer = [](const char* name, const char* question) {
      return OwnOption{
          {QString::fromLatin1(name)}, QStringLiteral("text"), QString::fromUtf8(question)};
    };
    return std::vector<OwnOption>{
        {{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
         {},
         QStringLiteral("Show this help and exit.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         {},
         QStringLiteral("Show the version and exit.")},
        {{QStringLiteral("print")},
         {},
         QStringLiteral("Write the rant to standard output in UTF-8.")},
        {{QStringLiteral("gbk")},
         {},
         QStringLiteral("Write it in GBK with CR LF line ends instead (the bytes 复制 gives).")},
        {{QStringLiteral("image")},
         QStringLiteral("file"),
         QStringLiteral("Write its picture as PNG to <file>; - is standard output.")},
        {{QStringLiteral("gender")},
         QStringLiteral("男|女"),
         QStringLiteral("您的性别; 男 when left out.")},
        answer("profession", "您的职业"),
        answer("since", "什么时候开始干这行的？"),
        answer("opinion", "您对职业评价"),
        answer("event", "工作中最常见事件"),
        answer("hobby", "您的业余爱好"),
    };
  }();
  return options;
}

// True for "--image" or "-x" when that option of ours takes its value as the next argument.
bool takesNextAsValue(const QString& argument) {
  QStringView name = argument;
  if (name.startsWith(u"--")) {
    name = name.sliced(2);
  } else if (name.size() == 2 && name.startsWith(u'-')) {
    name = name.sliced(1);
  } else {
    return false;
  }
  for (const OwnOption& option : ownOptions()) {
    if (!option.valueName.isEmpty() && option.names.contains(name)) {
      return true;
    }
  }
  return false;
}

QString optionColumn(const OwnOption& option) {
  QStringList names;
  for (const QString& name : option.names) {
    names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
  }
  QString column = names.join(QStringLiteral(", "));
  if (!option.valueName.isEmpty()) {
    column += QStringLiteral(" <%1>").arg(option.valueName);
  }
  return column;
}

// Columns a terminal gives the text: Chinese characters take two.
qsizetype displayWidth(const QString& text) {
  qsizetype width = 0;
  for (const char32_t c : text.toUcs4()) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F300;
    width += wide ? 2 : 1;
  }
  return width;
}

QString padded(const QString& text, qsizetype width) {
  return text + QString(std::max<qsizetype>(width - displayWidth(text), 0), QLatin1Char(' '));
}

}  // namespace

std::variant<QStringList, int> utf8Arguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString argument = decoder.decode(QByteArrayView(argv[i]));
    if (decoder.hasError()) {
      return i;
    }
    arguments.append(std::move(argument));
  }
  return arguments;
}

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
  QStringList own{QStringLiteral("vornaxel")};
  for (qsizetype i = 0; i < arguments.size();) {
    if (arguments[i] == QLatin1String("--")) {
      own += arguments.sliced(i);
      break;
    }
    // After one of our options that wants a value, even "-platform" is that value.
    const bool isValue = takesNextAsValue(own.last());
    if (const int qtLength = qtOptionLength(arguments, i); qtLength > 0 && !isValue) {
      i += qtLength;
      continue;
    }
    own.append(arguments[i++]);
  }
  if (own.size() == 1) {
    return WindowRequest{};
  }

  QCommandLineParser parser;
  std::vector<QCommandLineOption> options;
  for (const OwnOption& option : ownOptions()) {
    options.emplace_back(option.names, option.description, option.valueName);
    parser.addOption(options.back());
  }
  if (!parser.parse(own)) {
    return CommandLineError{parser.errorText()};
  }
  const auto isSet = [&](Option option) { return parser.isSet(options[option]); };

  CommandLineRequest request;
  request.help = isSet(Help);
  request.version = isSet(Version);
  if (request.help || request.version) {
    return request;
  }

  for (const QString& argument : parser.positionalArguments()) {
    if (argument != QLatin1String("-")) {
      return CommandLineError{QStringLiteral("Unexpected argument '%1'.").arg(argument)};
    }
    request.answersFromInput = true;
  }
  const std::array answerOptions = {Profession, Since, Opinion, Event, Hobby};
  const bool answersAsOptions = std::any_of(answerOptions.begin(), answerOptions.end(), isSet);
  if (request.answersFromInput && answersAsOptions) {
    return CommandLineError{
        QStringLiteral("Give the answers as options or on standard input ('-'), not both.")};
  }

  request.print = isSet(Print);
  request.gbk = isSet(Gbk);
  request.imagePath = parser.value(options[Image]);
  if (!request.print && !request.gbk && !isSet(Image)) {
    return CommandLineError{
        QStringLiteral("Nothing to do: give --print, --gbk or --image <file>.")};
  }
  if (isSet(Image) && request.imagePath.isEmpty()) {
    return CommandLineError{QStringLiteral("--image needs a file name.")};
  }
  if (request.imagePath == QLatin1String("-") && (request.print || request.gbk)) {
    return CommandLineError{
        QStringLiteral("--image - and --print or --gbk would share standard output.")};
  }

  const QString gender = isSet(Gender) ? parser.value(options[Gender]) : QStringLiteral("男");
  if (gender == QStringLiteral("男")) {
    request.genderIndex = 0;
  } else if (gender == QStringLiteral("女")) {
    request.genderIndex = 1;
  } else {
    return CommandLineError{QStringLiteral("--gender takes 男 or 女, not '%1'.").arg(gender)};
  }
  if (!request.answersFromInput) {
    for (const Option option : answerOptions) {
      request.answers.append(parser.value(options[option]));
    }
  }
  return request;
}

QString commandLineHelp() {
  qsizetype width = 0;
  for (const OwnOption& option : ownOptions()) {
    width = std::max(width, displayWidth(optionColumn(option)));
  }
  width += 2;

  QString help = QStringLiteral(
      "Usage: vornaxel [Qt options]\n"
      "       vornaxel --print|--gbk|--image <file> [options] [-]\n"
      "\n"
      "Writes the roar-style rant about your job without opening the window. With no option\n"
      "of its own the window starts, and Qt's options (-platform xcb, -style fusion) reach it.\n"
      "\n"
      "Options:\n");
  for (const OwnOption& option : ownOptions()) {
    help += QStringLiteral("  ") + padded(optionColumn(option), width) + option.description +
            QLatin1Char('\n');
  }
  help += QStringLiteral("\nArguments:\n  ") + padded(QStringLiteral("-"), width) +
          QStringLiteral("Read the five answers from standard input instead, one per line in\n  ") +
          padded(QString(), width) + QStringLiteral("the order above; at most five lines.\n");
  help += QStringLiteral(
      "\n"
      "Examples:\n"
      "  vornaxel --print --gender 女 --profession 设计师 --since 3 --opinion 苦逼 --event 改稿 "
      "--hobby 逛街\n"
      "  printf '%s\\n' 程序员 2008 无聊 加班 睡觉 | vornaxel --print -\n"
      "  vornaxel --image rant.png --profession 程序员 --since 2008\n"
      "\n"
      "Exit codes:\n"
      "  0  done\n"
      "  1  a file or standard output could not be written, or no display for the window\n"
      "  2  a bad command line or standard input: an unknown option, a missing value, another\n"
      "     gender, answers both as options and on standard input, nothing to do, text that is\n"
      "     not UTF-8, more than five lines of input\n");
  return help;
}

}  // namespace vornaxel

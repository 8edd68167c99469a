/*
 * Turns decoded arguments into a request, an error message or the decision to open the window, and
 * builds the help from the same option table. Parsing first strips Qt's own options and answers
 * with the window when nothing remains; the rest goes through QCommandLineParser and then a series
 * of checks. Their order matters: help and version first, then the answers, then the modes that
 * stand alone, and last the plain rant outputs, so later checks may rely on the earlier modes
 * having returned. The classic style is a parameter because the option table is built from it.
 */
#include "app/command_line_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <vector>

#include "app/own_options.h"
#include "app/qt_options.h"
#include "rant/builtin_styles.h"

namespace vornaxel {

namespace {

// Names are held without dashes and matched whole, so "sty" is not "style".
bool isOwnOptionName(const std::vector<OwnOption>& own, QStringView name) {
  return std::any_of(own.begin(), own.end(),
                     [&](const OwnOption& option) { return option.names.contains(name); });
}

// How many arguments from `at` are one of Qt's options: 0 when it is none, else 1 or 2. --style
// is ours; Qt still has -style.
int qtOptionLength(const std::vector<OwnOption>& own, const QStringList& arguments, qsizetype at) {
  const QStringView arg = arguments[at];
  // For "--style=exam" the name tested is "style". With no '=' indexOf gives -1, and left(-1)
  // keeps the whole name.
  if (arg.startsWith(u"--") &&
      isOwnOptionName(own, arg.sliced(2).left(arg.sliced(2).indexOf(u'=')))) {
    return 0;
  }
  // Qualified, to reach the function of the same name outside this unnamed namespace.
  return vornaxel::qtOptionLength(arguments, at);
}

// True for "--image" or "-x" when that option of ours takes its value as the next argument.
bool takesNextAsValue(const std::vector<OwnOption>& own, const QString& argument) {
  // "--image" becomes "image" and "-x" becomes "x". "--image=a.png" matches no name and gives
  // false, as it already carries its value; a bare "-" is too short and gives false too.
  QStringView name = argument;
  if (name.startsWith(u"--")) {
    name = name.sliced(2);
  } else if (name.size() == 2 && name.startsWith(u'-')) {
    name = name.sliced(1);
  } else {
    return false;
  }
  for (const OwnOption& option : own) {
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
  // Counted over code points, so a surrogate pair is one character. 设计师 takes 6 columns, "exam"
  // takes 4.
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
  // A text wider than the column gets no spaces, instead of a negative count.
  return text + QString(std::max<qsizetype>(width - displayWidth(text), 0), QLatin1Char(' '));
}

}  // namespace

std::variant<QStringList, int> utf8Arguments(int argc, const char* const* argv) {
  QStringList arguments;
  // Starts past the program name. The index returned for a bad argument counts as in argv, so the
  // first real argument is 1.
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
  return parseCommandLine(arguments, classicStyle());
}

ParsedCommandLine parseCommandLine(const QStringList& arguments, const RantStyle& classic) {
  const std::vector<OwnOption> ownOptions = vornaxel::ownOptions(classic);
  // QCommandLineParser takes the first entry for the program name; it also gives own.last()
  // something to read on the first pass.
  QStringList own{QStringLiteral("vornaxel")};
  for (qsizetype i = 0; i < arguments.size();) {
    // "--" marks the end of the options, so from there on everything is kept, even a word that is
    // one of Qt's option names.
    if (arguments[i] == QLatin1String("--")) {
      own += arguments.sliced(i);
      break;
    }
    // After one of our options that wants a value, even "-platform" is that value.
    const bool isValue = takesNextAsValue(ownOptions, own.last());
    // A length of 2 skips the option's separate value as well.
    if (const int qtLength = qtOptionLength(ownOptions, arguments, i); qtLength > 0 && !isValue) {
      i += qtLength;
      continue;
    }
    own.append(arguments[i++]);
  }
  // Only the program name is left: there was nothing but Qt's options, or nothing at all.
  if (own.size() == 1) {
    return WindowRequest{};
  }

  QCommandLineParser parser;
  // Kept in step with ownOptions, so that one Option value indexes both lists.
  std::vector<QCommandLineOption> options;
  for (const OwnOption& option : ownOptions) {
    options.emplace_back(option.names, option.description, option.valueName);
    parser.addOption(options.back());
  }
  // parse() reports back, where process() would print the error and end the program itself.
  if (!parser.parse(own)) {
    return CommandLineError{parser.errorText()};
  }
  const auto isSet = [&](Option option) { return parser.isSet(options[option]); };

  CommandLineRequest request;
  request.help = isSet(Help);
  request.version = isSet(Version);
  // Returned before the checks below, so --help works even beside a combination they would refuse.
  if (request.help || request.version) {
    return request;
  }

  for (const QString& argument : parser.positionalArguments()) {
    if (argument != QLatin1String("-")) {
      return CommandLineError{
          QCoreApplication::translate("vornaxel::CommandLine", "Unexpected argument '%1'.")
              .arg(argument)};
    }
    request.answersFromInput = true;
  }

  // Each option as given: a value held by the classic options keeps its old meaning, the last one
  // given counts; --answer names its key, so a key twice is a mistake rather than a choice.
  for (const QString& given : parser.values(options[Answer])) {
    // Split at the first '=': "score=59" gives 5, hence key "score" and value "59", and "a=b=c"
    // gives the value "b=c". -1 (no '=') and 0 (no key) are refused, while "score=" is a valid
    // empty answer.
    const qsizetype equals = given.indexOf(QLatin1Char('='));
    if (equals <= 0) {
      return CommandLineError{QCoreApplication::translate("vornaxel::CommandLine",
                                                          "--answer takes KEY=VALUE, not '%1'.")
                                  .arg(given)};
    }
    request.answers.append(
        {given.left(equals), given.sliced(equals + 1), QStringLiteral("--answer")});
  }
  // The classic answers are the tail of the table, so an option added behind them would be taken
  // for an answer. The option's first name serves as the key.
  for (size_t option = FirstClassicAnswer; option < options.size(); ++option) {
    if (parser.isSet(options[option])) {
      const QString& name = ownOptions[option].names.constFirst();
      request.answers.append({name, parser.value(options[option]), QStringLiteral("--") + name});
    }
  }
  // Compares each answer with those before it. --profession and --answer profession=X clash too,
  // as both carry the key "profession".
  for (qsizetype i = 0; i < request.answers.size(); ++i) {
    for (qsizetype j = 0; j < i; ++j) {
      if (request.answers[j].key == request.answers[i].key) {
        return CommandLineError{
            QCoreApplication::translate("vornaxel::CommandLine",
                                        "The answer to '%1' is given twice (%2 and %3).")
                .arg(request.answers[i].key, request.answers[j].option, request.answers[i].option)};
      }
    }
  }
  if (request.answersFromInput && !request.answers.isEmpty()) {
    return CommandLineError{QCoreApplication::translate(
        "vornaxel::CommandLine",
        "Give the answers as options or on standard input ('-'), not both.")};
  }

  request.print = isSet(Print);
  request.gbk = isSet(Gbk);
  request.imagePath = parser.value(options[Image]);
  // isSet tells --style with an empty value from no --style at all, which leaves the request's
  // default.
  if (isSet(Style)) {
    request.style = parser.value(options[Style]);
    if (request.style.isEmpty()) {
      return CommandLineError{QCoreApplication::translate("vornaxel::CommandLine",
                                                          "--style needs an id or a file name.")};
    }
  }
  if (isSet(Gender)) {
    request.genderLabel = parser.value(options[Gender]);
  }

  // The listing and the check answer on their own; anything more would be silently dropped.
  request.listStyles = isSet(ListStyles);
  request.checkStylePath = parser.value(options[CheckStyle]);
  if (request.listStyles || isSet(CheckStyle)) {
    const QString mode =
        request.listStyles ? QStringLiteral("--list-styles") : QStringLiteral("--check-style");
    // optionNames() lists an option once for each time it was given, so a repeated --check-style
    // is refused as well.
    if (parser.optionNames().size() > 1 || !parser.positionalArguments().isEmpty()) {
      return CommandLineError{QCoreApplication::translate("vornaxel::CommandLine",
                                                          "%1 takes no other option or argument.")
                                  .arg(mode)};
    }
    if (isSet(CheckStyle) && request.checkStylePath.isEmpty()) {
      return CommandLineError{
          QCoreApplication::translate("vornaxel::CommandLine", "--check-style needs a file name.")};
    }
    return request;
  }

  if (isSet(Serve)) {
    request.serveAddress = parser.value(options[Serve]);
    request.stylesFolder = parser.value(options[StylesFolder]);
    // These are the names as typed, so a further name for one of the three options has to be added
    // to the comparison.
    const QStringList given = parser.optionNames();
    const bool alone = std::all_of(given.begin(), given.end(), [](const QString& name) {
      return name == QLatin1String("serve") || name == QLatin1String("styles") ||
             name == QLatin1String("rate");
    });
    if (!alone || !parser.positionalArguments().isEmpty() || request.serveAddress.isEmpty()) {
      return CommandLineError{QCoreApplication::translate(
          "vornaxel::CommandLine",
          "--serve takes a port and no other option but --styles and --rate.")};
    }
    bool isNumber = true;
    if (isSet(Rate)) request.serveRate = parser.value(options[Rate]).toDouble(&isNumber);
    if (isSet(Rate) && (!isNumber || !(request.serveRate > 0 && request.serveRate <= 1e9))) {
      return CommandLineError{QCoreApplication::translate(
          "vornaxel::CommandLine", "--rate takes a number of requests a second, more than 0.")};
    }
    return request;
  }
  // Reached only without --serve, whose branch has returned.
  if (isSet(StylesFolder) || isSet(Rate)) {
    return CommandLineError{QCoreApplication::translate("vornaxel::CommandLine",
                                                        "--styles and --rate go with --serve.")};
  }
  // One output is enough, and --print or --gbk may join an --image that goes to a file.
  if (!request.print && !request.gbk && !isSet(Image)) {
    return CommandLineError{QCoreApplication::translate(
        "vornaxel::CommandLine", "Nothing to do: give --print, --gbk or --image <file>.")};
  }
  if (isSet(Image) && request.imagePath.isEmpty()) {
    return CommandLineError{
        QCoreApplication::translate("vornaxel::CommandLine", "--image needs a file name.")};
  }
  if (request.imagePath == QLatin1String("-") && (request.print || request.gbk)) {
    return CommandLineError{QCoreApplication::translate(
        "vornaxel::CommandLine", "--image - and --print or --gbk would share standard output.")};
  }
  return request;
}

// "exam" is an id, while "./exam" and "exam.toml" are files. QDir::separator() adds the backslash
// on Windows.
bool isStyleFile(const QString& styleArgument) {
  return styleArgument.contains(QLatin1Char('/')) || styleArgument.contains(QDir::separator()) ||
         styleArgument.endsWith(QLatin1StringView(".toml"));
}

QString commandLineHelp() { return commandLineHelp(classicStyle()); }

QString commandLineHelp(const RantStyle& classic) {
  const std::vector<OwnOption> ownOptions = vornaxel::ownOptions(classic);
  // A first pass finds the widest option column, so that the descriptions line up; the two columns
  // added after it keep them apart from the options.
  qsizetype width = 0;
  for (const OwnOption& option : ownOptions) {
    width = std::max(width, displayWidth(optionColumn(option)));
  }
  width += 2;

  QString help = QCoreApplication::translate(
      "vornaxel::CommandLine",
      "Usage: vornaxel [Qt options]\n"
      "       vornaxel --print|--gbk|--image <file> [--style <id|file>] [answers] [-]\n"
      "       vornaxel --list-styles | --check-style <file>\n"
      "       vornaxel --serve [address:]port [--styles <dir>] [--rate <n>]\n"
      "\n"
      "Writes a roar-style rant without opening the window. With no option of its own the\n"
      "window starts, and Qt's options (-platform xcb, -style fusion) reach it.\n"
      "\n"
      "Options:\n");
  for (const OwnOption& option : ownOptions) {
    // The description is translated only here, and arg() has to follow, since it puts the question
    // into the translated text.
    QString description = QCoreApplication::translate("vornaxel::CommandLine", option.description);
    if (!option.question.isEmpty()) description = description.arg(option.question);
    help += QStringLiteral("  ") + padded(optionColumn(option), width) + description +
            QLatin1Char('\n');
  }
  // The second line has an empty first column, padded to the same width, which sets its text under
  // that of the first.
  help += QCoreApplication::translate("vornaxel::CommandLine", "\nArguments:\n") +
          QStringLiteral("  ") + padded(QStringLiteral("-"), width) +
          QCoreApplication::translate(
              "vornaxel::CommandLine",
              "Read the answers from standard input instead, one line per question\n") +
          QStringLiteral("  ") + padded(QString(), width) +
          QCoreApplication::translate("vornaxel::CommandLine",
                                      "in the style's order; no more lines than questions.\n");
  // The doubled backslash in the printf example comes out as a single one, for the shell's printf
  // to read.
  help += QCoreApplication::translate(
      "vornaxel::CommandLine",
      "\n"
      "Examples:\n"
      "  vornaxel --print --gender 女 --profession 设计师 --since 3 --opinion 苦逼 --event 改稿 "
      "--hobby 逛街\n"
      "  printf '%s\\n' 程序员 2008 无聊 加班 睡觉 | vornaxel --print -\n"
      "  vornaxel --image rant.png --profession 程序员 --since 2008\n"
      "  vornaxel --print --style exam --answer subject=高数 --answer score=59\n"
      "  vornaxel --list-styles\n"
      "\n"
      "Exit codes:\n"
      "  0  done\n"
      "  1  a file or standard output could not be written, or no display for the window;\n"
      "     --check-style: the style file cannot be used; --serve: cannot listen there\n"
      "  2  a bad command line or standard input: an unknown option, a missing value, an\n"
      "     unknown style, question or gender, an answer given twice, answers both as options\n"
      "     and on standard input, nothing to do, text that is not UTF-8, more lines than\n"
      "     questions; a style file that cannot be used; a rant of more than 1 MiB\n");
  return help;
}

}  // namespace vornaxel

// vornaxel-settings: writes and reads values of a promotion settings file in its stored form,
// so the maker can publish one.
//
//   vornaxel-settings set FILE SECTION KEY VALUE
//   vornaxel-settings get FILE SECTION KEY
//   vornaxel-settings --help | --version
//
// Texts on the command line are UTF-8; in the file they are GBK, scrambled. Exit codes: 0 done,
// 1 the file could not be read or written (it is then left as it was) or has no such key,
// 2 a misuse: a bad command or option, an argument that is not UTF-8 or a name the file cannot
// hold.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "common/gbk_text.h"
#include "common/program_translation.h"
#include "promo/setting_access.h"
#include "vornaxel/config.h"

namespace {

constexpr int kDone = 0;
constexpr int kFileError = 1;
constexpr int kUsageError = 2;

constexpr char kProgram[] = "vornaxel-settings";

void complain(const QString& message) {
  const QByteArray line = QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), message).toUtf8();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

int misuse(const QString& problem) {
  complain(problem);
  const QByteArray hint =
      QCoreApplication::translate("vornaxel::SettingsTool", "Try '%1 --help' for more information.")
          .arg(QLatin1String(kProgram))
          .toUtf8() +
      '\n';
  std::fwrite(hint.constData(), 1, static_cast<std::size_t>(hint.size()), stderr);
  return kUsageError;
}

// False when the bytes did not all reach standard output (a closed pipe, a full disk): the
// caller must not report success for a value nobody received.
bool writeOut(const QByteArray& bytes) {
  return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
             static_cast<std::size_t>(bytes.size()) &&
         std::fflush(stdout) == 0;
}

int writeOutOrComplain(const QByteArray& bytes) {
  if (writeOut(bytes)) {
    return kDone;
  }
  complain(
      QCoreApplication::translate("vornaxel::SettingsTool", "cannot write to standard output"));
  return kFileError;
}

// The arguments as UTF-8, or nullopt when one is not: a byte that is no UTF-8 would otherwise
// turn silently into U+FFFD, in a value or in the file's name.
std::optional<QStringList> utf8Arguments(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    QString arg = decoder.decode(QByteArrayView(argv[i]));
    if (decoder.hasError()) {
      return std::nullopt;
    }
    args.push_back(std::move(arg));
  }
  return args;
}

// Written out rather than taken from QCommandLineParser::helpText(): that one names the
// program by the path it was started from, shows one usage line for both commands and wraps a
// command's argument list inside its narrow name column.
QByteArray helpText() {
  return QCoreApplication::translate(
             "vornaxel::SettingsTool",
             "Usage: %1 set FILE SECTION KEY VALUE\n"
             "       %1 get FILE SECTION KEY\n"
             "       %1 --help | --version\n"
             "\n"
             "Writes or reads one value of a settings file (such as SetConfig.ini or the\n"
             "site's qzv.rar) in the scrambled form the program reads. Command-line texts\n"
             "are UTF-8; the file holds GBK. Section and key names match without regard to\n"
             "case.\n"
             "\n"
             "Commands:\n"
             "  set FILE SECTION KEY VALUE  Store VALUE under KEY in [SECTION] of FILE,\n"
             "                              making the file, section and key as needed and\n"
             "                              keeping every other line as it is.\n"
             "  get FILE SECTION KEY        Print the value under KEY in [SECTION] of FILE\n"
             "                              as the program reads it.\n"
             "\n"
             "Options (before the command; what follows it is taken as it is, so a VALUE may\n"
             "start with '-'):\n"
             "  -h, --help     Show this help and exit.\n"
             "  -v, --version  Show the version and exit.\n"
             "\n"
             "Exit codes:\n"
             "  0  Done.\n"
             "  1  The file could not be read or written (it is then left as it was), or get\n"
             "     found no such section or key in it.\n"
             "  2  A misuse: an unknown command or option, a wrong number of arguments, an\n"
             "     argument that is not UTF-8, or a section or key the file cannot hold.\n"
             "\n"
             "Examples:\n"
             "  %1 set qzv.rar qzvpath fname1 http://example.com/banner.gif\n"
             "  %1 get qzv.rar qzvpath fname1\n")
      .replace(QLatin1String("%1"), QLatin1String(kProgram))
      .toUtf8();
}

int runGet(const QString& path, const QString& sectionName, const QString& keyName) {
  if (!QFileInfo(path).isFile()) {
    complain(
        QCoreApplication::translate("vornaxel::SettingsTool", "no settings file \"%1\"").arg(path));
    return kFileError;
  }
  // The reader takes a file it cannot open for one without the key; say what really failed.
  if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
    complain(
        QCoreApplication::translate("vornaxel::SettingsTool", "cannot read settings file \"%1\"")
            .arg(path));
    return kFileError;
  }
  const std::optional<std::string> value =
      vornaxel::promo::findSetting(path, vornaxel::toGbk(sectionName), vornaxel::toGbk(keyName));
  if (!value) {
    complain(QCoreApplication::translate("vornaxel::SettingsTool",
                                         "no key \"%1\" in section [%2] of \"%3\"")
                 .arg(keyName, sectionName, path));
    return kFileError;
  }
  return writeOutOrComplain(vornaxel::fromGbk(*value).toUtf8() + '\n');
}

int runSet(const QString& path, const std::string& section, const std::string& key,
           const QString& valueText) {
  const std::string value = vornaxel::toGbk(valueText);
  if (value.find('\0') != std::string::npos) {
    return misuse(QCoreApplication::translate("vornaxel::SettingsTool",
                                              "VALUE must not hold a NUL character"));
  }
  try {
    vornaxel::promo::writeSetting(path, section, key, value);
  } catch (const vornaxel::promo::SettingsNameError& error) {
    return misuse(QString::fromUtf8(error.what()));
  }
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  // For the text codecs of Qt Core and the person's language; no event loop runs.
  QCoreApplication app(argc, argv);
  vornaxel::installTextsFor(app);
  const std::optional<QStringList> utf8Args = utf8Arguments(argc, argv);
  if (!utf8Args) {
    return misuse(
        QCoreApplication::translate("vornaxel::SettingsTool", "an argument is not valid UTF-8"));
  }

  QCommandLineParser parser;
  // A value or name such as "-1" is data, not an option.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);

  if (!parser.parse(QStringList(QLatin1String(kProgram)) + *utf8Args)) {
    return misuse(parser.errorText());
  }
  if (parser.isSet(help)) {
    return writeOutOrComplain(helpText());
  }
  if (parser.isSet(version)) {
    return writeOutOrComplain(
        QByteArray(kProgram) + ' ' +
        QByteArray(vornaxel::config::kVersion.data(),
                   static_cast<qsizetype>(vornaxel::config::kVersion.size())) +
        '\n');
  }

  const QStringList args = parser.positionalArguments();
  if (args.isEmpty()) {
    return misuse(QCoreApplication::translate("vornaxel::SettingsTool", "no command given"));
  }
  const QString& command = args.front();
  if (command != QLatin1String("set") && command != QLatin1String("get")) {
    return misuse(QCoreApplication::translate("vornaxel::SettingsTool",
                                              "unknown command \"%1\" (use set or get)")
                      .arg(command));
  }
  const bool isSet = command == QLatin1String("set");
  if (args.size() != (isSet ? 5 : 4)) {
    return misuse(isSet ? QCoreApplication::translate("vornaxel::SettingsTool",
                                                      "set takes FILE SECTION KEY VALUE")
                        : QCoreApplication::translate("vornaxel::SettingsTool",
                                                      "get takes FILE SECTION KEY"));
  }
  const std::string section = vornaxel::toGbk(args[2]);
  const std::string key = vornaxel::toGbk(args[3]);
  if (section.empty() || key.empty()) {
    return misuse(
        QCoreApplication::translate("vornaxel::SettingsTool", "SECTION and KEY must not be empty"));
  }

  try {
    return isSet ? runSet(args[1], section, key, args[4]) : runGet(args[1], args[2], args[3]);
  } catch (const std::exception& error) {
    complain(QString::fromUtf8(error.what()));
    return kFileError;
  }
}

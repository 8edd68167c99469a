// vornaxel-settings: writes and reads values of a promotion settings file in its stored form,
// so the maker can publish one.
//
//   vornaxel-settings set FILE SECTION KEY VALUE
//   vornaxel-settings get FILE SECTION KEY
//
// Texts on the command line are UTF-8; in the file they are GBK, scrambled. Exit codes: 0 done,
// 1 the file could not be read or written (it is then left as it was), 2 a misuse: a bad
// command, an argument that is not UTF-8 or a name the file cannot hold.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "common/gbk_text.h"
#include "common/local_path.h"
#include "promo/setting_access.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFileError = 1;

int usage(const char* problem) {
  std::fprintf(stderr,
               "vornaxel-settings: %s\n"
               "usage: vornaxel-settings set FILE SECTION KEY VALUE\n"
               "       vornaxel-settings get FILE SECTION KEY\n"
               "Writes or reads one value of a settings file (such as SetConfig.ini or the\n"
               "site's qzv.rar) in the scrambled form the program reads. Command-line texts\n"
               "are UTF-8; the file holds GBK.\n",
               problem);
  return kUsageError;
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

}  // namespace

int main(int argc, char** argv) {
  const std::optional<QStringList> utf8Args = utf8Arguments(argc, argv);
  if (!utf8Args) {
    return usage("an argument is not valid UTF-8");
  }
  const QStringList& args = *utf8Args;
  // Only for the text codecs of Qt Core; no event loop runs.
  QCoreApplication app(argc, argv);
  if (args.isEmpty()) {
    return usage("no command given");
  }
  const QString command = args.front();
  if (command != "set" && command != "get") {
    return usage("unknown command (use set or get)");
  }
  const qsizetype expected = command == "set" ? 5 : 4;
  if (args.size() != expected) {
    return usage(command == "set" ? "set takes FILE SECTION KEY VALUE"
                                  : "get takes FILE SECTION KEY");
  }
  const std::string file = vornaxel::toLocalPath(args[1]);
  const std::string section = vornaxel::toGbk(args[2]);
  const std::string key = vornaxel::toGbk(args[3]);
  if (section.empty() || key.empty()) {
    return usage("SECTION and KEY must not be empty");
  }

  try {
    if (command == "set") {
      const std::string value = vornaxel::toGbk(args[4]);
      if (value.find('\0') != std::string::npos) {
        return usage("VALUE must not hold a NUL character");
      }
      try {
        vornaxel::promo::writeSetting(file, section, key, value);
      } catch (const vornaxel::promo::SettingsNameError& error) {
        return usage(error.what());
      }
      return 0;
    }
    if (!QFileInfo(args[1]).isFile()) {
      std::fprintf(stderr, "vornaxel-settings: no settings file \"%s\"\n",
                   args[1].toUtf8().constData());
      return kFileError;
    }
    const std::string value = vornaxel::promo::readSetting(file, section, key);
    std::printf("%s\n", vornaxel::fromGbk(value).toUtf8().constData());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vornaxel-settings: %s\n", error.what());
    return kFileError;
  }
}

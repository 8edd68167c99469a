#pragma once

// The program's own command line: what it asks for, read from the arguments that are not Qt's.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "rant/rant_style.h"

namespace vornaxel {

// One answer given as an option, before the style it answers is known.
struct AnswerOption {
  QString key;
  QString value;
  QString option;  // as the person wrote it: "--answer" or one of the classic style's options

  bool operator==(const AnswerOption&) const = default;
};

struct CommandLineRequest {
  bool help = false;
  bool version = false;
  bool listStyles = false;
  QString checkStylePath;  // empty: no --check-style
  QString serveAddress;    // empty: no --serve
  QString stylesFolder;    // with --serve; empty: the data folder's
  double serveRate = 0;    // with --serve: requests a second from one address; 0: any
  bool print = false;
  bool gbk = false;
  QString imagePath;  // empty: no picture; "-": the picture goes to standard output
  QString style = QStringLiteral("classic");  // an id, or a file when isStyleFile says so
  bool answersFromInput = false;
  std::optional<QString> genderLabel;  // none: the style's first choice
  QList<AnswerOption> answers;         // in the order given, each key once
};

// True when --style names a file rather than an id: a path, or a name ending in `.toml`.
bool isStyleFile(const QString& styleArgument);

// No option of ours and no argument: the window starts, with Qt's own options.
struct WindowRequest {};

struct CommandLineError {
  QString message;  // one line, without the program's name
};

using ParsedCommandLine = std::variant<WindowRequest, CommandLineRequest, CommandLineError>;

// `arguments` without the program's own name. Qt's own options (-platform xcb, -style=fusion,
// -reverse, ...) are left to Qt; any other option that is not ours is an error in every mode.
// Besides --answer, each question of the classic style is an option of its own, named by its key
// (--profession): `classic` is the style they are made from, the built-in one by default.
ParsedCommandLine parseCommandLine(const QStringList& arguments);
ParsedCommandLine parseCommandLine(const QStringList& arguments, const RantStyle& classic);

// Usage, options in aligned columns, examples and exit codes; ends with a line break.
QString commandLineHelp();
QString commandLineHelp(const RantStyle& classic);

// The arguments as UTF-8, or the 1-based position of the first one that is not: such a byte
// would otherwise turn quietly into U+FFFD, in an answer or in a file's name.
std::variant<QStringList, int> utf8Arguments(int argc, const char* const* argv);

}  // namespace vornaxel

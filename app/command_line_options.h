#pragma once

// The program's own command line: what it asks for, read from the arguments that are not Qt's.

#include <QString>
#include <QStringList>
#include <variant>

namespace vornaxel {

struct CommandLineRequest {
  bool help = false;
  bool version = false;
  bool print = false;
  bool gbk = false;
  QString imagePath;  // empty: no picture; "-": the picture goes to standard output
  bool answersFromInput = false;
  int genderIndex = 0;  // 0 男, 1 女
  QStringList answers;  // the five answers in asking order, unless read from input
};

// No option of ours and no argument: the window starts, with Qt's own options.
struct WindowRequest {};

struct CommandLineError {
  QString message;  // one line, without the program's name
};

using ParsedCommandLine = std::variant<WindowRequest, CommandLineRequest, CommandLineError>;

// `arguments` without the program's own name. Qt's own options (-platform xcb, -style=fusion,
// -reverse, ...) are left to Qt; any other option that is not ours is an error in every mode.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

// Usage, options in aligned columns, examples and exit codes; ends with a line break.
QString commandLineHelp();

// The arguments as UTF-8, or the 1-based position of the first one that is not: such a byte
// would otherwise turn quietly into U+FFFD, in an answer or in a file's name.
std::variant<QStringList, int> utf8Arguments(int argc, const char* const* argv);

}  // namespace vornaxel

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vornaxel {

struct RantStyle;

// The one list of the program's own options: the parser reads these and the help shows them.
struct OwnOption {
  QStringList names;
  QString valueName;
  const char* description;  // the English text, translated when the help is written
  QString question = {};    // a classic option's question, as the window asks it
};

enum Option {
  Help,
  Version,
  Print,
  Gbk,
  Image,
  ListStyles,
  CheckStyle,
  Serve,
  StylesFolder,
  Rate,
  Style,
  Answer,
  Gender,
  // Then the classic style's own options, one per question, each short for --answer with the
  // option's name as the key.
  FirstClassicAnswer
};

// The options in the order the help shows them, indexed by Option; the classic style's
// questions last.
std::vector<OwnOption> ownOptions(const RantStyle& classic);

}  // namespace vornaxel

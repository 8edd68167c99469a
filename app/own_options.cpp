/*
 * Builds the option table that Option indexes: the fixed rows first, then one row for each
 * question of the style passed in. A row holds the accepted names, the placeholder for a value
 * (empty for a plain switch) and the English text, still untranslated. Rows made from questions
 * take the question's key as the option name, so they change with the style and have no
 * enumerators of their own.
 */
#include "app/own_options.h"

#include <QCoreApplication>

#include "rant/rant_style.h"

namespace vornaxel {

std::vector<OwnOption> ownOptions(const RantStyle& classic) {
  // A row's position is its Option value: --print stands third and Print is 2. A new option needs
  // its enumerator at the same place, or every later lookup is off by one. QT_TRANSLATE_NOOP only
  // marks a text for the translation tools and yields the plain literal.
  std::vector<OwnOption> options{
      {{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
       {},
       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "Show this help and exit.")},
      {{QStringLiteral("v"), QStringLiteral("version")},
       {},
       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "Show the version and exit.")},
      {{QStringLiteral("print")},
       {},
       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "Write the rant to standard output in UTF-8.")},
      {{QStringLiteral("gbk")},
       {},
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "Write it in GBK with CR LF line ends instead (the bytes 复制 gives).")},
      {{QStringLiteral("image")},
       QStringLiteral("file"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "Write its picture as PNG to <file>; - is standard output.")},
      {{QStringLiteral("list-styles")},
       {},
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "List the styles, one per line: id, a tab, name.")},
      {{QStringLiteral("check-style")},
       QStringLiteral("file"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "Check a style file as the styles folder would read it.")},
      {{QStringLiteral("serve")},
       QStringLiteral("[address:]port"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "Serve rants over HTTP; a bare port listens on 127.0.0.1 only.")},
      {{QStringLiteral("styles")},
       QStringLiteral("dir"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "With --serve: the style folder, instead of the data folder's.")},
      {{QStringLiteral("rate")},
       QStringLiteral("n"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "With --serve: at most <n> requests a second from one address.")},
      {{QStringLiteral("style")},
       QStringLiteral("id|file"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "A style id from --list-styles, or a .toml file; classic by default.")},
      {{QStringLiteral("answer")},
       QStringLiteral("key=text"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "Answer the style's question <key>; once per question.")},
      {{QStringLiteral("gender")},
       QStringLiteral("label"),
       QT_TRANSLATE_NOOP("vornaxel::CommandLine",
                         "The style's gender choice, by label; the first (男) by default.")},
  };
  // Question i lands at FirstClassicAnswer + i: with 13 fixed rows, the second question is row 14.
  for (const StyleQuestion& question : classic.questions) {
    // The description is one shared literal whose %1 is still unfilled here; the label travels
    // beside it in its own field.
    options.push_back({{question.key},
                       QStringLiteral("text"),
                       QT_TRANSLATE_NOOP("vornaxel::CommandLine", "classic: %1"),
                       question.label});
  }
  return options;
}

}  // namespace vornaxel

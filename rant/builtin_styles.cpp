#include "rant/builtin_styles.h"

#include <QFile>
#include <stdexcept>

#include "rant/style_file.h"

namespace vornaxel {

namespace {

// The chooser's order; every file under :/styles is listed here.
constexpr const char* kBuiltinIds[] = {"classic", "exam", "overtime", "versailles", "taobao"};

RantStyle readBuiltin(const QString& id) {
  const QString path = QStringLiteral(":/styles/%1.toml").arg(id);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::logic_error("built-in style missing: " + path.toStdString());
  }
  StyleReading reading = readStyle(file.readAll(), path);
  // The tests read every built-in style, so a refusal here is a defect of the build.
  if (!reading.style) throw std::logic_error(reading.messages.join(u'\n').toStdString());
  return std::move(*reading.style);
}

}  // namespace

const QList<RantStyle>& builtinStyles() {
  static const QList<RantStyle> styles = [] {
    QList<RantStyle> read;
    for (const char* id : kBuiltinIds) read.append(readBuiltin(QLatin1StringView(id)));
    return read;
  }();
  return styles;
}

const RantStyle& classicStyle() { return builtinStyles().constFirst(); }

}  // namespace vornaxel

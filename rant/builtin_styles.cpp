#include "rant/builtin_styles.h"

#include <QFile>
#include <array>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "rant/style_file.h"

namespace vornaxel {

namespace {

// The chooser's order; every file under :/styles is listed here.
constexpr std::array<const char*, 5> kBuiltinIds = {"classic", "exam", "overtime", "versailles",
                                                    "taobao"};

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

// Each style is read on first use, whichever thread asks.
const RantStyle& builtinAt(std::size_t index) {
  struct Slot {
    std::once_flag read;
    std::optional<RantStyle> style;
  };
  static std::array<Slot, kBuiltinIds.size()> styles;
  Slot& slot = styles[index];
  std::call_once(slot.read,
                 [&] { slot.style = readBuiltin(QLatin1StringView(kBuiltinIds[index])); });
  return *slot.style;
}

}  // namespace

const QList<RantStyle>& builtinStyles() {
  static const QList<RantStyle> styles = [] {
    QList<RantStyle> read;
    for (std::size_t i = 0; i < kBuiltinIds.size(); ++i) read.append(builtinAt(i));
    return read;
  }();
  return styles;
}

const RantStyle& classicStyle() { return builtinAt(0); }

const RantStyle* builtinStyle(QStringView id) {
  for (std::size_t i = 0; i < kBuiltinIds.size(); ++i) {
    if (id == QLatin1StringView(kBuiltinIds[i])) return &builtinAt(i);
  }
  return nullptr;
}

}  // namespace vornaxel

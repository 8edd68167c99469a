#include "rant/style_shelf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/local_file_read.h"
#include "rant/builtin_styles.h"

namespace vornaxel {

namespace {

struct StyleShelfText {
  Q_DECLARE_TR_FUNCTIONS(vornaxel::StyleShelf)
};

using Text = StyleShelfText;

QString fileProblem(const QString& path, const QString& what) {
  return QStringLiteral("%1:1:1: %2").arg(path, what);
}

}  // namespace

const RantStyle* StyleShelf::find(const QString& id) const {
  const auto found = std::find_if(styles.begin(), styles.end(),
                                  [&](const RantStyle& style) { return style.id == id; });
  return found != styles.end() ? &*found : nullptr;
}

const RefusedStyle* StyleShelf::findRefused(const QString& id) const {
  const auto found = std::find_if(refused.begin(), refused.end(),
                                  [&](const RefusedStyle& style) { return style.id == id; });
  return found != refused.end() ? &*found : nullptr;
}

StyleReading readStyleFile(const QString& path) {
  QByteArray bytes;
  switch (readLocalFile(path, kMaxStyleFileBytes, bytes)) {
    case LocalFileRead::Read:
      return readStyle(bytes, path);
    case LocalFileRead::Missing:
      return {std::nullopt, {fileProblem(path, Text::tr("There is no such file."))}};
    case LocalFileRead::NotAFile:
      return {std::nullopt, {fileProblem(path, Text::tr("This is not a regular file."))}};
    case LocalFileRead::TooLarge:
      return {std::nullopt,
              {fileProblem(path, Text::tr("A style file may be at most %1 KiB, and this one is "
                                          "larger.")
                                     .arg(kMaxStyleFileBytes / 1024))}};
    case LocalFileRead::Unreadable:
      break;
  }
  return {std::nullopt, {fileProblem(path, Text::tr("The file cannot be read."))}};
}

StyleReading readFolderStyleFile(const QString& path) {
  const QString id = styleIdFromFileName(path);
  for (const RantStyle& builtin : builtinStyles()) {
    if (builtin.id == id) {
      return {std::nullopt,
              {fileProblem(path, Text::tr("The name %1 belongs to a built-in style: give the "
                                          "file another name.")
                                     .arg(id))}};
    }
  }
  return readStyleFile(path);
}

bool isStyleFileName(const QString& fileName) {
  return fileName.endsWith(QLatin1StringView(".toml")) && fileName.size() > 5 &&
         !fileName.startsWith(QLatin1Char('.'));
}

StyleShelf readStyleShelf(const QString& folder) {
  StyleShelf shelf;
  shelf.styles = builtinStyles();
  if (folder.isEmpty()) return shelf;
  const QDir dir(folder);
  // Names only: whatever the entries are, each is looked at through readStyleFile.
  const QStringList names = dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  for (const QString& name : names) {
    if (!isStyleFileName(name)) continue;
    const QString path = dir.filePath(name);
    StyleReading reading = readFolderStyleFile(path);
    if (reading.style) {
      shelf.styles.append(std::move(*reading.style));
    } else {
      shelf.refused.append({styleIdFromFileName(name), path, std::move(reading.messages)});
    }
  }
  return shelf;
}

}  // namespace vornaxel

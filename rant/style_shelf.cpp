#include "rant/style_shelf.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/local_file_read.h"
#include "rant/builtin_styles.h"

namespace vornaxel {

namespace {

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
      return {std::nullopt, {fileProblem(path, QStringLiteral("no such file"))}};
    case LocalFileRead::NotAFile:
      return {std::nullopt, {fileProblem(path, QStringLiteral("not a regular file"))}};
    case LocalFileRead::TooLarge:
      return {std::nullopt,
              {fileProblem(
                  path, QStringLiteral("the file is over %1 KiB").arg(kMaxStyleFileBytes / 1024))}};
    case LocalFileRead::Unreadable:
      break;
  }
  return {std::nullopt, {fileProblem(path, QStringLiteral("cannot read the file"))}};
}

StyleReading readFolderStyleFile(const QString& path) {
  const QString id = styleIdFromFileName(path);
  for (const RantStyle& builtin : builtinStyles()) {
    if (builtin.id == id) {
      return {std::nullopt,
              {fileProblem(path, QStringLiteral("'%1' is the id of a built-in style, which a file "
                                                "cannot replace; give the file another name")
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

namespace {

// The folder's files come in readStyleShelf's order, QDir's by name: this says whether the
// entry of `id` comes after the file `fileName`.
bool comesAfter(const QString& id, const QString& fileName) {
  return QString(id + QLatin1StringView(".toml")).compare(fileName) > 0;
}

}  // namespace

void readStyleFileInto(StyleShelf& shelf, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const QString id = styleIdFromFileName(name);
  // The built-in styles lead the list and no file replaces one, so only entries after them
  // can be the file's.
  const qsizetype builtins = builtinStyles().size();
  for (qsizetype i = shelf.styles.size() - 1; i >= builtins; --i) {
    if (shelf.styles[i].id == id) shelf.styles.removeAt(i);
  }
  shelf.refused.removeIf([&](const RefusedStyle& refused) { return refused.id == id; });
  // Listed by readStyleShelf as long as it has an entry in the folder, even a dangling link.
  const QFileInfo entry(path);
  if (!isStyleFileName(name) || (!entry.exists() && !entry.isSymLink())) return;

  StyleReading reading = readFolderStyleFile(path);
  if (reading.style) {
    const auto after =
        std::find_if(shelf.styles.begin() + builtins, shelf.styles.end(),
                     [&](const RantStyle& style) { return comesAfter(style.id, name); });
    shelf.styles.insert(after, std::move(*reading.style));
  } else {
    const auto after =
        std::find_if(shelf.refused.begin(), shelf.refused.end(),
                     [&](const RefusedStyle& refused) { return comesAfter(refused.id, name); });
    shelf.refused.insert(after, {id, path, std::move(reading.messages)});
  }
}

}  // namespace vornaxel

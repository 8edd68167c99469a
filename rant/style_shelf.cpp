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

StyleReading fileProblem(const QString& path, const QString& what) {
  return {std::nullopt, {QStringLiteral("%1:1:1: %2").arg(path, what)}};
}

// The style files directly in `folder`, in the order the folder is read: by name, UTF-16 code
// unit by code unit, so the same names give the same order on every system. Names only:
// whatever the entries are, each is looked at through readStyleFile.
QStringList styleFileNames(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
  names.removeIf([](const QString& name) { return !isStyleFileName(name); });
  std::sort(names.begin(), names.end());
  return names;
}

// Why the file `name` cannot give a style, when its id is taken: by a built-in style, or by a
// file read before it (`earlier`), as the two could not both stand on a Windows disk.
QString takenId(const QString& name, const QStringList& earlier) {
  const QString id = styleIdFromFileName(name);
  for (const RantStyle& builtin : builtinStyles()) {
    if (sameStyleId(builtin.id, id)) {
      return StyleShelfText::tr(
                 "The name %1 belongs to a built-in style, capitals or not: give the file "
                 "another name.")
          .arg(builtin.id);
    }
  }
  for (const QString& other : earlier) {
    if (sameStyleId(styleIdFromFileName(other), id)) {
      return StyleShelfText::tr(
                 "%1 in the same folder already has this name, capitals or not: give one "
                 "of the two files another name.")
          .arg(other);
    }
  }
  return {};
}

StyleReading readAmong(const QString& path, const QStringList& earlier) {
  const QString taken = takenId(QFileInfo(path).fileName(), earlier);
  if (!taken.isEmpty()) return fileProblem(path, taken);
  return readStyleFile(path);
}

}  // namespace

const RantStyle* StyleShelf::find(const QString& id) const {
  const auto found = std::find_if(styles.begin(), styles.end(), [&](const RantStyle& style) {
    return sameStyleId(style.id, id);
  });
  return found != styles.end() ? &*found : nullptr;
}

const RefusedStyle* StyleShelf::findRefused(const QString& id) const {
  const auto found = std::find_if(refused.begin(), refused.end(), [&](const RefusedStyle& style) {
    return sameStyleId(style.id, id);
  });
  return found != refused.end() ? &*found : nullptr;
}

StyleReading readStyleFile(const QString& path) {
  QByteArray bytes;
  switch (readLocalFile(path, kMaxStyleFileBytes, bytes)) {
    case LocalFileRead::Read:
      return readStyle(bytes, path);
    case LocalFileRead::Missing:
      return fileProblem(path, StyleShelfText::tr("There is no such file."));
    case LocalFileRead::NotAFile:
      return fileProblem(path, StyleShelfText::tr("This is not a regular file."));
    case LocalFileRead::TooLarge:
      return fileProblem(path,
                         StyleShelfText::tr("A style file may be at most %1 KiB, and this one is "
                                            "larger.")
                             .arg(kMaxStyleFileBytes / 1024));
    case LocalFileRead::Unreadable:
      break;
  }
  return fileProblem(path, StyleShelfText::tr("The file cannot be read."));
}

StyleReading readFolderStyleFile(const QString& path) {
  const QFileInfo file(path);
  QStringList earlier;
  if (isStyleFileName(file.fileName())) {
    earlier = styleFileNames(file.path());
    earlier.removeIf([&](const QString& name) { return !(name < file.fileName()); });
  }
  return readAmong(path, earlier);
}

bool isStyleFileName(const QString& fileName) {
  return fileName.endsWith(QLatin1StringView(".toml"), Qt::CaseInsensitive) &&
         fileName.size() > 5 && !fileName.startsWith(QLatin1Char('.'));
}

StyleShelf readStyleShelf(const QString& folder) {
  StyleShelf shelf;
  shelf.styles = builtinStyles();
  if (folder.isEmpty()) return shelf;
  const QDir dir(folder);
  const QStringList names = styleFileNames(folder);
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString path = dir.filePath(names[i]);
    StyleReading reading = readAmong(path, names.first(i));
    if (reading.style) {
      shelf.styles.append(std::move(*reading.style));
    } else {
      shelf.refused.append({styleIdFromFileName(names[i]), path, std::move(reading.messages)});
    }
  }
  return shelf;
}

namespace {

// The folder's files come in readStyleShelf's order, by name: this says whether the entry
// named `fileName` comes after the entry `other` (a file name too).
bool comesAfter(const QString& other, const QString& fileName) {
  return other.compare(fileName) > 0;
}

QString styleFileName(const RantStyle& style) { return style.id + QLatin1StringView(".toml"); }

}  // namespace

void readStyleFileInto(StyleShelf& shelf, const QString& path) {
  const QFileInfo file(path);
  if (!isStyleFileName(file.fileName())) return;
  const QString id = styleIdFromFileName(file.fileName());
  // Files whose ids differ only in case decide together which of them is refused, so they are
  // all read again. The built-in styles lead the list and no file replaces one.
  const qsizetype builtins = builtinStyles().size();
  for (qsizetype i = shelf.styles.size() - 1; i >= builtins; --i) {
    if (sameStyleId(shelf.styles[i].id, id)) shelf.styles.removeAt(i);
  }
  shelf.refused.removeIf([&](const RefusedStyle& refused) { return sameStyleId(refused.id, id); });

  const QDir dir(file.path());
  const QStringList names = styleFileNames(file.path());
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (!sameStyleId(styleIdFromFileName(name), id)) continue;
    StyleReading reading = readAmong(dir.filePath(name), names.first(i));
    if (reading.style) {
      const auto after = std::find_if(
          shelf.styles.begin() + builtins, shelf.styles.end(),
          [&](const RantStyle& style) { return comesAfter(styleFileName(style), name); });
      shelf.styles.insert(after, std::move(*reading.style));
    } else {
      const auto after = std::find_if(shelf.refused.begin(), shelf.refused.end(),
                                      [&](const RefusedStyle& refused) {
                                        return comesAfter(QFileInfo(refused.path).fileName(), name);
                                      });
      shelf.refused.insert(
          after, {styleIdFromFileName(name), dir.filePath(name), std::move(reading.messages)});
    }
  }
}

}  // namespace vornaxel

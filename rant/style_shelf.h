#pragma once

// Every style a person can choose: the built-in ones and those in a folder of `ID.toml` files.
// A file that cannot be used is kept aside with its messages; it never keeps the others out.

#include <QList>
#include <QString>
#include <QStringList>

#include "rant/rant_style.h"
#include "rant/style_file.h"

namespace vornaxel {

// A file of the folder that could not be used.
struct RefusedStyle {
  QString id;
  QString path;
  QStringList messages;  // "FILE:LINE:COLUMN: message", at least one

  bool operator==(const RefusedStyle&) const = default;
};

struct StyleShelf {
  QList<RantStyle> styles;      // the built-in styles in their order, then the folder's by name
  QList<RefusedStyle> refused;  // by file name

  // Null when no usable style has that id (compared without case).
  const RantStyle* find(const QString& id) const;
  const RefusedStyle* findRefused(const QString& id) const;

  bool operator==(const StyleShelf&) const = default;
};

// Reads the style file at `path`: only a regular file (a FIFO or device is never opened) of at
// most kMaxStyleFileBytes. Messages name the file by `path`.
StyleReading readStyleFile(const QString& path);

// Reads `path` as the style folder would: also refused when its id is a built-in style's, since
// the built-in styles cannot be replaced, or that of a style file beside it whose name comes
// first (UTF-16 order: `Mine.toml` before `mine.toml`), ids compared without case.
StyleReading readFolderStyleFile(const QString& path);

// True for a name the folder's reader takes as a style file: `ID.toml` (`.TOML` or any other
// case too), not hidden.
bool isStyleFileName(const QString& fileName);

// The built-in styles and every style file directly in `folder` (none when it is missing), each
// read as readFolderStyleFile reads it.
StyleShelf readStyleShelf(const QString& folder);

// Reads the file at `path` again into `shelf`, which was read from the file's folder, and no
// other file but those whose ids differ from its own only in case: its style or refusal takes
// the place of the one it had, in the order readStyleShelf gives, and a file that is gone
// leaves the shelf. So a change to one file of a large folder costs that file alone.
void readStyleFileInto(StyleShelf& shelf, const QString& path);

}  // namespace vornaxel

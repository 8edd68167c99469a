/*
 * Shortens messages that start with their file's full path, then gives them as a list or as one
 * summary line.
 */
#include "app/style_problems.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vornaxel {

QString messageNamingTheFile(const QString& message, const QString& path) {
  const QString place = path + QLatin1Char(':');
  // The colon is part of the match, so the path "/s/a.toml" leaves a message starting
  // "/s/a.toml.bak:1" alone.
  if (path.isEmpty() || !message.startsWith(place)) {
    return message;
  }
  return QFileInfo(path).fileName() + message.mid(path.size());
}

QStringList styleProblemLines(const QList<RefusedStyle>& refused) {
  QStringList lines;
  for (const RefusedStyle& file : refused) {
    for (const QString& message : file.messages) {
      lines << messageNamingTheFile(message, file.path);
    }
  }
  return lines;
}

QString styleProblemsSummary(const QList<RefusedStyle>& refused) {
  if (refused.isEmpty()) {
    return {};
  }
  if (refused.size() == 1) {
    // value(0) gives an empty string, where front() would need at least one message.
    return messageNamingTheFile(refused.front().messages.value(0), refused.front().path);
  }
  return QCoreApplication::translate("vornaxel::StyleProblems", "%1 style files have errors")
      .arg(refused.size());
}

}  // namespace vornaxel

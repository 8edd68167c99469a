#pragma once

#include <QString>
#include <QUrl>

namespace vornaxel::promo {

// An absolute http or https address with a host, read the way a browser reads it: spaces and
// characters a strict parser refuses ("|", "^", non-ASCII) are percent-encoded rather than
// rejected. Empty for anything else: addresses come from a downloaded file, so a local file,
// a program or another scheme is never fetched nor handed to the desktop.
QUrl webAddress(const QString& address);

bool isWebAddress(const QString& address);

}  // namespace vornaxel::promo

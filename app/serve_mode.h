#pragma once

#include <QString>

class QCoreApplication;

namespace vornaxel {

// `vornaxel --serve [ADDRESS:]PORT`: the styles of the data folder's `styles/` (or
// `stylesFolder`), followed while serving, over HTTP until SIGTERM or SIGINT. Prints the address
// it serves on; the exit code is 0 after a stop, 1 when it cannot listen, 2 for a bad address.
// Past `ratePerAddress` requests a second from one address (0: no limit) the answer is 429.
int runServe(QCoreApplication& app, const QString& address, const QString& stylesFolder,
             double ratePerAddress = 0);

}  // namespace vornaxel

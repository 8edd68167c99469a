#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "promo/download.h"

namespace vornaxel::promo {

// Where the program looks for its network module, without the platform's prefix and suffix
// (QLibrary adds them): beside the program for a portable copy (the build tree, an unpacked
// folder), under `<prefix>/<libDir>/vornaxel/` for an installed copy, whose folder is
// `<prefix>/<binDir>`. An absolute libDir is taken as it is.
QString networkModulePath(const QString& programDir, bool installedLayout, std::string_view binDir,
                          std::string_view libDir);

// The downloads of the module at `path`. A module that cannot be loaded gives downloads that
// all fail, as an unreachable site would: the promotion then shows what it has cached.
std::unique_ptr<Downloads> openNetworkModule(const QString& path);

// Where the promotion gets its downloads: by default the running program's own network module.
// A program that links the network code itself may hand it over instead.
using DownloadsOpener = std::unique_ptr<Downloads> (*)();
void setDownloadsOpener(DownloadsOpener opener);
std::unique_ptr<Downloads> openDownloads();

}  // namespace vornaxel::promo

#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "promo/download.h"

namespace vornaxel::promo {

// The one file the program takes for its network module (the platform's full library file
// name): beside the program for a portable copy (the build tree, an unpacked
// folder), under `<prefix>/<libDir>/vornaxel/` for an installed copy, whose folder is
// `<prefix>/<binDir>`. An absolute libDir is taken as it is.
QString networkModulePath(const QString& programDir, bool installedLayout, std::string_view binDir,
                          std::string_view libDir);

// The downloads of the module at `path`, that very file. A module that cannot be loaded gives
// downloads that all fail, as an unreachable site would: the promotion then shows what it has
// cached. A file that is no usable library for this machine (cut short, empty, foreign, a FIFO,
// a folder) is refused with a warning before the loader opens or maps it, so that it can
// neither block nor kill the program.
std::unique_ptr<Downloads> openNetworkModule(const QString& path);

// Where the promotion gets its downloads: by default the running program's own network module.
// A program that links the network code itself may hand it over instead.
using DownloadsOpener = std::unique_ptr<Downloads> (*)();
void setDownloadsOpener(DownloadsOpener opener);
std::unique_ptr<Downloads> openDownloads();

}  // namespace vornaxel::promo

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

// The downloads of the network plugin at `path`, that very file. A plugin that cannot be loaded
// gives downloads that all fail (DownloadFailure::NoNetwork), as an unreachable site would:
// the promotion then shows what it has cached. Each refusal is a warning under vornaxel.promo
// ("Downloads are off: <file>: <why>"). A file that is no usable library for this machine (cut
// short, empty, foreign, a FIFO, a folder, one with a processor-specific variant beside it) is
// refused before the loader opens or maps it, so that it can neither block nor kill the
// program; a library that is no Qt plugin, or a plugin of another interface or of another
// version of it, is refused by its metadata before any of its code runs.
std::unique_ptr<Downloads> openNetworkModule(const QString& path);

// Why a plugin whose metadata names the interface `iid` is not the one this program talks to,
// or an empty text when it is. Empty `iid`: no plugin metadata at all.
QString pluginInterfaceProblem(const QString& iid);

// Where the promotion gets its downloads: by default the running program's own network module.
// A program that links the network code itself may hand it over instead.
using DownloadsOpener = std::unique_ptr<Downloads> (*)();
void setDownloadsOpener(DownloadsOpener opener);
std::unique_ptr<Downloads> openDownloads();

}  // namespace vornaxel::promo

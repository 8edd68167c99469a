#pragma once

#include <QtPlugin>
#include <memory>

#include "promo/download.h"

// The interface id carries the version of everything the plugin and the program share: the
// Download and Downloads classes, DownloadResult and DownloadLimits. Any change to them raises
// the number, so that a plugin left over from another build is refused by its metadata before
// its code runs.
#define VORNAXEL_DOWNLOADS_PLUGIN_IID "org.vornaxel.Downloads/3"

namespace vornaxel::promo {

// What the network plugin offers the program.
class DownloadsPlugin {
 public:
  virtual ~DownloadsPlugin() = default;
  virtual std::unique_ptr<Downloads> makeDownloads() = 0;
};

}  // namespace vornaxel::promo

Q_DECLARE_INTERFACE(vornaxel::promo::DownloadsPlugin, VORNAXEL_DOWNLOADS_PLUGIN_IID)

// The network plugin: the downloads through Qt's network library, which the program opens with
// promo/network_module after its first frame.

#include <QObject>

#include "promo/downloads_plugin.h"
#include "promo/network_downloads.h"

namespace vornaxel::promo {

class NetworkPlugin : public QObject, public DownloadsPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VORNAXEL_DOWNLOADS_PLUGIN_IID)
  Q_INTERFACES(vornaxel::promo::DownloadsPlugin)

 public:
  std::unique_ptr<Downloads> makeDownloads() override { return makeNetworkDownloads(); }
};

}  // namespace vornaxel::promo

#include "network_plugin.moc"

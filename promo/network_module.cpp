#include "promo/network_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QObject>
#include <QPluginLoader>
#include <QTimer>

#include "common/data_folder.h"
#include "promo/downloads_plugin.h"
#include "promo/module_file_check.h"
#include "promo/promo_log.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

// The exact file name the build gives the plugin: the loader is handed that one file and never
// left to try other names or search other folders.
#if defined(Q_CC_MSVC)
const QString kModuleFile = QStringLiteral("vornaxel-network.dll");
#elif defined(Q_OS_WIN)
const QString kModuleFile = QStringLiteral("libvornaxel-network.dll");
#else
const QString kModuleFile = QStringLiteral("libvornaxel-network.so");
#endif

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Ends every download as failed, on the next turn of the event loop.
class FailedDownload final : public Download {
 public:
  FailedDownload(Ended ended, QString why) : ended_(std::move(ended)), why_(std::move(why)) {}

  void start(const QString&, const QString&, const DownloadLimits&, AcceptBody) override {
    running_ = true;
    QTimer::singleShot(0, &context_, [this] {
      running_ = false;
      ended_(DownloadResult::failure(DownloadFailure::NoNetwork, why_));
    });
  }
  bool running() const override { return running_; }

 private:
  Ended ended_;
  QString why_;
  QObject context_;  // drops the pending end when the download goes first
  bool running_ = false;
};

class FailedDownloads final : public Downloads {
 public:
  explicit FailedDownloads(QString why) : why_(std::move(why)) {}

  std::unique_ptr<Download> makeDownload(Download::Ended ended) override {
    return std::make_unique<FailedDownload>(std::move(ended), why_);
  }

 private:
  QString why_;
};

std::unique_ptr<Downloads> openProgramsModule() {
  const QString programDir = QCoreApplication::applicationDirPath();
  const bool installed = isInstalledLayout(programDir, config::kInstallBinDir,
                                           config::kInstallDataDir, config::kApplicationId);
  return openNetworkModule(
      networkModulePath(programDir, installed, config::kInstallBinDir, config::kInstallLibDir));
}

DownloadsOpener& opener() {
  static DownloadsOpener current = &openProgramsModule;
  return current;
}

}  // namespace

QString networkModulePath(const QString& programDir, bool installedLayout, std::string_view binDir,
                          std::string_view libDir) {
  if (!installedLayout) {
    return QDir(programDir).filePath(kModuleFile);
  }
  const QString lib = fromView(libDir);
  if (QDir::isAbsolutePath(lib)) {
    return QDir::cleanPath(lib + QStringLiteral("/vornaxel/") + kModuleFile);
  }
  // Up from `<prefix>/<binDir>` to the prefix.
  const auto levels = QDir::cleanPath(fromView(binDir)).split(u'/', Qt::SkipEmptyParts).size();
  QString prefix = programDir;
  for (qsizetype i = 0; i < levels; ++i) {
    prefix += QStringLiteral("/..");
  }
  return QDir::cleanPath(prefix + u'/' + lib + QStringLiteral("/vornaxel/") + kModuleFile);
}

QString pluginInterfaceProblem(const QString& iid) {
  const QString wanted = QStringLiteral(VORNAXEL_DOWNLOADS_PLUGIN_IID);
  if (iid == wanted) {
    return {};
  }
  if (iid.isEmpty()) {
    return QStringLiteral("not a Qt plugin");
  }
  const qsizetype slash = wanted.lastIndexOf(u'/');
  if (!iid.startsWith(wanted.left(slash + 1))) {
    return QStringLiteral("not a downloads plugin: its interface is %1").arg(iid);
  }
  bool numbered = false;
  const int version = iid.mid(slash + 1).toInt(&numbered);
  const int wantedVersion = wanted.mid(slash + 1).toInt();
  const QString age = !numbered                 ? QStringLiteral("a plugin of another version")
                      : version < wantedVersion ? QStringLiteral("an older plugin")
                                                : QStringLiteral("a newer plugin");
  return QStringLiteral("%1: its interface is %2, this program needs %3").arg(age, iid, wanted);
}

std::unique_ptr<Downloads> openNetworkModule(const QString& path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  const auto refuse = [&](const QString& problem) {
    qCWarning(promoLog, "Downloads are off: %s: %s", qPrintable(QDir::toNativeSeparators(file)),
              qPrintable(problem));
    return std::make_unique<FailedDownloads>(problem);
  };
  if (const QString problem = moduleFileProblem(file); !problem.isEmpty()) {
    return refuse(problem);
  }
  // The loader keeps the plugin for the whole run: the downloads' code and the network library
  // stay until the program ends.
  QPluginLoader loader(file);
  // Read from the file without running any of its code, so that a plugin of another interface
  // or version never gets to run its static constructors against this program.
  const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
  if (const QString problem = pluginInterfaceProblem(iid); !problem.isEmpty()) {
    return refuse(problem);
  }
  auto* plugin = qobject_cast<DownloadsPlugin*>(loader.instance());
  if (plugin == nullptr) {
    return refuse(loader.isLoaded() ? QStringLiteral("the plugin does not offer its interface")
                                    : loader.errorString());
  }
  qCInfo(promoLog, "network plugin %s (%s)", qPrintable(QDir::toNativeSeparators(file)),
         VORNAXEL_DOWNLOADS_PLUGIN_IID);
  return plugin->makeDownloads();
}

void setDownloadsOpener(DownloadsOpener newOpener) { opener() = newOpener; }

std::unique_ptr<Downloads> openDownloads() { return opener()(); }

}  // namespace vornaxel::promo

#include "promo/network_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <QtDebug>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#else
#include <QLibrary>
#endif

#include "common/data_folder.h"
#include "promo/module_file_check.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

// The exact file name the build gives the module: the loader is handed that one file and never
// left to try other names or search other folders.
#if defined(Q_CC_MSVC)
const QString kModuleFile = QStringLiteral("vornaxel-network.dll");
#elif defined(Q_OS_WIN)
const QString kModuleFile = QStringLiteral("libvornaxel-network.dll");
#else
const QString kModuleFile = QStringLiteral("libvornaxel-network.so");
#endif
const char* const kEntryPoint = "vornaxel_network_downloads";

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Ends every download as failed, on the next turn of the event loop.
class FailedDownload final : public Download {
 public:
  explicit FailedDownload(Ended ended) : ended_(std::move(ended)) {}

  void start(const QString&, const QString&, const DownloadLimits&, AcceptBody) override {
    running_ = true;
    QTimer::singleShot(0, &context_, [this] {
      running_ = false;
      ended_(DownloadResult::failure(DownloadFailure::NoNetwork));
    });
  }
  bool running() const override { return running_; }

 private:
  Ended ended_;
  QObject context_;  // drops the pending end when the download goes first
  bool running_ = false;
};

class FailedDownloads final : public Downloads {
 public:
  std::unique_ptr<Download> makeDownload(Download::Ended ended) override {
    return std::make_unique<FailedDownload>(std::move(ended));
  }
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

std::unique_ptr<Downloads> openNetworkModule(const QString& path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  if (const QString problem = moduleFileProblem(file); !problem.isEmpty()) {
    qWarning("Downloads are off: %s: %s", qPrintable(QDir::toNativeSeparators(file)),
             qPrintable(problem));
    return std::make_unique<FailedDownloads>();
  }
  using Entry = Downloads* (*)();
  // Never unloaded: the downloads' code and the network library stay for the whole run.
#if defined(Q_OS_UNIX)
  // The system loader itself, given the path: QLibrary would first try a "haswell/" folder
  // beside the module on some processors, a file the check above never saw.
  void* module = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  const auto entry =
      module != nullptr ? reinterpret_cast<Entry>(::dlsym(module, kEntryPoint)) : nullptr;
  if (entry == nullptr) {
    const char* error = ::dlerror();
    qWarning("Downloads are off: %s", error != nullptr ? error : kEntryPoint);
    return std::make_unique<FailedDownloads>();
  }
#else
  QLibrary module(file);
  const auto entry = reinterpret_cast<Entry>(module.resolve(kEntryPoint));
  if (entry == nullptr) {
    qWarning("Downloads are off: %s", qPrintable(module.errorString()));
    return std::make_unique<FailedDownloads>();
  }
#endif
  return std::unique_ptr<Downloads>(entry());
}

void setDownloadsOpener(DownloadsOpener newOpener) { opener() = newOpener; }

std::unique_ptr<Downloads> openDownloads() { return opener()(); }

}  // namespace vornaxel::promo

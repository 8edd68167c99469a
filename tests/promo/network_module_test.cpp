#include "promo/network_module.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "download_now.h"
#include "test_site.h"

#if defined(Q_OS_LINUX)
#include <elf.h>
#include <sys/stat.h>
#endif

namespace vornaxel::promo {
namespace {

TEST(NetworkModulePath, PortableBesideTheProgramInstalledUnderTheLibraryFolder) {
  struct Case {
    const char* programDir;
    bool installed;
    const char* binDir;
    const char* libDir;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/a/build/app", false, "bin", "lib/x86_64-linux-gnu",
       "/home/a/build/app/libvornaxel-network.so"},
      {"/opt/unpacked", false, "bin", "lib", "/opt/unpacked/libvornaxel-network.so"},
      {"/usr/bin", true, "bin", "lib/x86_64-linux-gnu",
       "/usr/lib/x86_64-linux-gnu/vornaxel/libvornaxel-network.so"},
      {"/usr/local/bin", true, "bin", "lib", "/usr/local/lib/vornaxel/libvornaxel-network.so"},
      {"/opt/v/tools/bin", true, "tools/bin", "lib64",
       "/opt/v/lib64/vornaxel/libvornaxel-network.so"},
      {"/opt/v/bin", true, "bin", "/usr/lib/v", "/usr/lib/v/vornaxel/libvornaxel-network.so"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(networkModulePath(c.programDir, c.installed, c.binDir, c.libDir), QString(c.expected))
        << c.programDir << " installed=" << c.installed;
  }
}

TEST(NetworkModulePath, NamesTheFileTheBuildMakes) {
  EXPECT_EQ(QFileInfo(QStringLiteral(VORNAXEL_NETWORK_MODULE)).fileName(),
            QFileInfo(networkModulePath("/p", false, "bin", "lib")).fileName());
}

// Downloads into `file` with `downloads`; fails the test when the end comes from inside start()
// or never.
DownloadResult downloadWith(Downloads& downloads, const QString& address, const QString& file) {
  return testing::downloadNow(downloads, address, file, DownloadLimits{2000, 5000});
}

TEST(NetworkModule, BuiltModuleDownloads) {
  testing::TestSite site;
  site.put("a.txt", "module body");
  QTemporaryDir dir;
  const QString target = dir.filePath("a.txt");
  auto downloads = openNetworkModule(VORNAXEL_NETWORK_MODULE);
  EXPECT_TRUE(downloadWith(*downloads, site.url("a.txt"), target).ok);
  QFile written(target);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("module body"));
}

TEST(NetworkModule, ModuleThatCannotBeLoadedFailsEveryDownloadAndKeepsTheFile) {
  testing::TestSite site;
  site.put("a.txt", "new");
  QTemporaryDir dir;
  const QString target = dir.filePath("a.txt");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  for (const QString& path : {dir.filePath("vornaxel-network"), target}) {
    auto downloads = openNetworkModule(path);
    EXPECT_EQ(downloadWith(*downloads, site.url("a.txt"), target).reason,
              DownloadFailure::NoNetwork)
        << path.toStdString();
  }
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
  EXPECT_TRUE(site.requests().isEmpty());
}

#if defined(Q_OS_LINUX)

// Keeps the warnings issued while it lives.
class Warnings {
 public:
  Warnings() {
    texts().clear();
    previous_ =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
          if (type == QtWarningMsg) {
            texts() << text;
          }
        });
  }
  ~Warnings() { qInstallMessageHandler(previous_); }
  static QStringList& texts() {
    static QStringList list;
    return list;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

// True when the file is mapped into this process, as the loader would leave it.
bool isMapped(const QString& path) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly | QIODevice::Text) &&
         maps.readAll().contains(QFile::encodeName(path));
}

QByteArray builtModule() {
  QFile module(QStringLiteral(VORNAXEL_NETWORK_MODULE));
  return module.open(QIODevice::ReadOnly) ? module.readAll() : QByteArray();
}

// The built module with one header field changed.
template <typename Field>
QByteArray patchedModule(std::size_t offset, Field value) {
  QByteArray bytes = builtModule();
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

// Where the module's last loadable segment ends in the file: past that lie only symbols and
// debugging data, which the loader never maps.
qsizetype loadedBytes(const QByteArray& module) {
  using Ehdr = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
  using Phdr = std::conditional_t<sizeof(void*) == 8, Elf64_Phdr, Elf32_Phdr>;
  Ehdr header{};
  std::memcpy(&header, module.constData(), sizeof header);
  qsizetype end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    Phdr segment{};
    std::memcpy(&segment, module.constData() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type == PT_LOAD) {
      end = std::max(end, static_cast<qsizetype>(segment.p_offset + segment.p_filesz));
    }
  }
  return end;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whatever lies where the module belongs, the loader never sees it unless it is a whole
// library for this machine: a cut copy would kill the process with SIGBUS once mapped, and
// opening a FIFO would block this thread until a writer came. Every such file gives downloads
// that fail without asking the site, and a warning that says why.
TEST(NetworkModule, DamagedOrForeignModuleIsRefusedBeforeItIsOpened) {
  const QByteArray module = builtModule();
  ASSERT_GT(module.size(), 4096);
  using Ehdr = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
  const struct {
    const char* what;
    std::function<void(const QString&)> make;
    const char* reason;
  } cases[] = {
      {"cut in the middle of its loadable segments, where the loader's pages would run past "
       "the end",
       [&](const QString& p) { writeFile(p, module.left(loadedBytes(module) / 2)); }, "cut short"},
      {"cut inside its program headers",
       [&](const QString& p) { writeFile(p, module.left(sizeof(Ehdr) + 8)); }, "cut short"},
      {"cut inside its ELF header", [&](const QString& p) { writeFile(p, module.left(20)); },
       "too short"},
      {"empty", [](const QString& p) { writeFile(p, {}); }, "too short"},
      {"a text file",
       [](const QString& p) { writeFile(p, QByteArray(200, 'x').prepend("not a library\n")); },
       "not an ELF"},
      {"an ELF of the other word size",
       [](const QString& p) {
         writeFile(p, patchedModule<unsigned char>(EI_CLASS,
                                                   sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64));
       },
       "word size"},
      {"an ELF for another machine",
       [&](const QString& p) {
         Ehdr own{};
         std::memcpy(&own, module.constData(), sizeof own);
         const std::uint16_t other = own.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
         writeFile(p, patchedModule(offsetof(Ehdr, e_machine), other));
       },
       "another machine"},
      {"an object file, not a shared library",
       [](const QString& p) {
         writeFile(p, patchedModule(offsetof(Ehdr, e_type), std::uint16_t{ET_REL}));
       },
       "not a shared library"},
      {"a FIFO",
       [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
       "not a regular file"},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, "not a regular file"},
  };

  testing::TestSite site;
  site.put("a.txt", "new");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libvornaxel-network.so"));
    c.make(path);
    Warnings warnings;
    // On this thread: a blocking open would hang the test here.
    auto downloads = openNetworkModule(path);
    ASSERT_NE(downloads, nullptr);
    EXPECT_FALSE(isMapped(path));
    ASSERT_EQ(warnings.texts().size(), 1);
    EXPECT_TRUE(warnings.texts().front().contains(c.reason))
        << warnings.texts().front().toStdString();
    EXPECT_TRUE(warnings.texts().front().contains(path)) << warnings.texts().front().toStdString();
    EXPECT_EQ(downloadWith(*downloads, site.url("a.txt"), dir.filePath("a.txt")).reason,
              DownloadFailure::NoNetwork);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.txt")));
  }
  EXPECT_TRUE(site.requests().isEmpty());
}

// Only the checked file is handed to the loader. Folders where the system loader looks for a
// processor-specific build of a library it searches by name (x86_64/, tls/, glibc-hwcaps/) are
// never searched for a path. Qt's plugin loader, though, on a processor with AVX2, first tries
// "<file>.avx2", and "haswell/<name>" for a library it does not take for a plugin: anything
// under either name turns the module down, and the other file is never opened.
TEST(NetworkModule, OnlyTheModulesOwnFileIsLoaded) {
  testing::TestSite site;
  site.put("a.txt", "module body");
  const QByteArray cut = builtModule().left(200);
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libvornaxel-network.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNAXEL_NETWORK_MODULE), path));
    for (const char* folder : {"x86_64", "tls", "glibc-hwcaps/x86-64-v3"}) {
      ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8(folder)));
      writeFile(dir.filePath(QString::fromUtf8(folder) + "/libvornaxel-network.so"), cut);
    }
    auto downloads = openNetworkModule(path);
    EXPECT_TRUE(isMapped(path));
    EXPECT_TRUE(downloadWith(*downloads, site.url("a.txt"), dir.filePath("a.txt")).ok);
  }
  for (const char* variant : {"libvornaxel-network.so.avx2", "haswell/libvornaxel-network.so"}) {
    SCOPED_TRACE(variant);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libvornaxel-network.so"));
    const QString decoy = dir.filePath(QString::fromUtf8(variant));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNAXEL_NETWORK_MODULE), path));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(decoy).path()));
    writeFile(decoy, cut);
    Warnings warnings;
    auto downloads = openNetworkModule(path);
    EXPECT_FALSE(isMapped(path));
    EXPECT_FALSE(isMapped(decoy));
    ASSERT_EQ(warnings.texts().size(), 1);
    EXPECT_TRUE(warnings.texts().front().contains("variant"))
        << warnings.texts().front().toStdString();
    EXPECT_TRUE(warnings.texts().front().contains(decoy)) << warnings.texts().front().toStdString();
    EXPECT_EQ(downloadWith(*downloads, site.url("a.txt"), dir.filePath("a.txt")).reason,
              DownloadFailure::NoNetwork);
  }
  EXPECT_EQ(site.requests(), QStringList{"/a.txt"});
}

// Whole libraries for this machine that are no network plugin of this program's: a plain
// library and plugins of another interface or of another version of it are refused by their
// metadata, before any of their code runs (they are never mapped); a plugin with the right id
// that does not offer the interface is refused once loaded. Each says why, and every download
// then fails without asking the site.
TEST(NetworkModule, LibraryThatIsNoPluginOfThisInterfaceAndVersionIsRefused) {
  const struct {
    const char* what;
    const char* file;
    const char* reason;
    bool runs;
  } cases[] = {
      {"a plain library", VORNAXEL_PLAIN_LIBRARY, "not a Qt plugin", false},
      {"an older plugin", VORNAXEL_OLDER_PLUGIN,
       "an older plugin: its interface is org.vornaxel.Downloads/1, this program needs "
       "org.vornaxel.Downloads/3",
       false},
      {"a plugin of another interface", VORNAXEL_FOREIGN_PLUGIN,
       "not a downloads plugin: its interface is org.example.Codecs/2", false},
      {"a plugin without the interface", VORNAXEL_IMPOSTOR_PLUGIN,
       "the plugin does not offer its interface", true},
  };
  testing::TestSite site;
  site.put("a.txt", "new");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libvornaxel-network.so"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(c.file), path));
    Warnings warnings;
    auto downloads = openNetworkModule(path);
    EXPECT_EQ(isMapped(path), c.runs);
    ASSERT_EQ(warnings.texts().size(), 1);
    EXPECT_EQ(warnings.texts().front().toStdString(),
              ("Downloads are off: " + path + ": " + c.reason).toStdString());
    const DownloadResult result =
        downloadWith(*downloads, site.url("a.txt"), dir.filePath("a.txt"));
    EXPECT_EQ(result.reason, DownloadFailure::NoNetwork);
    EXPECT_EQ(result.detail.toStdString(), c.reason);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.txt")));
  }
  EXPECT_TRUE(site.requests().isEmpty());
}

#endif

TEST(NetworkModule, InterfaceIdsOfOtherVersionsAreToldApart) {
  const struct {
    const char* iid;
    const char* problem;
  } cases[] = {
      {"org.vornaxel.Downloads/3", ""},
      {"", "not a Qt plugin"},
      {"org.vornaxel.Downloads/2",
       "an older plugin: its interface is org.vornaxel.Downloads/2, this program needs "
       "org.vornaxel.Downloads/3"},
      {"org.vornaxel.Downloads/1",
       "an older plugin: its interface is org.vornaxel.Downloads/1, this program needs "
       "org.vornaxel.Downloads/3"},
      {"org.vornaxel.Downloads/10",
       "a newer plugin: its interface is org.vornaxel.Downloads/10, this program needs "
       "org.vornaxel.Downloads/3"},
      {"org.vornaxel.Downloads/3b",
       "a plugin of another version: its interface is org.vornaxel.Downloads/3b, this program "
       "needs org.vornaxel.Downloads/3"},
      {"org.vornaxel.Downloads", "not a downloads plugin: its interface is org.vornaxel.Downloads"},
      {"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3",
       "not a downloads plugin: its interface is "
       "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pluginInterfaceProblem(QString::fromUtf8(c.iid)).toStdString(), c.problem) << c.iid;
  }
}

TEST(NetworkModule, DownloadDestroyedBeforeItsFailedEndReportsNothing) {
  auto downloads = openNetworkModule(QStringLiteral("/nonexistent/vornaxel-network"));
  int ends = 0;
  auto download = downloads->makeDownload([&](const DownloadResult&) { ++ends; });
  download->start(QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("/nonexistent/a.txt"),
                  DownloadLimits{1000, 1000}, {});
  download.reset();
  QTest::qWait(50);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vornaxel::promo

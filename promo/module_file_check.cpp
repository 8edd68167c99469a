#include "promo/module_file_check.h"

#include <QFileInfo>

#if defined(Q_OS_LINUX)
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/system_error.h"
#endif

namespace vornaxel::promo {

namespace {

#if defined(Q_OS_LINUX)

#if QT_POINTER_SIZE == 8
using ElfHeader = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
constexpr unsigned char kElfClass = ELFCLASS64;
#else
using ElfHeader = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
constexpr unsigned char kElfClass = ELFCLASS32;
#endif
constexpr unsigned char kElfData = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// 0 for a machine this list does not name: the loader refuses a foreign one itself, by a plain
// read of the same header, so the check only gives a clearer reason.
constexpr int kElfMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__i386__)
    EM_386;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__arm__)
    EM_ARM;
#elif defined(__powerpc64__)
    EM_PPC64;
#elif defined(__s390x__)
    EM_S390;
#else
    0;
#endif

// A module holds about ten; the field allows 65535, read here in one go.
constexpr int kMaxProgramHeaders = 256;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool readAt(int fd, void* into, std::size_t size, off_t at) {
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t n = ::pread(fd, bytes, size, at);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

QString elfProblem(int fd, std::uint64_t fileSize) {
  ElfHeader header{};
  if (fileSize < sizeof header || !readAt(fd, &header, sizeof header, 0)) {
    return QStringLiteral("too short for a shared library");
  }
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    return QStringLiteral("not an ELF file");
  }
  if (header.e_ident[EI_CLASS] != kElfClass || header.e_ident[EI_DATA] != kElfData ||
      header.e_ident[EI_VERSION] != EV_CURRENT) {
    return QStringLiteral("an ELF file of another word size or byte order");
  }
  if (kElfMachine != 0 && header.e_machine != kElfMachine) {
    return QStringLiteral("an ELF file for another machine");
  }
  if (header.e_type != ET_DYN) {
    return QStringLiteral("not a shared library");
  }
  if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0 ||
      header.e_phnum > kMaxProgramHeaders) {
    return QStringLiteral("damaged program headers");
  }
  const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(ProgramHeader);
  if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff) {
    return QStringLiteral("cut short: its program headers end past the end of the file");
  }
  std::vector<ProgramHeader> segments(header.e_phnum);
  if (!readAt(fd, segments.data(), tableSize, static_cast<off_t>(header.e_phoff))) {
    return QStringLiteral("unreadable program headers");
  }
  bool loadable = false;
  for (const ProgramHeader& segment : segments) {
    if (segment.p_type != PT_LOAD) {
      continue;
    }
    loadable = true;
    // The loader maps this range; a page of it wholly past the end raises SIGBUS when touched.
    if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset) {
      return QStringLiteral("cut short: a loadable segment ends past the end of the file");
    }
  }
  return loadable ? QString() : QStringLiteral("no loadable segment");
}

// Names under which Qt's loader may look for a processor-specific build of `file` (its
// canonical path, as the loader is given it) before the file itself.
QString loaderVariantProblem(const QString& file) {
  const QFileInfo info(file);
  for (const QString& variant : {file + QStringLiteral(".avx2"),
                                 info.path() + QStringLiteral("/haswell/") + info.fileName()}) {
    struct stat status {};
    if (::lstat(QFile::encodeName(variant).constData(), &status) == 0) {
      return QStringLiteral(
                 "a processor-specific variant lies beside it, which the loader would "
                 "open instead: ") +
             variant;
    }
  }
  return {};
}

#endif

}  // namespace

QString moduleFileProblem(const QString& path) {
#if defined(Q_OS_LINUX)
  const QByteArray local = QFile::encodeName(path);
  struct stat status {};
  if (::stat(local.constData(), &status) != 0) {
    return systemError();
  }
  // Tested before opening: opening a FIFO, or some devices, waits or acts.
  if (!S_ISREG(status.st_mode)) {
    return QStringLiteral("not a regular file");
  }
  // Non-blocking all the same, in case the name was given to a FIFO in between.
  const Descriptor file(::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    return systemError();
  }
  if (::fstat(file.get(), &status) != 0) {
    return systemError();
  }
  if (!S_ISREG(status.st_mode)) {
    return QStringLiteral("not a regular file");
  }
  if (QString problem = elfProblem(file.get(), static_cast<std::uint64_t>(status.st_size));
      !problem.isEmpty()) {
    return problem;
  }
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return loaderVariantProblem(canonical.isEmpty() ? path : canonical);
#else
  const QFileInfo info(path);
  if (!info.exists()) {
    return QStringLiteral("no such file");
  }
  return info.isFile() ? QString() : QStringLiteral("not a regular file");
#endif
}

}  // namespace vornaxel::promo

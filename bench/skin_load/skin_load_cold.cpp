// One load of the embedded skin in a fresh process, as the program loads it at start. The
// warm benchmark reuses memory the allocator already holds; here every page the load writes
// is new to the process, and the first touch of each is a page fault. Run it once per process
// (bench/skin_load_cold.sh does, several times) and read the stages and the faults each took.
//
// Prints one line: "inflate <ms> split <ms> build <ms> total <ms> faults <n> peak-kib <n>",
// build being the decoding of the pictures and the parsing of the text.
#include <sys/resource.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <optional>

#include "common/large_block.h"
#include "skin/embedded_skin.h"
#include "skin/skin_container.h"
#include "skin/skin_image.h"
#include "skin/skin_loader.h"

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

long peakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vornaxel;
  // The program loads its skin with its application object in place; so do we, without a
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (embeddedSkinContainer().isEmpty()) {
    std::fprintf(stderr, "no embedded skin in this build\n");
    return 1;
  }

  const long faultsBefore = minorFaults();
  const auto start = std::chrono::steady_clock::now();
  // As the program loads it (loadSkinData), stage by stage: into a block of the size counted
  // at build time.
  const qsizetype imageSize = embeddedSkinImageSize();
  const LargeBlock block(static_cast<std::size_t>(imageSize) + 1);
  const std::optional<qsizetype> inflatedSize = inflateSkinImageInto(
      skinContainerImage(embeddedSkinContainer()), block.data(), imageSize + 1);
  if (!inflatedSize) {
    std::fprintf(stderr, "the embedded skin is larger than its counted size\n");
    return 1;
  }
  const double inflated = millisecondsSince(start);
  const SkinImageParts parts = readSkinImage(QByteArray::fromRawData(block.data(), *inflatedSize));
  const double split = millisecondsSince(start);
  const SkinData skin = buildSkinData(parts);
  const double total = millisecondsSince(start);
  const long faults = minorFaults() - faultsBefore;

  std::printf("inflate %.3f split %.3f build %.3f total %.3f faults %ld peak-kib %ld\n", inflated,
              split - inflated, total - split, total, faults, peakKib());
  return skin.activePictures.empty() ? 1 : 0;
}

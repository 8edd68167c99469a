// Loading the embedded skin against merely inflating it: the whole load (inflate, split,
// decode the pictures, parse the text, build the descriptions) should stay within three times
// the bare inflate and under 20 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>

#include "skin/embedded_skin.h"
#include "skin/skin_container.h"
#include "skin/skin_image.h"
#include "skin/skin_loader.h"

namespace {

using namespace vornaxel;

void BM_InflateOnly(benchmark::State& state) {
  const QByteArray compressed = readSkinContainer(embeddedSkinContainer());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): counts the runs
    benchmark::DoNotOptimize(inflateSkinImage(compressed));
  }
  state.SetBytesProcessed(state.iterations() * compressed.size());
}
BENCHMARK(BM_InflateOnly)->Unit(benchmark::kMillisecond);

void BM_WholeLoad(benchmark::State& state) {
  const QByteArray compressed = readSkinContainer(embeddedSkinContainer());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): counts the runs
    benchmark::DoNotOptimize(loadSkinData(compressed));
  }
}
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond);

// The stages after inflating, to see where the time goes.
void BM_SplitDecodeParse(benchmark::State& state) {
  const QByteArray image = inflateSkinImage(readSkinContainer(embeddedSkinContainer()));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): counts the runs
    benchmark::DoNotOptimize(buildSkinData(readSkinImage(image)));
  }
}
BENCHMARK(BM_SplitDecodeParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // QImage decoding needs no display, but Qt's image plugins want an application object.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (embeddedSkinContainer().isEmpty()) {
    std::fprintf(stderr, "no embedded skin in this build\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Start-up cost of painting the game's pictures on one core.
#include <benchmark/benchmark.h>

#include "engine/render/paint/painter.h"
#include "game/app/icons/icon_catalogue.h"

namespace {

void BM_PaintAllToyIcons(benchmark::State& state) {
  // The catalogue is fetched once before the loop, so only the painting is timed.
  const auto icons = calmora::icons::toyIcons();
  for (auto _ : state) {
    for (const auto& e : icons) benchmark::DoNotOptimize(calmora::icons::paintIcon(e, calmora::icons::kIconPixels));
  }
  state.counters["icons"] = static_cast<double>(icons.size());
  // Counts single icons, so the reported rate is icons per second while the time is for one pass
  // over the whole set.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(icons.size()));
}
BENCHMARK(BM_PaintAllToyIcons)->Unit(benchmark::kMillisecond);

void BM_PaintUiIcons(benchmark::State& state) {
  const auto icons = calmora::icons::uiIcons();
  for (auto _ : state) {
    for (const auto& e : icons) benchmark::DoNotOptimize(calmora::icons::paintIcon(e, calmora::icons::kUiPixels));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(icons.size()));
}
BENCHMARK(BM_PaintUiIcons)->Unit(benchmark::kMillisecond);

// One soft body: a large circle with shadow, gradient and rims, the painter's common case.
void BM_SoftCircle256(benchmark::State& state) {
  eng::Texture2D t(256, 256);
  eng::paint::Painter p(t);
  // The circle spans 38 to 218 on both axes, which leaves 38 pixels on each side for the shadow.
  auto circle = eng::paint::Path::circle({128, 128}, 90);
  for (auto _ : state) {
    // One mask serves all three passes. The shadow goes first so that the fill covers the part
    // beneath the body, and the rim goes last to stay on top.
    auto m = p.fillMaskOf(circle);
    p.dropShadow(m, {{4, -7}, 5.5f, {0, 0, 0, 0.25f}});
    p.fillMask(m, eng::paint::Brush::linear({40, 220}, {220, 40}, {1, 0.9f, 0.9f, 1}, {0.9f, 0.5f, 0.6f, 1}));
    p.rim(m, {{-0.55f, 0.83f}, 10, 5, {1, 1, 1, 0.5f}});
    // Nothing reads the pixels, so this makes the compiler treat the writes as observed.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SoftCircle256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

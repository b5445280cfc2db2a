// The cost of painting strokes into a CPU canvas, as the drawing toys do every frame a finger
// moves: the worst case is one frame's sample jumping corner to corner of a full-screen canvas.
#include <benchmark/benchmark.h>

#include "engine/render/texture_stroke.h"

namespace {

struct ChalkCanvas {
  eng::Texture2D canvas{1024, 1024, eng::Rgba8{0, 0, 0, 0}};
  eng::Texture2D grain{64, 64};
  eng::BrushStamp stamp = eng::BrushStamp::round(28, {240, 240, 235, 230}, 0.5f);
  eng::TextureStroke stroke;
  ChalkCanvas() {
    std::uint32_t h = 12345;
    for (auto& p : grain.pixels()) {
      h = h * 1664525u + 1013904223u;
      p.a = static_cast<std::uint8_t>(120 + (h >> 24) % 136);
    }
    stroke.canvas = &canvas;
    stroke.stamp = &stamp;
    stroke.grain = &grain;
    stroke.spacing = 4;
  }
};

void BM_FullScreenChalkStroke(benchmark::State& state) {
  ChalkCanvas c;
  for (auto _ : state) {
    c.stroke.begin({20, 20});
    c.stroke.lineTo({1000, 1000});
    c.stroke.end();
    c.stroke.flush();
    c.canvas.clearDirty();
    benchmark::ClobberMemory();
  }
  state.counters["stamps"] = static_cast<double>(c.stroke.stamps()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullScreenChalkStroke)->Unit(benchmark::kMicrosecond);

// A finger moving fast: a thirtieth of the canvas's diagonal each frame.
void BM_ChalkStrokeFrame(benchmark::State& state) {
  ChalkCanvas c;
  float x = 40;
  c.stroke.begin({x, 500});
  for (auto _ : state) {
    x = x > 960 ? 40 : x + 48;
    c.stroke.lineTo({x, 500});
    c.stroke.flush();
    c.canvas.clearDirty();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChalkStrokeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

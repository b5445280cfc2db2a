// Mesh building, CPU blend shapes, draw-list sorting and text layout costs (time per operation).
#include <benchmark/benchmark.h>

#include <random>

#include "engine/render/camera_math.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/text_layout.h"

namespace {

using namespace eng;

void BM_BuildDeformablePlane64(benchmark::State& state) {
  for (auto _ : state) {
    // The same builder yields 10,000 vertices for 99 by 99 segments, so 64 by 64 makes 65 * 65 =
    // 4,225.
    Mesh m = meshes::plane({1, 1}, 64, 64);
    benchmark::DoNotOptimize(m.vertexCount());
  }
}
BENCHMARK(BM_BuildDeformablePlane64);

void BM_BuildRoundedBox(benchmark::State& state) {
  for (auto _ : state) {
    Mesh m = meshes::roundedBox({1, 1, 1}, 0.2f, 8);
    benchmark::DoNotOptimize(m.vertexCount());
  }
}
BENCHMARK(BM_BuildRoundedBox);

void BM_BlendShapeApply10k(benchmark::State& state) {
  Mesh m = meshes::plane({1, 1}, 99, 99);  // 10,000 vertices
  std::vector<Vec3> bulge(m.vertexCount()), squash(m.vertexCount());
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    Vec3 p = m.positions()[i];
    // The lift is 0.2 at the origin and falls with the squared distance: at x = z = 0.5 it is 0.2
    // - 0.5 = -0.3.
    bulge[i] = {0, 0.2f - (p.x * p.x + p.z * p.z), 0};
    squash[i] = {p.x * 0.1f, -0.05f, p.z * 0.1f};
  }
  // Bulge also fills the optional last argument, which Squash leaves out, so the two shapes carry
  // different amounts of data.
  m.addBlendShapeFrame("Bulge", 100, bulge, bulge);
  m.addBlendShapeFrame("Squash", 100, squash);
  float w = 0;
  for (auto _ : state) {
    // w runs from 1 to 100 and starts again at 1, so the weights differ from one iteration to the
    // next and the two shapes trade places.
    w = w > 99 ? 1 : w + 1;
    m.setBlendShapeWeight(0, w);
    m.setBlendShapeWeight(1, 100 - w);
    m.applyBlendShapes();
    benchmark::DoNotOptimize(m.renderPositions().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(m.vertexCount()));
}
BENCHMARK(BM_BlendShapeApply10k);

void BM_DrawListSort2000(benchmark::State& state) {
  Mesh cube = meshes::box();
  std::vector<Material> mats;
  for (int i = 0; i < 8; ++i) {
    // Materials 0 to 2 are Lit, 3 to 5 Unlit and 6 to 7 Sprite, and only number 5 is made
    // transparent.
    mats.emplace_back(i < 3 ? ShaderId::Lit : (i < 6 ? ShaderId::Unlit : ShaderId::Sprite));
    if (i == 5) mats.back().makeTransparent();
  }
  CameraMath cm;
  cm.targetSize = {1080, 1920};
  cm.setPose({0, 0, -20}, Quat::identity());
  RenderFrame frame;
  frame.cameras.push_back({cm.viewMatrix(), cm.projectionMatrix(), cm.position, cm.forward()});
  // The fixed seed gives the same positions on each run, so timings compare the same sort.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-8, 8);
  for (std::uint32_t i = 0; i < 2000; ++i) {
    DrawItem it;
    it.mesh = &cube;
    // The items point into mats, which must not grow from here on. Item 13 gets material 5, the
    // transparent one, and sorting order 3.
    it.material = &mats[i % mats.size()];
    it.model = Mat4::translate({d(rng), d(rng), d(rng)});
    it.creation = i;
    it.sortingOrder = static_cast<int>(i % 5);
    it.sortByDistance = it.material->shader() != ShaderId::Sprite;
    frame.items.push_back(it);
  }
  DrawList list;
  for (auto _ : state) {
    // The frame does not change between builds, so each iteration sorts the same input in the same
    // starting order.
    list.build(frame, frame.cameras[0]);
    benchmark::DoNotOptimize(list.order().data());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_DrawListSort2000);

void BM_TextLayoutLabel(benchmark::State& state) {
  auto font = Font::defaultFont();
  // Without the font there is nothing to measure, so the case is reported as skipped and returns
  // before the timed loop.
  if (!font) {
    state.SkipWithError("DejaVuSans.ttf is not installed");
    return;
  }
  TextLayout layout;
  Mesh m;
  TextStyle st;
  st.size = 28;
  st.box = {0, 0, 300, 0};
  for (auto _ : state) {
    // The layout and the mesh are reused across iterations, as for a label whose text is rebuilt
    // in place.
    layout.build(font.get(), "Tap the bubbles to pop them all, then flip the board!", st, m);
    benchmark::DoNotOptimize(m.vertexCount());
  }
}
BENCHMARK(BM_TextLayoutLabel);

}  // namespace

BENCHMARK_MAIN();

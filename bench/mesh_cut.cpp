// Mesh cutting: one plane slice with caps of a 2,000-triangle mesh (a slice must fit well inside
// a frame: aim under 1 ms), and breaking a mesh into 16 fragments (aim under 4 ms).
#include <benchmark/benchmark.h>

#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_fracture.h"
#include "engine/render/mesh_slice.h"

namespace {

using namespace eng;

// Times slicing `mesh` by `plane` into two reused pieces; counts the triangles in and out.
void timeSlice(benchmark::State& state, const Mesh& mesh, const Plane& plane) {
  Mesh pos, neg;
  for (auto _ : state) {
    SliceResult r = sliceMesh(mesh, plane, pos, neg);
    benchmark::DoNotOptimize(r);
  }
  state.counters["triangles"] = static_cast<double>(mesh.triangleCount());
  state.counters["pieceTriangles"] = static_cast<double>(pos.triangleCount() + neg.triangleCount());
}

void BM_SliceMesh2000Triangles(benchmark::State& state) {
  const Mesh sphere = meshes::uvSphere(0.5f, 32, 32);  // 1,984 triangles
  timeSlice(state, sphere, Plane({0.3f, 1, 0.2f}, Vec3{0.05f, 0.1f, 0}));
}
BENCHMARK(BM_SliceMesh2000Triangles)->Unit(benchmark::kMillisecond);

void BM_SliceConcaveWithHole(benchmark::State& state) {
  const Vec2 profile[] = {{0.5f, -0.3f}, {1, -0.3f}, {1, 0.3f}, {0.5f, 0.3f}, {0.5f, -0.3f}};
  const Mesh washer = meshes::lathe(profile, 256, {.smoothAngle = 10});
  timeSlice(state, washer, Plane({0, 1, 0.05f}, Vec3{0, 0.02f, 0}));
}
BENCHMARK(BM_SliceConcaveWithHole)->Unit(benchmark::kMillisecond);

void BM_FractureInto16(benchmark::State& state) {
  const Mesh box = meshes::roundedBox({1, 1.4f, 1}, 0.15f, 12);  // about 2,000 triangles
  std::vector<Mesh> parts;
  Random rng(7);
  for (auto _ : state) {
    parts.clear();
    // Cut points drawn within the bounds, so every pass doubles: 16 fragments.
    fractureMesh(box, rng, parts, {.cascades = 4, .margin = 0});
    benchmark::DoNotOptimize(parts.size());
  }
  state.counters["triangles"] = static_cast<double>(box.triangleCount());
  state.counters["fragments"] = static_cast<double>(parts.size());
}
BENCHMARK(BM_FractureInto16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

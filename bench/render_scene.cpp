// One frame of a toy-sized scene, 200 lit meshes, 500 sprites and 2,000 particles, through the
// render components into the null backend and into the GL backend (skipped without a GL
// context), with the heap allocations a steady frame makes (which must be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/backends/gl/gl_render_backend.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/sprite.h"

namespace {
// Constant-initialized, so allocations made while other globals are being constructed are already
// counted correctly.
std::atomic<std::uint64_t> gAllocations{0};
}  // namespace

// Counting every global allocation of this program. GCC pairs the inlined malloc/free below
// with new/delete expressions and warns about a mismatch that is intended here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  // Relaxed order is enough because only the total matters and no other data depends on it.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // This form reports failure by returning null instead of throwing.
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t al = static_cast<std::size_t>(a);
  // aligned_alloc wants a size that is a multiple of the alignment, so n is rounded up: 100 bytes
  // at alignment 64 become 128.
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
// free takes memory from both malloc and aligned_alloc, so all the delete forms can share it.
// Releases are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace eng;

struct ToyScene {
  FakeClock clock;
  FakeWallClock wall;
  // Holds the addresses of the two clocks, so it has to stay declared after them.
  Context ctx{ContextConfig{&clock, &wall, 1}};
  // Borrowed pointers to components that live in the context's world.
  std::vector<ParticleSystem*> particles;

  // Builds the whole scene, attaches the backend and runs it to a steady state, so callers can
  // start timing straight away. The backend is only borrowed and has to outlive the scene.
  explicit ToyScene(IRenderBackend* backend) {
    log::setConsoleLevel(log::Level::Warning);
    // The same size as the hidden window of the GL case.
    Screen::setSize(540, 960);
    auto& camObj = ctx.world().createObject("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setPosition({0, 0, -12});
    camObj.addComponent<Camera>().fieldOfView = 45;
    auto& sun = ctx.world().createObject("Light");
    sun.transform().setRotation(Quat::lookRotation(Vec3{0.4f, -0.6f, 0.7f}.normalized()));
    sun.addComponent<Light>();

    auto box = std::make_shared<Mesh>(meshes::roundedBox({0.4f, 0.4f, 0.4f}, 0.08f, 6));
    auto ball = std::make_shared<Mesh>(meshes::uvSphere(0.22f, 24, 12));
    for (int i = 0; i < 200; ++i) {
      auto& o = ctx.world().createObject("Mesh");
      // 10 columns by 20 rows. Mesh 37 is in column 7 of row 3, at x = 1.25 and y = -3.15.
      o.transform().setPosition({static_cast<float>(i % 10) * 0.5f - 2.25f, static_cast<float>(i / 10) * 0.45f - 4.5f, 1});
      // Two shared meshes alternate, boxes on odd indices and balls on even ones.
      o.addComponent<MeshRenderer>(i % 2 ? box : ball, materials::toyPlastic(materials::pastel(i % 4)));
    }
    auto tex = std::make_shared<Texture2D>(64, 64, Rgba8{255, 255, 255, 255});
    auto sprite = Sprite::fromTexture(tex, 200);
    for (int i = 0; i < 500; ++i) {
      auto& o = ctx.world().createObject("Sprite");
      // 20 columns by 25 rows, at z = 0 and so nearer to the camera than the meshes at z = 1.
      o.transform().setPosition({static_cast<float>(i % 20) * 0.24f - 2.3f, static_cast<float>(i / 20) * 0.36f - 4.5f, 0});
      auto& s = o.addComponent<SpriteRenderer>(sprite);
      // Neighbours in a row fall into five different sorting orders, which gives the draw sorting
      // real work.
      s.sortingOrder = i % 5;
      s.color = materials::pastel(i);
    }
    for (int i = 0; i < 4; ++i) {
      auto& o = ctx.world().createObject("Particles");
      o.transform().setPosition({static_cast<float>(i) - 1.5f, -3, -1});
      auto& ps = o.addComponent<ParticleSystem>();
      ps.rateOverTime = 250;  // 500 alive each at a 2 s lifetime
      ps.startLifetime = 2;
      // Equal to rate times lifetime, so each system levels off at its cap and the four together
      // hold 2,000.
      ps.maxParticles = 500;
      ps.gravityModifier = 0.2f;
      ps.simulationSpace = SimulationSpace::World;
      ps.colorOverLifetimeEnabled = true;
      ps.sizeOverLifetimeEnabled = true;
      particles.push_back(&ps);
    }
    RenderSystem::current()->setBackend(backend);
    // 150 frames are 2.5 s of scene time, longer than the 2 s lifetime, so particles are dying as
    // fast as they are born.
    for (int i = 0; i < 150; ++i) frame();  // particle counts reach their steady level
  }
  void frame() {
    // The fake clock moves only when told to, so it has to advance before the step or the frame
    // would see no time pass.
    clock.advance(1.0 / 60);
    ctx.step();
  }
  int particleCount() const {
    int n = 0;
    for (auto* p : particles) n += p->particleCount();
    return n;
  }
};

void runScene(benchmark::State& state, IRenderBackend* backend) {
  // The library may call the benchmark several times while it looks for an iteration count. Each
  // call builds a new scene, and its warm-up stays outside the timed loop.
  ToyScene scene(backend);
  std::uint64_t frames = 0, allocs = 0;
  for (auto _ : state) {
    // Read right around the frame, so that building the scene and the benchmark's own work are
    // left out.
    std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
    scene.frame();
    allocs += gAllocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  // The max keeps the division defined if no frame ran.
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max<std::uint64_t>(frames, 1));
  state.counters["particles"] = scene.particleCount();
  state.counters["draws"] = backend->stats().drawCalls;
}

void BM_ToySceneNullBackend(benchmark::State& state) {
  NullRenderBackend backend;
  runScene(state, &backend);
}
BENCHMARK(BM_ToySceneNullBackend)->Unit(benchmark::kNanosecond);

void BM_ToySceneGlBackend(benchmark::State& state) {
  WindowOptions o;
  o.hidden = true;
  o.width = 540;
  o.height = 960;
  // Waiting for the display's refresh would otherwise set the frame time.
  o.vsync = false;
  auto window = SdlWindow::create(o);
  if (!window) {
    state.SkipWithError("no GL context here");
    return;
  }
  GlBackendOptions bo;
  bo.presentToWindow = false;
  bo.gles = window->gles();
  // Declared after the window, so the backend is destroyed while the window still exists.
  auto backend = GlRenderBackend::create(&SdlWindow::getProcAddress, bo);
  if (!backend) {
    state.SkipWithError("GL context lacks what the renderer needs");
    return;
  }
  runScene(state, backend.get());
}
BENCHMARK(BM_ToySceneGlBackend)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

// Steady-state cost of one frame of the whole engine loop (input, fixed steps, update passes,
// rendering into the null backend, settings flush) with 1,000 objects, 100 of them updating
// every frame, and the heap allocations such a frame makes, which must be none.
#include "engine/input/input.h"
#include "engine/input/swipe_reader.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "engine/time/time_state.h"
#include "game/input/tilt_gravity_2d.h"
#include "game/input/toy_fingers.h"
#include "game/toys/common/toy_swipe.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
}  // namespace

// Counting every global allocation in this program only. GCC pairs the inlined malloc/free
// below with new/delete expressions and warns about a mismatch that is intended here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// A per-frame hook doing what small toy scripts do: read time and input, move its transform.
std::uint64_t gUpdates = 0;

struct Spinner : eng::Component {
  ENG_COMPONENT(Spinner)
 public:
  float angle = 0;
  void update() override {
    ++gUpdates;
    angle += 90.0f * eng::Time::deltaTime();
    if (eng::Input::touchCount() > 0 || eng::Input::getMouseButton(0)) angle = 0;
    transform().setLocalPosition({angle * 0.001f, 0, 0});
  }
};

// An object with a component but no frame hooks (most of a toy's scene).
struct Inert : eng::Component {
  ENG_COMPONENT(Inert)
 public:
  int value = 0;
};

struct Scene {
  eng::testing::HeadlessApp app;
  Scene() {
    eng::log::setConsoleLevel(eng::log::Level::Warning);
    auto& root = app.world().createObject("Root");
    for (int i = 0; i < 1000; ++i) {
      auto& o = app.world().createObject("Object", &root.transform());
      if (i % 10 == 0) o.addComponent<Spinner>();
      else o.addComponent<Inert>();
    }
    app.step(120);  // past first-frame starts and container growth
  }
};

void BM_FrameLoop(benchmark::State& state) {
  Scene scene;
  const std::uint64_t before = gAllocations.load();
  const std::uint64_t updatesBefore = gUpdates;
  for (auto _ : state) scene.app.step();
  const std::uint64_t allocations = gAllocations.load() - before;
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
  state.counters["updates_per_frame"] = benchmark::Counter(static_cast<double>(gUpdates - updatesBefore) / frames);
  state.counters["objects"] = static_cast<double>(scene.app.world().objectCount());
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

// The same frames with touches down and moving, so the input path is counted too.
void BM_FrameLoopWithTouches(benchmark::State& state) {
  Scene scene;
  auto& in = scene.app.input();
  in.touchDown(0, {100, 100});
  in.touchDown(1, {400, 400});
  scene.app.step(2);
  float x = 100;
  const std::uint64_t before = gAllocations.load();
  for (auto _ : state) {
    x = x > 900 ? 100 : x + 1;
    in.touchMove(0, {x, 100});
    scene.app.step();
  }
  const std::uint64_t allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameLoopWithTouches)->Unit(benchmark::kMicrosecond);

// The toy kit's per-frame pieces on one object, with a finger swiping up and down.
struct KitUser : eng::Component {
  ENG_COMPONENT(KitUser)
 public:
  eng::SwipeReader swipes, toySwipes;
  calmora::ToyFingers fingers;  // a toy's own input path, as its session keeps it
  int read = 0, toyRead = 0;
  void update() override {
    if (swipes.read(true)) ++read;
    fingers.step(eng::Time::deltaTime(), false, nullptr);
    if (calmora::readSwipe(toySwipes, fingers.fingers())) ++toyRead;
  }
};

void BM_FrameLoopWithToyKit(benchmark::State& state) {
  Scene scene;
  auto& kit = scene.app.world().createObject("Kit").addComponent<KitUser>();
  kit.gameObject().addComponent<calmora::TiltGravity2D>();
  auto& in = scene.app.input();
  scene.app.step(2);
  int frame = 0;
  const std::uint64_t before = gAllocations.load();
  for (auto _ : state) {
    // A swipe every 10 frames: down, 8 moves, up.
    int f = frame++ % 10;
    if (f == 0) in.touchDown(0, {300, 200});
    else if (f < 9) in.touchMove(0, {300, 200 + 80.0f * static_cast<float>(f)});
    else in.touchUp(0);
    in.setAcceleration({0.3f * static_cast<float>(f % 3) - 0.3f, -0.9f, 0});
    scene.app.step();
  }
  const std::uint64_t allocations = gAllocations.load() - before;
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
  state.counters["swipes_per_frame"] = benchmark::Counter(static_cast<double>(kit.read) / frames);
  state.counters["toy_swipes_per_frame"] = benchmark::Counter(static_cast<double>(kit.toyRead) / frames);
}
BENCHMARK(BM_FrameLoopWithToyKit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

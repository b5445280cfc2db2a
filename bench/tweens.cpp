// Cost of one tween pass with many running tweens, and allocations in a steady frame.
#include "engine/loop/context.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_ops.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> gAllocations{0};
// Out of line so the compiler does not pair a free() with a new-expression it can see.
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }
}  // namespace

// Counts every allocation in this program, so a steady frame can be checked for none.
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 60;

void startTweens(Context& ctx, int count) {
  for (int i = 0; i < count; ++i) {
    Transform& t = ctx.world().createObject().transform();
    // Long enough never to finish during the run.
    tween::move(t, Vec3{static_cast<float>(i), 1, 2}, 1e6f).ease(Ease::InOutSine);
  }
}

void reportAllocations(benchmark::State& state, uint64_t before, int64_t frames, int count) {
  uint64_t allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.SetItemsProcessed(frames * count);
}

// The tween pass alone.
void BM_TweenPassPositionTweens(benchmark::State& state) {
  FakeClock clock;
  FakeWallClock wall;
  Context ctx({&clock, &wall, 1});
  int count = static_cast<int>(state.range(0));
  startTweens(ctx, count);
  TweenManager& manager = Tweens::manager();
  manager.update(kFrame, kFrame);  // first step reads the start values
  int64_t frames = 0;
  uint64_t before = gAllocations.load();
  for (auto _ : state) {
    manager.update(kFrame, kFrame);
    ++frames;
  }
  reportAllocations(state, before, frames, count);
}
BENCHMARK(BM_TweenPassPositionTweens)->Arg(1000);

// A whole headless frame whose only work is the tweens.
void BM_FrameWithPositionTweens(benchmark::State& state) {
  FakeClock clock;
  FakeWallClock wall;
  Context ctx({&clock, &wall, 1});
  int count = static_cast<int>(state.range(0));
  startTweens(ctx, count);
  clock.advance(kFrame);
  ctx.step();
  int64_t frames = 0;
  uint64_t before = gAllocations.load();
  for (auto _ : state) {
    clock.advance(kFrame);
    ctx.step();
    ++frames;
  }
  reportAllocations(state, before, frames, count);
}
BENCHMARK(BM_FrameWithPositionTweens)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();

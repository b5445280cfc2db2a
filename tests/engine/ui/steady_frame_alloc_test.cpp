// Once warmed up, frames of a full screen of UI (layouts rebuilt, batches re-made, pointers
// raycast, a slider being dragged, a glide) must not touch the heap.
#include "engine/render/null_render_backend.h"
#include "engine/render/components/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/demo/ui_demo.h"
#include "tests/engine/ui/ui_fixture.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Also the nothrow form (stable_sort's buffer): its memory goes to the delete above.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ui_test {
namespace {

TEST_F(UiTest, SteadyUiFramesDoNotAllocate) {
  NullRenderBackend backend;
  ctx->system<RenderSystem>().setBackend(&backend);
  GameObject& root = ctx->world().createObject("Root");
  buildUiDemo(root);
  // A finger drags the toy grid up and down all along: raycasts, drag events, content moves,
  // clipping and layout every frame. Warm-up covers a whole sweep of the breathing ring, whose
  // fill adds vertices as it turns.
  in->touchDown(0, {270, 500});
  for (int i = 1; i <= 600; ++i) in->touchMove(0, {270, 500 + 60 * std::sin(i * 0.2f)}, i);
  step(500);
  ASSERT_GT(ui->batchCount(), 10u);
  ASSERT_TRUE(events->isPointerOverUI(0));
  gAllocations = 0;
  gCounting = true;
  step(60);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace ui_test

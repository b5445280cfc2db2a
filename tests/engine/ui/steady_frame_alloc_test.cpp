// Once warmed up, frames of a full screen of UI (layouts rebuilt, batches re-made, pointers
// raycast, a slider being dragged, a glide) must not touch the heap.
#include "tests/support/heap_watch.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/components/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/demo/ui_demo.h"
#include "tests/engine/ui/ui_fixture.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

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
  calmora::testing::HeapWatch watch;
  step(60);
  EXPECT_EQ(watch.allocations(), 0);
}

}  // namespace
}  // namespace ui_test

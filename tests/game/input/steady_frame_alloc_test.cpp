// Once warmed up, frames of fingers held and moving on the touch components (hit tests, keep
// and drag events, a running gesture, a mesh being pressed and springing) must not touch the
// heap.
#include "tests/support/heap_watch.h"
#include "engine/net/fake_transport.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "game/input/mesh_deformer_input_new.h"
#include "game/input/mesh_deformer_new.h"
#include "game/input/touchable.h"
#include "game/input/touchable_v2.h"
#include "tests/game/input/touch_fixture.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace calmora::testing {
namespace {

struct Turner : eng::Component {
  ENG_COMPONENT(Turner)
 public:
  int keeps = 0, drags = 0, gestureKeeps = 0;
  void keep(Tocco& t) {
    ++keeps;
    transform().rotate(eng::Vec3::up(), t.delta.x * 90);
  }
  void drag(Tocco&) { ++drags; }
  void dragV2(ToccoV2&) { ++drags; }
  void gesture(Gesture& g) {
    ++gestureKeeps;
    transform().setLocalScale(transform().localScale() * (1 + g.deltaDistanzaTocchiScreen));
  }
};

class SteadyFrameTest : public TouchTest {};

TEST_F(SteadyFrameTest, HeldAndMovingFingersDoNotAllocate) {
  // No web traffic here; the real transport's own polling is measured elsewhere.
  eng::net::FakeTransport transport;
  app->engine().setTransport(&transport);
  auto& left = cube("Left", {-2.5f, 0, 0});
  auto& turner = left.addComponent<Turner>();
  auto& t = left.addComponent<Touchable>();
  t.layerMask = eng::kAllLayers;
  t.indiceTocco = 1;
  t.onKeep.addWired(turner, &Turner::keep);
  t.onDrag.addWired(turner, &Turner::drag);

  auto& right = cube("Right", {2.5f, 0, 0});
  auto& v2 = right.addComponent<TouchableV2>();
  v2.layerMask = eng::kAllLayers;
  v2.eventiGestures.onGestureKeep.addWired(turner, &Turner::gesture);
  v2.eventiTocco.onDrag.addWired(turner, &Turner::dragV2);

  auto& soft = world().createObject("Soft");
  soft.transform().setPosition({0, 2.5f, 0});
  soft.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::uvSphere(1, 24, 12)),
                                       eng::materials::softBody(eng::Color::white()));
  soft.addComponent<eng::SphereCollider>().setRadius(1);
  soft.addComponent<MeshDeformerNew>();
  world().createObject("SoftInput").addComponent<MeshDeformerInputNew>();
  step();

  // Finger 0 on the soft ball (the primary pointer pushes it), finger 1 sways on the left
  // cube; the manager follows the first two fingers that go down anywhere, so they also make
  // its gesture.
  auto sway = [](int i) { return std::sin(static_cast<float>(i) * 0.2f); };
  input().touchDown(0, px(0.5f, 0.72f));
  input().touchDown(1, px(0.25f, 0.5f));
  for (int i = 1; i <= 400; ++i) {
    input().touchMove(0, px(0.5f + 0.02f * sway(i), 0.72f), i);
    input().touchMove(1, px(0.25f + 0.05f * sway(i), 0.5f), i);
  }
  step(200);
  ASSERT_GT(turner.keeps, 100);
  ASSERT_GT(turner.drags, 50);
  ASSERT_GT(turner.gestureKeeps, 100);
  ASSERT_EQ(v2.listaTocchi.size(), 2u);
  calmora::testing::HeapWatch watch;
  step(60);
  EXPECT_EQ(watch.allocations(), 0);
  app->engine().setTransport(nullptr);
}

}  // namespace
}  // namespace calmora::testing

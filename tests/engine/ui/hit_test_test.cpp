#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

TEST_F(UiTest, TopmostIsHighestSortOrderThenLastInHierarchy) {
  Canvas& low = pixelCanvas("Low", 0);
  Canvas& high = pixelCanvas("High", 5);  // made second, but also sorted higher
  Canvas& mid = pixelCanvas("Mid", 2);
  Image& a = box("A", low.transform(), {0, 0}, {200, 200});
  Image& b = box("B", low.transform(), {100, 100}, {200, 200});   // later sibling: above A
  Image& c = box("C", a.transform(), {50, 50}, {40, 40});         // child of A: above A, below B
  Image& m = box("M", mid.transform(), {250, 250}, {100, 100});
  Image& h = box("H", high.transform(), {280, 280}, {20, 20});
  Image& passive = box("Passive", high.transform(), {0, 0}, {60, 60});
  passive.raycastTarget = false;
  step();
  struct Case {
    Vec2 px;
    Image* expected;
  };
  const Case cases[] = {
      {{10, 10}, &a},      // under the non-target box: falls through to A
      {{60, 60}, &c},      // child draws after its parent
      {{150, 150}, &b},    // B covers A and its child
      {{260, 260}, &m},    // higher canvas over the low one
      {{285, 285}, &h},    // highest canvas wins even though it came second
      {{500, 900}, nullptr},
  };
  for (const Case& k : cases)
    EXPECT_EQ(hitAt(k.px), k.expected ? &k.expected->gameObject() : nullptr) << k.px.x << "," << k.px.y;
  // Re-sorting at run time takes effect on the next frame.
  low.sortingOrder = 10;
  step();
  EXPECT_EQ(hitAt({285, 285}), &b.gameObject());
}

TEST_F(UiTest, GroupsAndMasksDecideWhatPointersReach) {
  Canvas& c = pixelCanvas();
  Image& under = box("Under", c.transform(), {0, 0}, {300, 300});
  Image& popup = box("Popup", c.transform(), {0, 0}, {300, 300});
  auto& group = popup.gameObject().addComponent<CanvasGroup>();
  RectTransform& view = makeRect("View", c.transform());
  placeAt(view, {0, 0}, {0, 400}, {100, 100});
  view.gameObject().addComponent<RectMask>();
  Image& item = box("Item", view.transform(), {0, 0}, {100, 300});  // runs 200 past the view
  step();
  EXPECT_EQ(hitAt({10, 10}), &popup.gameObject());
  group.blocksRaycasts = false;
  step();
  EXPECT_EQ(hitAt({10, 10}), &under.gameObject());
  // Transparent but blocking still blocks (a fade-in popup stops touches at once).
  group.blocksRaycasts = true;
  group.setAlpha(0);
  step();
  EXPECT_EQ(hitAt({10, 10}), &popup.gameObject());
  // Only the visible part of a clipped item takes pointers.
  EXPECT_EQ(hitAt({50, 450}), &item.gameObject());
  EXPECT_EQ(hitAt({50, 550}), nullptr);
  // An inactive canvas takes nothing.
  c.gameObject().setActive(false);
  step();
  EXPECT_EQ(hitAt({10, 10}), nullptr);
}

TEST_F(UiTest, OverUiIsPerPointerAndNeverForSceneObjects) {
  in->setMousePresent(false);
  Canvas& c = pixelCanvas();
  box("Panel", c.transform(), {0, 0}, {200, 200});
  Image& decor = box("Decor", c.transform(), {300, 0}, {200, 200});
  decor.raycastTarget = false;
  // A 3D object filling the view behind the UI.
  GameObject& camObj = ctx->world().createObject("Camera");
  camObj.setTag("MainCamera");
  camObj.addComponent<Camera>();
  camObj.transform().setPosition({0, 0, -10});
  GameObject& cube = ctx->world().createObject("Cube");
  cube.addComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::box()), std::make_shared<Material>());
  cube.transform().setLocalScale({50, 50, 1});
  step();

  in->touchDown(0, {100, 100});   // over the panel
  in->touchDown(1, {400, 100});   // over a non-target image
  in->touchDown(2, {270, 600});   // over the cube only
  step();
  EXPECT_TRUE(events->isPointerOverUI(0));
  EXPECT_FALSE(events->isPointerOverUI(1));
  EXPECT_FALSE(events->isPointerOverUI(2));
  EXPECT_FALSE(events->isPointerOverUI(7));  // no such finger
  // Finger 0 slides off; finger 1 lifts: its last frame still reads, then it is gone.
  in->touchMove(0, {270, 600});
  in->touchMove(1, {100, 100});
  step();
  EXPECT_FALSE(events->isPointerOverUI(0));
  EXPECT_TRUE(events->isPointerOverUI(1));
  in->touchUp(1);
  step();
  EXPECT_TRUE(events->isPointerOverUI(1));
  step();
  EXPECT_FALSE(events->isPointerOverUI(1));

  // The mouse is -1 - button, sharing one position; it is read when no touch is down.
  reset(540, 960);
  in->setMousePresent(true);
  Canvas& c2 = pixelCanvas();
  box("Panel", c2.transform(), {0, 0}, {200, 200});
  in->mouseMove({50, 50});
  step(2);
  EXPECT_TRUE(events->isPointerOverUI(-1));
  EXPECT_TRUE(events->isPointerOverUI(-2));
  in->mouseMove({300, 300});
  step();
  EXPECT_FALSE(events->isPointerOverUI(-1));
}

}  // namespace
}  // namespace ui_test

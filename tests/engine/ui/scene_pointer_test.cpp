/*
 * Checks which scene objects hear pointer enter, exit, down and up, and in what order. Listeners
 * append each hook to one shared string, so a single comparison covers order, receiver and missing
 * or extra calls. Two tests replace the picker with a split screen to isolate hook routing; the
 * last one uses real 2D and 3D colliders through a camera. Input is scripted ahead by frame, then
 * enough frames are stepped to play it out.
 */
#include "engine/physics2d/colliders2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "tests/engine/ui/ui_fixture.h"

#include <string>

namespace ui_test {
namespace {

// Records the pointer-on-collider hooks its object hears.
struct Listener : Component {
  ENG_COMPONENT(Listener)
 public:
  // Must be set before a hook can run, as the hooks write through it unchecked. The string belongs
  // to the test.
  std::string* log = nullptr;
  void onPointerEnter() override { *log += gameObject().name() + ".enter "; }
  void onPointerExit() override { *log += gameObject().name() + ".exit "; }
  void onPointerDown() override { *log += gameObject().name() + ".down "; }
  void onPointerUp() override { *log += gameObject().name() + ".up "; }
};

class ScenePointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject& cam = ctx->world().createObject("Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    left = &object("Left");
    right = &object("Right");
    // Stands in for the physics ray cast: the left half of the screen is one collider, the
    // right half another.
    events->scenePointer().setPicker([this](const Ray&, Vec2 px) { return px.x < 270 ? left : right; });
  }
  GameObject& object(const char* name) {
    GameObject& o = ctx->world().createObject(name);
    o.addComponent<Listener>().log = &log;
    return o;
  }
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  std::string log;
};

TEST_F(ScenePointerTest, UpGoesToTheDownObjectAndATouchStopsHoveringWhenItLifts) {
  in->touchDown(0, {100, 500});
  // The last argument delays the event by that many frames. The finger crosses to the right half
  // while held, so hover moves to Right but the release still belongs to Left.
  in->touchMove(0, {400, 500}, 1);
  in->touchUp(0, 2);
  step(4);
  EXPECT_EQ(log, "Left.enter Left.down Left.exit Right.enter Left.up Right.exit ");
}

TEST_F(ScenePointerTest, AMouseHoversWithoutPressingAndUiDoesNotBlockTheHooks) {
  in->setMousePresent(true);
  in->setTouchSupported(false);
  // A full-screen blocking panel: over-UI, yet the collider hooks still run.
  Canvas& c = pixelCanvas();
  box("Blocker", c.transform(), {0, 0}, {540, 960});
  in->mouseMove({100, 100});
  in->mouseMove({400, 100}, 1);
  in->mouseDown(0, {400, 100}, 2);
  in->mouseUp(0, {400, 100}, 3);
  step(5);
  // Unlike a lifted touch, the released mouse leaves no Right.exit at the end.
  EXPECT_EQ(log, "Left.enter Left.exit Right.enter Right.down Right.up ");
  EXPECT_TRUE(events->isPointerOverUI(-1));
  EXPECT_EQ(events->scenePointer().hovered(), right);  // the mouse still hovers after the click
}

TEST_F(UiTest, PhysicsCollidersTakeThePointerHooksButNeverCountAsUi) {
  std::string log;
  GameObject& camObj = ctx->world().createObject("Camera");
  camObj.setTag("MainCamera");
  Camera& cam = camObj.addComponent<Camera>();
  camObj.transform().setPosition({0, 0, -10});
  GameObject& cube = ctx->world().createObject("Cube");
  cube.addComponent<BoxCollider>();
  cube.addComponent<Listener>().log = &log;
  cube.transform().setPosition({-1.5f, 0, 0});
  GameObject& card = ctx->world().createObject("Card");
  card.addComponent<BoxCollider2D>();
  card.addComponent<Listener>().log = &log;
  card.transform().setPosition({1.5f, 0, 0});
  // A 2D collider hidden behind the cube: the nearer one along the ray wins.
  GameObject& behind = ctx->world().createObject("Behind");
  behind.addComponent<BoxCollider2D>();
  behind.addComponent<Listener>().log = &log;
  behind.transform().setPosition({-1.5f, 0, 5});
  step(2);
  // Projects a world position to the pixel where the camera shows it, so the taps aim at object
  // centres without fixed screen numbers.
  auto px = [&](Vec3 w) {
    Vec3 p = cam.worldToScreenPoint(w);
    return Vec2{p.x, p.y};
  };
  tap(px(cube.transform().position()));
  tap(px(card.transform().position()));
  EXPECT_EQ(log, "Cube.enter Cube.down Cube.up Cube.exit Card.enter Card.down Card.up Card.exit ");
  // The finger stays down here, so the UI check is made while it is still pressing the card.
  in->touchDown(0, px(card.transform().position()));
  step();
  EXPECT_FALSE(events->isPointerOverUI(0));
}

}  // namespace
}  // namespace ui_test

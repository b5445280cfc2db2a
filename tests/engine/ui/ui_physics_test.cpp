#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

struct Zone : Component {
  ENG_COMPONENT(Zone)
 public:
  int entered = 0, exited = 0;
  void onTriggerEnter2D(Collider2D&) override { ++entered; }
  void onTriggerExit2D(Collider2D&) override { ++exited; }
};

// A carousel: a card on a camera canvas slides through a trigger zone in the canvas' centre.
TEST_F(UiTest, UiObjectsOnACameraCanvasCarryTwoDimensionalBodies) {
  GameObject& camObj = ctx->world().createObject("Camera");
  Camera& cam = camObj.addComponent<Camera>();
  cam.setOrthographic(true);
  CanvasOptions o;
  o.mode = RenderMode::ScreenSpaceCamera;
  o.camera = &cam;
  o.planeDistance = 10;
  Canvas& c = makeCanvas("Canvas", o);
  Image& zone = makeImage("Centre", c.transform(), Color::white());
  zone.rectTransform()->setSizeDelta({200, 200});
  auto& zoneBox = zone.gameObject().addComponent<BoxCollider2D>();
  zoneBox.setTrigger(true);
  zoneBox.setSize({200, 200});  // canvas units: the canvas' scale takes it into the world
  auto& zoneHits = zone.gameObject().addComponent<Zone>();
  Image& card = makeImage("Card", c.transform(), Color::white());
  card.rectTransform()->setSizeDelta({200, 200});
  card.rectTransform()->setAnchoredPosition({-800, 0});
  card.gameObject().addComponent<Rigidbody2D>().setKinematic(true);
  card.gameObject().addComponent<BoxCollider2D>().setSize({200, 200});
  step(3);
  EXPECT_EQ(zoneHits.entered, 0);
  // Slide the card across in canvas units, as a tween of its anchored position would.
  for (int i = 0; i <= 40; ++i) {
    card.rectTransform()->setAnchoredPosition({-800.0f + 40.0f * static_cast<float>(i), 0});
    step();
  }
  EXPECT_EQ(zoneHits.entered, 1);
  EXPECT_EQ(zoneHits.exited, 1);
}

}  // namespace
}  // namespace ui_test

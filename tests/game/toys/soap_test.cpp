// The soap cutting played through the screen: a finger drags the knife over the bar and the
// cubes its blade passes fly off and count once; input waits 0.5 s after a reset; a layer ends
// only at the row's end with enough cubes cut; the reset brings back every cube and puts the
// loose ones away, and counts a use.
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/food/soap/knife_soap_controller.h"
#include "game/toys/food/soap/soap_bar.h"
#include "tests/game/toys/toy_fixture.h"

namespace calmora {
namespace {

class SoapTest : public testing::ToyFixture {
 protected:
  void openSoap() {
    start();
    ASSERT_NE(open("SOAP"), nullptr);
    knife = component<KnifeSoapController>();
    bar = component<SoapBar>();
    ASSERT_NE(knife, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(app->runUntil([this] { return knife->isStart && knife->atLayer(); }, 120));
  }
  // A finger held over the bar's point (x, z) on its top, for `frames` frames.
  void holdOver(float x, float z, int frames) {
    eng::Transform& t = bar->transform();
    const eng::Vec3 p = t.position() + eng::Vec3{x - 1, 0, z};
    eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(p);
    app->input().touchDown(0, {s.x, s.y});
    app->step(frames);
    app->input().touchUp(0);
    app->step();
  }
  // Sweeps the knife over the whole top layer, strip by strip, ending past the front edge.
  void sweepLayer() {
    const float back = bar->depth() / 2 + 0.3f, front = -bar->depth() / 2 - 0.5f;
    for (float x = -bar->width() / 2 + 0.45f; x < bar->width() / 2 + 0.5f; x += 0.9f) {
      holdOver(x, back, 70);
      holdOver(x, front, 60);
    }
  }
  int fig(const char* name) { return static_cast<int>(figures().value(name, 0LL)); }

  KnifeSoapController* knife = nullptr;
  SoapBar* bar = nullptr;
};

TEST_F(SoapTest, TheBladeCutsWhatItPassesOnceAndALayerEndsOnlyAtTheRowsEnd) {
  openSoap();
  ASSERT_FALSE(HasFatalFailure());
  // Straight to the front edge with almost nothing cut: the marker does nothing.
  holdOver(3, -bar->depth() / 2 - 0.6f, 60);
  EXPECT_EQ(knife->indexPosKnife, 0);
  const int some = fig("cubes");
  EXPECT_EQ(some, bar->cutCount(0));
  // Back over the same strip: nothing new to count.
  holdOver(3, -bar->depth() / 2 - 0.6f, 30);
  EXPECT_EQ(fig("cubes"), some);

  sweepLayer();
  EXPECT_GE(bar->cutCount(0), knife->threshold());
  // Every cube counted once: those of the top layer, and of the next once the knife went down.
  EXPECT_EQ(fig("cubes"), bar->cutCount(0) + bar->cutCount(1));
  EXPECT_GT(bar->looseInPlay(), 20);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  // The last strip ended past the front edge with the layer cut: the knife went down a layer.
  EXPECT_EQ(knife->indexPosKnife, 1);
  ASSERT_TRUE(app->runUntil([this] { return knife->atLayer(); }, 30));
  EXPECT_NEAR(knife->transform().localPosition().y, knife->posKnife[1].y, 0.01f);
  EXPECT_EQ(fig("layers"), 1);
}

TEST_F(SoapTest, TheResetBringsAWholeBarAndTheKnifeWaitsHalfASecond) {
  openSoap();
  ASSERT_FALSE(HasFatalFailure());
  holdOver(0, -bar->depth() / 2 - 0.6f, 60);
  ASSERT_GT(bar->cutCount(0), 0);
  const int uses = hub()->countIntQuota;
  tapObject(*find("BtnReset"));
  EXPECT_EQ(hub()->countIntQuota, uses + 1);
  EXPECT_EQ(bar->cutCount(0), 0);
  EXPECT_EQ(bar->looseInPlay(), 0);
  EXPECT_EQ(knife->indexPosKnife, 0);
  EXPECT_FALSE(knife->isStart);
  // A finger in the first half second moves nothing and cuts nothing.
  const eng::Vec3 at = knife->transform().localPosition();
  holdOver(0, 0, 20);
  EXPECT_EQ(knife->transform().localPosition().x, at.x);
  EXPECT_EQ(knife->transform().localPosition().z, at.z);
  EXPECT_EQ(bar->cutCount(0), 0);
  ASSERT_TRUE(app->runUntil([this] { return knife->isStart; }, 60));
  holdOver(0, -bar->depth() / 2 - 0.6f, 60);
  EXPECT_GT(bar->cutCount(0), 0);
}

}  // namespace
}  // namespace calmora

// The flashlight toys' permission and blink: the toast and one request a run when the camera
// is not allowed, a dark light after a refusal, and a blink that ends dark, also when the toy
// goes in the middle of it.
#include "engine/platform/fake_platform.h"
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "game/audio/flash_light.h"
#include "game/toys/common/flashlight_blink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calmora {
namespace {

std::vector<bool> gBlinkLight;  // every light call the plug-in saw

struct FlashlightTest : ::testing::Test {
  eng::testing::HeadlessApp app;
  eng::FakePlatform platform;

  void SetUp() override {
    gBlinkLight.clear();
    app.engine().setPlatform(&platform);
    FlashLight::installDesktopPlugin(platform.bridge(), [](bool on) { gBlinkLight.push_back(on); });
  }
  void TearDown() override { app.engine().setPlatform(nullptr); }
  FlashlightBlink& toy() {
    auto& b = app.world().createObject("Racket").addComponent<FlashlightBlink>();
    app.step();
    return b;
  }
  bool lit() const { return !gBlinkLight.empty() && gBlinkLight.back(); }
  int toasts() const {
    int n = 0;
    for (const auto& t : platform.toasts()) n += t == FlashlightBlink::kToast;
    return n;
  }
};

TEST_F(FlashlightTest, ARefusedCameraIsToldEveryVisitAskedOnceAndStaysDark) {
  FlashlightBlink& first = toy();
  EXPECT_EQ(toasts(), 1);
  app.runFor(0.9);
  EXPECT_EQ(platform.pendingPermissionRequests(), 0u) << "the toast is read first";
  app.runFor(0.2);
  ASSERT_EQ(platform.pendingPermissionRequests(), 1u);
  platform.answerPermissions(false);
  app.step();
  first.Blink(0.2f);
  first.TurnOn();
  app.runFor(0.5);
  EXPECT_FALSE(lit());
  EXPECT_TRUE(gBlinkLight.empty()) << "no light call without the permission";

  app.world().destroy(first.gameObject());
  app.step();
  toy();  // the toy opened again in the same run
  EXPECT_EQ(toasts(), 2);
  app.runFor(1.5);
  EXPECT_EQ(platform.pendingPermissionRequests(), 0u) << "asked once a run";
}

TEST_F(FlashlightTest, AGrantedBlinkLightsForItsTimeAndEndsDark) {
  FlashlightBlink& b = toy();
  app.runFor(1.1);
  platform.answerPermissions(true);
  app.step();
  EXPECT_EQ(toasts(), 1);
  b.Blink(0.5f);
  app.step(2);
  EXPECT_TRUE(lit());
  EXPECT_EQ(gBlinkLight.front(), false) << "the blink starts by putting the light out";
  app.runFor(0.3);
  EXPECT_TRUE(lit());
  app.runFor(0.3);
  EXPECT_FALSE(lit());

  // Held at once: the next toy asks nothing and says nothing.
  b.Blink(5);
  app.step(2);
  ASSERT_TRUE(lit());
  app.world().destroy(b.gameObject());
  app.step();
  EXPECT_FALSE(lit()) << "closed in the middle of a blink";
  toy();
  app.runFor(1.5);
  EXPECT_EQ(toasts(), 1);
  EXPECT_EQ(platform.pendingPermissionRequests(), 0u);
}

}  // namespace
}  // namespace calmora

// The illusion played through the headless game: a tap cross-fades to the next picture round
// the list, taps during a fade and the second after it are ignored, the spiral turns by the
// tilt's rate times the frame time squared, and the canvases that follow the camera are pinned
// to the toy's camera until the player goes back.
#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/ui/canvas.h"
#include "game/app/utilities/find_cam_canvas.h"
#include "game/toys/calm/illusion/ao_giac.h"
#include "game/toys/calm/illusion/rotation_ao_giac.h"
#include "tests/game/toys/toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class IllusionTest : public testing::ToyFixture {
 protected:
  void openIllusion() {
    start();
    ASSERT_NE(open("AOGIAC"), nullptr);
    app->step(2);
    ao = app->world().findObjectOfType<AoGiac>();
    ASSERT_NE(ao, nullptr);
  }
  // On the picture, above where a tall banner may reach.
  void tap() {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    int frames = app->input().tap({w * 0.5f, h * 0.62f});
    app->step(frames + 1);
  }
  // The picture the player sees: the shown renderer's.
  const eng::Sprite* shown() const {
    eng::SpriteRenderer* r = ao->forwardAttivo ? ao->forward.get() : ao->backward.get();
    return r && r->gameObject().activeInHierarchy() ? r->sprite.get() : nullptr;
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }

  AoGiac* ao = nullptr;
};

TEST_F(IllusionTest, ATapCrossFadesToTheNextPictureAndTapsWaitUntilASecondAfter) {
  openIllusion();
  ASSERT_FALSE(HasFatalFailure());
  const size_t n = ao->sprite.size();
  ASSERT_GE(n, 2u);
  EXPECT_EQ(shown(), ao->sprite[0].get());
  for (size_t i = 1; i <= n; ++i) {
    tap();
    ASSERT_TRUE(ao->fadeRunning());
    eng::SpriteRenderer* out = ao->forwardAttivo ? ao->forward.get() : ao->backward.get();
    eng::SpriteRenderer* in = ao->forwardAttivo ? ao->backward.get() : ao->forward.get();
    EXPECT_EQ(in->sprite.get(), ao->sprite[i % n].get());
    // Mid-fade: both show, one going, one coming; a tap now is ignored.
    app->step(30);
    EXPECT_GT(out->color.a, 0.05f);
    EXPECT_LT(out->color.a, 1);
    EXPECT_GT(in->color.a, 0);
    tap();
    ASSERT_TRUE(app->runUntil([this] { return !ao->fadeRunning(); }, 60 * 4));
    EXPECT_EQ(shown(), ao->sprite[i % n].get()) << i;
    EXPECT_FALSE(out->gameObject().activeSelf());
    EXPECT_EQ(in->color.a, 1);
    // In the second after, a tap still does nothing.
    app->step(30);
    tap();
    EXPECT_FALSE(ao->fadeRunning());
    app->runFor(0.6);
    EXPECT_FALSE(ao->isFading);
  }
  EXPECT_EQ(figures().value("fades", 0LL), static_cast<long long>(n));
  EXPECT_EQ(ao->indiceSprite, 0);
}

TEST_F(IllusionTest, TheSpiralTurnsByTheTiltRateTimesTheFrameTimeSquaredAndStopsUnderAPopup) {
  openIllusion();
  ASSERT_FALSE(HasFatalFailure());
  eng::Transform& spiral = ao->rotazioneScript->transform();
  auto z = [&] { return spiral.localEulerAngles().z; };
  auto wrap = [](float d) { return d > 180 ? d - 360 : (d < -180 ? d + 360 : d); };
  for (float tilt : {0.0f, 0.8f, -0.5f}) {
    input().setAcceleration({tilt, -1, 0});
    app->step(2);
    const float a = z();
    app->step();
    const float dt = eng::Time::deltaTime();
    EXPECT_NEAR(wrap(z() - a), (tilt * ao->velocitaLerp + ao->startVelocity) * dt * dt, 0.01f) << tilt;
  }
  hub()->isGamePause = true;
  app->step();
  const float held = z();
  app->step(30);
  EXPECT_EQ(z(), held);
  tap();
  EXPECT_FALSE(ao->isFading);
  hub()->isGamePause = false;
}

TEST_F(IllusionTest, CanvasesThatFollowTheCameraArePinnedToTheToysCameraUntilGoingBack) {
  openIllusion();
  ASSERT_FALSE(HasFatalFailure());
  auto all = app->world().findObjectsOfType<FindCamCanvas>(true);
  ASSERT_FALSE(all.empty());
  for (FindCamCanvas* f : all) {
    EXPECT_FALSE(f->enabled());
    if (auto* c = f->getComponent<eng::ui::Canvas>()) {
      EXPECT_EQ(c->worldCamera.get(), ao->camUI.get());
    }
  }
  back();
  for (FindCamCanvas* f : app->world().findObjectsOfType<FindCamCanvas>(true)) EXPECT_TRUE(f->enabled());
}

}  // namespace
}  // namespace calmora

// Sprite flip-book, drop shadow, movers along curves and the drag-to-orbit handler.
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/time/time_state.h"
#include "game/input/camera_orbit.h"
#include "game/input/move.h"
#include "game/input/muovi_nuovo.h"
#include "game/input/shadow_sprite.h"
#include "game/input/sprite_sheet.h"
#include "game/input/touchable.h"
#include "tests/game/input/touch_fixture.h"

namespace calmora::testing {
namespace {

using eng::Vec3;

class EffectsTest : public TouchTest {};

TEST_F(EffectsTest, SpriteSheetCyclesAfterTheFirstWait) {
  auto& o = world().createObject("Sheet");
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  auto& sheet = o.addComponent<SpriteSheet>();
  // Each sprite gets a texture of its own, and the loop below tells them apart by comparing the
  // sprite pointers.
  for (int i = 0; i < 3; ++i) sheet.sprites.push_back(eng::Sprite::create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4}));
  sheet.velocita = 0.1f;
  sr.sprite = sheet.sprites[0];
  std::vector<int> shown;
  for (int f = 0; f < 30; ++f) {
    step();
    // An index is stored only when it differs from the last one, so the many frames that show the
    // same sprite become one entry.
    for (int i = 0; i < 3; ++i)
      if (sr.sprite == sheet.sprites[static_cast<size_t>(i)] && (shown.empty() || shown.back() != i)) shown.push_back(i);
  }
  // The first sprite stays for one full wait, then changes come at about 0.1, 0.2, 0.3 and 0.4 s,
  // which gives five entries.
  std::vector<int> want = {0, 1, 2, 0, 1};  // 0.5 s at 0.1 s a frame
  EXPECT_EQ(shown, want);
}

TEST_F(EffectsTest, ShadowFollowsAfterTheFrameMovement) {
  auto& owner = world().createObject("Owner");
  owner.addComponent<Move>().velocita = {2, 1, 0};
  auto& s = world().createObject("Shadow").addComponent<ShadowSprite>();
  s.parent = &owner.transform();
  s.offset = {0.1f, -0.2f, 0.5f};
  for (int f = 0; f < 10; ++f) {
    step();
    // Exact equality holds only if the shadow reads the owner's position after the owner has moved
    // in that frame. Reading it earlier would leave the shadow one frame behind.
    EXPECT_TRUE(eng::exactlyEqual(s.transform().position(), owner.transform().position() + s.offset));
  }
  // Without this, an owner that never moved would pass the loop above.
  EXPECT_GT(owner.transform().position().x, 0.1f);
}

TEST_F(EffectsTest, MuoviNuovoPingPongsAndCountsCycles) {
  struct Case {
    float velocita;
    bool wired;
    int callbacks;  // in 1.5 s
  };
  // A speed of 2 for 1.5 s covers 3 units of phase, with one callback per unit, and the sign of
  // the speed makes no difference. The last case adds only a run-time listener, which must not be
  // called.
  for (Case c : {Case{2, true, 3}, Case{-2, true, 3}, Case{2, false, 0}}) {
    SCOPED_TRACE(c.velocita);
    auto& l = log();
    auto& o = world().createObject("Mover");
    auto& m = o.addComponent<MuoviNuovo>();
    m.vettoreMovimento = {4, 0, 0};
    m.velocita = c.velocita;
    int runTime = 0;
    if (c.wired) m.callbackAnimazione.addWiredNoArgs(l, &EventLog::callback);
    else m.callbackAnimazione.addListener([&] { ++runTime; });
    double t0 = eng::Time::unscaledTime();
    step(90);
    EXPECT_EQ(static_cast<int>(l.framesOf("callback").size()), c.callbacks);
    EXPECT_EQ(runTime, 0);
    // Back and forth between the start and start + vettoreMovimento, by the default curve.
    float phase = std::fabs(c.velocita * m.tempo);
    // Folds the phase into a triangle wave of period 2: 0.5 stays 0.5, while 1.5 becomes 2 - 1.5 =
    // 0.5 on the way back, and both put x at 2.
    float tri = std::fmod(phase, 2.0f);
    tri = tri > 1 ? 2 - tri : tri;
    EXPECT_NEAR(o.transform().position().x, 4 * tri, 1e-3);
    // On later passes the clock has already run longer than this mover's 90 frames, so tempo must
    // follow the clock and not the mover's own age.
    EXPECT_GT(m.tempo, t0);
    world().destroy(o);
    step();
  }
}

TEST_F(EffectsTest, OrbitRatioIsTheWholeQuotientOfHeightByWidth) {
  struct Case {
    int w, h;
    float ratio;
  };
  // Integer division drops the fraction: 2340 / 1080 gives 2, 1920 / 1080 gives 1 and 1080 / 1920
  // gives 0. With 0 a horizontal drag does not turn the view at all.
  for (Case c : {Case{1080, 2340, 2}, Case{1080, 1920, 1}, Case{1920, 1080, 0}}) {
    SCOPED_TRACE(c.h);
    app->engine().resize(c.w, c.h);
    auto& pivotX = world().createObject("AsseX");
    auto& pivotY = world().createObject("AsseY");
    pivotX.transform().setPosition({0, 0, 5});
    pivotY.transform().setPosition({0, 0, 5});
    auto& orbit = world().createObject("Orbit").addComponent<CameraOrbit>();
    orbit.asseX = &pivotX.transform();
    orbit.asseY = &pivotY.transform();
    orbit.velocitaRotazioneY = 3000;
    orbit.velocitaRotazioneX = 3000;
    auto& rig = world().createObject("Rig");
    auto& t = rig.addComponent<Touchable>();
    t.tipoInput = TipoInput::Screen;
    t.onKeep.addWired(orbit, &CameraOrbit::Gira);
    auto& l = log();
    // The log listens to the same event as the orbit, so the expected angles come from the very
    // deltas that Gira received.
    t.onKeep.addWired(l, &EventLog::keep);
    step();
    EXPECT_EQ(orbit.ratio, c.ratio);
    input().drag(px(0.3f, 0.3f), px(0.6f, 0.5f), 6);
    step(8);
    float sumX = 0, sumY = 0;
    for (auto& k : l.keeps) {
      sumX += k.delta.x;
      sumY += k.delta.y;
    }
    // Makes sure the drag was delivered; with no deltas the angle checks would compare zero with
    // zero.
    ASSERT_GT(sumX, 0.2f);
    // Turned about the world's up (asseX) and right (asseY) axes through the origin.
    float turnX = eng::signedAngle({0, 0, 5}, pivotX.transform().position(), Vec3::up());
    float turnY = eng::signedAngle({0, 0, 5}, pivotY.transform().position(), Vec3::right());
    float dt = 1.0f / 60;
    // With a summed delta of 0.3 and a ratio of 2 this is 0.3 * 2 * 3000 / 60 = 30 degrees, far
    // from the 180 where a signed angle would wrap. The vertical turn below takes no ratio.
    EXPECT_NEAR(turnX, sumX * c.ratio * 3000 * dt, 0.05);
    EXPECT_NEAR(turnY, sumY * 3000 * dt, 0.05);
    input().touchUp(0);
    step(2);
    for (auto* o : {&pivotX, &pivotY, &orbit.gameObject(), &rig, &l.gameObject()}) world().destroy(*o);
    step();
  }
}

}  // namespace
}  // namespace calmora::testing

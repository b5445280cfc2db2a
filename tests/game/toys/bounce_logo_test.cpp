// The bouncing logo played through the headless game: it flies at one speed inside the free
// part of the screen, every wall turns it the next colour round the whole list, and a pause
// holds it still and gives its speed back after.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/toys/calm/bounce_logo/dvd.h"
#include "game/toys/calm/bounce_logo/logo_glow.h"
#include "game/toys/calm/bounce_logo/logo_walls.h"
#include "tests/game/toys/toy_fixture.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

// Follows the logo from wall to wall and checks its colour, speed, bounds, halo and sparks against
// the toy's bounce count. openLogo() must run first, since it fills the pointers that the tests
// read. The count ties the checks together: taken modulo the number of colours it gives the colour
// the logo must show, and a change in it marks the moment of a bounce.
class BounceLogoTest : public testing::ToyFixture {
 protected:
  void openLogo() {
    start();
    ASSERT_NE(open("BOUNCELOGO"), nullptr);
    dvd = app->world().findObjectOfType<Dvd>();
    walls = app->world().findObjectOfType<LogoWalls>();
    ASSERT_TRUE(dvd && walls);
    body = dvd->getComponent<eng::Rigidbody2D>();
    image = dvd->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(body && image);
  }
  // A missing figure reads as -1, which no real count can be.
  long long bounces() { return figures().value("bounces", -1LL); }

  Dvd* dvd = nullptr;
  LogoWalls* walls = nullptr;
  eng::Rigidbody2D* body = nullptr;
  eng::SpriteRenderer* image = nullptr;
};

TEST_F(BounceLogoTest, EveryWallTurnsItTheNextColourRoundTheWholeListAtOneSpeed) {
  openLogo();
  // A failed ASSERT inside openLogo() leaves only that method, so without this check the test
  // would go on with null pointers.
  ASSERT_FALSE(HasFatalFailure());
  const size_t n = dvd->colors.size();
  // Each wall met is one step round the list (a corner is two walls in one frame).
  EXPECT_EQ(image->color, dvd->colors[static_cast<size_t>(bounces()) % n]);
  const float speed = body->velocity().length();
  EXPECT_GT(speed, 1.5f);
  // Equal parts on both axes mean a diagonal flight, whichever way each axis points.
  EXPECT_NEAR(std::abs(body->velocity().x), std::abs(body->velocity().y), 0.05f);

  const int played = eng::service<AudioController>()->effectsPlayed;
  const long long first = bounces();
  // The body's position is the logo's centre, so the bounds below are drawn in by half its size,
  // with 0.1 of slack.
  const eng::Vec2 half = walls->logoHalf;
  bool wrapped = false;
  // Runs one bounce past a full round, with 3600 frames as the limit. With 7 colours and a first
  // count of 2 it ends at 10, and at count 7 the index is back to 0.
  for (int frame = 0; frame < 60 * 60 && bounces() < first + static_cast<long long>(n) + 1; ++frame) {
    app->step();
    const eng::Vec2 p = body->position();
    ASSERT_GE(p.x, walls->min().x + half.x - 0.1f) << frame;
    ASSERT_LE(p.x, walls->max().x - half.x + 0.1f) << frame;
    ASSERT_GE(p.y, walls->min().y + half.y - 0.1f) << frame;
    ASSERT_LE(p.y, walls->max().y - half.y + 0.1f) << frame;
    ASSERT_EQ(image->color, dvd->colors[static_cast<size_t>(bounces()) % n]) << frame;
    if (bounces() > first && bounces() % static_cast<long long>(n) == 0) wrapped = true;
  }
  ASSERT_GE(bounces(), first + static_cast<long long>(n) + 1);
  EXPECT_TRUE(wrapped) << "after the last colour comes the first";
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  // The effects counter is a running total, so only the difference counts.
  EXPECT_GE(eng::service<AudioController>()->effectsPlayed - played, static_cast<int>(n));
  EXPECT_NEAR(body->velocity().length(), speed, speed * 0.02f);
}

TEST_F(BounceLogoTest, ABounceFlaresTheHaloInTheNewColourAndSparksFlyFromTheWallItMet) {
  openLogo();
  ASSERT_FALSE(HasFatalFailure());
  auto* glow = dvd->getComponent<LogoGlow>();
  ASSERT_TRUE(glow && glow->halo && glow->sparks);
  const float rest = glow->haloScale;
  const long long first = bounces();
  for (int frame = 0; frame < 60 * 20 && bounces() == first; ++frame) app->step();
  ASSERT_GT(bounces(), first);
  // The flare is read soon after the bounce because it fades: 0.6 s later it must be exactly 0.
  app->step();
  EXPECT_GT(glow->flare(), 0.5f);
  EXPECT_GT(glow->halo->transform().localScale().x, rest * 1.1f);
  // Only red, green and blue are compared, which leaves the halo free to have its own alpha.
  const eng::Color c = image->color, h = glow->halo->color;
  EXPECT_NEAR(h.r, c.r, 1e-4f);
  EXPECT_NEAR(h.g, c.g, 1e-4f);
  EXPECT_NEAR(h.b, c.b, 1e-4f);
  ASSERT_GT(glow->sparks->particleCount(), 0);
  // The sparks start on the free rectangle's edge, where the logo touched.
  const eng::Vec3 at = glow->sparks->transform().position();
  // The smallest distance to the four edges, so it does not matter which wall was met.
  const float edge = std::min({std::abs(at.x - walls->min().x), std::abs(at.x - walls->max().x),
                               std::abs(at.y - walls->min().y), std::abs(at.y - walls->max().y)});
  EXPECT_LT(edge, 0.2f);
  app->runFor(0.6f);
  EXPECT_EQ(glow->flare(), 0.0f);
  EXPECT_NEAR(glow->halo->transform().localScale().x, rest, 1e-4f);
}

TEST_F(BounceLogoTest, APauseHoldsItStillAndItFliesOnAtTheSameVelocity) {
  openLogo();
  ASSERT_FALSE(HasFatalFailure());
  app->step(30);
  hub()->isGamePause = true;
  // One frame passes under the pause before the position is taken as the held one.
  app->step();
  const eng::Vec2 held = body->position();
  const long long count = bounces();
  // At more than 1.5 units a second a logo still flying would cover over 7.5 units in this time;
  // the bounce count also catches one that came back to the same spot.
  app->runFor(5);
  EXPECT_EQ(body->position(), held);
  EXPECT_EQ(bounces(), count);
  hub()->isGamePause = false;
  app->step(3);
  EXPECT_NE(body->position(), held);
  EXPECT_GT(body->velocity().length(), 1.5f);
}

}  // namespace
}  // namespace calmora

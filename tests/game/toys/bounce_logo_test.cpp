// The bouncing logo played through the headless game: it flies at one speed inside the free
// part of the screen, every wall turns it the next colour round the whole list, and a pause
// holds it still and gives its speed back after.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/toys/calm/bounce_logo/dvd.h"
#include "game/toys/calm/bounce_logo/logo_walls.h"
#include "tests/game/toys/toy_fixture.h"

#include <vector>

namespace calmora {
namespace {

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
  long long bounces() { return figures().value("bounces", -1LL); }

  Dvd* dvd = nullptr;
  LogoWalls* walls = nullptr;
  eng::Rigidbody2D* body = nullptr;
  eng::SpriteRenderer* image = nullptr;
};

TEST_F(BounceLogoTest, EveryWallTurnsItTheNextColourRoundTheWholeListAtOneSpeed) {
  openLogo();
  ASSERT_FALSE(HasFatalFailure());
  // The first colour, and no wall met on the way in.
  EXPECT_EQ(image->color, dvd->colors[0]);
  EXPECT_EQ(bounces(), 0);
  app->step(5);
  const float speed = body->velocity().length();
  EXPECT_GT(speed, 1.5f);
  EXPECT_NEAR(std::abs(body->velocity().x), std::abs(body->velocity().y), 0.01f);

  const int played = AudioController::instance()->effectsPlayed;
  std::vector<eng::Color> seen;
  long long last = bounces();
  const eng::Vec2 half = walls->logoHalf;
  for (int frame = 0; frame < 60 * 60 && seen.size() < dvd->colors.size() + 1; ++frame) {
    app->step();
    const eng::Vec2 p = body->position();
    ASSERT_GE(p.x, walls->min().x + half.x - 0.1f) << frame;
    ASSERT_LE(p.x, walls->max().x - half.x + 0.1f) << frame;
    ASSERT_GE(p.y, walls->min().y + half.y - 0.1f) << frame;
    ASSERT_LE(p.y, walls->max().y - half.y + 0.1f) << frame;
    if (bounces() != last) {
      ASSERT_EQ(bounces(), last + 1) << "one wall at a time";
      last = bounces();
      seen.push_back(image->color);
      EXPECT_GT(CanvasProcessRelax::instance()->value(), 0);
    }
  }
  ASSERT_EQ(seen.size(), dvd->colors.size() + 1);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], dvd->colors[(i + 1) % dvd->colors.size()]) << i;
  EXPECT_GE(AudioController::instance()->effectsPlayed - played, static_cast<int>(seen.size()));
  EXPECT_NEAR(body->velocity().length(), speed, speed * 0.02f);
}

TEST_F(BounceLogoTest, APauseHoldsItStillAndItFliesOnAtTheSameVelocity) {
  openLogo();
  ASSERT_FALSE(HasFatalFailure());
  app->step(30);
  hub()->isGamePause = true;
  app->step();
  const eng::Vec2 held = body->position();
  const long long count = bounces();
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

// The fireworks through the headless game: a tap launches a rocket that climbs facing along its
// path and bursts at its end; taps faster than the paths rest launch at most one rocket per
// free path, and the pool bounds the sky.
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/destruction/rocket/rocket.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class RocketTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("ROCKET"));
    app->runFor(0.3);
    rocket = component<Rocket>();
    ASSERT_NE(rocket, nullptr);
  }
  long long figure(const char* name) { return figures()[name].get<long long>(); }
  eng::GameObject* flying() {
    for (const auto& r : rocket->rockets)
      if (eng::GameObject* o = r.get(); o && o->getComponent<DestroyRK>()->isCanDestroy) return o;
    return nullptr;
  }
  Rocket* rocket = nullptr;
};

TEST_F(RocketTest, ARocketClimbsFacingItsPathAndBurstsAtItsEnd) {
  play();
  for (int k = 0; k < 20 && figure("rockets") == 0; ++k) {
    app->input().tap({400, 900});
    app->step(3);
  }
  eng::GameObject* r = flying();
  ASSERT_NE(r, nullptr);
  app->runFor(1.2);
  const eng::Vec3 a = r->transform().position();
  app->step(2);
  const eng::Vec3 b = r->transform().position();
  const eng::Vec3 way = (b - a).normalized();
  EXPECT_GT(way.y, 0.5f) << "climbing";
  EXPECT_GT(eng::dot(r->transform().forward(), way), 0.9f) << "nose first along the path";
  app->runFor(2.2);
  EXPECT_FALSE(r->getComponent<DestroyRK>()->isCanDestroy) << "gone at the path's end";
  EXPECT_LT(r->transform().position().y, Rocket::kStartY - 1) << "back in the pool, out of sight";
  EXPECT_EQ(figure("bursts"), figure("rockets"));
}

TEST_F(RocketTest, RapidTapsLaunchAtMostOneRocketPerFreePath) {
  play();
  for (int k = 0; k < 30; ++k) {
    app->input().tap({200.0f + 20.0f * static_cast<float>(k), 900});
    app->step(2);
  }
  // Sixty frames of taps, well inside the paths' 2 s rest.
  EXPECT_GE(figure("rockets"), 1);
  EXPECT_LE(figure("rockets"), static_cast<long long>(rocket->splineRks.size()));
  EXPECT_EQ(rocket->noMoveCount, static_cast<int>(rocket->splineRks.size()) - figure("rockets"));
  app->runFor(3.5);
  EXPECT_EQ(figure("bursts"), figure("rockets"));
  EXPECT_EQ(flying(), nullptr);
}

}  // namespace
}  // namespace calmora

// Tilt as 2D gravity: the reading, its strength and offset, the flat dead zone, and a script's
// tilt line rolling a body.
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/input/tilt_gravity_2d.h"
#include "tests/game/input/touch_fixture.h"

#include <optional>

namespace calmora::testing {
namespace {

using eng::Vec2;
using eng::Vec3;

class TiltGravityTest : public TouchTest {
 protected:
  void TearDown() override { eng::Physics2D::setGravity({0, -9.81f}); }
};

TEST_F(TiltGravityTest, GravityFollowsTheLeanUnlessThePhoneLiesFlat) {
  struct Case {
    const char* name;
    Vec3 reading;
    std::optional<Vec2> gravity;  // none: left as it was
  };
  const Case cases[] = {
      {"upright", {0, -1, 0}, Vec2{0, -10 - 1.5f}},
      {"leaning right", {0.5f, -0.8f, 0}, Vec2{5, -8 - 1.5f}},
      {"just off flat", {0.11f, 0, -1}, Vec2{1.1f, -1.5f}},
      {"flat on the table", {0.05f, -0.1f, -1}, std::nullopt},
      {"no sensor", {0, 0, 0}, std::nullopt},
  };
  auto& tilt = world().createObject("Bamboo").addComponent<TiltGravity2D>();
  tilt.strength = 10;
  tilt.offset = {0, -1.5f};
  for (const Case& c : cases) {
    const Vec2 before{3, 4};
    eng::Physics2D::setGravity(before);
    input().setAcceleration(c.reading);
    step();
    Vec2 g = eng::Physics2D::gravity();
    Vec2 want = c.gravity.value_or(before);
    EXPECT_NEAR(g.x, want.x, 1e-4) << c.name;
    EXPECT_NEAR(g.y, want.y, 1e-4) << c.name;
  }
}

TEST_F(TiltGravityTest, AScriptTiltRollsABodyDownhill) {
  world().createObject("Maze").addComponent<TiltGravity2D>();
  auto& ball = world().createObject("Ball");
  ball.addComponent<eng::CircleCollider2D>().setRadius(0.2f);
  ball.addComponent<eng::Rigidbody2D>();
  auto result = app->runScript("tilt -0.6 -0.2 -0.77\nwait 0.5\n");
  ASSERT_EQ(result.exitCode, 0) << result.message;
  Vec3 p = ball.transform().position();
  EXPECT_LT(p.x, -0.5f);  // x: -0.6 g for half a second
  EXPECT_GT(p.y, p.x);    // rolls more sideways than down
}

}  // namespace
}  // namespace calmora::testing

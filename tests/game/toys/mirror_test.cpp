// The kaleidoscope through the headless game: the effect's floats follow the Part's formulas as
// the pattern turns, a tap moves to the next wedge count, and a popup holds it still.
#include "engine/render/material.h"
#include "game/toys/calm/mirror/mirror.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class MirrorTest : public testing::ToyFixture {};

TEST_F(MirrorTest, ThePatternTurnsATapAddsWedgesAndAPopupHoldsIt) {
  start();
  ASSERT_TRUE(open("MIRROR"));
  app->runFor(0.5);
  auto* m = component<Mirror>();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->material());
  const float roll = m->_roll;
  app->runFor(1);
  EXPECT_NEAR(m->_roll - roll, m->velocitaRoll, 0.5f) << "degrees per second";
  const eng::PropertyTable& props = m->material()->properties;
  auto get = [&](const char* name) {
    float v = -1;
    EXPECT_TRUE(props.getFloat(name, v)) << name;
    return v;
  };
  EXPECT_NEAR(get("_Roll"), m->_roll * 0.017453293f, 1e-4f);
  EXPECT_NEAR(get("_Offset"), m->_offset * 0.017453293f, 1e-4f);
  EXPECT_NEAR(get("_Divisor"), 6.2831853f / 6, 1e-5f);
  EXPECT_TRUE(m->material()->isKeywordEnabled("SYMMETRY_ON"));
  app->input().tap({540, 900});
  app->step(3);
  EXPECT_EQ(m->_repeat, 8);
  EXPECT_NEAR(get("_Divisor"), 6.2831853f / 8, 1e-5f);
  for (int k = 0; k < 3; ++k) {
    app->input().tap({540, 900});
    app->step(3);
  }
  EXPECT_EQ(m->_repeat, 6) << "after twelve wedges come six again";
  EXPECT_EQ(figures()["patterns"].get<long long>(), 4);
  hub()->isGamePause = true;
  const float held = m->_roll;
  app->runFor(0.5);
  EXPECT_EQ(m->_roll, held);
  hub()->isGamePause = false;
}

}  // namespace
}  // namespace calmora

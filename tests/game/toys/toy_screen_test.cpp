// The cards every toy's screen shares: on a phone the meter across the top and the design strip
// across the bottom; in a wide window the meter beside the back button and the strip in the
// bottom-right corner, off a scene fitted to the height, and back again when the window turns.
#include "engine/ui/rect_transform.h"
#include "toy_fixture.h"

#include <algorithm>

namespace calmora {
namespace {

struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside(const Box& o) const { return x0 >= o.x0 - 0.5f && x1 <= o.x1 + 0.5f && y0 >= o.y0 - 0.5f && y1 <= o.y1 + 0.5f; }
};

Box box(const eng::GameObject& o) {
  Box b;
  for (const eng::Vec3& c : eng::ui::rectOf(const_cast<eng::GameObject&>(o)).worldCorners())
    b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
  return b;
}

class ToyScreenTest : public testing::ToyFixture {};

TEST_F(ToyScreenTest, AWideWindowMovesTheMeterAndTheStripBesideTheSceneAndATallOneBack) {
  start(1, {1920, 1080});
  ASSERT_TRUE(open("SPIN"));
  app->step(2);
  eng::GameObject* meter = find("RelaxCard");
  eng::GameObject* strip = find("Strip");
  eng::GameObject* backButton = app->world().find("BtnBack");
  ASSERT_TRUE(meter && strip && backButton);
  const Box screen{0, 0, 1920, 1080};
  // The middle third of the width, where a scene fitted to the height stands.
  const Box middle{640, 0, 1280, 1080};

  Box m = box(*meter), s = box(*strip);
  EXPECT_TRUE(m.inside(screen) && s.inside(screen));
  EXPECT_FALSE(m.overlaps(box(*backButton)));
  EXPECT_LT(m.x1, middle.x0) << "the meter reaches over the scene";
  EXPECT_GT(s.x0, screen.x1 / 2) << "the strip starts left of the middle";
  EXPECT_FALSE(m.overlaps(s));
  // Every design still shows whole inside the narrower strip, none scrolled out of it.
  eng::Transform* designs = strip->transform().find("Designs/Viewport/Content");
  ASSERT_TRUE(designs && designs->childCount() > 0);
  for (int i = 0; i < designs->childCount(); ++i)
    EXPECT_TRUE(box(designs->child(i)->gameObject()).inside(s)) << "design " << i;

  // Turned upright: both back across the middle of the screen.
  app->engine().resize(1080, 1920);
  app->step(2);
  m = box(*meter);
  s = box(*strip);
  EXPECT_LT(m.x0, 540.0f);
  EXPECT_GT(m.x1, 540.0f);
  EXPECT_LT(s.x0, 540.0f);
  EXPECT_GT(s.x1, 540.0f);
  EXPECT_TRUE(m.inside(Box{0, 0, 1080, 1920}) && s.inside(Box{0, 0, 1080, 1920}));
  EXPECT_GT(m.y0, s.y1);
}

// The keyboard's strip slides out to the right on its tab: in a wide window it slides from its
// corner place and back to it, not to where a phone would have it.
TEST_F(ToyScreenTest, ASlideOutStripInAWideWindowSlidesFromItsCornerAndBack) {
  start(1, {1920, 1080});
  ASSERT_TRUE(open("KEYBOARD"));
  app->step(2);
  eng::GameObject* strip = find("Strip");
  ASSERT_TRUE(strip);
  const Box shown = box(*strip);
  EXPECT_TRUE(shown.inside(Box{0, 0, 1920, 1080}));
  EXPECT_GT(shown.x0, 960.0f);
  ASSERT_TRUE(press("Toggle"));
  app->runFor(0.5);
  const Box hidden = box(*strip);
  EXPECT_GT(hidden.x0, 1920.0f - 100) << "hidden, only its end peeks in";
  EXPECT_LT(hidden.x0, 1920.0f);
  ASSERT_TRUE(press("Toggle"));
  app->runFor(0.5);
  EXPECT_NEAR(box(*strip).x0, shown.x0, 1);
  EXPECT_NEAR(box(*strip).y0, shown.y0, 1);
}

}  // namespace
}  // namespace calmora

// The touch gallery runs through its script headless, and its bodies stay in their room.
#include "tests/support/source_dir.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "game/input/demo/touch_demo.h"
#include "game/input/jellybody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace calmora::testing {
namespace {

// Builds the gallery in a headless app, plays the whole script against it and then judges the
// scene as the script left it: the run's exit code, the ring's scale and where the bodies ended
// up. The script is read from the source tree; a file that can't be opened gives an empty string,
// which the test rejects before running anything.
std::string readScript() {
  std::ifstream in(sourcePath("tests/game/input/touch_demo_script.txt"));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A box test about the origin, with half as the limit on each axis; a position that has blown up
// to infinity or NaN counts as outside.
bool inside(eng::Vec3 p, float half) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) < half &&
         std::fabs(p.y) < half && std::fabs(p.z) < half;
}

TEST(TouchDemoTest, ScriptedRunSeesEveryHandlerAndKeepsTheBodiesInTheRoom) {
  eng::testing::HeadlessApp app;
  app.boot([](eng::Engine& e) { buildTouchDemo(e.world().createObject("Demo")); });
  std::string script = readScript();
  ASSERT_FALSE(script.empty());
  eng::ScriptResult r = app.runScript(script, "touch_demo_script.txt");
  // Not fatal, so the bodies are still checked after a failed script.
  EXPECT_EQ(r.exitCode, 0) << r.message;

  eng::World& w = app.world();
  eng::GameObject* ring = w.find("Pinch Ring");
  ASSERT_TRUE(ring);
  EXPECT_GT(ring->transform().localScale().x, 1.05f);  // spread apart: bigger
  eng::GameObject* jelly = w.find("Jelly");
  ASSERT_TRUE(jelly);
  for (auto& v : jelly->getComponent<Jellybody>()->_jellyVertices) EXPECT_TRUE(inside(v->transform().position(), 6));
  for (int i = 1; i <= 5; ++i) {
    eng::GameObject* b = w.find("Tilt Ball " + std::to_string(i));
    ASSERT_TRUE(b);
    eng::Vec3 p = b->transform().position();
    EXPECT_TRUE(inside(p, 6));
    EXPECT_LT(p.y, -2.2f);  // still in its tray
  }
  EXPECT_TRUE(inside(w.find("Grab Ball")->transform().position(), 6));
}

}  // namespace
}  // namespace calmora::testing

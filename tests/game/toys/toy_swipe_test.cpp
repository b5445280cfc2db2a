// Swipes read from a toy's fingers: a pause cancels the one in hand, and a finger that came
// down while paused never makes one, even when it lifts after the pause.
#include "engine/testing/headless_app.h"
#include "game/input/toy_fingers.h"
#include "game/toys/common/toy_swipe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace calmora {
namespace {

using eng::Vec2;

TEST(ToySwipe, APauseCancelsTheSwipeAndAFingerDownDuringItNeverMakesOne) {
  struct Case {
    const char* name;
    std::function<void(eng::ScriptedInput&)> script;
    std::function<bool(int)> paused;
    std::vector<float> lengths;  // of the swipes read, reference pixels
  };
  const std::vector<Case> cases = {
      {"a plain flick", [](auto& in) { in.swipe({500, 300}, {500, 900}, 6); }, [](int) { return false; }, {600}},
      {"paused in the middle", [](auto& in) { in.swipe({500, 300}, {500, 900}, 6); },
       [](int f) { return f >= 3 && f < 5; }, {}},
      {"down while paused, up after, then a fresh flick",
       [](auto& in) {
         in.touchDown(0, {500, 300});
         in.touchMove(0, {500, 900}, 4);
         in.touchUp(0, 8);
         in.touchDown(1, {100, 100}, 12);
         in.touchMove(1, {400, 100}, 14);
         in.touchUp(1, 16);
       },
       [](int f) { return f < 4; }, {300}},
  };
  for (const Case& c : cases) {
    eng::testing::HeadlessApp app;
    ToyFingers fingers;
    eng::SwipeReader reader;
    c.script(app.input());
    std::vector<float> lengths;
    for (int f = 0; f < 24; ++f) {
      app.step();
      fingers.step(1.0f / 60, c.paused(f), nullptr);
      if (auto s = readSwipe(reader, fingers.fingers())) lengths.push_back(s->length);
    }
    ASSERT_EQ(lengths.size(), c.lengths.size()) << c.name;
    for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], c.lengths[i], 0.5f) << c.name;
  }
}

}  // namespace
}  // namespace calmora

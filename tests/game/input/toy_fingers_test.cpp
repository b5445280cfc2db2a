// A toy's fingers over objects that go: what a finger was over last frame may be destroyed on
// the frame it lifts, and must then read as nothing rather than as the freed object.
#include "game/input/toy_fingers.h"
#include "tests/game/input/touch_fixture.h"

namespace calmora::testing {
namespace {

class ToyFingersTest : public TouchTest {};

TEST_F(ToyFingersTest, AFingerLiftingOffADestroyedObjectIsOverNothing) {
  ToyFingers fingers;
  eng::GameObject& target = cube();
  input().touchDown(0, px(0.5f, 0.5f));
  step();
  fingers.step(1.0f / 60, false, camera);
  ASSERT_EQ(fingers.fingers().size(), 1u);
  EXPECT_EQ(fingers.fingers()[0].over, &target.transform());

  world().destroy(target);
  input().touchUp(0);
  step();  // the cube goes at the end of this frame, the finger reads as lifted on it
  fingers.step(1.0f / 60, false, camera);
  ASSERT_EQ(fingers.fingers().size(), 1u);
  EXPECT_TRUE(fingers.fingers()[0].ended);
  EXPECT_EQ(fingers.fingers()[0].over, nullptr);
}

}  // namespace
}  // namespace calmora::testing

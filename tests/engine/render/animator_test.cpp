/*
 * Runs animation clips on live scene objects and checks state changes, event calls and the values
 * the clips write. The fixture puts an event recorder and an animator with three states on one
 * object; tests then advance the scene with frame() and frames(), whose default step is 1/60 s.
 * Expected values therefore follow from frame counts: 30 frames are half a second. Most clips come
 * from riseClip, so an object's height shows how far its clip has played.
 */
#include "engine/anim/animator.h"
#include "engine/anim/simple_animation.h"
#include "engine/core/log.h"
#include "engine/render/components/light.h"
#include "engine/render/components/sprite_renderer.h"
#include "tests/engine/render/scene_fixture.h"

namespace eng::testing {
namespace {

// Counts the animation events it receives, by name.
struct EventLog : Component {
  ENG_COMPONENT(EventLog)
 public:
  std::vector<std::string> calls;
  void pop() { calls.push_back("Pop"); }
  // The parameter becomes part of the recorded name, so count("Sound:open") checks the payload as
  // well as the call.
  void sound(const AnimationEvent& e) { calls.push_back("Sound:" + e.stringParameter); }
  int count(std::string_view n) const {
    int k = 0;
    for (const auto& c : calls) k += c == n;
    return k;
  }
};

// Raises the object itself, addressed by the empty path, from 0 to 1 at a constant rate. The
// height is the played fraction: 0.25 s into a 0.5 s clip gives 0.5.
std::shared_ptr<AnimationClip> riseClip(float length) {
  auto c = std::make_shared<AnimationClip>("rise");
  c->setKeys("", "position.y", {{0, 0}, {length, 1}}, false);
  return c;
}

class AnimatorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // SetUp runs for each test, but the operations are registered for the whole process. The
    // static's initialiser runs once and so registers each name a single time.
    static bool registered = [] {
      anim::registerOperation<EventLog>("Pop", &EventLog::pop);
      anim::registerOperation<EventLog>("Sound", &EventLog::sound);
      return true;
    }();
    (void)registered;
    obj = &object("toy");
    events = &obj->addComponent<EventLog>();
    animator = &obj->addComponent<Animator>();
    // The first state added is the one the animator starts in and returns to on reactivation. Its
    // clip has no keys, so Idle does not move the object.
    animator->addState("Idle", std::make_shared<AnimationClip>("idle"), true);
    animator->addState("Rise", riseClip(1.0f));
    animator->addState("Spin", riseClip(0.5f), true);
  }
  GameObject* obj = nullptr;
  EventLog* events = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayStartsAStateOnceAndRestartsOnlyWhenAskedOrFinished) {
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->play("Rise");
  frames(30);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-3f);
  EXPECT_NEAR(obj->transform().localPosition().y, 0.5f, 0.01f);
  animator->play("Rise");  // current and running: keeps going
  frame();
  EXPECT_NEAR(animator->stateTime(), 0.5f + 1 / 60.0f, 1e-3f);
  animator->play("Rise", true);
  EXPECT_EQ(animator->stateTime(), 0.0f);
  // 70 frames are about 1.17 s, enough to pass the end of the 1 s clip.
  frames(70);
  EXPECT_FALSE(animator->isRunning());
  EXPECT_NEAR(obj->transform().localPosition().y, 1.0f, 1e-4f) << "a finished clip holds its last pose";
  animator->play("Rise");  // finished: play starts it again
  EXPECT_EQ(animator->stateTime(), 0.0f);
  EXPECT_TRUE(animator->isRunning());
  // Cleared so that the message checked below must come from this call. An unknown name leaves the
  // current state as it was.
  log::capture().clear();
  animator->play("Nope");
  EXPECT_EQ(animator->currentState(), "Rise");
  EXPECT_TRUE(log::capture().contains("no state 'Nope'"));
}

TEST_F(AnimatorTest, BoolParametersAndExitTimesMoveBetweenStates) {
  animator->addBool("go");
  animator->addTransition("Idle", "Rise", {{"go", true}});
  animator->addTransition("Rise", "Idle", {}, 1.0f);
  frames(5);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->setBool("go", true);
  frame();
  EXPECT_EQ(animator->currentState(), "Rise");
  // Lowered again so that Idle does not lead straight back to Rise once the clip has ended.
  animator->setBool("go", false);
  // The frame that switched has already played 1/60 s of Rise, so 58 more reach 59/60 and the
  // state holds. The next two reach 61/60, which is 1/60 past the end.
  frames(58);
  EXPECT_EQ(animator->currentState(), "Rise");
  frames(2);
  EXPECT_EQ(animator->currentState(), "Idle") << "back to idle at the clip's end";
  EXPECT_NEAR(animator->stateTime(), 1 / 60.0f, 1e-3f) << "the overshoot carries into the next state";
}

TEST_F(AnimatorTest, ReactivationReturnsToTheDefaultStateAndParameterDefaults) {
  animator->addBool("held", false);
  animator->setBool("held", true);
  animator->play("Spin");
  frames(10);
  // No frame runs between the two calls, so the reset has to happen in the reactivation itself.
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0.0f);
  EXPECT_FALSE(animator->getBool("held"));
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingIncludingLoopsAndLargeSteps) {
  auto clip = riseClip(1.0f);
  clip->addEvent(0.0f, "Pop");
  AnimationEvent sound;
  sound.time = 0.5f;
  sound.function = "Sound";
  sound.stringParameter = "open";
  clip->addEvent(sound);
  animator->addState("Loop", clip, true);
  // These steps give 192, 32 and 11 frames. The last is 10.67 rounded up, which is where 3.3 s
  // comes from; every run stops short of the next Sound at 3.5 s.
  for (double dt : {1 / 60.0, 0.1, 0.3}) {
    SCOPED_TRACE(dt);
    events->calls.clear();
    animator->play("Loop", true);
    // 3.2 to 3.3 s of play: Pop at 0, 1, 2 and 3; Sound at 0.5, 1.5 and 2.5.
    frames(static_cast<int>(std::lround(3.2 / dt)), dt);
    EXPECT_EQ(events->count("Pop"), 4);
    EXPECT_EQ(events->count("Sound:open"), 3);
  }
  // One step over several passes still calls each crossing once.
  events->calls.clear();
  animator->play("Loop", true);
  // A single 2.6 s step passes 0, 1 and 2 for Pop and 0.5, 1.5 and 2.5 for Sound, so each is
  // called three times.
  animator->animate(2.6f, 2.6f);
  EXPECT_EQ(events->count("Pop"), 3);
  EXPECT_EQ(events->count("Sound:open"), 3);
  log::capture().clear();
  auto silent = std::make_shared<AnimationClip>("silent");
  // Ten frames are about 0.17 s and pass this event. A function name without a receiver must show
  // up in the log.
  silent->addEvent(0.1f, "NobodyListens");
  animator->addState("Silent", silent);
  animator->play("Silent");
  frames(10);
  EXPECT_TRUE(log::capture().contains("NobodyListens"));
}

TEST_F(AnimatorTest, ClipsDriveChildrenActiveFlagsAndRegisteredMembers) {
  auto& child = ctx.world().createObject("lamp", &obj->transform());
  auto& light = child.addComponent<Light>();
  auto& sprite = child.addComponent<SpriteRenderer>();
  auto clip = std::make_shared<AnimationClip>("blink");
  clip->setKeys("lamp", "Light.intensity", {{0, 1}, {1, 3}}, false);
  clip->setKeys("lamp", "SpriteRenderer.color.a", {{0, 1}, {1, 0}}, false);
  clip->setKeys("lamp", "rotation.z", {{0, 0}, {1, 90}}, false);
  clip->setKeys("", "scale.x", {{0, 1}, {1, 2}}, false);
  // Names no existing member. The other channels of the clip must still be applied.
  clip->setKeys("lamp", "bogus.thing", {{0, 0}});
  animator->addState("Blink", clip);
  animator->play("Blink");
  // Halfway through the 1 s clip each channel is at its midpoint: intensity 1 + 0.5 * (3 - 1) = 2,
  // alpha 0.5, rotation 45 degrees and scale 1.5.
  frames(30);
  EXPECT_NEAR(light.intensity, 2.0f, 0.01f);
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.01f);
  EXPECT_NEAR(child.transform().localEulerAngles().z, 45.0f, 0.5f);
  EXPECT_NEAR(obj->transform().localScale().x, 1.5f, 0.01f);
  EXPECT_NEAR(obj->transform().localScale().y, 1.0f, 1e-5f) << "unanimated channels stay";

  auto hide = std::make_shared<AnimationClip>("hide");
  hide->setKeys("lamp", "active", {{0, 1}, {0.2f, 0}}, false);
  // The last key is at 0.2 s; the explicit length makes the clip outlast its keys.
  hide->setLength(0.5f);
  animator->addState("Hide", hide);
  animator->play("Hide");
  frames(20);
  EXPECT_FALSE(child.activeSelf());
  EXPECT_FLOAT_EQ(animator->clipLength("Hide"), 0.5f);
}

TEST_F(AnimatorTest, SimpleAnimationRestartsOnEveryPlay) {
  auto& knife = object("knife");
  auto& a = knife.addComponent<SimpleAnimation>(riseClip(0.5f));
  // Playback starts without a call to play(): 15 frames are 0.25 s, half of the clip.
  frames(15);
  EXPECT_NEAR(knife.transform().localPosition().y, 0.5f, 0.01f);
  // Unlike Animator::play, this restarts a running clip. One frame later the height is (1/60) /
  // 0.5 = 1/30.
  a.play();
  frame();
  EXPECT_NEAR(knife.transform().localPosition().y, 1 / 30.0f, 0.01f);
  frames(40);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_NEAR(knife.transform().localPosition().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace eng::testing

/*
 * Checks which contact and trigger hooks fire in 2D and 3D, in what order, and what impact speed
 * they report. Objects carry a ContactLog that writes into the fixture's events list, and the
 * tests compare or count its lines after a number of frames. Events are cleared between phases so
 * that later counts cover only the new phase. Where the two worlds differ, as when an object is
 * disabled inside a trigger, the difference itself is asserted.
 */
#include "physics_fixture.h"

#include <algorithm>

using namespace eng;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Drops stay lines already seen since the last enter or exit, so sequences read as
// enter, stay, exit.
std::vector<std::string> squeezeStays(const std::vector<std::string>& in) {
  std::vector<std::string> out;
  std::vector<std::string> seen;
  for (const auto& s : in) {
    // A line that is not a stay starts a new phase and forgets the stays seen so far. Enter, stay
    // A, stay B, stay A, exit becomes enter, stay A, stay B, exit.
    if (s.find(":stay:") == std::string::npos) {
      seen.clear();
      out.push_back(s);
    } else if (std::find(seen.begin(), seen.end(), s) == seen.end()) {
      seen.push_back(s);
      out.push_back(s);
    }
  }
  return out;
}

// Remembers the body's velocity at each physicsUpdate, i.e. before each step.
struct VelocityProbe : Component {
  ENG_COMPONENT(VelocityProbe)
 public:
  float lastSpeed = 0;
  void physicsUpdate() override {
    // Works for either kind of body, so one probe type serves both worlds. An object with neither
    // keeps its last value, at first 0.
    if (auto* b = getComponent<Rigidbody2D>()) lastSpeed = b->velocity().length();
    if (auto* b = getComponent<Rigidbody>()) lastSpeed = b->velocity().length();
  }
};

}  // namespace

TEST_F(PhysicsTest, TriggerEnterStayExitInOrderOnBothSides) {
  auto& zone2 = box2d("zone2", {0, 0, 0}, {1, 1}, false);
  zone2.getComponent<Collider2D>()->setTrigger(true);
  auto& ball2 = box2d("ball2", {-2, 0, 0}, {0.5f, 0.5f}, true);
  auto& zone3 = box3d("zone3", {0, 0, 10}, {1, 1, 1}, false);
  zone3.getComponent<Collider>()->setTrigger(true);
  auto& ball3 = box3d("ball3", {-2, 0, 10}, {0.5f, 0.5f, 0.5f}, true);
  // All four share one list, so the order between the two sides of a pair can be checked, not just
  // the order within one object.
  for (GameObject* o : {&zone2, &ball2, &zone3, &ball3}) o->addComponent<ContactLog>().out = &events;
  ball2.getComponent<Rigidbody2D>()->setGravityScale(0);
  // At 5 m/s a step covers 0.1. The ball overlaps the zone while its centre is between about -0.75
  // and 0.75, so fifty steps from -2 carry it in, through and out.
  ball2.getComponent<Rigidbody2D>()->setVelocity({5, 0});
  ball3.getComponent<Rigidbody>()->setUseGravity(false);
  ball3.getComponent<Rigidbody>()->setVelocity({5, 0, 0});
  frames(50);
  std::vector<std::string> seq2, seq3;
  // The worlds are separated by name: "zone2:enter:ball2" contains "2:", while "zone3:enter:ball3"
  // does not. The test therefore needs its 2D names to end in 2 and its 3D names not to.
  for (auto& s : events) (s.find("2:") != std::string::npos ? seq2 : seq3).push_back(s);
  auto only2 = squeezeStays(seq2), only3 = squeezeStays(seq3);
  const auto& seq = events;
  // The raw list goes into the failure message, since the squeezed one hides how often stay was
  // sent.
  EXPECT_EQ(only2, (std::vector<std::string>{"zone2:enter:ball2", "ball2:enter:zone2", "zone2:stay:ball2",
                                              "ball2:stay:zone2", "zone2:exit:ball2", "ball2:exit:zone2"}))
      << ::testing::PrintToString(seq);
  EXPECT_EQ(only3, (std::vector<std::string>{"zone3:enter:ball3", "ball3:enter:zone3", "zone3:stay:ball3",
                                              "ball3:stay:zone3", "zone3:exit:ball3", "ball3:exit:zone3"}))
      << ::testing::PrintToString(seq);
}

TEST_F(PhysicsTest, DisablingInsideATriggerSendsExitIn2DOnly) {
  auto& zone2 = box2d("zone2", {0, 0, 0}, {2, 2}, false);
  zone2.getComponent<Collider2D>()->setTrigger(true);
  auto& spray2 = box2d("spray2", {0, 0, 0}, {0.5f, 0.5f}, true);
  spray2.getComponent<Rigidbody2D>()->setGravityScale(0);
  auto& zone3 = box3d("zone3", {0, 0, 10}, {2, 2, 2}, false);
  zone3.getComponent<Collider>()->setTrigger(true);
  auto& spray3 = box3d("spray3", {0, 0, 10}, {0.5f, 0.5f, 0.5f}, true);
  spray3.getComponent<Rigidbody>()->setUseGravity(false);
  // Only the zones listen, so the lists below hold one side of each pair.
  zone2.addComponent<ContactLog>().out = &events;
  zone3.addComponent<ContactLog>().out = &events;
  frames(3);
  // Counts the enter lines rather than comparing the whole list, because stay lines are logged
  // too.
  ASSERT_EQ(std::count(events.begin(), events.end(), "zone2:enter:spray2"), 1);
  ASSERT_EQ(std::count(events.begin(), events.end(), "zone3:enter:spray3"), 1);
  events.clear();
  spray2.setActive(false);
  spray3.setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"zone2:exit:spray2"}));  // at once, 2D only
  // More frames show that the 2D exit is not sent twice and that the 3D one does not arrive late.
  frames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"zone2:exit:spray2"}));
  events.clear();
  // Coming back inside the zone counts as a new enter in both worlds, even in 3D where no exit was
  // sent before.
  spray2.setActive(true);
  spray3.setActive(true);
  frames(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "zone2:enter:spray2"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "zone3:enter:spray3"), 1);
}

TEST_F(PhysicsTest, TriggerFlagSwitchedAtRunTimeAndStaticPairsAreSilent) {
  box2d("floor2", {0, -0.5f, 0}, {10, 1}, false).addComponent<ContactLog>().out = &events;
  // The crate's bottom starts at 0, level with the floor's top, so contact comes without a fall.
  auto& crate2 = box2d("crate2", {0, 0.5f, 0}, {1, 1}, true);
  box3d("floor3", {0, -0.5f, 10}, {10, 1, 10}, false).addComponent<ContactLog>().out = &events;
  auto& crate3 = box3d("crate3", {0, 0.5f, 10}, {1, 1, 1}, true);
  // Two static colliders overlapping: never reported.
  box2d("wall2", {0, -0.5f, 0}, {1, 1}, false).getComponent<Collider2D>()->setTrigger(true);
  box3d("wall3", {0, -0.5f, 10}, {1, 1, 1}, false).getComponent<Collider>()->setTrigger(true);
  frames(10);
  EXPECT_EQ(std::count(events.begin(), events.end(), "floor2:hit:crate2"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "floor3:hit:crate3"), 1);
  // Either side of a pair would put the wall's name in the line, so searching for "wall" covers
  // both walls.
  for (auto& e : events) EXPECT_EQ(e.find("wall"), std::string::npos) << e;
  events.clear();
  // Turning a touching crate into a trigger ends the collision and starts an overlap, so the floor
  // hears both "part" and "enter".
  crate2.getComponent<Collider2D>()->setTrigger(true);
  crate3.getComponent<Collider>()->setTrigger(true);
  // In 0.5 s a free fall covers about 1.2, which takes the centres from 0.5 to roughly -0.7.
  frames(25);  // they sink through the floor as triggers
  EXPECT_LT(crate2.transform().position().y, 0.0f);
  EXPECT_LT(crate3.transform().position().y, 0.0f);
  EXPECT_EQ(std::count(events.begin(), events.end(), "floor2:part:crate2"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "floor3:part:crate3"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "floor2:enter:crate2"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "floor3:enter:crate3"), 1);
}

TEST_F(PhysicsTest, ImpactReportsThePreImpactRelativeVelocity) {
  box2d("floor2", {0, -0.5f, 0}, {10, 1}, false);
  auto& ball2 = object("ball2", {0, 3, 0});
  ball2.addComponent<CircleCollider2D>().setRadius(0.25f);
  ball2.addComponent<Rigidbody2D>();
  box3d("floor3", {0, -0.5f, 10}, {10, 1, 10}, false);
  auto& ball3 = object("ball3", {0, 3, 10});
  ball3.addComponent<SphereCollider>().setRadius(0.25f);
  ball3.addComponent<Rigidbody>();
  for (GameObject* b : {&ball2, &ball3}) {
    b->addComponent<VelocityProbe>();
    b->addComponent<ContactLog>().out = &events;
  }
  // The fall takes about 0.75 s, or 38 steps, so sixty frames include the impact and some time at
  // rest.
  frames(60);
  for (GameObject* b : {&ball2, &ball3}) {
    auto* log = b->getComponent<ContactLog>();
    // Exactly one entry also means that the ball did not leave the floor and hit it again.
    ASSERT_EQ(log->enterSpeeds.size(), 1u) << b->name();
    // The ball's lowest point starts at 3 - 0.25 = 2.75 above the floor, which gives about 7.35
    // m/s. The tolerance of 0.5 leaves room for stepping, as one step of gravity adds about 0.2.
    float fall = std::sqrt(2 * 9.81f * 2.75f);  // speed after falling 2.75 m
    EXPECT_NEAR(log->enterSpeeds[0], fall, 0.5f) << b->name();
  }
  // The speed is the one before the step that resolved the impact.
  events.clear();
  auto& ball2b = object("late2", {3, 3, 0});
  ball2b.addComponent<CircleCollider2D>().setRadius(0.25f);
  ball2b.addComponent<Rigidbody2D>();
  auto& probe = ball2b.addComponent<VelocityProbe>();
  // Reads the probe from inside the collision hook, while it still holds the speed taken before
  // the current step.
  struct Check : Component {
    ENG_COMPONENT(Check)
   public:
    VelocityProbe* probe = nullptr;
    float atImpact = -1, reported = -1;
    void onCollisionEnter2D(const Collision2D& c) override {
      atImpact = probe->lastSpeed;
      reported = c.relativeVelocity.length();
    }
  };
  auto& check = ball2b.addComponent<Check>();
  // Must be set before the first impact, because the hook uses the pointer directly.
  check.probe = &probe;
  frames(60);
  // Between the speed at the start of that step and one step of gravity more; never the
  // speed after the impact was solved.
  ASSERT_GT(check.reported, 0.0f);
  EXPECT_GE(check.reported, check.atImpact - 1e-3f);
  EXPECT_LE(check.reported, check.atImpact + 9.81f * 0.02f + 1e-3f);
  EXPECT_LT(ball2b.getComponent<Rigidbody2D>()->velocity().length(), 1.0f);
}

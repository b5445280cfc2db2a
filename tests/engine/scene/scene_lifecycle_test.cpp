/*
 * Pins down the component lifecycle of a scene: the order of hooks within and across frames, the
 * effect of activation and destruction, and what references, copies and queries see. Recorder
 * components append "label:hook" to a vector owned by the fixture, reached through a global
 * pointer, and the tests compare that log with the expected order. Time moves only through
 * frame(), which advances the fake clock and then steps the context once, so results do not depend
 * on the speed of the machine.
 */
#include "engine/loop/context.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Points at the running test's events vector. rec() dereferences it without a check, so it must be
// set before a Recorder hook fires.
std::vector<std::string>* gEvents = nullptr;

struct Recorder : eng::Component {
  ENG_COMPONENT(Recorder)
 public:
  Recorder() = default;
  explicit Recorder(std::string l) : label(std::move(l)) {}
  std::string label;
  void rec(const char* what) { gEvents->push_back(label + ":" + what); }
  void onCreate() override { rec("create"); }
  void start() override { rec("start"); }
  void onEnable() override { rec("enable"); }
  void onDisable() override { rec("disable"); }
  void update() override { rec("update"); }
  void physicsUpdate() override { rec("fixed"); }
  void postUpdate() override { rec("late"); }
  void onDestroy() override { rec("destroy"); }
};

// Creates a new Recorder during its first update; the new one must not update in that frame.
struct Spawner : eng::Component {
  ENG_COMPONENT(Spawner)
 public:
  bool spawned = false;
  void update() override {
    gEvents->push_back("spawner:update");
    if (spawned) return;
    spawned = true;
    eng::GameObject::create("child").addComponent<Recorder>("spawned");
  }
};

// Gives the copy test one reference into the copied tree, one out of it, one to a component, some
// in a vector, and a transient value.
struct Holder : eng::Component {
  ENG_COMPONENT(Holder)
 public:
  eng::Ref<eng::GameObject> inside;
  eng::Ref<eng::GameObject> outside;
  eng::Ref<Recorder> recorder;
  std::vector<eng::Ref<eng::Transform>> list;
  eng::Transient<int> cache;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gEvents = &events;
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
  }
  void TearDown() override {
    // The context goes first, while gEvents is still set, so that a Recorder hook run during
    // teardown still has a vector to write to.
    ctx.reset();
    gEvents = nullptr;
  }
  void frame(double dt = 1.0 / 60) {
    clock.advance(dt);
    ctx->step();
  }
  eng::World& world() { return ctx->world(); }

  std::vector<std::string> events;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
};

TEST_F(SceneTest, LifecycleOrderAcrossFramesAndDestroy) {
  auto& go = world().createObject("a");
  go.addComponent<Recorder>("a");
  EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable"}));
  events.clear();
  frame(0.025);  // one fixed step: start runs before physicsUpdate
  EXPECT_EQ(events, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
  events.clear();
  world().destroy(go);
  EXPECT_TRUE(go.isDestroying());
  EXPECT_EQ(world().find("a"), &go);  // still there until the end of the frame
  frame(0.001);  // a destroyed component gets no more frame hooks
  EXPECT_EQ(events, (std::vector<std::string>{"a:disable", "a:destroy"}));
  EXPECT_EQ(world().find("a"), nullptr);
}

TEST_F(SceneTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  world().createObject("s").addComponent<Spawner>();
  ctx->time().fixedDeltaTime = 100;  // no physics steps in this test
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"spawner:update", "spawned:create", "spawned:enable"}));
  events.clear();
  frame();
  // The start pass comes before the update pass, so spawned:start precedes even the update of the
  // spawner, the older object.
  EXPECT_EQ(events, (std::vector<std::string>{"spawned:start", "spawner:update", "spawned:update", "spawned:late"}));
}

TEST_F(SceneTest, InactiveObjectsRunNothingUntilActivated) {
  auto& parent = world().createObject("p");
  parent.setActive(false);
  auto& child = world().createObject("c", &parent.transform());
  auto& r = child.addComponent<Recorder>("c");
  ctx->time().fixedDeltaTime = 100;
  frame();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // Activation runs the held-back create and enable inside the call, with no frame needed.
  parent.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c:create", "c:enable"}));
  events.clear();
  r.setEnabled(false);
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"c:disable"}));  // disabled before start: no start yet
  events.clear();
  r.setEnabled(true);
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"c:enable", "c:start", "c:update", "c:late"}));
  events.clear();
  parent.setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"c:disable"}));
}

TEST_F(SceneTest, DestroyedRefsReadAsNoneAndChildrenGoWithParent) {
  auto& p = world().createObject("p");
  auto& c = world().createObject("c", &p.transform());
  eng::Ref<eng::GameObject> rp(p), rc(c);
  eng::Ref<Recorder> rr(c.addComponent<Recorder>());
  world().destroy(p);
  // Destruction waits for the end of the frame, so the reference to the child still reads as set.
  EXPECT_TRUE(rc);
  frame();
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rr);
  EXPECT_TRUE(rr == nullptr);
  EXPECT_THROW(rr->label, eng::MissingObject);
}

TEST_F(SceneTest, DelayedDestroyFollowsGameTime) {
  auto& o = world().createObject("o");
  eng::Ref<eng::GameObject> r(o);
  world().destroy(o, 0.5f);
  ctx->time().timeScale = 0;
  // At scale 0 no game time passes, so these 60 frames use up none of the 0.5 second delay.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(r);
  ctx->time().timeScale = 1;
  // 29 frames are 29/60, about 0.483 s, just short of the delay. The two frames after them reach
  // 31/60, about 0.517 s, which leaves a frame of room for rounding.
  for (int i = 0; i < 29; ++i) frame();
  EXPECT_TRUE(r);
  frame();
  frame();
  EXPECT_FALSE(r);
}

TEST_F(SceneTest, InstantiateRemapsInternalRefsAndKeepsExternal) {
  auto& outside = world().createObject("outside");
  auto& tmplRoot = world().createObject("T", &world().templateContainer());
  auto& inner = world().createObject("inner", &tmplRoot.transform());
  auto& rec = inner.addComponent<Recorder>("tmpl");
  auto& h = tmplRoot.addComponent<Holder>();
  h.inside = inner;
  h.outside = outside;
  h.recorder = rec;
  h.list.push_back(eng::Ref<eng::Transform>(inner.transform()));
  // A Transient is not carried over: the copy reads 0 below, not 7.
  h.cache = 7;
  frame();
  EXPECT_TRUE(events.empty());  // templates stay inert

  auto& copy = world().instantiate(tmplRoot);
  auto* ch = copy.getComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  ASSERT_EQ(copy.transform().childCount(), 1);
  eng::GameObject* copiedInner = &copy.transform().child(0)->gameObject();
  // Compared by address: references into the copied tree, including the vector element, must point
  // at the new objects, while the one to outside keeps its target.
  EXPECT_EQ(ch->inside.get(), copiedInner);
  EXPECT_EQ(ch->outside.get(), &outside);
  EXPECT_EQ(ch->recorder.get(), copiedInner->getComponent<Recorder>());
  EXPECT_EQ(ch->list[0].get(), &copiedInner->transform());
  EXPECT_EQ(ch->cache.get(), 0);
  EXPECT_EQ(ch->recorder->label, "tmpl");
  EXPECT_EQ(events, (std::vector<std::string>{"tmpl:create", "tmpl:enable"}));
  // The template itself is untouched.
  EXPECT_EQ(h.inside.get(), &inner);
  EXPECT_FALSE(inner.activeInHierarchy());
}


TEST_F(SceneTest, QueriesSkipInactiveButIncludeDisabled) {
  auto& a = world().createObject("a");
  auto& b = world().createObject("b");
  auto& ra = a.addComponent<Recorder>();
  b.addComponent<Recorder>();
  // One component is disabled on an active object, the other enabled on an inactive one. The
  // single result shows that the query filters by activity and ignores the enabled flag.
  ra.setEnabled(false);
  b.setActive(false);
  auto found = world().findObjectsOfType<Recorder>();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &ra);
  EXPECT_EQ(world().find("b"), nullptr);
  a.setTag("Wall");
  EXPECT_EQ(world().findWithTag("Wall"), &a);
}

TEST_F(SceneTest, ExceptionInHookIsLoggedAndOthersRun) {
  struct Thrower : eng::Component {
    ENG_COMPONENT(Thrower)
   public:
    void update() override { throw std::runtime_error("boom"); }
  };
  world().createObject("t").addComponent<Thrower>();
  world().createObject("r").addComponent<Recorder>("r");
  // The exception must not leave step(), or the test would already fail here.
  frame();
  EXPECT_NE(std::find(events.begin(), events.end(), "r:update"), events.end());
}

TEST_F(SceneTest, SetParentKeepsWorldPoseByDefault) {
  auto& p = world().createObject("p");
  p.transform().setPosition({1, 2, 3});
  p.transform().setRotation(eng::Quat::euler(0, 90, 0));
  auto& c = world().createObject("c");
  c.transform().setPosition({5, 0, 0});
  // The local position has to change to hold the world one: the offset (4, -2, -3) from p, seen in
  // p's turned axes, is (3, -2, 4).
  c.transform().setParent(&p.transform());
  EXPECT_NEAR(c.transform().position().x, 5, 1e-4);
  EXPECT_NEAR(c.transform().position().z, 0, 1e-4);
  auto& d = world().createObject("d");
  d.transform().setLocalPosition({0, 0, 1});
  // With false the local position stays (0, 0, 1) and the object moves instead: (1, 2, 3) plus one
  // unit along +X gives (2, 2, 3).
  d.transform().setParent(&p.transform(), false);
  eng::Vec3 w = d.transform().position();  // local +Z turned 90 about Y is +X
  EXPECT_NEAR(w.x, 2, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  EXPECT_NEAR(w.z, 3, 1e-4);
}

}  // namespace

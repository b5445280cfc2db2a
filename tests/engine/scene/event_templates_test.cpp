/*
 * Checks what instantiating a template copies and what unloading one frees. A builder registered
 * under a name fills a root object when the template is first loaded, and the world then makes
 * live copies of that object. An event keeps two kinds of listener: wired ones, which are copied
 * along with the object tree, and run-time ones, which stay with the event they were added to.
 */
#include "engine/loop/context.h"
#include "engine/scene/event.h"
#include "engine/scene/templates.h"

#include <gtest/gtest.h>

namespace {

struct Counter : eng::Component {
  ENG_COMPONENT(Counter)
 public:
  int total = 0;
  int created = 0;
  void add(int n) { total += n; }
  void onCreate() override { ++created; }
};

struct Button : eng::Component {
  ENG_COMPONENT(Button)
 public:
  eng::Event<> onClick;
};

class EventTemplateTest : public ::testing::Test {
 protected:
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx{eng::ContextConfig{&clock, &wall, 1}};
};

TEST_F(EventTemplateTest, WiredListenersAreCopiedAndRetargetedRuntimeOnesAreNot) {
  eng::Templates::add("Scene/TEST", [](eng::GameObject& root) {
    auto& counter = root.addComponent<Counter>();
    auto& btnObj = eng::GameObject::create("Btn", &root.transform());
    auto& btn = btnObj.addComponent<Button>();
    // The target is the root's counter and 5 is the bound argument, so each invoke adds 5 to the
    // counter this listener points at.
    btn.onClick.addWired(counter, &Counter::add, 5);
  });
  eng::GameObject* tmpl = eng::Templates::load("Scene/TEST");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->getComponent<Counter>()->created, 0);  // inert while a template
  EXPECT_EQ(eng::Templates::load("Scene/TEST"), tmpl);   // built once per world

  auto& a = ctx.world().instantiate(*tmpl);
  auto& b = ctx.world().instantiate(*tmpl);
  auto* btnA = a.transform().child(0)->gameObject().getComponent<Button>();
  int runtimeCalls = 0;
  btnA->onClick.addListener([&] { ++runtimeCalls; });
  btnA->onClick.invoke();
  // Only a's own counter moved: the copied listener points into a's tree, not back at the template
  // or across to b.
  EXPECT_EQ(a.getComponent<Counter>()->total, 5);
  EXPECT_EQ(b.getComponent<Counter>()->total, 0);
  EXPECT_EQ(tmpl->getComponent<Counter>()->total, 0);
  EXPECT_EQ(runtimeCalls, 1);
  EXPECT_EQ(a.getComponent<Counter>()->created, 1);

  auto& c = ctx.world().instantiate(a);  // copying a live object copies wired listeners only
  auto* btnC = c.transform().child(0)->gameObject().getComponent<Button>();
  EXPECT_EQ(btnC->onClick.wiredCount(), 1u);
  EXPECT_EQ(btnC->onClick.listenerCount(), 0u);
  btnA->onClick.removeAllListeners();  // run-time only
  btnA->onClick.invoke();
  // The wired call has now run twice, 2 * 5, while the removed run-time listener stays at one
  // call.
  EXPECT_EQ(a.getComponent<Counter>()->total, 10);
  EXPECT_EQ(runtimeCalls, 1);
}

TEST_F(EventTemplateTest, MissingTemplateGivesNone) {
  EXPECT_EQ(eng::Templates::load("Scene/NOPE"), nullptr);
  eng::Templates::unload("Scene/NOPE");  // nothing built: nothing to do
}

TEST_F(EventTemplateTest, UnloadFreesTheTemplateButNotItsCopies) {
  int builds = 0;
  eng::Templates::add("Scene/UNLOAD", [&builds](eng::GameObject& root) {
    ++builds;
    root.addComponent<Counter>().total = 7;
  });
  eng::GameObject* tmpl = eng::Templates::load("Scene/UNLOAD");
  ASSERT_NE(tmpl, nullptr);
  eng::Ref<eng::GameObject> held(tmpl);
  auto& copy = ctx.world().instantiate(*tmpl);
  eng::Ref<eng::GameObject> copyRef(&copy);
  // Counts the template and its copy, one object each, so unloading must lower it by exactly one.
  const size_t before = ctx.world().objectCount();

  eng::Templates::unload("Scene/UNLOAD");
  ctx.world().processDestroys(0);
  EXPECT_FALSE(held.alive());
  EXPECT_EQ(ctx.world().objectCount(), before - 1);
  ASSERT_TRUE(copyRef.alive());
  EXPECT_EQ(copy.getComponent<Counter>()->total, 7);

  // The registered builder outlives the template it built, so loading again runs it a second time.
  eng::GameObject* again = eng::Templates::load("Scene/UNLOAD");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(again->getComponent<Counter>()->total, 7);
}

TEST_F(EventTemplateTest, ListenerRemovedDuringInvokeIsSafe) {
  eng::Event<int> ev;
  int seen = 0;
  eng::Event<int>::ListenerId second = 0;
  ev.addListener([&](int v) {
    seen += v;
    ev.removeListener(second);
  });
  // Runs in neither invoke: the first listener removes it before its turn, so seen is 1 + 1 = 2,
  // where a single run would add 100. The second removal meets an id that is already gone.
  second = ev.addListener([&](int v) { seen += 100 * v; });
  ev.invoke(1);
  ev.invoke(1);
  EXPECT_EQ(seen, 2);
}

}  // namespace
